/*
 * Runs a visit to the supermarket, from the closed doors to the live. Show resets the doors and
 * the daily counts and puts the floor panel in front, and OnClickOpenDoor slides the doors apart.
 * ToPayCounter and ToLivePanel then hand over from one panel to the next, hiding the one before.
 */
#include "modes/supermarket_parttime/supermarket/popup_supermarket.hpp"

#include "content/config/game_config_manager.hpp"
#include "content/game_data_manager.hpp"
#include "data/db_helper.hpp"
#include "engine/render/canvas.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/layout.hpp"
#include "foundation/in_game_manager.hpp"
#include "modes/supermarket_parttime/supermarket/counter/supermarket_pay_panel.hpp"
#include "modes/supermarket_parttime/supermarket/floor/supermarket_main_panel.hpp"
#include "modes/supermarket_parttime/supermarket/live/supermarket_live_panel.hpp"
#include "modes/supermarket_parttime/supermarket/supermarket_tracking.hpp"
#include "services/analytics/game_tracking.hpp"
#include "shell/overlay/ui_header.hpp"
#include "shell/sound/sound_config.hpp"

namespace scoop {
namespace {

constexpr float kDoorSeconds = 1.25f;
constexpr float kFrontFadeSeconds = 0.4f;

}  // namespace

void PopupSupermarket::Awake() {
    // An instance that fails to claim the singleton leaves its floor panel uninitialised.
    if (ClaimInstance()) m_SupermarketMainPanel->InitPanel();
}

void PopupSupermarket::Show() {
    SingletonPopup::Show();
    ResetPopup();
    // The daily counts are brought up to date before the floor panel is shown.
    CheckNewDay();
    GameDataManager::getInstance().m_GameMode = GameEnums::GameMode::SuperMarket;
    InGameManager::MarkPlayStarted();

    GameTracking::TrackGamePlayStart();
    SupermarketTracking::TrackStreamStep(1, 0);
    SupermarketTracking::TrackFunnel(Tracking_SupermarketStep::Enter_SM);
    GameTracking::Track_PlayedJourneyStep("Enter_SM");

    m_SupermarketMainPanel->ShowPanel();
    // The last visit may have ended at the counter or in the live, so both are hidden again.
    m_SupermarketPayPanel->HidePanel();
    m_SupermarketLivePanel->HidePanel();
    SoundConfig::getInstance().PlayMusicSupermarket();
    SoundConfig::getInstance().PlayBGNoise(0.5f);
    UIHeader::getInstance().Show();
}

void PopupSupermarket::ResetPopup() {
    canClickExit = true;
    // On the very first start, with the supermarket set to come first, the close button is hidden.
    const bool veryFirstPlay =
        GameConfigManager::CF_UNLOCK_SUPERMARKET_FIRST && DBHelper::Progress().game_start_count == 0;
    m_SupermarketCloseBtn->SetActive(!veryFirstPlay);
    UIHeader::getInstance().ShowBtnSettings(false);

    // A slide still running from the last visit would go on moving the doors, and its end would
    // switch the door group off again.
    tween::Kill(m_DoorCanvasGroup);
    for (const Ref<Node>& door : {m_LeftDoor, m_RightDoor})
        door->SetPosition({centerPos->Position().x, door->Position().y});
    m_DoorLayout->SetEnabled(true);
    m_DoorLayout->Apply();
    m_DoorCanvasGroup->SetActive(true);
    m_DoorCanvasGroup->alpha = 1;
    m_DoorCanvasGroup->interactable = m_DoorCanvasGroup->blocksRaycasts = true;
    m_TextOpen->SetActive(true);
}

void PopupSupermarket::CheckNewDay() {
    const auto gameData = DBHelper::GetGameData();
    // The counts are reset only when today is later than the stored day, so a second visit on the
    // same day keeps them.
    if (!gameData || DateTime::Today() <= gameData->data.supermarket_time.Date()) return;
    gameData->data.supermarket_time = DateTime::Today();
    gameData->data.supermarket_crane_play_count_today = 0;
    gameData->data.supermarket_gacha_play_count_today = 0;
    DBHelper::SaveGameData(gameData);
}

void PopupSupermarket::OnClickOpenDoor() {
    m_TextOpen->SetActive(false);
    InGameManager::VibrateDevice_Pop();
    // Input goes off at once, so a second click cannot start another slide while the doors are
    // moving.
    m_DoorCanvasGroup->interactable = m_DoorCanvasGroup->blocksRaycasts = false;
    // The layout sets the doors' positions itself, so it is off while the tweens move them;
    // ResetPopup turns it on again.
    m_DoorLayout->SetEnabled(false);
    SoundConfig::getInstance().PlaySoundOpenSMDoor();
    SoundConfig::getInstance().PlaySoundBellShop();

    const float width = m_LeftDoor->Size().x;
    // Both doors move by the left door's width. The fade starts at 1.25 - 0.4 = 0.85 seconds, so
    // it ends together with the slide.
    tween::Sequence(m_DoorCanvasGroup)
        .Append(tween::LocalMoveX(m_LeftDoor, m_LeftDoor->LocalPosition().x - width, kDoorSeconds))
        .Join(tween::LocalMoveX(m_RightDoor, m_RightDoor->LocalPosition().x + width, kDoorSeconds))
        .Insert(kDoorSeconds - kFrontFadeSeconds, tween::Fade(m_DoorCanvasGroup, 0, kFrontFadeSeconds))
        .OnComplete(Guard([this] {
            m_DoorCanvasGroup->SetActive(false);
            // A copy, because the callback may clear itself.
            if (const Action finished = onFinishOpenDoor) finished();
        }));
    // This runs as soon as the doors start to move, not when they are open.
    m_SupermarketMainPanel->ShowRecommendOrder();
}

void PopupSupermarket::ToPayCounter() {
    m_SupermarketMainPanel->HidePanel();
    m_SupermarketPayPanel->ShowPanel();
}

void PopupSupermarket::ToLivePanel() {
    m_SupermarketPayPanel->HidePanel();
    m_SupermarketLivePanel->StartMukbang();
}

void PopupSupermarket::SetCanClickExit(bool canExit) {
    canClickExit = canExit;
    // Allowing the exit again does not bring the button back; ResetPopup does that on the next
    // Show.
    if (!canExit) m_SupermarketCloseBtn->SetActive(false);
}

void PopupSupermarket::OnClickHide() {
    if (canClickExit) AskToQuit();
}

}  // namespace scoop
