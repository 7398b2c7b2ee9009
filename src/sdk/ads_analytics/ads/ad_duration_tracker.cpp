/*
 * Gathers the times of one full-screen ad and turns them into metrics when it is dismissed. A show
 * clears the record, clicks and trips out of the application add to it, and the dismissal reads it
 * without clearing it.
 */
#include "sdk/ads_analytics/ads/ad_duration_tracker.hpp"

#include <cmath>

#include "engine/core/math.hpp"
#include "engine/core/time.hpp"

namespace scoop::sdk {
namespace {

// Negative when the wall clock has been set back since that moment.
double SecondsSince(std::chrono::system_clock::time_point moment) {
    return std::chrono::duration<double>(Time::Wall() - moment).count();
}

}  // namespace

AdDurationTracker& AdDurationTracker::Instance() {
    static AdDurationTracker tracker;
    return tracker;
}

void AdDurationTracker::OnAdShowedFullScreenContent() {
    *this = {};
    m_Shown = Time::Wall();
}

void AdDurationTracker::OnUserClickedAd() {
    ++m_Metrics.AdClickCount;
    // Keeps the time of the first click. It is rounded up, so a click after 0.2 seconds gives 1
    // and the test for 0 sees that a time is already recorded.
    if (m_Shown && m_Metrics.AdClickTime.value_or(0) <= 0)
        m_Metrics.AdClickTime = static_cast<int>(std::ceil(SecondsSince(*m_Shown)));
}

void AdDurationTracker::OnUserLeavesApp() { m_Left = Time::Wall(); }

void AdDurationTracker::OnUserReturnsToApp() {
    if (!m_Left) return;
    const double away = SecondsSince(*m_Left);
    // Trips add up here, while the bounce-back time is that of the latest trip, cut to whole
    // seconds: 2.9 gives 2.
    m_SecondsAway += away;
    m_Metrics.AdBounceBackTime = static_cast<int>(away);
}

AdDurationTracker::AdMetrics AdDurationTracker::OnAdDismissedFullScreenContent() const {
    if (!m_Shown) return {};
    AdMetrics metrics = m_Metrics;
    // An ad shown 30.4 seconds ago, with 10 seconds spent away, lasted 20.
    metrics.AdDuration = RoundToInt(SecondsSince(*m_Shown) - m_SecondsAway);
    return metrics;
}

}  // namespace scoop::sdk
