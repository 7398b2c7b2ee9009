#include "play/steps/home_steps.hpp"

#include "content/game_features_utils.hpp"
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

bool IsQuiet(const Player& player) {
    return GameScene::IsOnHome() && !GameScene::instance->isCheckingUnlockFeature &&
           PopupManager::Instance().GetVisiblePopupCount() == 0 && player.CanTap("StartButton");
}

bool TapIfPossible(Player& player, const std::string& path) {
    if (!player.CanTap(path)) return false;
    player.Tap(path);
    return true;
}

void DismissOne(Player& player, std::vector<std::string>& seen) {
    const auto popup = PopupManager::Instance().GetTopVisiblePopup();
    if (!popup) {
        if (TapIfPossible(player, "ForceTutPanel/Target")) {
            seen.push_back("ForceTutPanel");
            player.Tap("DecorationPanel/BackButton");
        }
        return;
    }
    if (seen.empty() || seen.back() != popup->PopupId) seen.push_back(popup->PopupId);
    for (const char* button : kWaysOut)
        if (TapIfPossible(player, popup->PopupId + "/" + button)) return;
}

}  // namespace

void SaveAtLevel(int level, const std::function<void(DBGameData&)>& edit, const TestOptions& options) {
    EditSave(
        [&](DBGameData& save) {
            save.level = level;
            for (GameFeature feature : EnumValues<GameFeature>())
                if (feature != GameFeature::None && GameFeaturesUtils::CanUnlockFeature(feature, save))
                    save.data.SetUnlockedFeature(feature);
            GamePlayerPrefs::SetInt("FIRST_TUT_INTRO", 1);
            UserData::SetDataInt("is_first_journey", 0);
            UserData::SetDataInt("forced_decoration", 1);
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
    for (int quiet = 0; quiet < kQuietLooks; quiet = IsQuiet(player) ? quiet + 1 : 0) {
        if (Time::Real() - start > kPatience) player.WaitUntil([] { return false; }, "a quiet home screen", 0s);
        player.Wait(0.25s);
        DismissOne(player, seen);
    }
    return seen;
}

void WatchIntro(Player& player) {
    player.WaitFor("IntroBubble");
    player.WaitGone("IntroBubble");
}

}  // namespace scoop
