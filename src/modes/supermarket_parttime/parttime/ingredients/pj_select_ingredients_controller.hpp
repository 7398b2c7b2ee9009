#pragma once

#include <functional>
#include <vector>

#include "modes/supermarket_parttime/parttime/kitchen_parts.hpp"
#include "modes/supermarket_parttime/parttime/pj_product_model.hpp"

namespace scoop {

class PJCustomerController;
class PJGameController;
class PJIngredientItem;
class Text;
struct PartTimeJobConfigSO;

// The ingredient picker: the waiting customer, the trays' slots, and a tab of cells for each category. It holds no
// rules: taps go to the game, and the slots follow the game's notifications.
class PJSelectIngredientsController : public TrayObserver {
public:
    using Picker = PJSelectIngredientsController;
    enum class Behavior { Idle, Happy, Angry, Sad };

    Ref<Text> txtMoney;
    Ref<Node> btnRecipe, tutHand;
    Ref<Node> ingredientHolder, selectedIngredientHolder;
    // Its children mark the chosen tab.
    Ref<Node> tabHolder;
    Ref<PJCustomerController> customerController;

    Picker& SetGameController(PJGameController& game);
    Picker& SetMaxTray(int count) { return Assign(*this, _maxTray, count); }
    Picker& SetConfig(const PartTimeJobConfigSO* config) { return Assign(*this, pjConfig, config); }
    Picker& SetOnSelectIngredient(std::function<void(const PJIngredientSO&)> action) {
        return Assign(*this, _onSelectIngredient, action);
    }
    Picker& SetOnRemoveIngredient(std::function<void(int)> action) {
        return Assign(*this, _onRemoveIngredient, action);
    }
    Picker& SetOnclickRecipe(Action action) { return Assign(*this, _onClickRecipe, action); }
    Picker& SetFinishRecipeGuide(Action action) { return Assign(*this, _onFinishRecipeGuide, action); }
    Picker& Initialize();
    bool IsInitialized() const { return _isInitialized; }

    // These three take effect at the next Show.
    Picker& SetGuideNPC(PJOrder order, std::string skin, bool isVip, int rewardPerVipCustomer);
    Picker& SetOrderHintStep(PJOrderHintStep step);
    Picker& SetCustomerBehavior(Behavior behavior);
    Picker& SetSuccessNewProducts(std::vector<PJOrder> found) { return Assign(*this, _successNewProducts, found); }
    // While it is on, a hand points at the recipe book, and Hide reports the guide as finished.
    Picker& SetFindRecipeGuideState(bool isGuide) { return Assign(*this, _isGuide, isGuide); }

    void Show();
    void HideNPC();
    void Hide();
    // A tab's number is the value of its category.
    void SwitchTab(int tabIndex);
    PJIngredientCategory CurrentCategory() const { return static_cast<PJIngredientCategory>(_currentTabIndex); }
    void OnClickRecipe();
    void OnClickIngredient(const PJIngredientSO& ingredient);
    void UpdateMoney();

    void Awake() override;

private:
    void OnTrayChange(const TrayChange& change, bool filled) override;
    void LoadIngredients();
    void ReloadCustomer();
    Routine Fly(Ref<Node> copy, Ref<PJIngredientItem> slot);

    Ref<PJGameController> _pjGameController;
    const PartTimeJobConfigSO* pjConfig = nullptr;
    bool _isInitialized = false;
    int _currentTabIndex = 0;
    int _maxTray = 3;
    std::vector<Ref<PJIngredientItem>> _ingredientItems, _selectedIngredientItems;
    std::vector<Ref<Node>> _flyingIngredients;

    bool needReloadCustomer = false;
    PJOrder _currentProduct;
    PJOrderHintStep _currentOrderHintStep = PJOrderHintStep::None;
    Behavior _currentCustomerBehavior = Behavior::Idle;
    std::string _currentNPCSkin;
    bool _isCurrentNPCVip = false;
    int _rewardPerVipCustomer = 0;

    bool _isGuide = false;
    std::vector<PJOrder> _successNewProducts;
    std::function<void(const PJIngredientSO&)> _onSelectIngredient;
    std::function<void(int)> _onRemoveIngredient;
    Action _onClickRecipe, _onFinishRecipeGuide;
};

}  // namespace scoop
