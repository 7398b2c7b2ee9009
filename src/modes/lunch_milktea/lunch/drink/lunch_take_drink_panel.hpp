#pragma once

#include <string>
#include <vector>

#include "content/items/lunch_food_so.hpp"
#include "engine/core/component.hpp"

namespace scoop {

class Image;
class LunchDrinkItem;
class LunchTakeClearWater;
class PopupLunch;
class ScrollView;

// Brings a copy of a picture from where it stands to the middle of the screen, enlarged.
class LunchGetWaterScreen : public Component {
public:
    Ref<Node> m_Container;
    float m_ZoomedScale = 1;

    void Show(Ref<Image> m_Original, Vec2 iceCreamPos);
};

// The drink step: a drink from the cooler, or a glass filled at the water machine. The first choice is final.
class LunchTakeDrinkPanel : public Component {
public:
    Ref<PopupLunch> m_ParentPopup;
    Ref<ScrollView> m_ScrollRect;
    std::vector<Ref<LunchDrinkItem>> m_DrinkItems;
    Ref<Image> m_ClearWaterGlass;
    Ref<LunchGetWaterScreen> m_GetWaterScreen;
    Ref<LunchTakeClearWater> m_TakeClearWaterPanel;
    Ref<Node> m_HandTutorial;

    void ShowPanel();
    void HidePanel() { SetActive(false); }
    void ResetPanel();
    void OnTakeDrink(LunchFoodNamecode drinkFood, Image& drinkImg);
    void OnClickTakeWater();
    void OnTakeWaterDone();
    void OnDone();

    void Awake() override;

private:
    // Takes the picture off its shelf and zooms it, unless something was chosen before. Says whether it did.
    bool Choose(Image& picture);
    void RecordDrink(LunchFoodNamecode drink);

    std::string namecode;
    bool m_Chosen = false;
    float timeStartStep = 0;
};

}  // namespace scoop
