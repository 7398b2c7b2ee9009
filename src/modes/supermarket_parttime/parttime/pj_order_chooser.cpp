/*
 * Splits the job's menu into normal products and products for VIPs, then draws a random order from
 * the list that fits the customer. Both kinds of customer write into one shared record of used
 * products, which keeps an order from coming back while its list still has an unused one. When a
 * list is used up, repeats are allowed, and when it is empty the choice passes to the product
 * model's random order.
 */
#include "modes/supermarket_parttime/parttime/pj_order_chooser.hpp"

#include <algorithm>

#include "content/game_resource_manager.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "modes/supermarket_parttime/part_time_job_config_so.hpp"

namespace scoop {
namespace {

// An ingredient without a record counts as free of advertisements, so it alone does not move a
// product to the VIP list.
bool NeedsAdvertisement(PJIngredient type) {
    const PJIngredientSO* ingredient = GameResourceManager::getInstance().GetIngredientByNameCode(type);
    return ingredient && ingredient->canUnlockByWatchingAd;
}

}  // namespace

PJOrderChooser::PJOrderChooser(const std::vector<PJProduct>& availableProducts) {
    for (PJProduct product : availableProducts) {
        if (const PJProductSO* record = FindPartTimeProduct(product))
            (std::ranges::any_of(record->ingredients, NeedsAdvertisement) ? _vipAvailableProducts : m_NormalProducts)
                .push_back(product);
        else
            Log::Error("The part-time job offers {}, which has no record", EnumName(product));
    }
}

PJOrder PJOrderChooser::Choose(bool isVip, const PJOrder& previous) {
    // The round ends when both lists are used up together: with 3 normal products and 1 for VIPs,
    // the record is cleared on the first call after the fourth entry. The comparison of sizes
    // relies on each product being on the menu once.
    if (_usedProducts.size() >= m_NormalProducts.size() + _vipAvailableProducts.size()) _usedProducts.clear();
    const std::vector<PJProduct>& qualifying = isVip ? _vipAvailableProducts : m_NormalProducts;
    if (qualifying.empty()) return PJProductModel::GetRandomProductModel();

    std::vector<PJProduct> candidates = qualifying;
    for (PJProduct used : _usedProducts) std::erase(candidates, used);
    // Only a fresh product enters the record. The repeats further down do not, so they cannot
    // bring the end of the round nearer.
    if (!candidates.empty())
        return PJProductModel::GetProductModel(_usedProducts.emplace_back(Random::Pick(candidates)));

    candidates = qualifying;
    // This list is used up while the other is not. The previous order is left out unless it is the
    // sole choice, since removing it then would leave nothing to pick from.
    if (previous && candidates.size() > 1) {
        const auto repeat = std::ranges::find(candidates, previous->Product());
        if (repeat != candidates.end()) candidates.erase(repeat);
    }
    return PJProductModel::GetProductModel(Random::Pick(candidates));
}

}  // namespace scoop
