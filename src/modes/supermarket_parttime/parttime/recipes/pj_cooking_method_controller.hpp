/*
 * Declares a button for one cooking method and the row that creates and owns the list of such
 * buttons. The setters only store values and can be chained; a button shows them after UpdateUI.
 * Taps travel from the button to the row and on to the action given to the row, while the chosen
 * state comes back through a notification. A button can also stand alone, outside a row, as a
 * plain picture of a method.
 */
#pragma once

#include <functional>
#include <vector>

#include "modes/supermarket_parttime/parttime/kitchen_parts.hpp"

namespace scoop {

class Image;
class PJGameController;
class Text;

using ChooseCookingMethod = std::function<void(PJCookingMethod)>;

// The button of one cooking method. It looks chosen when the game says that it is.
class PJCookingMethodItem : public Component {
public:
    Ref<Text> cookingName;
    Ref<Image> cookingImage, imgBackground;
    Picture sprSelected, sprUnselected;
    Ref<Rig> _highlightAnim;

    PJCookingMethodItem& SetData(const PJCookingMethodSO* method) { return Assign(*this, _cookingMethod, method); }
    PJCookingMethodItem& SetGameController(Ref<PJGameController> game) {
        return Assign(*this, _pjGameController, game);
    }
    PJCookingMethodItem& SetOnClick(ChooseCookingMethod action) { return Assign(*this, _onClick, action); }
    // One way only: no method brings the background back, so this suits a button that just
    // displays its method.
    PJCookingMethodItem& HideBackground() { return Assign(*this, _hideBackground, true); }
    void UpdateUI();
    void OnClick();

    void Awake() override;

private:
    // Swaps the background's picture only, so a hidden background stays hidden.
    void OnUpdateCookingMethod(const NotificationData& payload);

    Ref<PJGameController> _pjGameController;
    // Points into the content and is not owned. While it is null the button ignores redraws, taps
    // and notifications.
    const PJCookingMethodSO* _cookingMethod = nullptr;
    ChooseCookingMethod _onClick;
    bool _hideBackground = false;
};

// The row with a button for each cooking method.
class PJCookingMethodController : public Component {
public:
    Ref<CanvasGroup> cookingMethodGroupCanvas;
    Ref<Node> cookingMethodHolder;

    PJCookingMethodController& SetGameController(PJGameController& game);
    PJCookingMethodController& SetOnClick(ChooseCookingMethod action) { return Assign(*this, _onClick, action); }
    PJCookingMethodController& Initialize();
    bool IsInitialized() const { return _isInitialized; }

    void OnClickCookingMethod(PJCookingMethod method);
    void PlayShowMethodAnimation();
    void HideCookingMethod() { HideGroup(*cookingMethodGroupCanvas); }
    void UpdateUI();

private:
    Ref<PJGameController> _pjGameController;
    // Set by the first Initialize and not cleared again, so the buttons are made once.
    bool _isInitialized = false;
    std::vector<Ref<PJCookingMethodItem>> _cookingMethodItems;
    // May be empty, in which case taps have no effect.
    ChooseCookingMethod _onClick;
};

}  // namespace scoop
