/*
 * Leads the making of a cone through its steps, from the flavour to the poured topping. FinishStep
 * records a step, clears away what it used and starts a routine; the routine moves the table,
 * waits for it and enters the next step, either a list to choose from or a controller for work by
 * hand. m_CurrentStep changes only on entering, so during a move it still names the step that was
 * finished. The pot and the machine are shared by several steps, which is why their tracks and
 * skins are set anew each time.
 */
#include "icecream/cone/make_ice_cream_cone_controller.hpp"

#include "engine/render/image.hpp"
#include "engine/render/particles.hpp"
#include "engine/rig/rig.hpp"
#include "engine/tween/tween.hpp"
#include "icecream/cone/cone_ice_cream_controller.hpp"
#include "icecream/cone/cooking_state_controller.hpp"
#include "icecream/cone/cooling_state_controller.hpp"
#include "icecream/cone/pour_cream_controller.hpp"
#include "icecream/cone/stirring_state_controller.hpp"
#include "icecream/made/find_material.hpp"
#include "icecream/made/holders.hpp"
#include "shell/sound/sound_config.hpp"

namespace scoop {

using Step = MakeConeIceCreamStep;

void MakeIceCreamConeController::Awake() {
    MakingController::Awake();
    // The three steps worked by hand end through these events, while the choices end through the
    // done button.
    m_CookingStateController->m_OnDoneCooking.Add(this, &MakeIceCreamConeController::OnDoneCooking);
    m_CoolingStateController->m_OnDoneCool.Add(this, &MakeIceCreamConeController::OnDoneCooling);
    m_PourCreamController->m_OnDonePouring.Add(this, &MakeIceCreamConeController::OnDonePouringCream);
}

void MakeIceCreamConeController::ResetController() {
    MakingController::ResetController();
    EmptyHolder(*m_SampleConeContainer);
    m_Machine->SetActive(false);
    if (Node* appliances = m_Machine->GetNode().Parent()) {
        // A scaling still under way would go on after the reset and undo the full size set next.
        tween::Kill(*appliances);
        appliances->SetScale(1);
    }
    StopPourSound();
    m_CookingStateController->SetActive(false);
    // Stirring, bubbles and smoke are put away here too, since the steps may be left at any
    // moment.
    m_CookingStateController->m_StirringStateController->HideBubbleParticle();
    m_CoolingStateController->SetActive(false);
    m_CoolingStateController->m_SmokeParticle->SetActive(false);
    m_CoolingStateController->HidePotParticle();
    m_PourCreamController->SetActive(false);
}

void MakeIceCreamConeController::OnClickBtnDone() {
    switch (m_CurrentStep) {
        case Step::None:
        // The pouring of the cream ends by itself, so the button does nothing here.
        case Step::PourCream: return;
        case Step::Ingredient:
            ConfirmSingleCream();
            StartRoutine(OnChooseIngredientDone());
            // Returns without OnDone, because the routine calls it after the syrup has been
            // poured; a break would finish the step twice.
            return;
        case Step::Cone: ConfirmCup(); break;
        case Step::Decoration: ConfirmDeco(); break;
        case Step::Topping: ConfirmTopping(); break;
        // Nothing was chosen in these steps, so there is nothing to confirm before OnDone.
        case Step::CookIngredient:
        case Step::Cooling:
        case Step::PourTopping: break;
    }
    OnDone();
}

void MakeIceCreamConeController::FinishStep() {
    // The beginning is recorded as step 1.
    const int number = static_cast<int>(m_CurrentStep) + 1;
    switch (m_CurrentStep) {
        case Step::None: break;
        case Step::Ingredient:
            ReportStep(number, namecodeMaterial);
            ShowPreview(false);
            StartRoutine(IToCookingStep());
            break;
        case Step::CookIngredient:
            ReportStep(number, "", ShowAdsInter_Step::Cone_Ingredient_Done);
            // The stove and the bottle go, but the pot stays, as IToCoolingStep still pours from
            // it.
            m_Kitchen->SetActive(false);
            m_Syrup->SetActive(false);
            m_CookingStateController->SetActive(false);
            StartRoutine(IToCoolingStep());
            break;
        case Step::Cooling:
            ReportStep(number, "", ShowAdsInter_Step::Cone_Cooling_Done);
            StartRoutine(IToChooseConeStep());
            break;
        case Step::Cone:
            ReportStep(number, namecodeMaterial, ShowAdsInter_Step::Cone_Cup_Done);
            StartRoutine(IToPouringCreamStep());
            break;
        case Step::PourCream:
            ReportStep(number, "");
            // The cooking is over: the wall, the counter and the machine go before the table
            // brings up the finished cone.
            ShowKitchen(false);
            m_PourCreamController->SetActive(false);
            m_Machine->SetActive(false);
            StartRoutine(IToChooseDecoStep());
            break;
        case Step::Decoration:
            ReportStep(number, namecodeMaterial, ShowAdsInter_Step::Cone_Deco_Done);
            StartRoutine(IToChooseToppingStep());
            break;
        case Step::Topping:
            ReportStep(number, namecodeMaterial);
            ShowPreview(false);
            StartRoutine(IToPourToppingStep());
            break;
        case Step::PourTopping: FinishPour(number, "", ShowAdsInter_Step::Cone_Topping_Done); break;
    }
}

void MakeIceCreamConeController::EnterChooseIngredientStep() {
    m_CurrentStep = Step::Ingredient;
    ShowKitchen(true);
    m_CookingStateController->SetActive(true);
    // ResetState clears the tracks of the rigs, so it must run before EnterChooseState starts the
    // pot's loop.
    m_CookingStateController->ResetState();
    m_CookingStateController->EnterChooseState();
    SetProgress(1);
    PlaceTable(m_IngredientPos);
    ShowPreview(true);
    // The preview opens without cream; OnChooseIngredient enables the picture at the first choice.
    m_DemoCream->SetEnabled(false);
    OpenListStep(m_Materials.cream, "choose_cone_ingredient_guide");
}

void MakeIceCreamConeController::OnChooseIngredient(int index) {
    MakingController::OnChooseIngredient(index);
    const ICConeCreamSO* cream = ChosenCream();
    // The first sprite is the whole swirl. A cream without sprites leaves the preview as it was,
    // since front() needs at least one.
    if (!cream || cream->iceCreamSprites.empty()) return;
    m_DemoCream->SetEnabled(true);
    m_DemoCream->picture = cream->iceCreamSprites.front();
    // Ends the punch of an earlier choice, so quick taps do not pile up their scaling.
    tween::Kill(m_DemoCream->GetNode(), true);
    tween::PunchScale(m_DemoCream->GetNode(), Vec2(0.2f), 0.4f, 5);
}

Routine MakeIceCreamConeController::OnChooseIngredientDone() {
    ShowDoneWithHand(false);
    HideLists();
    ShowPreview(false);
    HideSelectionGuideText();
    MoveTable(m_PourIngredientPos);
    // The bottle starts only once the table has arrived. With a cream its pouring takes another
    // 2.5 seconds, and OnDone waits for both.
    co_await Seconds(kTransitionSeconds);
    co_await m_CookingStateController->ChooseIngredient(ChosenCream());
    OnDone();
}

Routine MakeIceCreamConeController::IToCookingStep() {
    SetProgress(2);
    MoveTable(m_CookingPos);
    co_await Seconds(kTransitionSeconds);
    EnterCookingStep();
}

void MakeIceCreamConeController::EnterCookingStep() {
    // Set after the move, together with the button that lights the stove.
    m_CurrentStep = Step::CookIngredient;
    m_CookingStateController->EnterCookingState();
}

Routine MakeIceCreamConeController::IToCoolingStep() {
    StopPourSound();
    // Clears the pot's tracks, so it comes before the pouring is started; the other way round the
    // pouring would be cleared.
    FillWithCream(*m_Pot);
    const Ref<TrackEntry> pourOut = m_Pot->SetAnimation(1, "1_pour_out", false);
    co_await Seconds(1.5);
    // Starts 1.5 seconds into the animation rather than with it.
    SoundConfig::getInstance().PlaySoundPourOut(m_PourOutCreamSource);
    // Waits for the animation itself, not for a fixed time. An entry that no longer exists counts
    // as done, so the routine cannot hang on it.
    co_await Until([pourOut] { return !pourOut || pourOut->IsComplete(); });
    StopPourSound();
    MoveTable(m_CoolingPos);
    co_await Seconds(kTransitionSeconds);
    SetProgress(3);
    EnterCoolingStep();
}

void MakeIceCreamConeController::EnterCoolingStep() {
    m_CurrentStep = Step::Cooling;
    m_CoolingStateController->StartCooling();
}

Routine MakeIceCreamConeController::IDoneCoolingStep() {
    m_CoolingStateController->SetActive(false);
    // The machine takes the pot's place on the same spot before the table starts to move, so what
    // follows is played by the machine's rig alone.
    m_Machine->SetActive(true);
    m_Pot->SetActive(false);
    MoveTable(m_CoolingPosAfter);
    FillWithCream(*m_Machine);
    m_Machine->SetAnimation(0, "2_machine", false);
    // The sound follows the animation's own events, starting at "flow" and stopping at "empty", so
    // it keeps in step if the animation's timing changes. The listener hangs on this one entry and
    // is added again each time.
    m_Machine->SetAnimation(1, "2_pour_out_2", false).onEvent.Add(this, [this](TrackEntry&, const std::string& event) {
        if (event == "flow") SoundConfig::getInstance().PlaySoundPourOut(m_PourOutCreamSource);
        if (event == "empty") StopPourSound();
    });
    // A fixed wait, which has to be long enough for both the move and the pouring above.
    co_await Seconds(5);
    OnDone();
}

Routine MakeIceCreamConeController::IToChooseConeStep() {
    SetProgress(4);
    // Shrinks the machine to the marker's 0.75 while the table moves.
    MoveAppliances(m_ConePos);
    co_await Seconds(kTransitionSeconds);
    EnterChooseConeStep();
}

void MakeIceCreamConeController::EnterChooseConeStep() {
    m_CurrentStep = Step::Cone;
    OpenListStep(m_Materials.cup, "choose_ice_cream_cone_guide");
}

void MakeIceCreamConeController::OnChooseCup(int index) {
    MakingController::OnChooseCup(index);
    auto* sample =
        dynamic_cast<ConeIceCreamController*>(BaseIceCream::FromCup(Kind(), index, m_SampleConeContainer.Get(), true));
    // An index that gives no cone leaves nothing to adjust.
    if (!sample) return;
    // Leaves the bare cone in its stand, as the cream has not been poured yet.
    sample->makingState->HideCreamDecoTopping();
    tween::PunchScale(sample->GetNode(), {-0.12f, 0.16f}, 0.4f, 5);
}

Routine MakeIceCreamConeController::IToPouringCreamStep() {
    // Sets the cream's skin afresh and must come before AddSkin, which puts the cone on top of it;
    // a later SetSkin would take the cone away again.
    FillWithCream(*m_Machine);
    if (const auto* cone = FindMaterial<ICConeSO>(m_Materials.cup, cupIndex))
        m_Machine->AddSkin("Cone/" + cone->anim_namecode);
    // Needed again because FillWithCream has cleared the tracks.
    m_Machine->SetAnimation(0, "2_machine", false);
    // From here the machine's own skin shows the cone, so the sample would be a second one.
    EmptyHolder(*m_SampleConeContainer);
    // Grows the machine from 0.75 to the 0.86 at which the lever's touch area was laid out.
    MoveAppliances(m_PourCreamPos);
    co_await Seconds(kTransitionSeconds);
    EnterPourCreamStep();
}

void MakeIceCreamConeController::EnterPourCreamStep() {
    m_CurrentStep = Step::PourCream;
    m_PourCreamController->StartPouring();
}

Routine MakeIceCreamConeController::IDonePouringCream() {
    // The filled cone stays in view for a second before the machine is hidden.
    co_await Seconds(1);
    OnDone();
}

Routine MakeIceCreamConeController::IToChooseDecoStep() {
    // The cone rides up with the table, so that it is never out of sight.
    CreateIceCream();
    // The cone is created first and then given the cream, which reaches its stages through
    // SetIceCream.
    if (auto* cone = dynamic_cast<ConeIceCreamController*>(m_IceCream.Get())) cone->SetIceCream(ChosenCream());
    co_await MakingController::IToChooseDecoStep();
}

void MakeIceCreamConeController::EnterChooseDecorationStep() {
    // This and the next two methods only name the step; the rest is shared with the base class.
    m_CurrentStep = Step::Decoration;
    MakingController::EnterChooseDecorationStep();
}

void MakeIceCreamConeController::EnterChooseToppingStep() {
    m_CurrentStep = Step::Topping;
    MakingController::EnterChooseToppingStep();
}

void MakeIceCreamConeController::StartPouringToppingStep() {
    m_CurrentStep = Step::PourTopping;
    MakingController::StartPouringToppingStep();
}

void MakeIceCreamConeController::StopPourSound() {
    if (m_PourOutCreamSource) m_PourOutCreamSource->Stop();
}

const ICConeCreamSO* MakeIceCreamConeController::ChosenCream() const {
    // Can be null, and the users of the result check for that or pass it on to code that does.
    return FindMaterial<ICConeCreamSO>(m_Materials.cream, creamIndex);
}

void MakeIceCreamConeController::FillWithCream(Rig& vessel) const {
    // Starts the vessel from a clean pose, so callers set their animations after this call.
    // Without a cream the skin stays as it was.
    vessel.ClearTracks();
    if (const ICConeCreamSO* cream = ChosenCream()) vessel.SetSkin(CreamSkin(*cream));
}

// Moves the table and scales the appliances over the same kTransitionSeconds that the callers wait
// for. Used where the marker has a scale of its own; the other steps call MoveTable and leave the
// size alone.
void MakeIceCreamConeController::MoveAppliances(const Ref<Node>& marker) {
    MoveTable(marker);
    Node* appliances = m_Machine->GetNode().Parent();
    if (!appliances) return;
    // Only one scaling may run at a time, or two would pull the size in different directions.
    tween::Kill(*appliances);
    tween::Scale(*appliances, marker->Scale(), kTransitionSeconds).SetEase(Ease::InOutSine);
}

void MakeIceCreamConeController::ShowKitchen(bool show) {
    m_TableBG_Cooking->SetActive(show);
    m_KitchenCounter->SetActive(show);
}

}  // namespace scoop
