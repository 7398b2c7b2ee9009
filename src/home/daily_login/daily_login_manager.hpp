#pragma once

#include <optional>

#include "engine/core/date_time.hpp"
#include "foundation/single_instance.hpp"
#include "home/gifts/gift.hpp"

namespace scoop {

struct DailyLoginData : Gift {
    std::string loginId;
    int day = 0;  // From 0.
    DERIVED_RECORD_FIELDS(Gift, loginId, day)
};

struct DailyLoginConfigSO {
    std::vector<DailyLoginData> dailyLogins;
    RECORD_FIELDS(dailyLogins)
};

// The calendar of seven gifts. It moves on by one claim on each local date, however far apart, and ends for good after
// the last. All of its state is in the progress record.
class DailyLoginManager : public SingleInstance<DailyLoginManager> {
public:
    static constexpr int kDays = 7;

    static DailyLoginManager& getInstance() { return FindOrCreate("DailyLoginManager"); }
    DailyLoginManager& Init() { return *this; }

    bool CanForceShowDailyLogin() const;
    // Only if it may open by itself.
    void ShowDailyLogin();
    // The day that was claimed today, or else the next one; kDays once the calendar is over.
    int GetCurrentLoginDay() const;
    bool IsClaimTodayReward() const { return GetLastClaimDate().Date() == DateTime::Today(); }
    bool CanClaim() const { return !IsClaimTodayReward() && GetCurrentLoginDay() < kDays; }
    DateTime GetLastClaimDate() const;
    // Grants the bundle as today's gift and saves. The caller asks CanClaim first.
    std::optional<BaseRewardData> ClaimDailyLoginReward(const OfferData& bundle);
    // For testers: opens the next gift at once.
    void ProceedToNextDay();
};

}  // namespace scoop
