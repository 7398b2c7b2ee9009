/*
 * Runs one versus match from the splash to the result. SetupPK() clears the last match, gives both
 * sides their cups and starts a chain of coroutines: splash, countdown, then BeginMatch(), which
 * also sets the timer for EndMatch(). While isPking is true, the half-second tick, finished cups
 * and taps add to the two view totals and refresh the score. The eating itself runs in the two
 * characters, which report back through the events hooked up in Awake(). At the end the totals are
 * frozen, a winner is picked, and the answer of the result popup closes the parent popup.
 */
#include "live/versus/match/pk_live_controller.hpp"

#include "content/config/my_firebase.hpp"
#include "content/game_data_manager.hpp"
#include "content/game_resource_manager.hpp"
#include "engine/core/node.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/render/image.hpp"
#include "engine/render/text.hpp"
#include "engine/rig/rig.hpp"
#include "foundation/in_game_manager.hpp"
#include "foundation/text/language_utils.hpp"
#include "foundation/text/number_helper.hpp"
#include "live/session/live_room.hpp"
#include "live/streamer/mukbang_character.hpp"
#include "live/versus/match/pk_mukbang_character.hpp"
#include "live/versus/popup_end_live_pk.hpp"
#include "live/versus/popup_pk.hpp"
#include "services/travin_firebase_remote_config.hpp"
#include "shell/sound/sound_config.hpp"

