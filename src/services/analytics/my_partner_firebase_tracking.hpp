#pragma once

#include <cstdint>
#include <string>

namespace scoop {

// Level, currency and advertisement events under the publisher's names. The two currency events also reach the
// publisher SDK as resource records.
class MyPartnerFirebaseTracking {
public:
    static void TrackEvent_LevelStart(const std::string& level);
    static void TrackEvent_LevelComplete(const std::string& level);
    static void TrackEvent_LevelFail(const std::string& level);
    static void TrackEvent_EarnVirtualCurrency(const std::string& currencyName, std::int64_t value,
                                               const std::string& source);
    static void TrackEvent_SpendVirtualCurrency(const std::string& currencyName, std::int64_t value,
                                                const std::string& source);

    static void TrackEvent_AdsRewardLoad();
    static void TrackEvent_AdsRewardClick();
    static void TrackEvent_AdsRewardShowSuccess();
    static void TrackEvent_AdsRewardShowFail();
    static void TrackEvent_AdsRewardComplete();
    static void TrackEvent_AdsInterLoadFail();
    static void TrackEvent_AdsInterLoadSuccess();
    static void TrackEvent_AdsInterShow();
    static void TrackEvent_AdsInterClick();
};

}  // namespace scoop
