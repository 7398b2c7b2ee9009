/*
 * Runs the opening of a live up to the moment the make button lights. StartLive sets the game
 * mode, clears what an earlier live may have left on screen, opens the chat and starts a waiting
 * routine. After a pause that routine generates the request, starts a second one that rings the
 * phone and reveals the request panel, and unlocks the button on its own timer. TestMukbang goes
 * around all of this by treating the existing request as fulfilled.
 */
#include "live/begin/begin_live_controller.hpp"

#include "content/game_data_manager.hpp"
#include "engine/render/renderer.hpp"
#include "engine/rig/rig.hpp"
#include "engine/ui/button.hpp"
#include "foundation/in_game_manager.hpp"
#include "foundation/settings/game_player_prefs.hpp"
#include "icecream/request/recommend_ice_cream_complete.hpp"
#include "live/chat/live_chat.hpp"
#include "live/streamer/home_character_avatar.hpp"
#include "services/ads/travin_ad_utils.hpp"
#include "services/analytics/game_tracking.hpp"
#include "shell/effects/big_shiny_button.hpp"
#include "shell/sound/sound_config.hpp"
#include "shell/startup/game_scene_port.hpp"

namespace scoop {

void BeginLiveController::OnEnable() { TravinAdUtils::ShowBanner(); }

void BeginLiveController::StartLive() {
    GameTracking::TrackGamePlayStart();
    GameTracking::Track_JourneyStep("Start");
    m_TutHandFirstLive->SetActive(false);
    SoundConfig::getInstance().PlayMusicLive();
    GameDataManager::getInstance().m_GameMode = GameEnums::GameMode::MakeIceCream;
    InGameManager::MarkPlayStarted();
    // Locked until WaitForRequest unlocks it about 3.5 seconds later: 1.5 before the request is
    // generated and 2 more while the phone rings.
    SetMakeEnabled(false);
    m_RecommendIceCream->HidePanelImmediate();
    m_PhoneAnimation->SetActive(false);
    m_LiveChat->OpenLive();
    // A routine left from an earlier start would ring the phone and light the button a second
    // time.
    StopAllRoutines();
    StartRoutine(WaitForRequest());
}

void BeginLiveController::SetMakeEnabled(bool enabled) {
    m_MakeIceCreamBtn->SetInteractable(enabled);
    auto* shine = m_MakeIceCreamBtn->GetNode().Get<BigShinyButton>();
    // The shine is optional: a button without it has still been enabled or disabled above.
    if (!shine) return;
    shine->m_Active = enabled;
    if (enabled)
        shine->PlayEffect();
    else
        shine->StopEffect();
}

Routine BeginLiveController::WaitForRequest() {
    constexpr char kHandShownKey[] = "FIRST_HAND_TUT_PLAY";
    constexpr float kRequestAfterSeconds = 1.5f;
    // The phone rings only when the request comes: its pictures, fetched while the home screen made way, are kept
    // until then, lest what the panel draws meanwhile push them out and the phone wait for them.
    Renderer::Expect(m_PhoneAnimation->GetNode(), 2 * kRequestAfterSeconds);
    co_await Seconds(kRequestAfterSeconds);
    GameDataManager& session = GameDataManager::getInstance();
    session.GenerateRecommendData();
    if (InGameManager::IS_FIRST_JOURNEY)
        InGameManager::FIRST_JOURNEY_MODE = static_cast<int>(session.m_MakeIceCreamMode);
    // Started beside this routine and not awaited, so the two seconds below count from the ring
    // and not from the end of the phone's animation.
    StartRoutine(PlayRequest());

    co_await Seconds(2);
    SetMakeEnabled(true);
    // The stored flag limits the hand to the first live that gets this far. The button is already
    // lit by now, so leaving early costs only the hand.
    if (GamePlayerPrefs::GetInt(kHandShownKey) >= 1) co_return;
    m_TutHandFirstLive->SetActive(true);
    GamePlayerPrefs::SetInt(kHandShownKey, 1);
}

Routine BeginLiveController::PlayRequest() {
    m_PhoneAnimation->SetActive(true);
    m_PhoneAnimation->ClearTracks();
    InGameManager::VibrateDevice();
    SoundConfig::getInstance().PlaySoundMessage();
    const Ref<TrackEntry> appearing = m_PhoneAnimation->SetAnimation(0, "appear2", false);
    // A missing entry counts as finished; otherwise the panel would never open.
    co_await Until([appearing] { return !appearing || appearing->IsComplete(); });
    m_RecommendIceCream->ShowPanel(false);
    // The request is made only now, so its pictures may still be on their way.
    Renderer::ShowWhenReady(m_RecommendIceCream->GetNode());
    m_Character->PlayAnimSurprised();
    SoundConfig::getInstance().PlaySound_Wow();
}

void BeginLiveController::TestMukbang() {
    GameDataManager& session = GameDataManager::getInstance();
    // A clone, so that changes to the player's ice cream do not reach back into the request.
    session.m_MyIceCreamData = session.m_RecommendedIceCreamData.iceCreamModel.Clone();
    session.m_RecommendedIceCreamData.isFulfilled = true;
    // One star out of one, so the rating counts as full.
    GameDataManager::CURRENT_RECOMMEND_STAR = GameDataManager::MAX_RECOMMEND_STAR = 1;
    // Without a current port the session data is still changed, but no screen follows.
    if (GameScenePort::current) GameScenePort::current->ToLiveMukbangScreen();
}

}  // namespace scoop
