#pragma once

#include <functional>

#include "modes/supermarket_parttime/parttime/kitchen_parts.hpp"

namespace scoop {

class Image;
class PJGameController;
class Text;

// One ingredient in the picker: a cell to take it from, or the slot of the tray whose index is its place among its
// siblings.
class PJIngredientItem : public TrayObserver {
public:
    // An empty slot passes null.
    using Click = std::function<void(const PJIngredientSO*)>;

    Ref<Text> ingredientName, ingredientPrice;
    Ref<Image> ingredientImage;
    Ref<Node> getMoreMask, adHolder, purchaseHolder;
    // Either may be absent.
    Ref<Node> _highlightBG;
    Ref<Rig> _highlightAnim;

    PJIngredientItem& SetData(const PJIngredientSO* ingredient) { return Assign(*this, _ingredientData, ingredient); }
    PJIngredientItem& SetEmpty() { return SetData(nullptr); }
    PJIngredientItem& SetController(Ref<PJGameController> game) { return Assign(*this, _pjGameController, game); }
    PJIngredientItem& SetOnClickIngredient(Click action) { return Assign(*this, _onClickIngredient, action); }
    PJIngredientItem& SetIsTrayIngredient(bool isSlot) { return Assign(*this, _isTrayIngredient, isSlot); }
    const PJIngredientSO* IngredientData() const { return _ingredientData; }

    void UpdateUI();
    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }
    void OnClickIngredient();

    void OnEnable() override { UpdateUI(); }

private:
    void OnTrayChange(const TrayChange& change, bool filled) override;
    bool IsRightChoice() const;

    Ref<PJGameController> _pjGameController;
    bool _isTrayIngredient = false;
    const PJIngredientSO* _ingredientData = nullptr;
    Click _onClickIngredient;
};

// The picture of one ingredient, on its own.
class PJIngredientController : public Component {
public:
    Ref<Image> itemImage;

    void SetIngredient(const PJIngredientSO& ingredient);

private:
    const PJIngredientSO* _ingredientData = nullptr;
};

}  // namespace scoop
