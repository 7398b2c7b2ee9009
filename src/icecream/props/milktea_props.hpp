#pragma once

#include <vector>

#include "icecream/props/carried_prop.hpp"
#include "icecream/props/milk_tea_model.hpp"

// What the player drags from the milk-tea counter to the cup. Each prop reports that it was picked up, that it was put
// down, and that it was put into the cup, which puts it down too.
namespace scoop {

class Graphic;
class Rig;

NAMED_ENUM(MilkteaToppingTrayState, Idle, Spooning);

// A prop that is greyed while it is not active, and is used by carrying it into the drop zone.
class MilkteaProp : public CarriedProp {
public:
    static constexpr char kDropZoneTag[] = "Milktea_PutPos";

    // These fade to their tint.
    std::vector<Ref<Graphic>> m_SpriteRenderers;

    void SetActive(bool active) override;
    virtual void SetActiveColor(bool active);

protected:
    static Color TintFor(bool active);
    // The drop zone has been reached.
    virtual void Put() = 0;

private:
    void OnSpoonPosTriggerEnter(Collider2D& other) override;
};

// A tray stays on the counter; its idle look is the spoon that lies in it.
class MilkteaTray : public MilkteaProp {
public:
    // What the trays call the parts and flags that every prop has.
    Ref<Node>& m_SpoonTray = m_IdleState;
    Ref<Collider2DController>& m_SpoonPosCollider = m_BottlePourPosCollider;
    bool& m_CanSpoon = m_CanHold;
    bool& m_IsSpooning = m_IsHolding;

    using MilkteaProp::SetState;
    void SetState(MilkteaToppingTrayState state);
    void SetCanSpoon(bool canSpoon) { SetCanHold(canSpoon); }

    // The touch area's press, drag and release.
    void OnPickupTopping(const PointerEvent& event) { CarriedProp::OnPointerDown(event); }
    void OnDraggingSpoon(const PointerEvent& event) { CarriedProp::OnDrag(event); }
    void OnPutdownTopping(const PointerEvent& event) { CarriedProp::OnPointerUp(event); }

    void OnPointerDown(const PointerEvent& event) override { OnPickupTopping(event); }
    void OnDrag(const PointerEvent& event) override { OnDraggingSpoon(event); }
    void OnPointerUp(const PointerEvent& event) override { OnPutdownTopping(event); }
};

class MilkteaToppingTray : public MilkteaTray {
public:
    int m_Index = 1;
    MilkTea_Topping toppingType = MilkTea_Topping::None;
    // Alone among the props, it reports the put before the put-down.
    Event<int> m_OnPickupTopping, m_OnPutTopping;
    Event<> m_OnPutdownTopping;

private:
    void OnPickedUp() override { m_OnPickupTopping(m_Index); }
    void OnPutDown() override { m_OnPutdownTopping(); }
    void Put() override;
};

class MilkteaIceCubeTray : public MilkteaTray {
public:
    Event<> m_OnPickupCube, m_OnPutdownCube, m_OnPutCube;

private:
    void OnPickedUp() override { m_OnPickupCube(); }
    void OnPutDown() override { m_OnPutdownCube(); }
    void Put() override;
};

// A bottle is carried whole; the cup's animation draws it while it pours.
class MilkteaBottle : public MilkteaProp {
public:
    // The touch area's press, drag and release.
    void OnPickupBottle(const PointerEvent& event) { CarriedProp::OnPointerDown(event); }
    void OnDraggingSpoon(const PointerEvent& event) { CarriedProp::OnDrag(event); }
    void OnPutdownBottle(const PointerEvent& event) { CarriedProp::OnPointerUp(event); }

    void OnPointerDown(const PointerEvent& event) override { OnPickupBottle(event); }
    void OnDrag(const PointerEvent& event) override { OnDraggingSpoon(event); }
    void OnPointerUp(const PointerEvent& event) override { OnPutdownBottle(event); }
};

class MilkteaTeaBottle : public MilkteaBottle {
public:
    int m_Index = 0;
    MilkTea_TeaWater teaType = MilkTea_TeaWater::None;
    Ref<Rig> m_IdleAnim;
    Event<int> m_OnPickupBottle, m_OnPourTea;
    Event<> m_OnPutdownBottle;

    void SetActiveColor(bool active) override;

private:
    void OnPickedUp() override { m_OnPickupBottle(m_Index); }
    void OnPutDown() override { m_OnPutdownBottle(); }
    void Put() override;
};

class MilkteaMilkBottle : public MilkteaBottle {
public:
    Ref<Rig> m_MilkAnimation;
    Event<> m_OnPickupBottle, m_OnPutdownBottle, m_OnPourMilk;

    void SetActiveColor(bool active) override;

private:
    void OnPickedUp() override { m_OnPickupBottle(); }
    void OnPutDown() override { m_OnPutdownBottle(); }
    void Put() override;
};

// A pile whose top piece is the idle look. A piece that is put into the cup leaves the pile.
class MilkteaStack : public MilkteaProp {
public:
    // The top one first.
    std::vector<Ref<Node>> m_Pieces;

    // Goes on to the next piece; after the last one the pile is full again.
    void CheckRemainingLids();

    void Start() override;

protected:
    void TakeTopPiece();

    std::size_t m_Top = 0;
};

class MilkteaLidHolder : public MilkteaStack {
public:
    std::vector<Ref<Node>>& m_IdleLids = m_Pieces;
    const std::size_t& currentLid = m_Top;
    Event<> m_OnPickupLid, m_OnPutdownLid, m_OnPutLid;

    // The touch area's press, drag and release.
    void OnPickupLid(const PointerEvent& event) { CarriedProp::OnPointerDown(event); }
    void OnDraggingLid(const PointerEvent& event) { CarriedProp::OnDrag(event); }
    void OnPutdownLid(const PointerEvent& event) { CarriedProp::OnPointerUp(event); }

    void OnPointerDown(const PointerEvent& event) override { OnPickupLid(event); }
    void OnDrag(const PointerEvent& event) override { OnDraggingLid(event); }
    void OnPointerUp(const PointerEvent& event) override { OnPutdownLid(event); }

private:
    void OnPickedUp() override { m_OnPickupLid(); }
    void OnPutDown() override { m_OnPutdownLid(); }
    void Put() override;
};

class MilkteaStrawHole : public MilkteaStack {
public:
    std::vector<Ref<Node>>& m_IdleStraw = m_Pieces;
    const std::size_t& currentStraw = m_Top;
    Event<> m_OnPickupStraw, m_OnPutdownStraw, m_OnPutStraw;

    // The touch area's press, drag and release.
    void OnPickupStraw(const PointerEvent& event) { CarriedProp::OnPointerDown(event); }
    void OnDraggingStraw(const PointerEvent& event) { CarriedProp::OnDrag(event); }
    void OnPutdownStraw(const PointerEvent& event) { CarriedProp::OnPointerUp(event); }

    void OnPointerDown(const PointerEvent& event) override { OnPickupStraw(event); }
    void OnDrag(const PointerEvent& event) override { OnDraggingStraw(event); }
    void OnPointerUp(const PointerEvent& event) override { OnPutdownStraw(event); }

private:
    void OnPickedUp() override { m_OnPickupStraw(); }
    void OnPutDown() override { m_OnPutdownStraw(); }
    void Put() override;
};

}  // namespace scoop
