#pragma once

#include <functional>
#include <string>
#include <vector>

#include "foundation/single_instance.hpp"

namespace scoop {

enum class FPSMode { FPS30, FPS60 };

// The game's own tunable values, which keep their last value when the remote configuration has none.
class GameConfigManager : public SingleInstance<GameConfigManager> {
public:
    // One that has to be made here loads its values at once.
    static GameConfigManager& getInstance();

    static inline int CF_MAX_GOLD_CHANCE = 1000000;
    static inline int CF_MAX_RUBY_CHANCE = 50000;
    static inline int CF_MAX_GOLD = 10000000;
    static inline int CF_MAX_RUBY = 500000;
    static inline int CF_SHOW_SETTING_IN_GAME = 1;
    static inline int AD_WATCHED_IN_SESSION = 0;
    static inline int ARENA_CURRENT_POINT = 0;
    // Paid for each decoration that the player already has.
    static inline int CF_CONVERT_DECORATION_TO_GOLD = 10000;
    static inline int CF_DAILY_QUEST_REWARD = 10000;
    // A premium food appears after this many plays, and from then on with this chance.
    static inline int CF_NO_PREMIUM_FOOD_TIME = 1;
    static inline float CF_PREMIUM_FOOD_RATE = 0.5f;
    static inline float CF_SHOW_INTER_BY_PLAY_COUNT = 2;
    static inline float CF_SHOW_BANNER_BY_PLAY_COUNT = 2;
    // The supermarket is open from the start and is a new player's first play.
    static inline bool CF_UNLOCK_SUPERMARKET_FIRST = true;

    bool EQUIP_REQUIRE_LEVEL = true;
    bool ENABLE_UI_HITTED_EFFECT = true;
    int CF_MAX_RETRY_API = 2;
    int CF_REFERAL_RUBY_REWARD = 200;
    std::string CF_URL_PRIVACY_POLICY;
    std::string CF_URL_TERM_OF_SERVICE;
    std::vector<std::string> listTester;  // User names.
    std::vector<std::string> ENABLE_EVENTS = {"ad_impression",
                                              "asset_change",
                                              "run_start",
                                              "run_complete",
                                              "segment_change",
                                              "Ad1",
                                              "AdA",
                                              "live_stream",
                                              "btn_click",
                                              "go_market",
                                              "decorate",
                                              "daily_checkin",
                                              "part_time",
                                              "live_stream_eating",
                                              "pk",
                                              "play_time_mode",
                                              "ad_interstitial_show",
                                              "ad_interstitial_fail",
                                              "ad_interstitial_success",
                                              "milktea",
                                              "update_version_show",
                                              "update_version_click",
                                              "update_version_cancel",
                                              "first_play_step"};

    void LoadConfigFromRemote();
    // Asks the game server for newer configuration tables.
    void CheckUpdateGameConfig(std::function<void(bool ok)> onUpdateConfigComplete);
    void CheckUpdateGameVersion(const Action& next) {}

    static void SetFPSMode(FPSMode mode);
    static void SetTargetFPS(int fps);
    // Applies the stored frame rate.
    static void SetupFPS();
    static bool CheckEnable_Ad_Interstitial();
    static bool CheckEnable_Ad_Banner();
    static bool CheckUseRedHairVersion() { return false; }
    static bool IsUnlockHeroList() { return true; }

private:
    void OnConfigChecked(bool ok);

    std::function<void(bool)> m_OnUpdateConfigComplete;
};

}  // namespace scoop
