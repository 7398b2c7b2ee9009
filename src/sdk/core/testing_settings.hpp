#pragma once

namespace scoop::sdk {

// The testers' switches, which are not stored. The SDK itself reads only DebugLevel.
struct TestingSettings {
    static inline bool TurnOffBanner = false, TurnOffOnFocusAds = false, SkipRewarded = false,
                       InternetConnected = false, DebugBreak = false, DebugBreak1 = false, CopyPaste = false,
                       DrawPointMap = false, UiLogEnable = false, AlwaysNewDay = false;
    static inline int EpochDayAdd = 0, Param1 = 0;
    // The logger's numbered lines are written while their number is at least this.
    static inline int DebugLevel = 0;
};

}  // namespace scoop::sdk
