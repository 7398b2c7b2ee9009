#pragma once

#include <vector>

#include "engine/core/event.hpp"
#include "icecream/roll/roll_step_controller.hpp"

namespace scoop {

class Particles;
class RollIceCreamController;
class RollPart;
class RollPutCreamTool;

// The player curls the strips one at a time, and then taps the rolls into the cup. The step ends itself when the last
// roll has arrived.
class RollPutCreamStepController : public RollStepController {
public:
    // The cup to fill; set it before BeginStep.
    Ref<RollIceCreamController> m_RollIceCream;
    std::vector<Ref<RollPart>> m_RawCreamList;
    Ref<RollPutCreamTool> m_KnifeCursor;
    Ref<Node> m_ToolOriginalPos;
    Ref<Particles> m_LandingSparkles;
    Event<> m_OnDonePutIceCream;

    void BeginStep() override;
    void EndStep() override;
    void ResetData() override;
    void OnBeginCurl(int index);
    void OnDoneCurling();
    void ToCollectState();
    void OnCollectIceCream(int index);

    void Awake() override;

private:
    RollPart* FindPart(int index) const;
    void ReturnTool();
    void OnRollArrived(Node& roll);

    bool isCurling = false;
    int creamCurled = 0, creamCollected = 0;
};

}  // namespace scoop
