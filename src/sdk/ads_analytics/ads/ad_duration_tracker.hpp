#pragma once

#include <chrono>
#include <optional>

namespace scoop::sdk {

// Measures, on the wall clock, how long a full-screen ad stayed up and what the player did with it. It measures one ad
// at a time: a new show starts afresh.
class AdDurationTracker {
public:
    // In whole seconds. The time spent outside the application is no part of the duration.
    struct AdMetrics {
        int AdDuration = 0;
        int AdClickCount = 0;
        std::optional<int> AdClickTime;
        std::optional<int> AdBounceBackTime;
    };

    static AdDurationTracker& Instance();

    void OnAdShowedFullScreenContent();
    void OnUserClickedAd();
    void OnUserLeavesApp();
    void OnUserReturnsToApp();
    AdMetrics OnAdDismissedFullScreenContent() const;

private:
    using Moment = std::optional<std::chrono::system_clock::time_point>;

    Moment m_Shown;
    Moment m_Left;
    double m_SecondsAway = 0;
    AdMetrics m_Metrics;
};

}  // namespace scoop::sdk
