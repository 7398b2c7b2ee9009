/*
 * Opens and closes the part-time job's screen and, after a newly unlocked recipe, offers a detour
 * to the supermarket. Show resets the game and swaps the header and music for the job's own. Hide
 * either finishes at once or hands two actions to the unlock popup, and both of them end in
 * FinishHiding, which brings the header and the home music back. The game controller's
 * ShowUnlockNewProduct flag decides between the two ways.
 */
#include "modes/supermarket_parttime/parttime/popup_part_time_job.hpp"

#include "content/game_data_manager.hpp"
#include "content/game_features_utils.hpp"
#include "engine/render/renderer.hpp"
#include "foundation/in_game_manager.hpp"
#include "modes/supermarket_parttime/parttime/pj_game_controller.hpp"
#include "modes/supermarket_parttime/supermarket/floor/supermarket_frigde.hpp"
#include "modes/supermarket_parttime/supermarket/floor/supermarket_main_panel.hpp"
#include "modes/supermarket_parttime/supermarket/popup_supermarket.hpp"
#include "services/analytics/game_tracking.hpp"
#include "shell/overlay/ui_header.hpp"
#include "shell/sound/sound_config.hpp"
#include "shell/startup/game_scene_port.hpp"

namespace scoop {
namespace {

// Longer than a round of it mostly takes.
constexpr float kExpectedSeconds = 60;

// The callback must be in place before the door is told to open. It stocks the fridge, scrolls to
// it and then removes itself, so that a later opening of the door does not scroll there again.
void WalkToIceCreamFridge() {
    PopupSupermarket::getInstance().onFinishOpenDoor = [] {
        PopupSupermarket& market = PopupSupermarket::getInstance();
        market.m_SupermarketMainPanel->m_IceCreamFridge->SetupTodayShopItems();
        market.m_SupermarketMainPanel->ScrollToShelf(SupermarketShelfType::IceCreamFridge);
        // Kept as the last step, because it replaces the very function that is running.
        market.onFinishOpenDoor = nullptr;
    };
    PopupSupermarket::getInstance().OnClickOpenDoor();
}

void PlayMusicOf(HomeSubScreen screen) {
    SoundConfig& sounds = SoundConfig::getInstance();
    switch (screen) {
        case HomeSubScreen::BeginLive:
        case HomeSubScreen::Live: return sounds.PlayMusicLive();
        case HomeSubScreen::MakeIceCream: return sounds.PlayMusicMakeIceCream();
        default: return sounds.PlayMusicHome();
    }
}

}  // namespace

void PopupPartTimeJob::Awake() {
    if (!ClaimInstance()) return;
    // The close button goes through Hide and not straight to FinishHiding, so that it cannot skip
    // the offer of the supermarket.
    gameController->SetOnClickClose(Guard([this] { Hide(); }));
    gameController->Initialize();
}

void PopupPartTimeJob::Show() {
    SingletonPopup::Show();
    GameDataManager::getInstance().m_GameMode = GameEnums::GameMode::PartTimeJob;
    InGameManager::MarkPlayStarted();
    GameTracking::TrackGamePlayStart();
    UIHeader::getInstance().ShowBtnSettings(false);
    // Hide reads this flag, so an unlock from an earlier visit must not carry over into this one.
    gameController->ShowUnlockNewProduct = false;
    gameController->ClearGame();
    // What each order shows, kept for the shift so that an order need not wait for it.
    Renderer::Expect(GetNode(), kExpectedSeconds);
    SoundConfig::getInstance().PlayMusicPartTimeJob();
    UIHeader::getInstance().Hide();
}

void PopupPartTimeJob::Hide() {
    // The offer makes sense only if the player can enter the supermarket. While that feature is
    // locked, the screen closes directly even after a new recipe.
    if (!gameController->ShowUnlockNewProduct || !GameFeaturesUtils::IsUnlockedFeature(GameFeature::Supermarket))
        return FinishHiding();
    // The job's screen is put away before the supermarket is opened, so that the return home does
    // not undo the move to the shop. Until the player answers the popup, nothing here is hidden.
    const Action goToShop = Guard([this] {
        FinishHiding();
        GameFeaturesUtils::GoToFeature(GameFeature::Supermarket, WalkToIceCreamFridge);
    });
    PopupUnlockPartTimeProduct::getInstance().Show(goToShop, Guard([this] { FinishHiding(); }));
}

void PopupPartTimeJob::FinishHiding() {
    ReturnHome(std::nullopt);
    gameController->ShowUnlockNewProduct = false;
    UIHeader::getInstance().Show();
    // Without a current scene port there is no sub-screen to match, and the music is left as it
    // is.
    if (GameScenePort::current) PlayMusicOf(GameScenePort::current->m_CurrentSubScreen);
}

// Calls the inherited Show without arguments first, then replaces both actions, so that none is
// left from an earlier showing.
void PopupUnlockPartTimeProduct::Show(Action onClickGotoShop, Action onClickClose) {
    Show();
    _onClickGoto = std::move(onClickGotoShop);
    _onClickClose = std::move(onClickClose);
}

void PopupUnlockPartTimeProduct::OnClickGoToShop() {
    // The action runs before this popup hides; an empty one just closes the popup.
    if (_onClickGoto) _onClickGoto();
    Hide();
}

void PopupUnlockPartTimeProduct::OnClickClose() {
    if (_onClickClose) _onClickClose();
    Hide();
}

}  // namespace scoop
