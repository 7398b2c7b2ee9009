// The flow of a making: its start, the steps that all kinds share, their records, and its end.
#include "icecream/making/making_controller.hpp"

#include "content/game_data_manager.hpp"
#include "data/db_helper.hpp"
#include "data/user_data.hpp"
#include "engine/core/time.hpp"
#include "engine/render/canvas.hpp"
#include "engine/render/image.hpp"
#include "engine/render/renderer.hpp"
#include "engine/tween/tween.hpp"
#include "foundation/in_game_manager.hpp"
#include "icecream/made/base_ice_cream.hpp"
#include "icecream/made/find_material.hpp"
#include "icecream/made/holders.hpp"
#include "icecream/making/ice_cream_done_screen.hpp"
#include "icecream/making/pour_topping_controller.hpp"
#include "icecream/request/recommend_ice_cream_complete.hpp"
#include "services/analytics/game_tracking.hpp"
#include "services/analytics/my_partner_sdk.hpp"
#include "services/analytics/tracking_steps.hpp"
#include "shell/game_utils.hpp"
#include "shell/items/material_lists.hpp"
#include "shell/sound/sound_config.hpp"
#include "shell/startup/game_scene_port.hpp"

namespace scoop {
namespace {

constexpr int kTotalSteps = 12;
// Longer than a making mostly takes.
constexpr float kExpectedSeconds = 60;

struct KindNames {
    const char* tutorialKey;
    const EnumTable& funnel;
};

// A kind other than Cone or Roll gets the basic names, so a new kind needs its own line here.
KindNames NamesOf(IceCreamType kind) {
    if (kind == IceCreamType::Cone) return {"show_tut_cone_cream", EnumTableOf(Tracking_MakeConeIceCreamStep{})};
    if (kind == IceCreamType::Roll) return {"show_tut_roll_cream", EnumTableOf(Tracking_MakeRollIceCreamStep{})};
    return {"show_tut_basic_cream", EnumTableOf(Tracking_MakeIceCreamStep{})};
}

// Tells whether it was set before.
bool RaiseFlag(const std::string& key) {
    if (UserData::GetDataInt(key) > 0) return true;
    UserData::SetDataInt(key, 1);
    return false;
}

}  // namespace

void MakingController::Awake() {
    // The pour reports back through these two events: the first clears the topping's state, the
    // second brings the result and ends the step.
    m_PourToppingController->m_OnStartPouring.Add(this, &MakingController::OnStartPouring);
    m_PourToppingController->m_OnDonePouring.Add(this, &MakingController::OnDonePouringTopping);
    m_DecorItemAdapter->m_OnDragItem = m_SiroItemAdapter->m_OnDragItem = Guard([this] { OnSelectOrTouchScroll(); });
    // The panel also hides by itself, and its overlay goes with it.
    if (HasRequest()) m_RecommendIceCream->m_OnHide.Add(this, [this] { FadeGroup(*m_RecommendCanvasGroup, false); });
}

// Step 1 is recorded with no material and no time, before the reset opens the first step and its
// clock starts.
void MakingController::StartMakingIceCream() {
    SetBackground();
    RecordStep(1, "", 0);
    ResetGame();
    SoundConfig::getInstance().PlayMusicMakeIceCream();
}

void MakingController::SetBackground() {
    const auto& content = GameResourceManager::getInstance();
    const TableDecoSO* table = content.GetTableItem(DBHelper::Progress().current_table);
    // A table that the content does not have falls back to item 1. If that is missing too, the
    // picture stays as it was.
    if (!table) table = content.GetTableItem(1);
    if (table) m_TableImg->picture = table->image;
}

void MakingController::ResetGame() {
    // False in the first making of a kind that has a request, which lets OpenListStep show the
    // hand. The first cone making finds its key at 0, sets it to 1 and gets false; the next one
    // gets true. A making without a request stops at the first operand, so it does not use up the
    // flag.
    isShowFirstTut = !HasRequest() || RaiseFlag(NamesOf(m_Kind).tutorialKey);
    ResetController();
    // The first step comes after the reset, since the reset would close the panel that the step
    // opens.
    BeginFirstStep();
    if (HasRequest()) BeginRequest();
    // Each step's pictures are fetched now, so that the step does not wait for them when it comes.
    Renderer::Expect(GetNode(), kExpectedSeconds);
}

void MakingController::ResetController() {
    // A transition may still be waiting to enter its step. Unless it is stopped first, it would
    // open that step in the middle of the new making.
    StopAllRoutines();
    // The lists compare their level locks with this copy of the player's level.
    playerCurrentLevel = DBHelper::GameData().level;
    creamIndex = cupIndex = leftDeco = middleDeco = rightDeco = toppingIndex = -1;
    currentStep = 1;
    EmptyHolder(*m_IceCreamContainer);
    // The holder may still be scaling with a table move. The tween has to go before the scale is
    // set, or it would overwrite the 1.
    tween::Kill(m_IceCreamContainer);
    m_IceCreamContainer->SetScale(1);
    m_IceCream = nullptr;
    m_PourToppingController->ResetData();
    m_PourToppingController->EndPouring();

    CloseBottomGroup();
    tween::Kill(m_SelectionGuideCanvasGroup);
    m_SelectionGuideCanvasGroup->alpha = 0;
    ShowPreview(false);
    if (m_DemoToppingContainer) EmptyHolder(*m_DemoToppingContainer);
    // These references are bound only where there is a request.
    if (HasRequest()) {
        m_RecommendCanvasGroup->SetActive(false);
        m_RecommendIceCream->HidePanelImmediate();
    }
}

void MakingController::OnDone() {
    // Done goes first, so that a second press cannot end the step twice. FinishStep comes last,
    // because it may already start the transition to the next step.
    m_DoneBtn->SetActive(false);
    RetireDoneHand();
    SoundConfig::getInstance().PlaySoundCompleteStep();
    HideBottomGroup();
    FinishStep();
}

void MakingController::ReportStep(int stepNumber, const std::string& material,
                                  std::optional<ShowAdsInter_Step> interstitial) {
    // OpenListStep sets timeStartStep, so the time of a list step counts from the opening of its
    // list.
    RecordStep(stepNumber, material, Time::Now() - timeStartStep);
    if (interstitial) GameUtils::CheckShowInterstitial_ByStep(*interstitial, 0, {});
}

// stepNumber counts from 1. Step 1 goes out as 1 of 12, as entry 0 of the kind's funnel and as
// entry 2 of its journey, so inserting a step shifts the entries in all three.
void MakingController::RecordStep(int stepNumber, const std::string& material, float seconds) {
    const std::string placement = EnumName(m_LiveLocation);
    GameTracking::Track_LiveStream(placement, stepNumber, kTotalSteps, material, seconds, false);

    // A funnel counts the same steps from 0; the first journey has two steps before them.
    MyPartnerSDK::FunnelLog(placement, NamesOf(m_Kind).funnel.NameOf(stepNumber - 1), stepNumber - 1);
    GameTracking::Track_JourneyStep(m_Kind, FirstJourneySteps(m_Kind).NameOf(stepNumber + 1));
}

// Reads cupIndex, so the cup must have been chosen. FromCup may give nothing, and then m_IceCream
// stays null. The new cup pops up from 0.8 to full size, a little beyond it on the way.
void MakingController::CreateIceCream() {
    m_IceCream = BaseIceCream::FromCup(m_Kind, cupIndex, m_IceCreamContainer.Get(), true);
    if (!m_IceCream) return;
    m_IceCream->GetNode().SetScale(0.8f);
    tween::Scale(m_IceCream->GetNode(), 1, 0.3f).SetEase(Ease::OutBack);
}

// The progress mark moves at once, while the list waits for kTransitionSeconds, as long as the
// table moves. The Enter... call is virtual, so a kind's override can set its own step before the
// list opens.
Routine MakingController::IToChooseDecoStep() {
    SetProgress(5);
    MoveTable(m_DecoPos);
    co_await Seconds(kTransitionSeconds);
    EnterChooseDecorationStep();
}

Routine MakingController::IToChooseToppingStep() {
    SetProgress(6);
    MoveTable(m_ToppingPos);
    co_await Seconds(kTransitionSeconds);
    EnterChooseToppingStep();
}

// Sets no progress mark: the pour keeps 6, the last one, from the topping step.
Routine MakingController::IToPourToppingStep() {
    MoveTable(m_PourToppingPos);
    co_await Seconds(kTransitionSeconds);
    StartPouringToppingStep();
}

void MakingController::EnterChooseDecorationStep() { OpenListStep(m_Materials.decoration, "choose_decoration_guide"); }

void MakingController::EnterChooseToppingStep() {
    ShowPreview(true);
    OpenListStep(m_Materials.topping, "choose_topping_guide");
}

// m_IceCream is used without a check, so it must be in place. The topping is the one that
// OnChooseTopping kept, and the pour and the ice cream both get it.
void MakingController::StartPouringToppingStep() {
    const auto* topping = FindMaterial<ToppingMaterialSO>(m_Materials.topping, toppingIndex);
    m_PourToppingController->m_IceCream = m_IceCream;
    m_PourToppingController->StartPouring();
    m_PourToppingController->SetTopping(topping);
    m_IceCream->SetTopping(topping, false);
}

void MakingController::OnStartPouring() { m_IceCream->SetToppingState(ToppingState::None); }

void MakingController::OnDonePouringTopping(ToppingState state) {
    // The result is kept before the step ends, because OnClickBtnDone leads through the kind's
    // FinishStep to CompleteIceCream, which reads it.
    toppingResult = state;
    m_IceCream->SetToppingState(state);
    OnClickBtnDone();
}

void MakingController::FinishPour(int stepNumber, const std::string& material,
                                  std::optional<ShowAdsInter_Step> interstitial) {
    // The pour is ended and the finishing time noted before the report, and CompleteIceCream comes
    // last since it hands over to the done screen.
    m_PourToppingController->EndPouring();
    InGameManager::TIME_DONE_ICE_CREAM = Time::Now();
    ReportStep(stepNumber, material, interstitial);
    CompleteIceCream();
}

// Also called in the middle of a making, by IsChosen, when some choices are still -1. It gives one
// cream and leaves siroIndex at its default, so a kind with more choices has to override it.
IceCreamCreationModel MakingController::MadeRecipe() const {
    return {.creamIndexs = {creamIndex},
            .leftDecoIndex = leftDeco,
            .middleDecoIndex = middleDeco,
            .rightDecoIndex = rightDeco,
            .cupIndex = cupIndex,
            .toppingIndex = toppingIndex,
            .toppingState = toppingResult};
}

void MakingController::CompleteIceCream() {
    auto& session = GameDataManager::getInstance();
    session.m_MyIceCreamData = MadeRecipe();
    GameDataManager::PERFECT_TOPPING = toppingResult == ToppingState::Enough;
    // The done screen shows an ice cream of its own, so this one is hidden. Its node stays, and
    // its position below is where the other flies in from.
    m_IceCream->SetActive(false);
    if (HasRequest()) {
        session.m_RecommendedIceCreamData.isFulfilled =
            IceCreamCreationModel::CompareIceCream(session.m_MyIceCreamData, Request());
    }
    // The returned task is not awaited, so this method returns while the done screen is still
    // open.
    ShowDoneScreen(session.m_MyIceCreamData, m_IceCream->GetNode().Position(), GameDataManager::PERFECT_TOPPING);
}

// The model is taken by value on purpose: the coroutine outlives its caller, and OpenAsync gets a
// reference to the copy in this frame. After the wait no member of the controller is used, and the
// scene port is checked then, as it may be null by that time.
Task<> MakingController::ShowDoneScreen(IceCreamCreationModel iceCreamModel, Vec2 iceCreamPos, bool result) {
    co_await IceCreamDoneScreen::OpenAsync(iceCreamModel, iceCreamPos, result);
    if (GameScenePort::current) GameScenePort::current->ToLiveMukbangScreen();
}

}  // namespace scoop
