#pragma once

#include <array>

#include "modes/lunch_milktea/milktea/milktea_step_controllers.hpp"

namespace scoop {

class CanvasGroup;
class Text;

NAMED_ENUM(MakeMilkTeaStep, ChooseTopping, ChooseTea, PourMilk, IceCube, Lid, Straw);

// Leads the player through the six steps of a drink, notes what goes into it, and hands it in after the last one.
class MakeMilkTeaController : public Component {
public:
    Ref<MilkteaPutToppingController> m_PutToppingController;
    Ref<MilkteaPourTeaController> m_PourTeaController;
    Ref<MilkteaPourMilkController> m_PourMilkController;
    Ref<MilkteaPutIceCubeController> m_PutIceController;
    Ref<MilkteaPutLidController> m_PutLidController;
    Ref<MilkteaPutStrawController> m_PutStrawController;
    Ref<MilkteaObject> m_MilkteaObject;
    Ref<Text> m_SelectionGuideText;
    Ref<CanvasGroup> m_SelectionGuideCanvasGroup;
    Ref<Node> m_Layout, m_BtnRemake;
    Event<const MilkTeaModel&> m_OnDoneMakingMilkTea;

    const MilkTeaModel& GetMilkTeaModel() const { return m_MilkTeaModel; }
    MakeMilkTeaStep CurrentStep() const { return m_CurrentStep; }

    // An empty cup, and no step open.
    void ResetData();
    void ResetAndDisableAllStep();
    // An empty cup, and the toppings open.
    void ResetMake();
    void StartMakingMilkTea();
    void OnClickRemakeMilktea() { ResetMake(); }
    void StopMaking();
    // Tints every prop without changing which can be used.
    void SetImgActive(bool active);
    void HideSelectionGuideTextImmediately();
    void HideSelectionGuideText() { FadeGuide(0); }

    // The steps in their order. Each notes when it began, sets its guide and opens its props.
    void EnterChooseToppingStep();
    void EnterChooseTeaStep() { EnterStep(MakeMilkTeaStep::ChooseTea); }
    void EnterPourMilkStep() { EnterStep(MakeMilkTeaStep::PourMilk); }
    void EnterPutIceCubeStep() { EnterStep(MakeMilkTeaStep::IceCube); }
    void EnterPutLidStep() { EnterStep(MakeMilkTeaStep::Lid); }
    void EnterPutStrawStep() { EnterStep(MakeMilkTeaStep::Straw); }
    void SetGuideText(const std::string& key);

    void OnPutTopping(MilkTea_Topping topping);
    void OnPourTea(MilkTea_TeaWater tea);
    void OnPourMilk() { FinishStep(); }
    void OnPutIceCube() { FinishStep(); }
    void OnPutLid() { FinishStep(); }
    void OnPutStraw() { FinishStep(); }

    void Awake() override;
    void Start() override { HideSelectionGuideTextImmediately(); }

private:
    static constexpr int kSteps = 6;

    // In the order of MakeMilkTeaStep.
    std::array<Ref<MilkteaStepController>, kSteps> Steps() const;
    void EnterStep(MakeMilkTeaStep step);
    Routine ShowSelectionGuideText();
    // Ends the current step and reports it.
    void CloseStep(const std::string& material);
    void FinishStep(const std::string& material = {});
    void OnDone();
    void FadeGuide(float alpha);

    MilkTeaModel m_MilkTeaModel;
    MakeMilkTeaStep m_CurrentStep = MakeMilkTeaStep::ChooseTopping;
    float timeStartStep = 0;
};

}  // namespace scoop
