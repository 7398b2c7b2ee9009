/*
 * Declares the card that shows a single recipe, with one tray per ingredient and the cooking
 * method. The setters only store their values, and UpdateUI draws them on the trays that
 * Initialize has made.
 */
#pragma once

#include <vector>

#include "modes/serving/serving_panels.hpp"
#include "modes/supermarket_parttime/parttime/kitchen_parts.hpp"

namespace scoop {

class PJCookingMethodItem;
class PJTrayItem;
class Text;

// A card that lays one recipe out on trays, with its method.
class PJRecipeHintController : public PanelWithRectangleAd {
public:
    PJRecipeHintController() : PanelWithRectangleAd("PJRecipeHintController") {}

    Ref<Text> txtRecipeNumber;
    Ref<Node> trayHolder;
    Ref<PJCookingMethodItem> cookingMethodItem;

    // Has no effect on the row once Initialize has run.
    PJRecipeHintController& SetTrayCount(int count) { return Assign(*this, _trayCount, count); }
    PJRecipeHintController& SetProduct(const PJProductSO* product) { return Assign(*this, _product, product); }
    PJRecipeHintController& Initialize();
    bool IsInitialized() const { return _isInitialized; }
    PJRecipeHintController& UpdateUI();

private:
    bool _isInitialized = false;
    int _trayCount = 3;
    // Empty until Initialize; an earlier UpdateUI would draw just the method and the number.
    std::vector<Ref<PJTrayItem>> trayItems;
    // Not owned. While it is null, UpdateUI leaves the card unchanged.
    const PJProductSO* _product = nullptr;
};

}  // namespace scoop
