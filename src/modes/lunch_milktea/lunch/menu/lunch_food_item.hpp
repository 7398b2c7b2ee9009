#pragma once

#include "engine/core/named_enum.hpp"
#include "engine/core/task.hpp"
#include "engine/input/pointer.hpp"

namespace scoop {

struct LunchFoodSO;

NAMED_ENUM(LunchFoodItemState, Idle, Holding, Locked);

// A pan on the food shelf. A press lifts a portion out of it; a tap on a locked one offers to unlock it. Drags are
// passed on, so that the shelf scrolls under them.
class LunchFoodItem : public Component, public PressHandler, public DragHandler, public ClickHandler {
public:
    const LunchFoodSO* m_FoodData = nullptr;
    // When false it is always available.
    bool m_CheckLocked = false;
    Ref<Node> m_IdleState, m_NonIdleState, m_LockState, m_LockIcon;
    // The portion that follows the finger.
    Ref<Node> m_Spoon;
    Event<LunchFoodItem&> m_OnPickupSpoon;
    Event<> m_OnPutdownSpoon;
    Event<const PointerEvent&> m_OnStartDrag, m_OnDrag, m_OnEndDrag;

    void SetState(LunchFoodItemState state);
    void SetLocked(bool locked);
    bool IsLocked() const { return isLocked; }
    void ResetData();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override { m_OnStartDrag(event); }
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override { m_OnEndDrag(event); }
    void OnPointerClick(const PointerEvent& event) override;
    void Update() override;

private:
    // A release after this much travel is no tap, until the pointer has been quiet for this long.
    static constexpr float m_CheckDelta = 150;
    static constexpr float m_TimeCheckDrag = 1;

    void MeasureDrag(float x);
    Routine ShowLockIcon();
    Task<> RequestUnlock();

    bool m_IsHolding = false;
    bool isLocked = false;
    bool isShowingLockIcon = false;
    bool isDragging = false;
    float deltaMove = 0;
    float lastTimeDrag = 0;
    float lastPos = 0;
};

}  // namespace scoop
