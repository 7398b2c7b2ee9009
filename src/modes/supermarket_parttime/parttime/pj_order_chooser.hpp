#pragma once

#include <vector>

#include "modes/supermarket_parttime/parttime/pj_product_model.hpp"

namespace scoop {

// Decides what each customer orders. A VIP, and only a VIP, orders what needs an ingredient that an advertisement
// unlocks. Nothing repeats while the customer has a product left that nobody has ordered, also from play to play.
class PJOrderChooser {
public:
    PJOrderChooser() = default;
    explicit PJOrderChooser(const std::vector<PJProduct>& availableProducts);

    // The previous order may be null.
    PJOrder Choose(bool isVip, const PJOrder& previous);

private:
    std::vector<PJProduct> m_NormalProducts, _vipAvailableProducts, _usedProducts;
};

}  // namespace scoop
