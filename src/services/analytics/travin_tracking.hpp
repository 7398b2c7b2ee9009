#pragma once

#include <atomic>
#include <exception>
#include <string>
#include <vector>

#include "services/analytics/event_data.hpp"
#include "services/analytics/purchase_item_data.hpp"
#include "services/analytics/travin_tracking_code.hpp"
#include "services/analytics/user_property.hpp"

namespace scoop {

struct DBGameData;
struct DBShopItem;

// The way out for the game's own analytics events and user properties. Events are copied and sent in order by one
// worker, so no caller waits and none hears of a failure; a parameter without a value is left out. It needs no start-up
// and is harmless where no analytics service exists.
class TravinTracking {
public:
    // How many recent event names the "last_event" property is built from.
    static inline std::atomic<int> MAX_LAST_EVENT = 5;
    // That property stays shorter than this.
    static constexpr int MAX_PROPERTY_LENGTH = 36;

    static void LogEvent(const std::string& eventName, const EventData& customData = {});
    // Sends at once, every value as a text, and does not count as a recent event.
    static void FirebaseLogEvent(const std::string& name, const EventData& data);
    // Blocks until every event logged so far has been sent.
    static void Flush();
    // Oldest first.
    static std::vector<std::string> GetLastEvents();

    // Does nothing for a key that is not in UserProperty::ENABLE_PROPERTIES.
    static void SetFirebaseUserProperty(const std::string& key, const std::string& value);
    // Publishes the player's progress; with no record given, the current player's.
    static void SetFirebaseUserProperty(const DBGameData* gameData = nullptr);
    static void SetUserId(const std::string& userId);
    static EventData GetUserData(const DBGameData* gameData);
    static EventData CloneData(const EventData& eventData) { return eventData; }

    static void LogScreen(const std::string& screenName, const std::string& fromScreen);
    static void LogErrorCode(int errorCode);
    static void LogLinkFbSuccess(const std::string& location);
    static void LogClickLoginFB(const std::string& location);

    static void LogAdEvent(const std::string& eventName, const std::string& buttonName,
                           const EventData& customData = {});
    static void LogWatchAdReward(const std::string& location, int gold, int ruby);
    static void LogAskWatchAdReward(const std::string& location, int gold, int ruby);
    static void LogAskWatchAdOk(const std::string& location, int gold, int ruby);
    static void LogAskWatchAdCancel(const std::string& location, int gold, int ruby);
    static void LogAdRetry(int time);
    static void ShowAdNetwork(const std::string& network);

    static void LogShowShop();
    static void ClickBtnShop();
    static void LogShopItemClick(const DBShopItem& item);
    // For an item's sale status or its daily status.
    template <class Status>
    static void LogShopBuyItem(const DBShopItem& item, const Status& status) {
        LogShopBuyItem(item, status.price, status.price_unit);
    }
    static void LogShopBuyItem(const DBShopItem& item, double price, const EventValue& priceUnit);
    static void LogShopPurchase(const std::string& shopOfferNameCode);
    static void ClickOffer(const std::string& shopItemNameCode);
    static void LogOfferShow(const std::string& shopOfferNameCode);
    static void LogOfferPurchase(const std::string& shopOfferNameCode);

    // Hooks that send nothing; the last writes a debug line.
    static void LogException(const std::exception& exception) {}
    static void LogTime(const std::string& eventName, float time) {}
    static void LogPurchaseEvent(const std::string& eventName, const EventData& eventData,
                                 const PurchaseItemData& purchaseItemData);
};

}  // namespace scoop
