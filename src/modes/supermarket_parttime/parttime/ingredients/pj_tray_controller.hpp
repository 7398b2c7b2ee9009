#pragma once

#include <vector>

#include "modes/supermarket_parttime/parttime/kitchen_parts.hpp"

namespace scoop {

class Image;

// One tray, showing its ingredient or a plus.
class PJTrayItem : public TrayObserver {
public:
    // Replaces the holder's children with that many empty trays.
    static std::vector<Ref<PJTrayItem>> CreateRow(Node& holder, int count);

    Ref<Image> ingredientImage, plusImage;

    int Index() const { return _index; }
    bool IsEmpty() const { return !_ingredient; }
    const PJIngredientSO* Ingredient() const { return _ingredient; }
    // The setters leave the drawing to UpdateUI.
    PJTrayItem& SetIndex(int index) { return Assign(*this, _index, index); }
    PJTrayItem& SetIngredient(const PJIngredientSO* ingredient) { return Assign(*this, _ingredient, ingredient); }
    PJTrayItem& SetEmpty() { return SetIngredient(nullptr); }
    void RemoveIngredient() { SetEmpty(); }
    void UpdateUI();
    // Only hides the picture.
    void OnClick();

private:
    void OnTrayChange(const TrayChange& change, bool filled) override;

    int _index = 0;
    const PJIngredientSO* _ingredient = nullptr;
};

// The trays on the counter, which are one button.
class PJTrayController : public Component {
public:
    Ref<CanvasGroup> trayGroupCanvas;
    Ref<Node> trayHolder, tut_hand;

    PJTrayController& SetTrayCount(int count) { return Assign(*this, _trayCount, count); }
    PJTrayController& SetOnClickTray(Action action) { return Assign(*this, _onSelectTray, action); }
    PJTrayController& Initialize();
    bool IsInitialized() const { return _isInitialized; }

    void OnClickTray();
    void ShowTut(bool show);
    void PlayShowTrayAnimation() { FadeInGroup(*trayGroupCanvas); }
    void HideTray() { HideGroup(*trayGroupCanvas); }

private:
    bool _isInitialized = false;
    int _trayCount = 3;
    std::vector<Ref<PJTrayItem>> _trayItems;
    Action _onSelectTray;
};

}  // namespace scoop
