/*
 * Measures the frame rate and shows it to testers with counts of slow frames. Update smooths the
 * frame time on every frame, but rates and counts frames only while collecting, which
 * StartCollectData begins and Hide ends.
 */
#include "shell/test_mode/my_mini_profiler.hpp"

#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/core/time.hpp"
#include "engine/render/text.hpp"
#include "foundation/text/number_helper.hpp"
#include "shell/game_utils.hpp"

namespace scoop {
namespace {

// By FPSStatus.
constexpr Color kStatusColors[] = {{0, 1, 0, 1}, {1, 1, 1, 1}, {1, 0.92156863f, 0.015686275f, 1}, {1, 0, 0, 1}};
// The newest frame's share in the smoothed frame time.
constexpr float kSmoothing = 0.2f;

}  // namespace

// With a target of 60, 30 is Bad, 40 is Warning, 50 is Medium and 55 is Good.
MyMiniProfiler::FPSStatus MyMiniProfiler::StatusOf(float framesPerSecond, int target) {
    const float ratio = framesPerSecond / target;
    if (ratio <= 0.5f) return FPSStatus::Bad;
    if (ratio <= 0.7f) return FPSStatus::Warning;
    return ratio <= 0.85f ? FPSStatus::Medium : FPSStatus::Good;
}

void MyMiniProfiler::Awake() {
    if (ClaimInstance() && !GameUtils::IsTester()) Hide();
}

void MyMiniProfiler::Show() {
    if (GameUtils::IsTester()) m_UIInfo->SetActive(true);
}

void MyMiniProfiler::Hide() {
    m_UIInfo->SetActive(false);
    EndCollectData();
}

void MyMiniProfiler::StartCollectData() {
    m_CountLowFPS = m_CountWarningFPS = 0;
    COLLECTING = true;
    UpdateUI();
    Show();
}

void MyMiniProfiler::Update() {
    const float delta = Time::UnscaledDelta();
    // The first frame is taken as it is, since there is nothing to blend with. After that, 20 ms
    // followed by a 40 ms frame gives 24 ms.
    m_SmoothedDelta = m_SmoothedDelta > 0 ? std::lerp(m_SmoothedDelta, delta, kSmoothing) : delta;
    if (COLLECTING) UpdateFPS();
}

void MyMiniProfiler::UpdateFPS() {
    // A paused game is not counted, and the second test prevents a division by zero.
    if (Time::Scale() == 0 || m_SmoothedDelta <= 0) return;
    m_CurFPS = 1 / m_SmoothedDelta;
    m_Status = StatusOf(m_CurFPS, Engine::TargetFrameRate());
    m_CountLowFPS += m_Status == FPSStatus::Bad;
    m_CountWarningFPS += m_Status == FPSStatus::Warning;
    UpdateUI();
}

void MyMiniProfiler::UpdateUI() {
    m_LbFPS->SetText(NumberHelper::FPSToStringScientific(static_cast<int>(m_CurFPS), Engine::TargetFrameRate()));
    // The colours are indexed by the enum's value, so both must keep the same order.
    m_LbFPS->color = kStatusColors[static_cast<int>(m_Status)];
    m_LbCountLow->SetText(std::to_string(m_CountLowFPS));
    m_LbCountWarning->SetText(std::to_string(m_CountWarningFPS));
}

}  // namespace scoop
