#pragma once

#include "foundation/single_instance.hpp"
#include "home/gifts/gift.hpp"

namespace scoop {

struct LuckyWheelData : Gift {
    std::string itemId;
    float ratio = 0;  // Its weight in the draw.
    DERIVED_RECORD_FIELDS(Gift, itemId, ratio)
};

struct LuckyWheelConfigSO {
    int dailyFreeSpinCount = 1;
    int dailySpinCount = 4;  // The free ones included.
    std::vector<LuckyWheelData> data;
    RECORD_FIELDS(dailyFreeSpinCount, dailySpinCount, data)
};

// The wheel's segments and the day's allowance of spins. It goes by the stored count, which only the popup renews.
class LuckyWheelManager : public SingleInstance<LuckyWheelManager> {
public:
    static LuckyWheelManager& getInstance() { return FindOrCreate("LuckyWheelManager"); }

    void Init();
    const LuckyWheelConfigSO& LuckyWheelConfig() const { return luckyWheelConfigSO; }
    // Both are false while the feature is locked.
    bool CanSpin() const;
    bool CanSpinFree() const;

    void Awake() override;

private:
    LuckyWheelConfigSO luckyWheelConfigSO;
};

}  // namespace scoop
