#pragma once

#include <string>

#include "icecream/props/carried_prop.hpp"

// The tools of the roll's hand steps.
namespace scoop {

class AudioSource;
class RollPart;

class RollTool : public CarriedProp {
public:
    Event<> m_OnPickupTool, m_OnPutdownTool;

protected:
    void OnPickedUp() override { m_OnPickupTool(); }
    void OnPutDown() override { m_OnPutdownTool(); }
};

// Is put down as soon as it reaches the cream.
class RollMixTool : public RollTool {
public:
    static constexpr char kCreamTag[] = "RollMixTrigger";

    Event<> m_OnTouchCream;

private:
    void OnSpoonPosTriggerEnter(Collider2D& other) override;
};

// Stays in the hand while it enters and leaves the area that has its tag.
class RollMixTool2 : public RollTool {
public:
    Event<const PointerEvent&> m_OnDragging;
    Event<> m_OnTouchCream, m_OnLeaveCream;
    // Empty for none.
    std::string m_TriggerCollideTag;

    void Awake() override;
    void OnDrag(const PointerEvent& event) override;

private:
    void OnSpoonPosTriggerEnter(Collider2D& other) override;
    void OnSpoonPosTriggerExit(Collider2D& other);
};

NAMED_ENUM(RollCreamCurlerState, Idle, Holding, Curling);

// Locks onto a strip and turns upward drags into its curl, in as many strokes as the player likes. The curling look
// needs a collider of its own to take the further presses.
class RollPutCreamTool : public RollTool {
public:
    Ref<Node> m_CurlingState;
    Ref<Collider2D> m_BaseInteractCollider;
    Ref<AudioSource> m_CreamSound;
    // While it is not curling.
    Event<const PointerEvent&> m_OnDragging;
    bool m_IsCurlingCream = false;
    // In screen pixels.
    float dragThreshold = 0.1f;
    float m_TimeToCheckDrag = 0.2f;

    void SetState(RollCreamCurlerState state);
    void ResetData() override;
    void EnterCurlState(RollPart& part);
    // Back into the hand or, if the finger is up, to rest where it is.
    void ExitCurlState();
    void StopCreamSound();

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void Update() override;
    void OnDisable() override { StopCreamSound(); }

private:
    void Curl(float height);

    Ref<Node> m_CurlFollow;
    Event<float> m_OnDragCurl;
    Vec2 lastPointerPosition{0};
    float timeLastDrag = 0;
    bool isDragging = false;
};

}  // namespace scoop
