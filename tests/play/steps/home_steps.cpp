/*
 * Brings a test to a quiet home screen and clears away whatever opens over it. SaveAtLevel
 * prepares the save before the game runs. ReachHome then waits for the scene and hands over to
 * DismissPrompts, which calls DismissTopPrompt again and again until IsQuiet holds for several
 * looks in a row. The two ComeHome functions change the live save and reset the scene with a
 * reward, so that the game has news to announce.
 */
#include "play/steps/home_steps.hpp"

#include "content/game_features_utils.hpp"
#include "data/db_helper.hpp"
#include "data/records/base_response.hpp"
#include "data/rewards/award_utils.hpp"
#include "data/rewards/offline_logic.hpp"
#include "data/user_data.hpp"
#include "engine/core/time.hpp"
#include "foundation/settings/game_player_prefs.hpp"
#include "home/game_scene.hpp"
#include "shell/popup/popup_manager.hpp"

namespace scoop {
namespace {

// What dismisses a prompt, the most reluctant first. One with none of these is tapped anywhere.
constexpr const char* kWaysOut[] = {"CloseButton",    "HomeButton",   "LaterButton", "OkButton",
                                    "ContinueButton", "AcceptButton", "ClaimButton", "BG"};

// Home alone is not enough: the check for unlocked features must be over, no popup may be visible,
// and the start button must take a tap.
bool IsQuiet(const Player& player) {
    return GameScene::IsOnHome() && !GameScene::instance->isCheckingUnlockFeature &&
           PopupManager::Instance().GetVisiblePopupCount() == 0 && player.CanTap("StartButton");
}

bool TapIfPossible(Player& player, const std::string& path) {
    if (!player.CanTap(path)) return false;
    player.Tap(path);
    return true;
}

}  // namespace

std::string DismissTopPrompt(Player& player) {
    if (const auto popup = PopupManager::Instance().GetTopVisiblePopup()) {
        // It takes no tap, and might close by itself under the finger.
        if (popup->PopupId == "PopupFollowerGain") return popup->PopupId;
        // The first button in the list that can be tapped wins, so a popup with both LaterButton
        // and ClaimButton is put off, not claimed. If none can be tapped yet, the name is still
        // returned and the caller's next look tries again.
        for (const char* button : kWaysOut)
            if (TapIfPossible(player, popup->PopupId + "/" + button)) break;
        return popup->PopupId;
    }
    // Reached only without a visible popup. The forced tutorial wants its target tapped, which
    // leads into the decoration panel, so the way home is the back button there.
    if (!TapIfPossible(player, "ForceTutPanel/Target")) return {};
    player.Tap("DecorationPanel/BackButton");
    return "ForceTutPanel";
}

void SaveAtLevel(int level, const std::function<void(DBGameData&)>& edit, const TestOptions& options) {
    EditSave(
        [&](DBGameData& save) {
            // The level has to be set before the loop, because CanUnlockFeature judges the save it
            // is given.
            save.level = level;
            for (GameFeature feature : EnumValues<GameFeature>())
                if (feature != GameFeature::None && GameFeaturesUtils::CanUnlockFeature(feature, save))
                    save.data.SetUnlockedFeature(feature);
            GamePlayerPrefs::SetInt("FIRST_TUT_INTRO", 1);
            UserData::SetDataInt("is_first_journey", 0);
            UserData::SetDataInt("forced_decoration", 1);
            // Marks each home offer as shown just now.
            for (const DBShopItem& offer : DBHelper::GetListShopItemsByCategory("HomeOffers"))
                DBHelper::SetOfferPopupTime(save, offer.name_code, DateTime::Now());
            // Runs last, so a test's own edit can override anything set above.
            if (edit) edit(save);
        },
        options);
}

void ReachHome(Player& player) {
    player.WaitUntil(GameScene::IsOnHome, "the home screen");
    // The daily login tries to open two seconds after the scene has started.
    player.Wait(2.1s);
    DismissPrompts(player);
}

std::vector<std::string> DismissPrompts(Player& player) {
    constexpr double kPatience = 90;
    constexpr int kQuietLooks = 3;
    std::vector<std::string> seen;
    const double start = Time::Real();
    // Any look that is not quiet sets the count back to zero, so a prompt that opens after two
    // quiet looks starts the three over. With 0.25 seconds before each look, the shortest run
    // takes about 0.75 seconds.
    for (int quiet = 0; quiet < kQuietLooks; quiet = IsQuiet(player) ? quiet + 1 : 0) {
        // The condition can never come true and gets no time, so running out of patience shows up
        // as a failed wait for a quiet home screen.
        if (Time::Real() - start > kPatience) player.WaitUntil([] { return false; }, "a quiet home screen", 0s);
        player.Wait(0.25s);
        const std::string prompt = DismissTopPrompt(player);
        // A prompt that needs several tries is listed once, but one that returns after another is
        // listed again: A, A, B, A gives A, B, A.
        if (!prompt.empty() && (seen.empty() || seen.back() != prompt)) seen.push_back(prompt);
    }
    return seen;
}

void ComeHomeAtLevel(int level) {
    BaseRewardData reward;
    // Puts the new level into the save and keeps the one it replaces for the reward, which needs
    // both for the announcement.
    reward.old_level = std::exchange(DBHelper::GameData().level, level);
    reward.is_next_level = true;
    GameScene::instance->ResetToMain(BaseRewardResponse(reward));
}

void ComeHomeWithCareerNews() {
    DBGameData& save = DBHelper::GameData();
    save.data.game_complete_count = 3;
    AwardUtils::RecordAward(save, GameAchievementVariable::EatSweet, 50);
    AwardUtils::RecordAward(save, GameAchievementVariable::MainLivestream, 10);
    // The awards are recorded first, because the reward is worked out from the save as it stands
    // here.
    BaseRewardData reward = OfflineLogic::GetReward(OfferData{.follower = 300}, save, "test");
    // The reward gets the level before the increase: from level 8, old_level is 8 and the save
    // goes on with 9.
    reward.old_level = save.level++;
    reward.is_next_level = true;
    GameScene::instance->ResetToMain(BaseRewardResponse(reward));
}

void WatchIntro(Player& player) {
    player.WaitFor("IntroBubble");
    player.WaitGone("IntroBubble");
}

}  // namespace scoop
