/*
 * Runs the blending step on two flags, one for the button being held and one for holding to count.
 * SetIceCream chooses and places the blenders and must come before Show, whose intro names its
 * animations after the creams. Pointer events then switch rigs and sounds while Update adds up the
 * held time. When that is full, DoneBlending closes the input, pours, and later hides the step and
 * raises m_OnDoneBlend.
 */
#include "icecream/cup/blend_state_controller.hpp"

#include "engine/core/time.hpp"
#include "engine/render/image.hpp"
#include "engine/rig/rig.hpp"
#include "engine/tween/tween.hpp"
#include "foundation/in_game_manager.hpp"
#include "icecream/cup/two_rows.hpp"
#include "shell/sound/sound_config.hpp"

namespace scoop {
namespace {

// The colour has a track apart from the motion on track 0, so it can be frozen while the blades
// run down.
constexpr int kColorTrack = 1;
// The fewer there are, the larger they stand; tubs are wider than blenders.
constexpr std::array<float, 5> kBlenderScales{1, 1.9f, 1.5f, 1.05f, 1.05f};
// Both tables are indexed by the number of active blenders, so three tubs stand at 1.12; at()
// throws beyond four.
constexpr std::array<float, 5> kTubScales{1, 1.7f, 1.12f, 1.12f, 1.12f};

}  // namespace

std::string PourAnimation(const ICCreamSO& cream) { return "pour_in_" + cream.blendAnimationName + "_ice_cream"; }

// Takes the shorter of the two lists, so an index below this size is valid in both.
std::span<const Ref<Rig>> BlendStateController::ActiveBlenders() const {
    return std::span(m_BlenderAnimation).first(std::min(m_ListCream.size(), m_BlenderAnimation.size()));
}

// Up to two blenders get the lower height for both rows and so share one line; a third brings in
// the upper row.
Vec2 BlendStateController::PlaceOf(std::size_t blender, float lower, float upper) const {
    const std::size_t count = ActiveBlenders().size();
    return PlaceInTwoRows(blender, count, m_XPos, count > 2 ? upper : lower, lower);
}

void BlendStateController::SetIceCream(std::vector<const ICCreamSO*> listCream) {
    m_ListCream = std::move(listCream);
    for (std::size_t i = 0; i < m_BlenderAnimation.size(); ++i) {
        Node& blender = m_BlenderAnimation[i]->GetNode();
        // A move or scaling left over from DoneBlending would otherwise run on over the scale and
        // place set here.
        tween::Kill(blender);
        blender.SetActive(i < m_ListCream.size());
        blender.SetScale(kBlenderScales.at(ActiveBlenders().size()));
        blender.SetAnchoredPosition(PlaceOf(i, m_MinYPos, m_MaxYPos));
    }
}

void BlendStateController::Show() {
    // Has to precede StartRoutine, because it stops all routines and would end the new intro too.
    ResetData();
    SetActive(true);
    StartRoutine(Intro());
}

void BlendStateController::ResetData() {
    StopAllRoutines();
    m_IsBlending = m_CanBlend = firstClick = false;
    currentTime = timeToVibrate = m_ProgressImage->fillAmount = 0;
    ShowControls(false);
    ShowPressed(false);
    for (const Ref<Rig>& blender : m_BlenderAnimation) {
        // Setting track 0 alone would leave the last round's colour change on its own track.
        blender->ClearTracks();
        blender->SetAnimation(0, "start", false);
    }
    SoundConfig::getInstance().StopBlenderSound();
}

Routine BlendStateController::Intro() {
    for (std::size_t i = 0; i < ActiveBlenders().size(); ++i)
        m_BlenderAnimation[i]->SetAnimation(0, "add_" + m_ListCream[i]->blendAnimationName + "_puree", false);
    After(Seconds(0.4), [this] {
        for (std::size_t i = 0; i < ActiveBlenders().size(); ++i) SoundConfig::getInstance().PlaySoundPutIngredient();
    });
    co_await Seconds(1);
    m_CanBlend = true;
    ShowControls(true);
}

void BlendStateController::ShowControls(bool show) {
    for (const Ref<Node>& control : {m_BlendBtn, m_TutAnim, m_Bar, m_Guide}) control->SetActive(show);
}

void BlendStateController::ShowPressed(bool pressed) {
    m_BlendImg->SetActive(!pressed);
    m_BlendPressImg->SetActive(pressed);
}

void BlendStateController::OnPointerDown() {
    m_IsBlending = true;
    if (!m_CanBlend) return;
    ShowPressed(true);
    m_TutAnim->SetActive(false);
    for (std::size_t i = 0; i < ActiveBlenders().size(); ++i) {
        Rig& blender = *m_BlenderAnimation[i];
        // The colour change starts once, on the first press; later presses only let it run on from
        // where the release froze it.
        if (firstClick) {
            blender.SetAnimation(0, "loop_rotate", true);
            blender.Current(kColorTrack)->timeScale = 1;
        } else {
            blender.SetAnimation(kColorTrack, "color_change_" + m_ListCream[i]->blendAnimationName, false);
            blender.SetAnimation(0, "start_rotating", false);
            blender.AddAnimation(0, "loop_rotate", true);
        }
    }
    firstClick = true;
    SoundConfig::getInstance().StopBlenderSound();
    SoundConfig::getInstance().PlayBlenderSound();
}

void BlendStateController::OnPointerUp() {
    m_IsBlending = false;
    // After DoneBlending this is false, so a late release can't replace the pour animation.
    if (m_CanBlend) {
        ShowPressed(false);
        m_TutAnim->SetActive(true);
        for (const Ref<Rig>& blender : ActiveBlenders()) {
            blender->SetAnimation(0, "stop_rotating", false);
            if (TrackEntry* color = blender->Current(kColorTrack)) color->timeScale = 0;
        }
    }
    SoundConfig::getInstance().StopBlenderSound();
    SoundConfig::getInstance().PlayBlenderEndSound();
}

// Only held time counts and a release keeps the sum: with the default of 5 seconds, holding for 2
// and later for 3 completes the step.
void BlendStateController::Update() {
    if (!m_CanBlend || !m_IsBlending) return;
    currentTime += Time::Delta();
    m_ProgressImage->fillAmount = Clamp01(currentTime / m_TimeBlending);
    timeToVibrate += Time::Delta();
    // The tolerance absorbs rounding in the summed frame times, which could end just short of the
    // limit and cost another frame.
    if (timeToVibrate >= m_TimeToVibrate - Time::kTolerance) {
        InGameManager::VibrateDevice_Pop();
        timeToVibrate = 0;
    }
    if (currentTime >= m_TimeBlending - Time::kTolerance) DoneBlending();
}

void BlendStateController::DoneBlending() {
    // With both flags down Update returns early, so this runs once per round.
    m_IsBlending = m_CanBlend = false;
    ShowControls(false);
    for (std::size_t i = 0; i < ActiveBlenders().size(); ++i) {
        Rig& blender = *m_BlenderAnimation[i];
        tween::AnchoredMove(blender.GetNode(), PlaceOf(i, m_MinYPosAfter, m_MaxYPosAfter), 0.4f);
        tween::Scale(blender.GetNode(), kTubScales.at(ActiveBlenders().size()), 0.4f);
        blender.SetAnimation(0, "stop_rotating", false);
        blender.AddAnimation(0, PourAnimation(*m_ListCream[i]), false);
    }
    auto& sounds = SoundConfig::getInstance();
    sounds.StopBlenderSound();
    sounds.PlayBlenderEndSound();
    sounds.PlayBlenderPourSound();
    After(Seconds(4.5), [this] {
        // The step is hidden before the event, so listeners find it already closed.
        SetActive(false);
        m_OnDoneBlend();
    });
}

// Hidden under a finger, the button would never report its release.
void BlendStateController::OnDisable() {
    // The exchange also drops the hold, so Update won't go on counting when the step is shown
    // again. Testing the instance pointer covers a disable when no sound object exists.
    if (std::exchange(m_IsBlending, false) && SoundConfig::instance) SoundConfig::instance->StopBlenderSound();
}

}  // namespace scoop
