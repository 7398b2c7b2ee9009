#pragma once

#include <string>

#include "engine/core/named_enum.hpp"
#include "engine/input/pointer.hpp"

namespace scoop {

class Collider2DController;

NAMED_ENUM(MilkteaBottleState, Idle, Holding);

// Something in the world that the player picks up and drags. It stays where it is and hides its idle look, while a
// second look follows the finger. Its own node has the collider that takes the pointer.
class CarriedProp : public Component, public PressHandler, public DragHandler {
public:
    Ref<Node> m_IdleState;
    // The carried look, and the trigger on it.
    Ref<Node> m_Spoon;
    Ref<Collider2DController> m_BottlePourPosCollider;
    // Where a tutorial hand points.
    Ref<Node> m_TutPos;
    // It takes gestures only while both are set.
    bool m_Active = false, m_CanHold = false;
    bool m_IsHolding = false;

    // Whether it belongs to the current step. To show or hide it, use its node.
    virtual void SetActive(bool active) { m_Active = active; }
    void SetCanHold(bool canHold) { m_CanHold = canHold; }
    void SetIdleVisible(bool visible);
    void SetState(MilkteaBottleState state);
    // Nothing is carried, and nobody is told.
    virtual void ResetData();
    // Reset, active and free to be picked up.
    void Offer();

    void Awake() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    bool IsUsable() const { return m_Active && m_CanHold; }
    bool IsCarried() const { return IsUsable() && m_IsHolding; }
    // Whether it is being carried and that collider has the tag.
    bool Reaches(const Collider2D& other, const std::string& tag) const;
    void Follow(Vec2 screenPoint);
    void PutDown();

    virtual void OnPickedUp() = 0;
    virtual void OnPutDown() = 0;
    virtual void OnSpoonPosTriggerEnter(Collider2D& other) {}
};

}  // namespace scoop
