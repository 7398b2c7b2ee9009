#pragma once

#include "content/items/materials.hpp"
#include "engine/core/component.hpp"
#include "engine/core/event.hpp"
#include "engine/input/pointer.hpp"

namespace scoop {

class Graphic;
class Image;
class Rig;

// The spoon of the scooping step. It follows the finger, lets the pointer through to the tubs while it does, and
// returns to its place, losing its scoop, when it is let go.
class CreamSpoonScript : public Component, public DragHandler {
public:
    static constexpr char AnimationName[] = "Scoop_ice_cream";

    Ref<Node> m_OriginalPlace;
    Ref<Rig> m_SpoonAnim;
    // Where the rig lies at rest and in the hand.
    Ref<Node> m_IdlePos, m_PickPos;
    Ref<Graphic> m_SpoonImage;
    Ref<Image> m_SpoonCream;
    // A scoop lands when these overlap.
    Ref<Node> m_RectSpoon, m_RectCreamPlacement;
    float m_WaitBeforeEnlargeIceCream = 0.25f;
    float m_SpoonTime = 1.3f;

    bool m_IsHolding = false;
    bool isHavingIceCream = false;
    Event<> m_OnPickUpSpoon, m_OnPutDownSpoon, m_OnDonePutting;

    void ResetData();
    // Unless it is to show at once, the scoop grows on the spoon.
    void SetIceCream(const ICCreamSO& cream, bool immediately);
    void ResetIceCream();
    void ResetAnim();
    void PlayAnimScooping();

    void Awake() override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    void Hold(bool holding);
    Routine GrowScoop();

    Vec2 m_OriginalScale{1};
};

}  // namespace scoop
