#pragma once

#include <vector>

#include "platform/local/dispatcher.hpp"
#include "platform/store.hpp"

namespace scoop::platform {

// No store at all, unless the setting `testStorePrices` lists products: those are then sold for nothing.
class LocalStore final : public StoreService {
public:
    explicit LocalStore(Dispatcher& dispatcher) : m_Dispatcher(dispatcher) {}

    // While this is not empty, every purchase fails with it.
    std::string purchaseError;
    ReviewError reviewRequestResult = ReviewError::StoreNotFound;
    ReviewError reviewLaunchResult = ReviewError::StoreNotFound;
    std::vector<std::string> sold;

    bool IsAvailable() const override;
    std::optional<std::string> Price(const std::string& productId) const override;
    void Purchase(const std::string& productId, std::function<void(const PurchaseResult&)> done) override;
    void RequestReview(std::function<void(ReviewError)> done) override { m_Dispatcher.Post(done, reviewRequestResult); }
    void LaunchReview(std::function<void(ReviewError)> done) override { m_Dispatcher.Post(done, reviewLaunchResult); }

private:
    Dispatcher& m_Dispatcher;
};

}  // namespace scoop::platform
