#pragma once

#include <optional>
#include <vector>

#include "content/items/lunch_food_so.hpp"
#include "engine/core/task.hpp"
#include "live/session/mukbang_live.hpp"

namespace scoop {

class Image;
class LunchDrinkMukbangItem;
class LunchMukbangItem;
class PopupLunch;
class Text;

// The live in which the tray and the drink are eaten. Every bite earns points toward the next locked food. When nothing
// is left it opens the end popup, and then begins the next meal.
class LunchLiveController : public MukbangLive {
public:
    Ref<PopupLunch> m_ParentPopup;
    // One for each slot of the tray, in the same order.
    std::vector<Ref<LunchMukbangItem>> m_ListFoodLive;
    Ref<Node> m_DrinkContainer;
    Ref<LunchDrinkMukbangItem> m_DrinkItem;
    // In her hand, during a sip.
    Ref<Node> m_CharacterDrinkContainer;
    Ref<Node> m_UnlockGoalOBJ;
    Ref<Image> m_UnlockProgress, m_UnlockIcon;
    Ref<CountingLabel> m_UnlockProgressText;
    Ref<Text> m_UnlockProgressGoal;
    // The pause after a sip; a bite's is the mouth's.
    float m_TimeDrinking = 2;

    void StartMukbang();
    void OnBeginSpooning(int foodIndex);
    void OnBeginHoldingDrinkItem();
    void OnDraggingSpoon();
    void OnDraggingDrink();
    void OnEndSpooning() { Release(); }
    void OnEndHoldDrinking() { Release(); }
    void OnDoneSubState() { EndGesture(); }
    void Eat();
    void Drink();
    // Says whether the goal is reached.
    bool IncreasePoint();
    void UnlockNewGoal();

    void Awake() override;

private:
    void ResetData() override;
    void TakeBite() override { isDrinkItem ? Drink() : Eat(); }
    // Each gives the bites that it has put on the table.
    int LayOutPlates();
    int LayOutDrink();
    void ShowGoal();
    // What a bite and a sip share; a sip says how long it takes. Gives the seconds of chewing.
    float Swallow(Mouth::Reaction reaction, bool emptiesHand, FoodSound sound, FoodAnimType animType,
                  std::optional<float> seconds = {});
    void HintAtDrink();
    bool ArePlatesEaten() const;
    void FinishIfAllEaten();
    Task<> ShowDoneScreen();

    Ref<LunchMukbangItem> m_CurrentFoodItem;
    bool isDrinkItem = false;
    LunchFoodNamecode currentNamecode{};
    // 0 while there is no goal to count toward.
    int unlockGoalPoint = 0;
    int minBonusPoint = 3;
    int maxBonusPoint = 8;  // Excluded.
};

}  // namespace scoop
