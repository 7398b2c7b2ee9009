#pragma once

#include "engine/input/pointer.hpp"
#include "live/food/base_sm_live_item.hpp"
#include "live/session/mouth.hpp"

namespace scoop {

class Canvas;

// Counts a finished food toward the awards. The caller saves.
void RecordFoodEaten(FoodTaste taste);

// An edible food: a picture for each state, the last of which is what is left over. A press lifts a bite off it with a
// tool, or takes it whole; the live decides when it is bitten. The bite that finishes it pays its gold.
class SupermarketMukbangItem : public BaseSMLiveItem, public PressHandler, public DragHandler {
public:
    // Holds the pictures, and goes with the finger if there is no tool.
    Ref<Node> m_Container;
    std::vector<Ref<Node>> m_FoodStates;
    Ref<Node> m_PeelState;
    // Follows the finger; m_SpoonRect is the part of it that must reach the mouth.
    Ref<Node> m_Spoon, m_SpoonRect;
    std::vector<Ref<Node>> m_SpoonShape;
    Ref<Node> m_AdsLockPanel;
    bool m_NeedPeeling = false;
    bool m_UseTool = true;
    bool m_UseDifferentTools = false;
    FoodAnimType animType = FoodAnimType::Normal;
    FoodTaste foodTaste = FoodTaste::Normal;
    FoodSound foodSound = FoodSound::Eat1;

    bool m_CanEat = false;
    // With m_Index.
    Event<const PointerEvent&, int> onPointerDownFood;
    Event<const PointerEvent&> onPointerUpFood, onDragSpoon;
    // A press while it is locked.
    Event<> onClickToWatchAds;

    int BiteCount() const { return static_cast<int>(m_FoodStates.size()) - 1; }
    bool Is_Ads_Locked() const { return is_ads_locked; }
    void SetAdsLocked(bool locked);
    // Only shows or hides the lock.
    void SetAdLockState(bool active);
    // The draw order of what goes with the finger.
    void SetCursorLayer(int layer);

    void ResetData();
    // Whole again, or wrapped.
    void ResetFood();
    void SetState(int state);
    // Only shows it.
    void SetImageState(int state);
    void SetPeel();
    void Peel();
    void Eat();

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    virtual void PayReward();

private:
    bool IsWrapped() const { return m_NeedPeeling && (!m_IsPeeled || m_IsPeeling); }
    void MoveCursor(Vec2 position);
    void PutDown();

    bool m_JustEaten = false;
    bool m_IsPeeled = false;
    bool m_IsPeeling = false;
    bool is_ads_locked = false;
    Ref<Canvas> cursorCanvas;
};

}  // namespace scoop
