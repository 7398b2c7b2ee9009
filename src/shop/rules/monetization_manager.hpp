#pragma once

#include "engine/core/named_enum.hpp"
#include "foundation/singleton_object.hpp"

namespace scoop {

NAMED_ENUM(MonetizationUserSegment, Free, Ads, PreIAP, IAP);

// Says whether a rewarded advertisement may serve as a price. It reads its switches once, when it is first asked.
class MonetizationManager : public SingletonObject<MonetizationManager> {
public:
    static MonetizationManager& getInstance() { return SingletonObject::getInstance("MonetizationManager"); }
    static bool EnableAdsRewards() { return getInstance().m_EnableAdsReward; }
    static MonetizationUserSegment GetMonetizationUserSegment();
    static bool ShouldSpendRuby() { return GetMonetizationUserSegment() >= MonetizationUserSegment::PreIAP; }

    bool m_EnableAdsReward = false;
    bool m_EnableOfferAfterEndless = false;

    void LoadConfigs();
    void Awake() override;
};

}  // namespace scoop
