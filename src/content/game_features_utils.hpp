#pragma once

#include <string>
#include <vector>

#include "data/enums/game_feature.hpp"
#include "data/enums/reward_type.hpp"
#include "engine/core/task.hpp"
#include "engine/core/template.hpp"
#include "engine/render/picture.hpp"

namespace scoop {

struct DBGameData;

// What a home button is to the rules below, which find it among the active components and press it.
class FeatureEntrance {
public:
    virtual ~FeatureEntrance() = default;
    virtual GameFeature Feature() const = 0;
    virtual void OnClick() = 0;
};

// When the home screen's features open, and how to get to them. Unlocking is for good.
class GameFeaturesUtils {
public:
    static int GetLevelUnlockFeature(GameFeature gameFeature);
    // Its button is hidden below this level, and greyed from here until it is unlocked.
    static int GetShowFeatureButtonLevel(GameFeature gameFeature);
    static bool IsFeatureOnMainScreen(GameFeature gameFeature);
    static bool IsFeatureShowPopupUnlock(GameFeature gameFeature);

    // Only the first of these counts the supermarket as open from the start.
    static bool IsUnlockedFeature(GameFeature feature);
    static bool IsUnlockedFeature(const DBGameData& gameData, GameFeature feature);
    static bool CanUnlockFeature(GameFeature feature);
    static bool CanUnlockFeature(GameFeature feature, const DBGameData& gameData);
    // Those that are due, in the order in which they are announced.
    static std::vector<GameFeature> GetListNewFeatureUnlock();
    // Saves and announces it; the daily login and the daily quests then open at once.
    static void SetUnlockFeature(GameFeature feature);
    static void OnFinishUnlockFeature(GameFeature feature);

    // Presses an unlocked feature's button, if it is there; for a locked one a toast says what it takes.
    static void GoToFeature(GameFeature feature, const Action& onGotoSuccess = {}, const Action& onGotoFail = {});
    static std::vector<GameFeature> FindFeatureToGetReward(RewardType rewardType) { return {}; }

    static std::string GetFeatureName(GameFeature feature);
    static std::string GetUnlockConditionMessage(GameFeature feature);
    static Picture GetFeatureImage(GameFeature feature);
    static Task<Picture> GetFeatureImageAsync(GameFeature feature);
    // A template with an AnimUnlock; empty for a feature without one.
    static Template GetFeatureAnim(GameFeature feature);
};

}  // namespace scoop
