/*
 * Fills a glass while the machine is pressed, keeping the water animation, the progress bar and
 * the elapsed time in step. StartPouring readies it, a press opens the tap, a release closes it,
 * and Update counts only while the tap is open. At m_TimePouring the machine stops taking presses,
 * and it calls m_OnDonePouring one second after the closing animation.
 */
#include "modes/lunch_milktea/lunch/drink/lunch_take_clear_water.hpp"

#include "engine/audio/audio.hpp"
#include "engine/core/node.hpp"
#include "engine/core/time.hpp"
#include "engine/render/image.hpp"
#include "engine/rig/rig.hpp"
#include "foundation/in_game_manager.hpp"
#include "shell/sound/sound_config.hpp"

namespace scoop {

void LunchTakeClearWater::Show() {
    ResetData();
    SetActive(true);
}

void LunchTakeClearWater::ResetData() {
    m_CanPour = m_IsPouring = false;
    m_TutHand->SetActive(false);
    m_Bar->SetActive(false);
    m_PourWaterSound->Stop();
    currentTime = timeToVibrate = m_ProgressImage->fillAmount = 0;
    m_MachineWater->ClearTracks();
}

void LunchTakeClearWater::StartPouring() {
    Show();
    m_WaterFill = m_MachineWater->SetAnimation(1, "water_up", false);
    m_WaterFill->timeScale = 0;
    // Stretches the fill to the pouring time: an animation of 2 seconds over 4.067 runs at about
    // 0.49.
    m_WaterFillTimeScale = m_WaterFill->Length() / m_TimePouring;
    m_CanPour = true;
    m_TutHand->SetActive(true);
    m_Bar->SetActive(true);
}

void LunchTakeClearWater::OnPointerDown(const PointerEvent&) {
    if (!m_CanPour) return;
    m_TutHand->SetActive(false);
    // Time counts from the end of this animation, not from the press.
    m_MachineWater->SetAnimation(0, "water_filter_start", false).onComplete.Add(this, [this](TrackEntry&) {
        OpenTap();
    });
    m_MachineWater->AddAnimation(0, "water_filter_loop", true);
}

void LunchTakeClearWater::OnPointerUp(const PointerEvent&) {
    if (!m_CanPour) return;
    m_TutHand->SetActive(true);
    CloseTap();
    SoundConfig::getInstance().PlaySoundMachineLever();
    InGameManager::VibrateDevice_Pop();
}

void LunchTakeClearWater::OpenTap() {
    m_IsPouring = true;
    SoundConfig::getInstance().PlaySoundMilktea_PourTea(m_PourWaterSound, true);
    m_WaterFill->timeScale = m_WaterFillTimeScale;
}

float LunchTakeClearWater::CloseTap() {
    m_IsPouring = false;
    m_WaterFill->timeScale = 0;
    // Sets the water to the level that the counted time stands for, so the two do not drift apart
    // over several presses.
    m_WaterFill->trackTime = currentTime * m_WaterFillTimeScale;
    m_PourWaterSound->Stop();
    return m_MachineWater->SetAnimation(0, "water_filter_end", false).Length();
}

void LunchTakeClearWater::Update() {
    if (!m_IsPouring) return;
    currentTime = std::min(currentTime + Time::Delta(), m_TimePouring);
    m_ProgressImage->fillAmount = currentTime / m_TimePouring;
    timeToVibrate += Time::Delta();
    if (timeToVibrate >= m_TimeToVibrate) {
        InGameManager::VibrateDevice_Pop();
        timeToVibrate = 0;
    }
    if (currentTime < m_TimePouring) return;
    // OnPointerUp then ignores the release that follows, so the tap is not closed twice.
    m_CanPour = false;
    m_Bar->SetActive(false);
    After(Seconds(CloseTap() + 1), [this] { m_OnDonePouring(); });
}

}  // namespace scoop
