#pragma once

#include <vector>

#include "icecream/props/milktea_props.hpp"

namespace scoop {

class MilkteaObject;

// One step of making a drink: it offers its props, opens the cup's drop zone while one is carried, and in the tutorial
// game leads the player with a hand. A step that is reset never reports.
class MilkteaStepController : public Component {
public:
    Ref<MilkteaObject> m_MilkTeaObject;
    Ref<Node> m_TutHand;
    Ref<Rig> m_TutAnim;

    virtual void ResetData();
    // Whether its props can be used.
    void SetActive(bool active);
    // Their tint alone.
    void SetImgActive(bool active);
    void BeginStep();
    void EndStep();

protected:
    virtual std::vector<Ref<MilkteaProp>> Props() const = 0;
    // The prop that the tutorial asks for next, for the customer's order.
    virtual Ref<MilkteaProp> TutorialTarget(const MilkTeaModel& order) { return Props().front(); }
    // Where the hand sets out for the cup.
    virtual Vec2 HandStart() const;

    // In the tutorial game, leaves only the right prop usable and points at it.
    void Guide();
    void OnPickup();
    void OnPutdown();
    // Closes the drop zone and takes the hand away.
    void OnPut();
    // The same, and the props are locked for that long before the step goes on.
    void PutAndWait(double seconds, Action then);

private:
    void RestHand();
    void HideHand();

    Ref<Node> m_TutOriginalPos;
};

// Takes one boba and one jelly, in either order; the first lies at the bottom.
class MilkteaPutToppingController : public MilkteaStepController {
public:
    std::vector<Ref<MilkteaToppingTray>> m_ToppingTrays;
    Event<MilkTea_Topping> m_OnPutTopping;

    // Both toppings are in.
    bool CheckDone() const { return haveTop && haveBottom; }
    void ResetData() override;
    void Awake() override;

    // The trays' handlers; a tray is known by its index.
    void OnPickupTopping(int index);
    void OnPutdownTopping() { OnPutdown(); }
    void PutTopping(int index);

private:
    std::vector<Ref<MilkteaProp>> Props() const override { return {m_ToppingTrays.begin(), m_ToppingTrays.end()}; }
    Ref<MilkteaToppingTray> Tray(int index) const;
    Ref<MilkteaProp> TutorialTarget(const MilkTeaModel& order) override;

    bool haveTop = false, haveBottom = false;
    // Where the next topping goes: 1 is the bottom.
    int currentPos = 1;
    // The indexes of the trays that the tutorial points at.
    int targetBottom = 0, targetTop = 0;
};

// Takes any tea; a wrong one is found out when the drink is handed in.
class MilkteaPourTeaController : public MilkteaStepController {
public:
    std::vector<Ref<MilkteaTeaBottle>> m_TeaBottle;
    Event<MilkTea_TeaWater> m_OnPourTea;

    void Awake() override;

    // The bottles' handlers; a bottle is known by its index.
    void OnPickupBottle(int index);
    void OnPutdownBottle() { OnPutdown(); }
    void PourTea(int index);

private:
    std::vector<Ref<MilkteaProp>> Props() const override { return {m_TeaBottle.begin(), m_TeaBottle.end()}; }
    Ref<MilkteaTeaBottle> Bottle(int index) const;
    Ref<MilkteaProp> TutorialTarget(const MilkTeaModel& order) override;

    // The index of the bottle that the tutorial points at.
    int targetTea = 0;
};

class MilkteaPourMilkController : public MilkteaStepController {
public:
    Ref<MilkteaMilkBottle> m_MilkBottle;
    Event<> m_OnPourMilk;

    void Awake() override;

private:
    std::vector<Ref<MilkteaProp>> Props() const override { return {m_MilkBottle}; }
    Vec2 HandStart() const override;
    void PourMilk();
};

class MilkteaPutIceCubeController : public MilkteaStepController {
public:
    Ref<MilkteaIceCubeTray> m_IceCubeBowl;
    Event<> m_OnPutIceCube;

    void Awake() override;

private:
    std::vector<Ref<MilkteaProp>> Props() const override { return {m_IceCubeBowl}; }
    void PutIceCube();
};

class MilkteaPutLidController : public MilkteaStepController {
public:
    Ref<MilkteaLidHolder> m_LidHolder;
    Event<> m_OnPutLid;

    void Awake() override;

private:
    std::vector<Ref<MilkteaProp>> Props() const override { return {m_LidHolder}; }
    Vec2 HandStart() const override;
    void PutLid();
};

class MilkteaPutStrawController : public MilkteaStepController {
public:
    Ref<MilkteaStrawHole> m_StrawHolder;
    Event<> m_OnPutStraw;

    void Awake() override;

private:
    std::vector<Ref<MilkteaProp>> Props() const override { return {m_StrawHolder}; }
    Vec2 HandStart() const override;
    void PutStraw();
};

}  // namespace scoop
