/*
 * Decides when the features open and takes the player to them. One table holds the rule for a
 * feature, and the level, main screen and popup queries read it, with remote config able to
 * replace the level. Whether a feature is already open comes from the saved game data instead.
 * GetListNewFeatureUnlock compares the two to find what is due, and SetUnlockFeature records,
 * saves and notifies. GoToFeature checks the saved state first and ends in a button press or a
 * toast.
 */
#include "content/game_features_utils.hpp"

#include <algorithm>

#include "content/config/game_config_manager.hpp"
#include "data/db_helper.hpp"
#include "foundation/notifications/game_event.hpp"
#include "foundation/notifications/ingame_notification_center.hpp"
#include "foundation/text/language_utils.hpp"
#include "foundation/text/string_utils.hpp"
#include "services/travin_firebase_remote_config.hpp"
#include "shell/overlay/toast.hpp"

namespace scoop {
namespace {

using enum GameFeature;

struct FeatureRule {
    GameFeature feature;
    const char* remoteKey;
    // The default handed to the remote lookup. It counts only next to a remoteKey; a rule without
    // a key gets level 0.
    int level;
    bool onMainScreen;
    bool announced;
};

// In the order of announcement.
constexpr FeatureRule kRules[] = {
    {Decoration, nullptr, 0, true, false},
    {Shop, "unlock_feature_shop", 2, false, false},
    {DailyLogin, "unlock_feature_dailylogin", 2, true, false},
    {Supermarket, "unlock_feature_supermarket", 2, true, true},
    {PartTimeJob, "unlock_feature_parttime", 4, true, true},
    {PK, "unlock_feature_pk", 6, false, true},
    {LuckyWheel, "unlock_feature_luckywheel", 4, true, true},
    {DailyQuest, "unlock_feature_dailyquest", 2, true, false},
    {Milktea, "unlock_feature_milktea", 7, true, true},
    {Lunch, "unlock_feature_lunch", 2, false, true},
    {Collaboration, "unlock_feature_collaboration", 5, true, false},
};

// Returns a copy, so a feature missing from the table still yields a usable rule: None, no key,
// level 0 and both flags false. Callers need no null check.
FeatureRule RuleOf(GameFeature feature) {
    const auto* rule = std::ranges::find(kRules, feature, &FeatureRule::feature);
    return rule != std::end(kRules) ? *rule : FeatureRule{None};
}

// Walks the roots in order and returns the first match under an active root, or null. Nothing is
// cached, so each call sees the buttons as they are now.
FeatureEntrance* FindEntrance(GameFeature feature) {
    for (const Node* root : Node::Roots())
        for (FeatureEntrance* entrance : root->GetAllInChildren<FeatureEntrance>())
            if (root->IsActive() && entrance->Feature() == feature) return entrance;
    return nullptr;
}

}  // namespace

int GameFeaturesUtils::GetLevelUnlockFeature(GameFeature gameFeature) {
    const FeatureRule rule = RuleOf(gameFeature);
    return rule.remoteKey ? TravinFirebase_RemoteConfig::GetConfigInt(rule.remoteKey, rule.level) : 0;
}

int GameFeaturesUtils::GetShowFeatureButtonLevel(GameFeature gameFeature) {
    if (RuleOf(gameFeature).feature == None) return 0;
    // The result can be negative. With an offset of 2, a Milktea level of 7 gives 5, while
    // Decoration, which has no key, gives 0 - 2 = -2.
    return GetLevelUnlockFeature(gameFeature) -
           TravinFirebase_RemoteConfig::GetConfigInt("show_feature_level_offset", 2);
}

bool GameFeaturesUtils::IsFeatureOnMainScreen(GameFeature gameFeature) { return RuleOf(gameFeature).onMainScreen; }
bool GameFeaturesUtils::IsFeatureShowPopupUnlock(GameFeature gameFeature) { return RuleOf(gameFeature).announced; }

bool GameFeaturesUtils::IsUnlockedFeature(GameFeature feature) {
    // The switch is tested before the save, so while it is on the supermarket also stays out of
    // GetListNewFeatureUnlock, which asks this overload.
    return (feature == Supermarket && GameConfigManager::CF_UNLOCK_SUPERMARKET_FIRST) ||
           IsUnlockedFeature(DBHelper::GameData(), feature);
}

bool GameFeaturesUtils::IsUnlockedFeature(const DBGameData& gameData, GameFeature feature) {
    return gameData.data.IsUnlockedFeature(feature);
}

bool GameFeaturesUtils::CanUnlockFeature(GameFeature feature) {
    return CanUnlockFeature(feature, DBHelper::GameData());
}

bool GameFeaturesUtils::CanUnlockFeature(GameFeature feature, const DBGameData& gameData) {
    // The level itself is enough: with PK at 6, a player of level 6 passes and one of level 5 does
    // not.
    return feature == Decoration || gameData.level >= GetLevelUnlockFeature(feature);
}

// With the table's own levels, nothing unlocked and the supermarket switch off, a player of level
// 2 gets Decoration, Shop, DailyLogin, Supermarket, DailyQuest, Lunch.
std::vector<GameFeature> GameFeaturesUtils::GetListNewFeatureUnlock() {
    std::vector<GameFeature> due;
    for (const FeatureRule& rule : kRules)
        if (CanUnlockFeature(rule.feature) && !IsUnlockedFeature(rule.feature)) due.push_back(rule.feature);
    return due;
}

void GameFeaturesUtils::SetUnlockFeature(GameFeature feature) {
    // Recorded before the notification and before OnFinishUnlockFeature, because GoToFeature asks
    // whether the feature is unlocked and would otherwise show the toast. The level is not checked
    // here.
    DBHelper::Progress().SetUnlockedFeature(feature);
    DBHelper::SaveGameData();
    IngameNotificationCenter::DefaultCenter().PostNotification(
        GameEvent::ON_UNLOCK_GAME_FEATURE,
        NotificationData().With(GameEventParams::GAME_FEATURE_NAME, EnumName(feature)));
    OnFinishUnlockFeature(feature);
}

void GameFeaturesUtils::OnFinishUnlockFeature(GameFeature feature) {
    if (feature == DailyLogin || feature == DailyQuest) GoToFeature(feature);
}

void GameFeaturesUtils::GoToFeature(GameFeature feature, const Action& onGotoSuccess, const Action& onGotoFail) {
    if (IsUnlockedFeature(feature)) {
        // Collaboration skips the search for a button. Success means that the feature is unlocked,
        // so onGotoSuccess runs even when no button was pressed.
        if (FeatureEntrance* entrance = feature == Collaboration ? nullptr : FindEntrance(feature)) entrance->OnClick();
        if (onGotoSuccess) onGotoSuccess();
        return;
    }
    // The feature's own text is preferred; the general one, with the feature's name in it, steps
    // in only when that is empty.
    std::string message = GetUnlockConditionMessage(feature);
    if (message.empty())
        message =
            StringUtils::Format(LanguageUtils::GetLocalizeString("feature_not_unlock", "Feature {0} not unlock yet.",
                                                                 LanguageCategory::Tutorial),
                                GetFeatureName(feature));
    Toast::getInstance().showToast(message, 2);
    if (onGotoFail) onGotoFail();
}

std::string GameFeaturesUtils::GetFeatureName(GameFeature feature) {
    return LanguageUtils::GetLocalizeShort(EnumName(feature), LanguageCategory::GameFeatures);
}

std::string GameFeaturesUtils::GetUnlockConditionMessage(GameFeature feature) {
    // Uses the same level as CanUnlockFeature, remote value included, so the text and the rule
    // agree. A text "Level {x}" for PK at 6 becomes "Level 6".
    return StringUtils::Replace(
        LanguageUtils::GetLocalizeShort("unlock_new_" + EnumName(feature), LanguageCategory::GameFeatures), "{x}",
        std::to_string(GetLevelUnlockFeature(feature)));
}

Picture GameFeaturesUtils::GetFeatureImage(GameFeature feature) {
    return Picture::Find("Images/GameFeatureIcon/icFeature_" + EnumName(feature));
}

// The body awaits nothing, so the lookup blocks just as GetFeatureImage does.
Task<Picture> GameFeaturesUtils::GetFeatureImageAsync(GameFeature feature) { co_return GetFeatureImage(feature); }

Template GameFeaturesUtils::GetFeatureAnim(GameFeature feature) {
    return Template::Find("Prefabs/GameFeatureAnim/anim_" + EnumName(feature));
}

}  // namespace scoop
