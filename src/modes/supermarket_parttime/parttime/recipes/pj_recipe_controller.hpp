#pragma once

#include <vector>

#include "modes/supermarket_parttime/parttime/kitchen_parts.hpp"
#include "modes/supermarket_parttime/parttime/pj_product_model.hpp"

namespace scoop {

class AnimShowUI;
class PJRecipeItem;
class PJRecipeListAdapter;
struct PartTimeJobConfigSO;

// The recipe book: the card of the current order over a list of every recipe that the player knows or has just found.
// The list is made when the book has first slid in, and then only grows.
class PJRecipeController : public Component {
public:
    Ref<AnimShowUI> animShowUI;
    Ref<PJRecipeItem> currentRecipeItem;
    Ref<PJRecipeListAdapter> recipeListAdapter;
    Ref<Node> handTut;

    PJRecipeController& SetConfig(const PartTimeJobConfigSO* config) { return Assign(*this, _config, config); }
    PJRecipeController& SetFindRecipeGuideState(bool isGuide) { return Assign(*this, _isGuide, isGuide); }
    PJRecipeController& SetCurrentProduct(PJOrder order) { return Assign(*this, _currentProduct, order); }
    PJRecipeController& SetUnlockTempCurrentProduct(bool unlocked) {
        return Assign(*this, _currentProductUnlockTemp, unlocked);
    }
    PJRecipeController& SetSuccessNewProducts(std::vector<PJOrder> found);
    PJRecipeController& Initialize();
    bool IsInitialized() const { return _isInitialized; }

    // Draws the top card.
    PJRecipeController& UpdateUI();
    void Show();
    void Hide();

private:
    // In the job's menu; nothing is without a configuration.
    bool IsOffered(PJProduct product) const;
    bool IsKnown(PJProduct product) const;
    void FillList();

    const PartTimeJobConfigSO* _config = nullptr;
    PJOrder _currentProduct;
    std::vector<PJOrder> _successNewProducts;
    bool _isInitialized = false;
    bool _isInitializedRecipeListAdapter = false;
    bool _updateListRecipe = false;
    bool _currentProductUnlockTemp = false;
    bool _isGuide = false;
};

}  // namespace scoop
