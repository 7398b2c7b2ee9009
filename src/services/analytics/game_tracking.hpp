#pragma once

#include <cstdint>
#include <string>

#include "content/items/ice_cream_enums.hpp"
#include "data/game_enums.hpp"
#include "services/analytics/event_data.hpp"
#include "services/analytics/purchase_item_data.hpp"
#include "services/analytics/tracking_steps.hpp"

namespace scoop {

struct DBGameData;

// A member's name is the event's name.
NAMED_ENUM(GameTracking_Game_Event, level_start, level_complete, level_failure, tutorial_begin, tutorial_complete,
           loading_start, loading_complete, step_by_step, button_click);
NAMED_ENUM(GameTracking_Quorvane_Event, live_stream, go_market, decorate, daily_checkin, part_time, btn_click,
           live_stream_eating, pk, play_time_mode, milktea, first_play_step);
NAMED_ENUM(TrackingLocation, shop);

// Reports what the player does, and keeps the play, advertisement and purchase counts of the progress record. The
// Track_ events send every value as a text and report level 1 when there is no player yet; whatever changes a count
// does nothing without one.
class GameTracking {
public:
    static constexpr char TYPE_INCREASE[] = "increase";
    static constexpr char TYPE_DECREASE[] = "decrease";
    static constexpr char FIRST_JOURNEY[] = "FirstJourney";

    static void Track_LiveStream(const std::string& placement, int stepNumber, int totalStep,
                                 const std::string& material, float timePlayStep, bool isSuccess);
    static void Track_FirstPlayStep(const std::string& stepName);
    static void Track_LiveStreamEating(const std::string& placement, const std::string& eatingStep, bool isPremium);
    static void Track_PlayTime(const std::string& placement, bool status, int timePlay);
    static void Track_PK(int pkStep, int isWin, int pkStepName, int pressTime);
    static void Track_GoMarket(int stepNumber, int totalStep, int totalPurchase, bool isSuccess, int totalItem,
                               const std::string& itemName);
    static void Track_Decorate(const std::string& parentItemName, const std::string& childItemName, bool isOld,
                               bool isNew);
    static void Track_DailyCheckIn(int dayCheckin, const std::string& reward, int amount);
    static void Track_PartTimeJob(int playTimes, bool isSuccess, int timeRemain, const std::string& requireInfo,
                                  const std::string& itemName);
    static void Track_Milktea(int playTimes, bool isSuccess, int timeRemain, const std::string& requireInfo,
                              const std::string& itemName);
    static void Track_BtnClick(const std::string& btnName, const std::string& placement);

    static void Track_LevelStart(const std::string& levelPlacement, int levelNumber);
    static void Track_LevelComplete(const std::string& levelPlacement, int continueTimes, int timeSpentSeconds,
                                    int starLevel, int usingHint, int defaultTime, int isFirstWin, int numberPlayToWin,
                                    int totalBoosterToWin, int levelNumber);
    static void Track_LevelFail(const std::string& levelPlacement, const std::string& stepName,
                                const std::string& stepNumber, int continueTimes, int timeSpentSeconds, int usingHint,
                                int defaultTime, int numberPlay, int levelNumber);
    static void Track_LoadingStart();
    static void Track_LoadingComplete(int timeLoading);
    static void Track_StepByStep(const std::string& levelPlacement, const std::string& stepName,
                                 const std::string& stepNumber, int sessionCount);
    static void Track_TutBegin(const std::string& tutorialPlacement, int stepTutorial);
    static void Track_TutComplete(const std::string& tutorialPlacement);
    static void TrackGameStepBegin(int level, int step);
    static void TrackGameStepEnd(int level, int step);
    static void TrackSkipLevel(int level, const std::string& placement);
    // Track_FirstPlayStep, only while the first journey runs, for a step that no journey's funnel counts.
    static void Track_FirstPlayStepInJourney(const std::string& stepName);
    // Only while the first journey runs: the step to the journey's funnel with its number in those steps, when they
    // hold it, and then as a first-play step.
    static void Track_JourneyStep(const EnumTable& journey, const std::string& stepName);
    // The same, only in the first journey that begins with that kind.
    static void Track_JourneyStep(IceCreamType journey, const std::string& stepName);
    // The same in whichever journey of an ice-cream kind runs.
    static void Track_JourneyStep(const std::string& stepName);
    // The same in the journey being played: the supermarket's when the journey begins there, else the one of the
    // kind that it began with. For another kind only the first-play step goes.
    static void Track_PlayedJourneyStep(const std::string& stepName);
    // A hook that sends nothing.
    static void TrackFirstJourneyStep(const std::string& step) {}

    // These add their own entries to customData and send all of it.
    static void TrackAssetIncrease(const DBGameData* gameData, const std::string& type, const std::string& location,
                                   EventData& customData);
    static void TrackAssetIncrease(const DBGameData* gameData, const std::string& type, TrackingLocation location,
                                   EventData& customData);
    static void TrackAssetIncrease(const DBGameData* gameData, const std::string& type, const std::string& location,
                                   std::int64_t valueChange, std::int64_t valueAfter, std::int64_t valueBefore,
                                   EventData& customData);
    static void TrackAssetDecrease(const DBGameData* gameData, const std::string& type, const std::string& location,
                                   EventData& customData);
    static void TrackAssetDecrease(const DBGameData* gameData, const std::string& type, const std::string& location,
                                   std::int64_t valueChange, std::int64_t valueAfter, std::int64_t valueBefore,
                                   EventData& customData);

    // Every mode calls this when a play begins; it counts the play and saves.
    static void TrackGamePlayStart();
    static void TrackGameStart(const DBGameData* gameData, const EventData* trackingData);
    static void TrackGameEnd(float timePlayInSeconds, GameEnums::LevelStatus endType, DBGameData* gameData,
                             const EventData* trackingData);
    static void TrackRewardAds(const std::string& location);
    static void TrackInterAds(const std::string& location);
    // The caller saves the record.
    static void TrackPurchase(DBGameData* gameData, int count, const std::string& location,
                              const PurchaseItemData* purchase, float realUsdPrice);
};

}  // namespace scoop
