#pragma once

#include "modes/supermarket_parttime/parttime/kitchen_parts.hpp"

namespace scoop {

class Image;
class Text;
struct PartTimeJobConfigSO;

// One row of the ingredient guide.
class PJIngredientHintItem : public Component {
public:
    Ref<Text> ingredientName, ingredientHint;
    Ref<Image> ingredientImage;

    PJIngredientHintItem& SetData(const PJIngredientSO& ingredient) {
        return Assign(*this, _ingredientData, &ingredient);
    }
    void UpdateUI();

    // The language may have changed since the row was made.
    void OnEnable() override { UpdateUI(); }

private:
    const PJIngredientSO* _ingredientData = nullptr;
};

// The ingredient guide: every ingredient on offer, with a line about it.
class PJIngredientHintController : public Component {
public:
    Template itemPrefab;
    Ref<Node> hintHolder;

    PJIngredientHintController& SetConfig(const PartTimeJobConfigSO* config) { return Assign(*this, pjConfig, config); }
    PJIngredientHintController& Initialize();
    bool IsInitialized() const { return _isInitialized; }
    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }

private:
    bool _isInitialized = false;
    const PartTimeJobConfigSO* pjConfig = nullptr;
};

}  // namespace scoop
