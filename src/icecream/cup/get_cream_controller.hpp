#pragma once

#include <vector>

#include "content/items/materials.hpp"
#include "engine/core/component.hpp"
#include "engine/core/event.hpp"

namespace scoop {

class BaseMakeIceCreamController;
class CreamSpoonScript;
class IceCreamController;
class IceCreamRaw;
class MukbangProgressStep;
class Rig;

// The scooping step: the spoon carries four scoops, from any of the tubs, into the cup's slots in order. Until the
// first has landed, a hand shows the next movement.
class GetCreamController : public Component {
public:
    Ref<BaseMakeIceCreamController> m_Controller;
    Ref<CreamSpoonScript> m_Spoon;
    std::vector<Ref<IceCreamRaw>> m_ListCreamTray;
    Ref<Rig> m_HandTutorial;
    Ref<MukbangProgressStep> m_ProgressStep;
    float m_XPos = 160;
    float m_MinYPos = -104, m_MaxYPos = 88;
    // The fourth scoop has landed.
    Event<> m_OnDonePutIceCream;

    void StartPuttingCream(std::vector<const ICCreamSO*> listCream, IceCreamController& iceCreamController);
    void StopPuttingCream() { SetActive(false); }
    void ResetData();

    void Awake() override;

private:
    void FillTubs();
    void AllowScooping(bool allow);
    void OnPickUpSpoon();
    void OnPutDownSpoon();
    void OnGettingIceCream(int index);
    void OnPickUpCream(int index);
    void OnLeavingIceCream();
    void OnDonePuttingCream();
    void RestHand();
    void SweepHand(const Node& from, const Node& to);

    Ref<IceCreamController> m_IceCreamController;
    std::vector<const ICCreamSO*> m_ListCream;
    Ref<Node> m_GoalCream;
    bool m_IsSpooningCream = false;
    bool isFinishedTut = false;
    int m_CurrentCreamIndex = -1;
    // The next slot to fill, from 1.
    int m_IceCreamSlot = 1;
};

}  // namespace scoop
