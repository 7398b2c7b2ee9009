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
    using MilkteaProp::SetState;
    void SetState(MilkteaToppingTrayState state);
    void SetCanSpoon(bool canSpoon) { SetCanHold(canSpoon); }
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

class MilkteaTeaBottle : public MilkteaProp {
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

class MilkteaMilkBottle : public MilkteaProp {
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

private:
    std::size_t m_Top = 0;
};

class MilkteaLidHolder : public MilkteaStack {
public:
    Event<> m_OnPickupLid, m_OnPutdownLid, m_OnPutLid;

private:
    void OnPickedUp() override { m_OnPickupLid(); }
    void OnPutDown() override { m_OnPutdownLid(); }
    void Put() override;
};

class MilkteaStrawHole : public MilkteaStack {
public:
    Event<> m_OnPickupStraw, m_OnPutdownStraw, m_OnPutStraw;

private:
    void OnPickedUp() override { m_OnPickupStraw(); }
    void OnPutDown() override { m_OnPutdownStraw(); }
    void Put() override;
};

}  // namespace scoop
