/*
 * Leads the player through the steps of a milk tea, from topping to straw, and hands the finished
 * model to m_OnDoneMakingMilkTea. EnterStep starts a step's controller, which reports back through
 * its event. The handler stores the choice in the model, CloseStep ends and tracks the step, and
 * OnDone enters the next one. All of them share m_CurrentStep, whose value is also an index, so
 * the enum, kGuides and Steps() must keep one order.
 */
#include "modes/lunch_milktea/milktea/make_milk_tea_controller.hpp"

#include <fmt/format.h>

#include "content/game_data_manager.hpp"
#include "engine/core/node.hpp"
#include "engine/core/time.hpp"
#include "engine/render/canvas.hpp"
#include "engine/render/text.hpp"
#include "engine/tween/tween.hpp"
#include "foundation/in_game_manager.hpp"
#include "foundation/text/language_utils.hpp"
#include "foundation/utils/node_utils.hpp"
#include "modes/lunch_milktea/milktea/milktea_cup.hpp"
#include "services/analytics/game_tracking.hpp"

namespace scoop {
namespace {

// Indexed by MakeMilkTeaStep: a new step needs its guide at the same place here as in Steps().
constexpr const char* kGuides[] = {"guide_topping", "guide_tea", "guide_milk", "guide_ice", "guide_lid", "guide_straw"};

}  // namespace

void MakeMilkTeaController::Awake() {
    m_PutToppingController->m_OnPutTopping.Set(this, &MakeMilkTeaController::OnPutTopping);
    m_PourTeaController->m_OnPourTea.Set(this, &MakeMilkTeaController::OnPourTea);
    m_PourMilkController->m_OnPourMilk.Set(this, &MakeMilkTeaController::OnPourMilk);
    m_PutIceController->m_OnPutIceCube.Set(this, &MakeMilkTeaController::OnPutIceCube);
    m_PutLidController->m_OnPutLid.Set(this, &MakeMilkTeaController::OnPutLid);
    m_PutStrawController->m_OnPutStraw.Set(this, &MakeMilkTeaController::OnPutStraw);
}

// In the order of play, because EnterStep and CloseStep pick the controller by the value of the
// step.
auto MakeMilkTeaController::Steps() const -> std::array<Ref<MilkteaStepController>, kSteps> {
    return {m_PutToppingController, m_PourTeaController, m_PourMilkController,
            m_PutIceController,     m_PutLidController,  m_PutStrawController};
}

void MakeMilkTeaController::ResetData() {
    m_MilkTeaModel = {};
    // The cup's routines are stopped here, before the cup is emptied; one still running could
    // change it again afterwards.
    StopMaking();
    m_MilkteaObject->ResetCup();
}

void MakeMilkTeaController::ResetAndDisableAllStep() {
    // This also stops a guide text that is still waiting to fade in. Every step is put away, not
    // just the current one, so the call works from any point of the making.
    StopAllRoutines();
    m_MilkteaObject->StopAllRoutines();
    const std::array<Ref<MilkteaStepController>, kSteps> steps{m_PourTeaController,  m_PutToppingController,
                                                               m_PourMilkController, m_PutIceController,
                                                               m_PutLidController,   m_PutStrawController};
    for (const auto& step : steps) {
        step->ResetData();
        step->SetActive(false);
    }
}

void MakeMilkTeaController::ResetMake() {
    // Has to come first: it stops all routines and hides the remake button, which would undo both
    // lines below.
    ResetData();
    EnterChooseToppingStep();
    m_BtnRemake->SetActive(true);
}

void MakeMilkTeaController::EnterChooseToppingStep() {
    // The text is set at once by EnterStep, while it is still faded out; the routine brings it in
    // half a second later.
    StartRoutine(ShowSelectionGuideText());
    EnterStep(MakeMilkTeaStep::ChooseTopping);
}

Routine MakeMilkTeaController::ShowSelectionGuideText() {
    co_await Seconds(0.5);
    FadeGuide(1);
    co_await Seconds(0.5);
    // The fade started at 0.5 s and takes 0.5 s, so it is due to end just now. Killing it and
    // setting the value makes sure that the text ends fully visible.
    tween::Kill(m_SelectionGuideCanvasGroup);
    m_SelectionGuideCanvasGroup->alpha = 1;
}

void MakeMilkTeaController::StartMakingMilkTea() {
    // Sets the guide to 0, so that the routine started by ResetMake fades it in from nothing.
    HideSelectionGuideTextImmediately();
    ResetMake();
}

void MakeMilkTeaController::StopMaking() {
    ResetAndDisableAllStep();
    m_BtnRemake->SetActive(false);
}

void MakeMilkTeaController::SetImgActive(bool active) {
    for (const auto& step : Steps()) step->SetImgActive(active);
}

void MakeMilkTeaController::HideSelectionGuideTextImmediately() {
    tween::Kill(m_SelectionGuideCanvasGroup);
    m_SelectionGuideCanvasGroup->alpha = 0;
}

void MakeMilkTeaController::FadeGuide(float alpha) {
    // An earlier fade would go on pulling the same alpha toward its own end.
    tween::Kill(m_SelectionGuideCanvasGroup);
    tween::Fade(m_SelectionGuideCanvasGroup, alpha, 0.5f);
}

void MakeMilkTeaController::EnterStep(MakeMilkTeaStep step) {
    const int index = static_cast<int>(step);
    m_CurrentStep = step;
    // CloseStep measures the time spent on the step from here.
    timeStartStep = Time::Now();
    SetGuideText(kGuides[index]);
    Steps()[index]->BeginStep();
}

void MakeMilkTeaController::SetGuideText(const std::string& key) {
    m_SelectionGuideText->SetText(LanguageUtils::GetLocalizeShort(key, LanguageCategory::Milktea));
    // The text gets its new size first, and then the layout around it can use that size.
    MyUtils::ForceRebuildLayoutImmediate(m_SelectionGuideText->GetNode());
    MyUtils::ForceRebuildLayoutImmediate(*m_Layout);
}

void MakeMilkTeaController::OnPutTopping(MilkTea_Topping topping) {
    auto& toppings = m_MilkTeaModel.toppingIndexes;
    toppings.push_back(topping);
    // The step takes toppings until its controller says that it is done; up to then they just
    // gather in the model.
    if (!m_PutToppingController->CheckDone()) return;
    // Tracking gets the first and the last topping: A and B give "A_B", and a single A gives
    // "A_A". The model keeps them all.
    CloseStep(fmt::format("{}_{}", EnumName(toppings.front()), EnumName(toppings.back())));
    // The step is closed and timed at once, but the next one waits two seconds. m_CurrentStep
    // still names the topping meanwhile, which is how OnDone knows to go on to the tea.
    After(Seconds(2), [this] { OnDone(); });
}

void MakeMilkTeaController::OnPourTea(MilkTea_TeaWater tea) {
    m_MilkTeaModel.teaIndex = tea;
    FinishStep(EnumName(tea));
}

void MakeMilkTeaController::CloseStep(const std::string& material) {
    const int index = static_cast<int>(m_CurrentStep);
    Steps()[index]->EndStep();
    // Steps are counted from 1 for tracking, so the tea, at index 1, is step 2. The last argument
    // is true for the straw alone, which ends the making.
    GameTracking::Track_LiveStream(EnumName(GameDataManager::getInstance().m_GameMode), index + 1, kSteps, material,
                                   Time::Now() - timeStartStep, m_CurrentStep == MakeMilkTeaStep::Straw);
}

void MakeMilkTeaController::FinishStep(const std::string& material) {
    CloseStep(material);
    OnDone();
}

void MakeMilkTeaController::OnDone() {
    InGameManager::VibrateDevice_Pop();
    // m_CurrentStep is still the step just finished; the method called here moves it on. So OnDone
    // must run once for each step, after CloseStep.
    switch (m_CurrentStep) {
        case MakeMilkTeaStep::ChooseTopping: return EnterChooseTeaStep();
        case MakeMilkTeaStep::ChooseTea: return EnterPourMilkStep();
        case MakeMilkTeaStep::PourMilk: return EnterPutIceCubeStep();
        case MakeMilkTeaStep::IceCube: return EnterPutLidStep();
        case MakeMilkTeaStep::Lid: return EnterPutStrawStep();
        case MakeMilkTeaStep::Straw: break;
    }
    // Only the straw gets here. The guide and the remake button go before the model is handed
    // over, so that the listener finds the making finished and cannot have its own changes undone
    // by these lines.
    HideSelectionGuideText();
    m_BtnRemake->SetActive(false);
    SetImgActive(true);
    m_OnDoneMakingMilkTea(m_MilkTeaModel);
}

}  // namespace scoop
