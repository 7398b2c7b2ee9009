#pragma once

#include <string>

#include "services/analytics/event_data.hpp"
#include "services/analytics/purchase_item_data.hpp"

namespace scoop {

// The place of a second attribution service. The game ships without one, so nothing is sent.
class MyAdjust {
public:
    static void InitSDK() {}
    static void LogEvent(const std::string& eventName, const EventData& eventData) {}
    static void LogPurchaseEvent(const std::string& eventName, const EventData& eventData,
                                 const PurchaseItemData& purchaseItemData) {}
    static void LogAdRevenue(double revenue, const std::string& currency, const std::string& network,
                             const std::string& adUnitIdentifier, const std::string& placement) {}
};

}  // namespace scoop
