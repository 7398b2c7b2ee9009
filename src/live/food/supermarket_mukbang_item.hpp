#pragma once

#include "engine/input/pointer.hpp"
#include "live/food/base_sm_live_item.hpp"
#include "live/food/edible_food.hpp"

namespace scoop {

// Counts a finished food toward the awards. The caller saves.
void RecordFoodEaten(FoodTaste taste);

// An edible food: a picture for each state, the last of which is what is left over. A press lifts a bite off it with a
// tool, or takes it whole; the live decides when it is bitten. The bite that finishes it pays its gold.
class SupermarketMukbangItem : public BaseSMLiveItem, public EdibleFood, public PressHandler, public DragHandler {
public:
    Ref<Node> m_AdsLockPanel;
    // The shadow of a food without a plate: it goes while the food is lifted, and with the last bite unless something
    // is left over.
    Ref<Node> m_LoneShadow;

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
    void UpdateShadow();
    bool IsWrapped() const { return m_NeedPeeling && (!m_IsPeeled || m_IsPeeling); }
    void PutDown();

    bool m_JustEaten = false;
    bool m_IsPeeled = false;
    bool m_IsPeeling = false;
    bool is_ads_locked = false;
};

}  // namespace scoop
