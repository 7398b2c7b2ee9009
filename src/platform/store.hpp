#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/event.hpp"
#include "engine/core/named_enum.hpp"

namespace scoop::platform {

struct PurchaseResult {
    bool success = false;
    // Why it failed, in words for the player.
    std::string error;
};

NAMED_ENUM(ReviewError, NoError, RequestFailed, LaunchFailed, StoreNotFound);
inline std::string ToString(ReviewError error) { return EnumName(error); }

// The application store: in-app products and the in-app review. Completions come in a later frame.
class StoreService {
public:
    virtual ~StoreService() = default;

    // With the product's id, after the completion of each successful purchase.
    Event<const std::string&> purchased;

    virtual bool IsAvailable() const = 0;
    // The price as the player should read it; none for a product that is not on sale.
    virtual std::optional<std::string> Price(const std::string& productId) const = 0;
    virtual void Purchase(const std::string& productId, std::function<void(const PurchaseResult&)> done) = 0;

    // A review is first requested, then launched.
    virtual void RequestReview(std::function<void(ReviewError)> done) = 0;
    virtual void LaunchReview(std::function<void(ReviewError)> done) = 0;
};

StoreService& Store();

// The store's page of an application.
std::string StorePageUrl(const std::string& appId);

}  // namespace scoop::platform
