/*
 * Sells the products priced in the settings. Purchase settles the outcome and records the sale at
 * once, then posts the result, so callbacks and the purchased event come through the dispatcher.
 */
#include "platform/local/local_store.hpp"

#include "engine/core/log.hpp"
#include "platform/settings.hpp"

namespace scoop::platform {

bool LocalStore::IsAvailable() const { return !Settings().testStorePrices.empty(); }

std::optional<std::string> LocalStore::Price(const std::string& productId) const {
    const TextMap& prices = Settings().testStorePrices;
    return prices.contains(productId) ? std::optional(prices.at(productId)) : std::nullopt;
}

void LocalStore::Purchase(const std::string& productId, std::function<void(const PurchaseResult&)> done) {
    std::string error = purchaseError;
    // A product without a price fails with its own message, even when purchaseError is set.
    if (!Price(productId)) error = IsAvailable() ? "This item is not on sale." : "The store is not available.";
    if (error.empty()) {
        sold.push_back(productId);
    } else {
        Log::Warning("The purchase of \"{}\" failed. {}", productId, error);
    }
    // The caller's callback runs before the purchased event, which is raised only on success.
    done = [this, productId, done](const PurchaseResult& result) {
        if (done) done(result);
        if (result.success) purchased(productId);
    };
    m_Dispatcher.Post(done, PurchaseResult{error.empty(), error});
}

}  // namespace scoop::platform