namespace scoop {
namespace {

using GameEnums::PlayTeam;
using Remote = TravinFirebase_RemoteConfig;

constexpr float kSplashSeconds = 5;
constexpr float kTickSeconds = 0.5f;

// The buff scales the whole draw and the cast drops the fraction: a draw of 751 with a multiplier
// of 0.5 gives 1126.
int DrawViews(const PKMukbangCharacter& side, int least, int most) {
    return static_cast<int>((1 + side.ViewMultiplier()) * static_cast<float>(Random::Range(least, most + 1)));
}

}  // namespace

// The handlers are added here and not in SetupPK(), which runs for each match and would add them
// again. The resting place of the countdown text is also kept here, before any animation moves it.
void PKLiveController::Awake() {
    eaten_score = Remote::GetConfigInt("pk_ice_cream_eaten_view", 2000);
    buttonViewInc = Remote::GetConfigInt("pk_btn_view_inc", 300);
    minPlayerViewInc = Remote::GetConfigInt("pk_min_player_view_inc", 500);
    maxPlayerViewInc = Remote::GetConfigInt("pk_max_player_view_inc", 1000);
    minOpponentViewInc = Remote::GetConfigInt("pk_min_opponent_view_inc", 750);
    maxOpponentViewInc = Remote::GetConfigInt("pk_max_opponent_view_inc", 1250);
    m_MatchTime = MyFirebase::GetRemoteConfigFloat("pk_match_time", 15);
    txtReadySetGoDefaultPos = m_ReadyText->GetNode().AnchoredPosition();

    m_MyChar->m_OnClickBtn.Add(this, &PKLiveController::OnClickIncView);
    m_MyChar->m_OnEatenIceCream.Add(this, &PKLiveController::OnEatenIceCream);
    m_OpponentChar->m_OnEatenIceCream.Add(this, &PKLiveController::OnEatenIceCream);
    m_BuffBtn->m_OnClickButton = [this](PKBuffType type) { return OnClickUseBuff(type); };
}

// The order matters: ResetState() empties both tables, and SetIceCream() builds cups from whatever
// model is set at that moment, so the models are assigned between the two.
void PKLiveController::SetupPK() {
    ResetState();
    InGameManager::TIME_START_LIVE = Time::Now();
    SoundConfig::getInstance().PlayMusicPK();
    m_MyChar->m_IceCreamModel = GameDataManager::getInstance().m_MyIceCreamData;
    m_OpponentChar->m_IceCreamModel = GameResourceManager::getInstance().GetRandomIceCreamModel();
    m_MyChar->SetIceCream();
    m_OpponentChar->SetIceCream();
    StartRoutine(WaitBeforeBegin());
    TrackPKStep(Tracking_PKStep::Live);
}

// Brings everything back to the state before a match. Stopping the routines first keeps a
// countdown or view tick of an earlier match from running on into the new one.
void PKLiveController::ResetState() {
    StopAllRoutines();
    isPking = false;
    pressTime = 0;
    m_CurrentMatchTime = 0;
    ShowTime(0);
    m_BottomLayout->SetActive(true);
    m_BuffBtn->ResetState();
    m_MyChar->ResetState();
    m_OpponentChar->ResetState();

    const std::string& rivalSkin = GameDataManager::getInstance().m_PKRivalData.skinName;
    // A rival without a skin name leaves the character's skin as it is.
    if (!rivalSkin.empty()) m_OpponentChar->m_Character->SetSkin(rivalSkin);
    ShowContestants();
    m_EnemyRoom->SetWall(GameResourceManager::getInstance().GetRandomWall());
    m_EnemyRoom->SetTable(GameResourceManager::getInstance().GetRandomTable());
    m_MyRoom->ShowPlayerRoom();

    // With both totals at zero, UpdateScore() puts the bar at one half.
    m_MyView = m_OpponentView = 0;
    UpdateScore();
    m_BtnAnimation->ClearTracks();
    m_BtnAnimation->SetAnimation(0, "glow", true);
}

// isPking stays false through all of this, so taps and buffs do nothing yet. The splash takes 5
// seconds and the three words 0.8 each, so the match begins about 7.4 seconds after the start.
Routine PKLiveController::WaitBeforeBegin() {
    m_ReadyScreen->SetActive(true);
    m_ReadyText->SetActive(false);
    m_ParentPopup->ShowPKVsScreen();
    co_await Seconds(kSplashSeconds);
    m_ParentPopup->HidePKVsScreen();
    co_await PlayReadySetGoAnimation();
    m_ReadyScreen->SetActive(false);
    BeginMatch();
}

Routine PKLiveController::PlayReadySetGoAnimation() {
    constexpr float kBeat = 0.4f;
    const std::vector<std::string> words{LanguageUtils::GetLocalizeShort("ready", LanguageCategory::Common),
                                         LanguageUtils::GetLocalizeShort("set", LanguageCategory::Common),
                                         LanguageUtils::GetLocalizeShort("go", LanguageCategory::PartTimeJob)};
    for (const std::string& word : words) {
        co_await ShowTextWithFadeAndMove(word, kBeat);
        co_await Seconds(kBeat);
    }
}

// The delay counts from the start of the fade-in, not from its end. With 0.4 the word fades in for
// 0.2 seconds and stands for 0.2; its fade-out then runs during the caller's own pause.
Routine PKLiveController::ShowTextWithFadeAndMove(std::string message, float delay) {
    constexpr float kFade = 0.2f;
    m_ReadyText->SetActive(true);
    m_ReadyText->SetText(message);
    m_ReadyText->color.a = 0;
    m_ReadyText->GetNode().SetAnchoredPosition(txtReadySetGoDefaultPos - Vec2(0, 50));
    tween::Fade(m_ReadyText, 1, kFade);
    tween::AnchoredMove(m_ReadyText->GetNode(), txtReadySetGoDefaultPos, kFade);
    co_await Seconds(delay);
    tween::Fade(m_ReadyText, 0, kFade);
}

// StartPKing() has to come before UseViewBuff(), which is ignored for a character that is not in a
// match. The rival's speed is set for each match because ResetState() puts it back to 1.
void PKLiveController::BeginMatch() {
    isPking = true;
    ShowTime(m_MatchTime);
    m_MyChar->StartPKing();
    m_OpponentChar->StartPKing();
    m_OpponentChar->SetSpeed(MyFirebase::GetRemoteConfigFloat("base_pk_opponent_speed", 1.5f));
    m_OpponentChar->UseViewBuff();
    m_MyView += Remote::GetConfigInt("pk_my_starter_view", 5000);
    m_OpponentView += Remote::GetConfigInt("pk_opponent_starter_view", 5000);
    UpdateScore();
    StartRoutine(IncreaseViewThroughTime());
    // This timer ends the match; the clock that Update() counts is only for display.
    After(Seconds(m_MatchTime), [this] { EndMatch(); });
}

// Has no end of its own: EndMatch() or ResetState() stops it along with the other routines. A
// match of 15 seconds has room for about 30 ticks, the first of them half a second in.
Routine PKLiveController::IncreaseViewThroughTime() {
    for (;;) {
        co_await Seconds(kTickSeconds);
        m_MyView += DrawViews(*m_MyChar, minPlayerViewInc, maxPlayerViewInc);
        m_OpponentView += DrawViews(*m_OpponentChar, minOpponentViewInc, maxOpponentViewInc);
        UpdateScore();
    }
}

void PKLiveController::Update() {
    if (!isPking) return;
    m_CurrentMatchTime += Time::Delta();
    // The last frame can overshoot the match time, so the shown time stops at zero.
    ShowTime(std::max(0.0f, m_MatchTime - m_CurrentMatchTime));
}

void PKLiveController::ShowTime(float seconds) { m_TimeTxt->SetText(NumberHelper::NumberToStringScientific(seconds)); }

// Each tap during the match counts in pressTime, which goes to the result popup, but only one from
// TeamA adds views. With 300 views a tap and a multiplier of 1, a tap gives 600.
void PKLiveController::OnClickIncView(PlayTeam playTeam) {
    if (!isPking) return;
    SoundConfig::getInstance().PlaySoundPopup();
    InGameManager::VibrateDevice_Pop();
    m_BtnAnimation->SetAnimation(0, "click", false);
    m_BtnAnimation->AddAnimation(0, "glow", true);
    ++pressTime;
    if (playTeam != PlayTeam::TeamA) return;
    // A tap takes only the whole part of a buff's bonus.
    m_MyView += buttonViewInc * static_cast<int>(1 + m_MyChar->ViewMultiplier());
    UpdateScore();
}

// A cup is worth the same with or without a buff.
void PKLiveController::OnEatenIceCream(PlayTeam side) {
    if (!isPking) return;
    (side == PlayTeam::TeamA ? m_MyView : m_OpponentView) += eaten_score;
    UpdateScore();
}

// The button takes one buff from the stock when this returns true, so it must return false
// whenever no buff was started.
bool PKLiveController::OnClickUseBuff(PKBuffType buffType) {
    if (buffType != PKBuffType::Rocket || !isPking) return false;
    m_MyChar->UseViewBuff();
    return true;
}

void PKLiveController::UpdateScore() {
    m_MyViewTxt->SetText(std::to_string(m_MyView));
    m_OpponentViewTxt->SetText(std::to_string(m_OpponentView));
    const int total = m_MyView + m_OpponentView;
    // Before the first views there is nothing to divide by, so the bar stands in the middle. With
    // 7500 against 5000 the share is 0.6, and on a bar 400 wide the indicator goes to x = 240.
    const float share = total > 0 ? static_cast<float>(m_MyView) / static_cast<float>(total) : 0.5f;
    m_PKScoreBG->fillAmount = share;
    m_Indicator->SetAnchoredPosition({share * m_PKScoreBG->GetNode().Size().x, m_Indicator->AnchoredPosition().y});
}

// The old routines are stopped before the new one starts; the other way round, IEndMatch() would
// be stopped too.
void PKLiveController::EndMatch() {
    StopAllRoutines();
    StartRoutine(IEndMatch());
}

Routine PKLiveController::IEndMatch() {
    m_MyChar->StopPKing();
    m_OpponentChar->StopPKing();
    m_BottomLayout->SetActive(false);
    // From here on, taps, cups and buffs are ignored, so the totals hold still during the pauses
    // below.
    isPking = false;
    co_await Seconds(2);

    // The extra view settles a tie in the numbers themselves: 40000 each becomes 40001 to 40000,
    // so the result popup shows a score that fits the win.
    if (m_MyView == m_OpponentView) ++m_MyView;
    matchResult = m_MyView > m_OpponentView;
    (matchResult ? m_MyChar : m_OpponentChar)->m_Character->PlayEmoteHappy();
    (matchResult ? m_OpponentChar : m_MyChar)->m_Character->PlayEmoteCry();
    co_await Seconds(2);
    ShowDoneScreen();
}

// Waits for the result popup to give its answer, then hands that to the parent popup as it closes.
Task<> PKLiveController::ShowDoneScreen() {
    BaseRewardResponse response = co_await PopupEndLivePK::OpenAsync(matchResult, m_MyView, m_OpponentView, pressTime);
    m_ParentPopup->Hide(std::move(response));
}

}  // namespace scoop
