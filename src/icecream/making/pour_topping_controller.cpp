/*
 * Turns the time spent dragging the bottle into a fraction of the bar, and that fraction into a
 * topping state. SetTopping dresses the bottle and runs Setup, which has to come before the first
 * drag because the bar's width, times and zones are set there; StartPouring then resets the round
 * and opens it. OnDrag advances the time and passes each change of state to the ice cream, while
 * Update stops the flow when drags cease. A release past the minimum or a full bar ends in
 * DonePouring, which reports the final state.
 */
#include "icecream/making/pour_topping_controller.hpp"

#include "content/config/my_firebase.hpp"
#include "content/game_data_manager.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/render/image.hpp"
#include "engine/render/particles.hpp"
#include "engine/render/text.hpp"
#include "engine/rig/rig.hpp"
#include "foundation/in_game_manager.hpp"
#include "foundation/settings/game_player_prefs.hpp"
#include "icecream/made/base_ice_cream.hpp"
#include "icecream/made/holders.hpp"
#include "services/travin_firebase_remote_config.hpp"
#include "shell/overlay/ui_header.hpp"
#include "shell/sound/sound_config.hpp"

namespace scoop {
namespace {

constexpr char kFocusShownKey[] = "pour_topping_show_tut";
// Keeps the zone inside the bar's rim.
constexpr float kRim = 3.33f;

void SetX(Node& node, float x) { node.SetAnchoredPosition({x, node.AnchoredPosition().y}); }

void SetSpan(Node& zone, float from, float width) {
    SetX(zone, from);
    zone.SetSizeDelta({width, zone.SizeDelta().y});
}

}  // namespace

void ShowPerfectBonus(Text& label) {
    const GameEnums::GameMode mode = GameDataManager::getInstance().m_GameMode;
    if (mode == GameEnums::GameMode::PK) {
        label.SetText(fmt::format("+{}", TravinFirebase_RemoteConfig::GetConfigInt("ice_cream_perfect_pk_bonus", 100)));
    } else if (mode == GameEnums::GameMode::MakeIceCream || mode == GameEnums::GameMode::Collaboration) {
        const int base = TravinFirebase_RemoteConfig::GetConfigInt("base_reward_level_gold", 200);
        const float share = MyFirebase::GetRemoteConfigFloat("ice_cream_perfect_multiplier", 0.5f);
        // The defaults give 200 * 0.5, shown as +100; a fraction is cut off, not rounded.
        label.SetText(fmt::format("+{}", static_cast<int>(static_cast<float>(base) * share)));
    }
}

void PourToppingController::StartPouring() {
    m_ToppingAnimation->ClearTracks();
    Lean(false);
    ResetData();
    SetActive(true);
    // Has to follow ResetData, which clears this flag.
    m_CanPour = true;
}

void PourToppingController::SetTopping(const ToppingMaterialSO* toppingSO) {
    // Without a topping the old bottle, particles and zones all stay, since Setup is skipped too.
    if (!toppingSO) return;
    m_ToppingBottle->picture = toppingSO->m_ToppingIcon;
    m_ToppingParticle = FillHolder(*m_ParticlePlacement, toppingSO->m_ToppingParticle).Require<Particles>();
    Setup();
}

void PourToppingController::Setup() {
    // A time of 0 would leave the bar without a scale.
    m_TimePouring = std::max(MyFirebase::GetRemoteConfigFloat("max_time_topping", 3), Time::kTolerance);
    m_MinTimePouring = MyFirebase::GetRemoteConfigFloat("min_time_topping", 1);
    minPouring = m_MinTimePouring / m_TimePouring;

    const bool firstPour = GamePlayerPrefs::GetInt(kFocusShownKey) <= 0;
    m_FocusProgress->SetActive(firstPour);
    if (firstPour) {
        // CloseFocus takes this back, at the first drag that pours or when the component is
        // disabled.
        UIHeader::getInstance().SetLowOrderLayer();
        GamePlayerPrefs::SetInt(kFocusShownKey, 1);
    }

    barWidth = m_Bar->Size().x;
    // By default the minimum is 1 / 3 of the full time. On a bar 500 wide the zone then starts at
    // about 167 and is 330 long, ending 3.33 before the edge.
    SetSpan(*m_NormalRect, barWidth * minPouring, barWidth * (1 - minPouring) - kRim);
    minPerfect = Random::Range(0.5f, 0.8f);
    // At most 0.8 + 0.2 = 1, so the goal zone does not run past the end of the bar.
    maxPerfect = minPerfect + Random::Range(0.15f, 0.2f);
    SetSpan(*m_GoalRect, barWidth * minPerfect, barWidth * (maxPerfect - minPerfect));
    ShowPerfectBonus(*m_PerfectGoldText);
}

void PourToppingController::ResetData() {
    currentTime = timeLastDrag = 0;
    isLeaningAnim = m_CanPour = m_IsPouring = false;
    currentToppingState = ToppingState::None;
    SetX(*m_ToppingAnimationTransform, 0);
    SetX(*m_Arrow, 0);
    m_Tut->SetActive(true);
}

void PourToppingController::OnPointerDown(const PointerEvent& event) {
    m_IsPouring = false;
    lastPointerPosition = event.position;
    m_OnStartPouring();
    Lean(true);
    SoundConfig::getInstance().PlaySoundSprinkleBottle();
}

void PourToppingController::OnDrag(const PointerEvent& event) {
    if (!m_CanPour) return;
    m_IsPouring = Distance(event.position, lastPointerPosition) > dragThreshold;
    // lastPointerPosition is left as it was, so small slow moves add up until they pass the
    // threshold.
    if (!m_IsPouring) return;

    timeLastDrag = 0;
    // Time in motion counts, not distance: a faster drag does not fill the bar sooner.
    currentTime += m_DragSpeed * Time::Delta();
    SetX(*m_Arrow, Fraction() * barWidth);
    if (!isLeaningAnim) Lean(true);
    if (const ToppingState state = StateOf(Fraction()); state != currentToppingState) {
        if (state == ToppingState::Enough) InGameManager::VibrateDevice_Pop();
        currentToppingState = state;
        m_IceCream->SetToppingState(state);
    }
    FollowPointer(event.position);
    m_Tut->SetActive(false);
    CloseFocus();

    // Leaves before Play, which would start the particles again after DonePouring has stopped
    // them.
    if (Fraction() >= 1) return DonePouring();
    if (m_ToppingParticle && !m_ToppingParticle->IsPlaying()) m_ToppingParticle->Play();
    lastPointerPosition = event.position;
}

void PourToppingController::OnPointerUp(const PointerEvent&) {
    if (m_IsPouring) StopFlow();
    // Comes after StopFlow, which shows the hint that DonePouring hides. A release below the
    // minimum keeps currentTime, so the next press goes on from there.
    if (m_CanPour && currentToppingState != ToppingState::None) DonePouring();
}

void PourToppingController::Update() {
    if (!m_CanPour || !m_IsPouring) return;
    timeLastDrag += Time::Delta();
    // OnDrag sets the timer back to 0, so it only runs out when the finger has rested for 0.2
    // seconds by default.
    if (timeLastDrag < m_TimeToCheckDrag) return;
    StopFlow();
    StopParticles();
}

// With a minimum of 0.33 and a goal from 0.6 to 0.78, 0.2 is None, 0.5 is Low, 0.7 is Enough and
// 0.9 is More. Both ends of the goal count as Enough.
ToppingState PourToppingController::StateOf(float fraction) const {
    if (fraction < minPouring) return ToppingState::None;
    if (fraction < minPerfect) return ToppingState::Low;
    return fraction > maxPerfect ? ToppingState::More : ToppingState::Enough;
}

void PourToppingController::FollowPointer(Vec2 position) {
    Node& bottle = *m_ToppingAnimationTransform;
    // Moves by the pointer's last step and does not jump to the finger, so OnDrag may update
    // lastPointerPosition only after this call.
    const float x = bottle.Position().x + position.x - lastPointerPosition.x;
    bottle.SetPosition({std::clamp(x, minPos->Position().x, maxPos->Position().x), bottle.Position().y});
}

void PourToppingController::Lean(bool lean) {
    isLeaningAnim = lean;
    m_ToppingAnimation->SetAnimation(0, lean ? "lean" : "no_tilt", true);
}

void PourToppingController::StopFlow() {
    m_IsPouring = false;
    Lean(false);
    m_Tut->SetActive(true);
}

void PourToppingController::StopParticles() {
    if (m_ToppingParticle) m_ToppingParticle->Stop();
}

void PourToppingController::CloseFocus() {
    if (!m_FocusProgress->IsActiveSelf()) return;
    m_FocusProgress->SetActive(false);
    if (UIHeader::instance) UIHeader::instance->SetNormalOrderLayer();
}

void PourToppingController::DonePouring() {
    // Closed first, so that lifting the finger after a full bar does not report the pour a second
    // time.
    m_CanPour = isLeaningAnim = false;
    m_Tut->SetActive(false);
    StopParticles();
    m_OnDonePouring(StateOf(Fraction()));
}

}  // namespace scoop
