#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "data/game_enums.hpp"
#include "engine/core/date_time.hpp"

namespace scoop {

NAMED_ENUM(FunnelName, tutorial, monetize_iap, monetize_iaa, play_story);

// One call of the funnel hook, as it was made.
struct FunnelStep {
    std::string funnelName;
    std::string action;
    int priority = 0;

    bool operator==(const FunnelStep&) const = default;
};

// Hands moments of play to the publisher SDK's own records. Nothing is sent for a tester.
class MyPartnerSDK {
public:
    // Only Start and Pass are reported.
    static void LevelLog(int level, TimeSpan duration, int wave, const std::string& difficulty,
                         GameEnums::LevelStatus status);
    static void ResourceLog(GameEnums::ResourceFlowType flowType, const std::string& itemType,
                            const std::string& itemId, const std::string& currency, std::int64_t amount,
                            const std::string& placement);
    static void LogScreenView(const std::string& screen);
    static void LogClickIcon(const std::string& icon, const std::string& placement);
    static void LogOpenShop(const std::string& placement);
    static void LogShowUI(const std::string& openBy, const std::string& name, const std::string& screen,
                          const std::string& placement, const std::string& action);
    static void LogBuyShopItem(const std::string& itemType, const std::string& itemId, float value,
                               const std::string& currency, bool isFirstBuy);

    // Hooks for records that the publisher does not collect: they send nothing.
    static void FunnelLog(const std::string& funnelName, const std::string& action, int priority);
    // Whoever needs to know what the funnels would hold, a test for one, sees each call of FunnelLog here, in order,
    // on the main thread. An empty watcher stops watching.
    static void WatchFunnel(std::function<void(const FunnelStep&)> watcher);
    static void SessionLog(TimeSpan sessionTime, const std::string& gameMode) {}
    static void PropertyLog(const std::string& name, const std::string& value, int priority) {}
    static void AdsLog(GameEnums::AdType type, const std::string& adWhere, const std::string& adPrecision, double adRev,
                       const std::string& adNetwork, const std::string& adMediation);
    static void InappLog(const std::string& productId, const std::string& purchaseToken);
};

}  // namespace scoop
