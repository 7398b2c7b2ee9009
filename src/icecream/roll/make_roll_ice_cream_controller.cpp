/*
 * Leads the making of a rolled ice cream from step to step, with m_CurrentStep as the state that
 * decides what happens next. The hand steps raise done events that lead to OnClickBtnDone, where
 * the chosen items are confirmed too; FinishStep reports the step and starts the routine that
 * waits and enters the next one. ChosenCream gives the same cream to the tray, the strips, the cup
 * in the world and the ice cream on the canvas. Play stays in the world until IToChooseDecoStep
 * hides the room.
 */
#include "icecream/roll/make_roll_ice_cream_controller.hpp"

#include "content/game_resource_manager.hpp"
#include "data/db_helper.hpp"
#include "engine/core/time.hpp"
#include "engine/render/image.hpp"
#include "engine/render/particles.hpp"
#include "engine/rig/rig.hpp"
#include "engine/tween/tween.hpp"
#include "engine/world/camera.hpp"
#include "engine/world/sprite.hpp"
#include "foundation/in_game_manager.hpp"
#include "icecream/made/holders.hpp"
#include "icecream/roll/roll_cut_step_controller.hpp"
#include "icecream/roll/roll_ice_cream_controller.hpp"
#include "icecream/roll/roll_mixing_steps.hpp"
#include "icecream/roll/roll_part.hpp"
#include "icecream/roll/roll_put_cream_step_controller.hpp"
#include "shell/sound/sound_config.hpp"
#include "shell/startup/game_scene_port.hpp"
#include "shell/widgets/camera_size.hpp"

namespace scoop {
namespace {

using Step = MakeRollIceCreamStep;

void ShowHomeWall(bool shown) {
    if (GameScenePort::current) GameScenePort::current->ShowHomeWall(shown);
}

}  // namespace

// One handler serves all five events: m_CurrentStep, not the sender, tells it what has ended. The
// step controllers must be set before this runs.
void MakeRollIceCreamController::Awake() {
    MakingController::Awake();
    for (Event<>* done :
         {&m_MixStepController->m_OnDoneMix, &m_PourMilkController->m_OnPourMilk, &m_MixMilkController->m_OnDoneMix,
          &m_CutStepController->m_OnDoneCutting, &m_PutCreamController->m_OnDonePutIceCream})
        done->Add(this, &MakeRollIceCreamController::OnClickBtnDone);
}

// The room is a root node of its own and does not go away with this controller's node, so it is
// hidden here. HideRoom also brings back the home wall, and is skipped if the room is hidden
// already, as after IToChooseDecoStep. The tween is killed before the reset, or it would go on
// moving the camera.
void MakeRollIceCreamController::OnDisable() {
    MakingController::OnDisable();
    if (m_PlayObject && m_PlayObject->IsActiveSelf()) HideRoom();
    if (Camera* camera = InGameManager::MainCamera()) tween::Kill(camera->GetNode());
    InGameManager::ResetCameraPos();
}

// A saved wall or table that the content does not know is replaced by item 1.
void MakeRollIceCreamController::SetBackground() {
    const auto& content = GameResourceManager::getInstance();
    const WallDecoSO* wall = content.GetWallItem(DBHelper::Progress().current_wall);
    const TableDecoSO* table = content.GetTableItem(DBHelper::Progress().current_table);
    ShowRoom(wall ? wall : content.GetWallItem(1), table ? table : content.GetTableItem(1));
}

// The table comes before the check for a wall, so it changes even if the wall is null. The wall's
// holder is emptied for each new wall, or the former wall's animation would stay over one that has
// none.
void MakeRollIceCreamController::ShowRoom(const WallDecoSO* wall, const TableDecoSO* table) {
    m_PlayObject->SetActive(true);
    ShowHomeWall(false);
    if (table) m_TableImg->picture = m_TableBG->picture = table->image;
    if (!wall) return;
    m_WallBG->picture = wall->image;
    EmptyHolder(m_WallBG->GetNode());
    if (wall->hasAnimation && wall->animationInGame) FillHolder(m_WallBG->GetNode(), wall->animationInGame);
}

void MakeRollIceCreamController::HideRoom() {
    m_PlayObject->SetActive(false);
    ShowHomeWall(true);
}

void MakeRollIceCreamController::ResetController() {
    MakingController::ResetController();
    ResetCamera();
    ResetSteps();
    EmptyHolder(*m_IceCreamContainer_GameScene);
    m_IceCream_GameScene = nullptr;
    m_RawCreamContainer->SetActive(false);
    for (const Ref<RollPart>& strip : m_RawCreamList) strip->ResetData();
    m_IceParticle->Stop();
    m_IceParticle->Clear();
}

// Kills the rise that IToChooseCupStep may have left running, then restores only the height; x
// stays as it is.
void MakeRollIceCreamController::ResetCamera() {
    Node& camera = InGameManager::MainCamera()->GetNode();
    tween::Kill(camera);
    camera.SetPosition({camera.Position().x, m_NormalPos->Position().y});
    CameraSizeUtils::NormalizeCameraSize(m_StandardCameraSize, m_MinCameraSize);
}

void MakeRollIceCreamController::ResetSteps() {
    m_MixStepController->ResetData();
    m_MixStepController->SetActive(false);
    m_PourMilkController->ResetData();
    m_PourMilkController->SetActive(false);
    m_MixMilkController->ResetData();
    m_MixMilkController->SetActive(false);
    // These two reset themselves as they begin.
    m_CutStepController->SetActive(false);
    m_PutCreamController->SetActive(false);
}

void MakeRollIceCreamController::BeginFirstStep() {
    SetProgress(1);
    StartRoutine(PutCreamFirst());
}

// The pour is awaited, so the ingredients are offered only after it. The looping Ingredient
// animation has track 1 and the drop in ChooseItem track 2, so a drop does not replace the loop.
// The default skin takes the place of the cream's skin from an earlier round.
Routine MakeRollIceCreamController::PutCreamFirst() {
    m_UIScreen->SetActive(false);
    m_TableBG_Cooking->SetActive(true);
    m_TableBG_Cooking2->SetActive(false);
    m_IceTray->SetActive(true);
    m_MakeAnimation->SetActive(true);
    m_MakeAnimation->ClearTracks();
    m_MakeAnimation->SetSkin("default");
    m_MakeAnimation->SetAnimation(1, "Ingredient", true);
    co_await PlayOnTray(m_MakeAnimation, "Pour_Cream", [](int) { SoundConfig::getInstance().PlaySoundCreamFall(); });
    EnterChooseIngredientStep();
}

void MakeRollIceCreamController::EnterChooseIngredientStep() {
    m_CurrentStep = Step::Ingredient;
    SetProgress(1);
    OpenListStep(m_Materials.cream, "choose_roll_ingredient_guide");
}

void MakeRollIceCreamController::EnterHandStep(Step step) {
    m_CurrentStep = step;
    timeStartStep = Time::Now();
    CloseBottomGroup();
}

void MakeRollIceCreamController::EnterMixingStep() {
    EnterHandStep(Step::Mix);
    m_IceParticle->Play();
    m_MixStepController->BeginStep();
}

void MakeRollIceCreamController::EnterPourMilkStep() {
    EnterHandStep(Step::Milk);
    m_PourMilkController->BeginStep();
}

void MakeRollIceCreamController::EnterMixMilkStep() {
    EnterHandStep(Step::MixMilk);
    m_MixMilkController->BeginStep();
}

void MakeRollIceCreamController::EnterCutStep() {
    EnterHandStep(Step::Cut);
    m_RawCreamContainer->SetActive(true);
    // The tray still shows the sheet in one piece.
    for (const Ref<RollPart>& strip : m_RawCreamList) {
        strip->ResetAnim();
        // FinishStep turns the masks on once the last line is cut.
        strip->SetEnableSpriteMask(false);
        strip->m_CreamGroup->SetActive(false);
    }
    m_CutStepController->BeginStep();
}

void MakeRollIceCreamController::EnterChooseCupStep() {
    m_CurrentStep = Step::Cup;
    m_MakeAnimation->SetActive(false);
    OpenListStep(m_Materials.cup, "choose_roll_ice_cream_cup_guide");
}

void MakeRollIceCreamController::EnterPutCreamStep() {
    EnterHandStep(Step::PutCream);
    m_PutCreamController->m_RollIceCream = m_IceCream_GameScene;
    m_PutCreamController->BeginStep();
}

// The step is set before the base class goes on, so that a Done from then on takes the Decoration
// branch. The two overrides below do the same for their steps.
void MakeRollIceCreamController::EnterChooseDecorationStep() {
    m_CurrentStep = Step::Decoration;
    MakingController::EnterChooseDecorationStep();
}

void MakeRollIceCreamController::EnterChooseToppingStep() {
    m_CurrentStep = Step::Topping;
    MakingController::EnterChooseToppingStep();
}

void MakeRollIceCreamController::StartPouringToppingStep() {
    m_CurrentStep = Step::PourTopping;
    MakingController::StartPouringToppingStep();
}

const ICRollCreamSO* MakeRollIceCreamController::ChosenCream() const {
    return GameResourceManager::getInstance().GetRollIngredient(creamIndex);
}

void MakeRollIceCreamController::ChooseItem(const MaterialSO& item, bool byUnlock) {
    // The base class goes first because ChosenCream reads creamIndex, which must name the new
    // cream before the skin is set.
    MakingController::ChooseItem(item, byUnlock);
    // A cream that is chosen by unlocking it reaches the tray only with Done.
    if (item.category != m_Materials.cream || byUnlock) return;
    m_MakeAnimation->SetSkin(ChosenCream()->anim_namecode);
    m_MakeAnimation->SetAnimation(2, "Drop_Ingredient", false);
    SoundConfig::getInstance().PlaySoundPutIngredient();
}

void MakeRollIceCreamController::OnChooseCup(int index) {
    MakingController::OnChooseCup(index);
    m_IceCream_GameScene = RollIceCreamController::GetIceCreamControllerFromModel({.cupIndex = index}, true,
                                                                                  m_IceCreamContainer_GameScene.Get());
    if (!m_IceCream_GameScene) return;
    m_IceCream_GameScene->HideCream();
    tween::PunchScale(m_IceCream_GameScene->GetNode(), {-0.15f, 0.15f}, 0.4f, 5);
}

// Steps played by hand have nothing to confirm and go straight to OnDone. Ingredient returns early
// because its own method calls OnDone, and only if a cream is chosen.
void MakeRollIceCreamController::OnClickBtnDone() {
    switch (m_CurrentStep) {
        case Step::None: return;
        case Step::Ingredient: return OnChooseIngredientDone();
        case Step::Cup:
            // The rolls get their picture here but stay unseen: HideCream has switched their nodes
            // off, and SetIceCream does not switch them on.
            m_IceCream_GameScene->SetIceCream(ChosenCream());
            ConfirmCup();
            break;
        case Step::Decoration: ConfirmDeco(); break;
        case Step::Topping: ConfirmTopping(); break;
        default: break;
    }
    OnDone();
}

void MakeRollIceCreamController::OnChooseIngredientDone() {
    const ICRollCreamSO* cream = ChosenCream();
    if (!cream) return;
    for (std::size_t i = 0; i < m_RawCreamList.size(); ++i) m_RawCreamList[i]->SetCream(*cream, i);
    m_MakeAnimation->SetSkin(cream->anim_namecode);
    ConfirmSingleCream();
    HideLists();
    OnDone();
}

// m_CurrentStep goes on naming the finished step while the transition routine waits; the Enter
// method at the routine's end changes it. The reported numbers follow the order of the steps, from
// 2 for Ingredient to 11 for PourTopping.
void MakeRollIceCreamController::FinishStep() {
    using enum ShowAdsInter_Step;
    switch (m_CurrentStep) {
        case Step::None: break;
        case Step::Ingredient:
            ReportStep(2, namecodeMaterial, Roll_Ingredient_Done);
            StartRoutine(IToMixStep());
            break;
        case Step::Mix:
            m_MixStepController->EndStep();
            ReportStep(3, "", Roll_Mix_Done);
            StartRoutine(IToMilkStep());
            break;
        case Step::Milk:
            m_PourMilkController->EndStep();
            ReportStep(4, "", Roll_Milk_Done);
            StartRoutine(IToMixMilkStep());
            break;
        case Step::MixMilk:
            m_MixMilkController->EndStep();
            ReportStep(5, "", Roll_MixMilk_Done);
            StartRoutine(IToCutStep());
            break;
        case Step::Cut:
            // There is no EndStep call here, unlike in the three steps above: the cut step has
            // ended itself, and its EndStep raises the event that leads here.
            ReportStep(6, "", Roll_Cut_Done);
            for (const Ref<RollPart>& strip : m_RawCreamList) strip->SetEnableSpriteMask(true);
            StartRoutine(IToChooseCupStep());
            break;
        case Step::Cup:
            ReportStep(7, namecodeMaterial, Roll_Cup_Done);
            StartRoutine(IToPuttingCreamStep());
            break;
        case Step::PutCream:
            ReportStep(8, "", Roll_PutCream_Done);
            StartRoutine(IToChooseDecoStep());
            break;
        case Step::Decoration:
            ReportStep(9, namecodeMaterial, Roll_Decoration_Done);
            StartRoutine(IToChooseToppingStep());
            break;
        case Step::Topping:
            ReportStep(10, namecodeMaterial);
            StartRoutine(IToPourToppingStep());
            break;
        case Step::PourTopping: FinishPour(11, "", Roll_Topping_Done); break;
    }
}

// Progress stays at 2 through the milk, spreading and cutting steps, whose routines do not set it.
Routine MakeRollIceCreamController::IToMixStep() {
    SetProgress(2);
    co_await Seconds(kTransitionSeconds);
    EnterMixingStep();
}

Routine MakeRollIceCreamController::IToMilkStep() {
    co_await Seconds(kTransitionSeconds);
    EnterPourMilkStep();
}

Routine MakeRollIceCreamController::IToMixMilkStep() {
    co_await Seconds(kTransitionSeconds);
    EnterMixMilkStep();
}

Routine MakeRollIceCreamController::IToCutStep() {
    co_await Seconds(kTransitionSeconds);
    EnterCutStep();
}

Routine MakeRollIceCreamController::IToChooseCupStep() {
    SetProgress(3);
    m_TableBG_Cooking->SetActive(false);
    m_TableBG_Cooking2->SetActive(true);
    Camera& camera = *InGameManager::MainCamera();
    // m_CupPos is placed for a camera of the standard size, so its height grows with the actual
    // size. With a standard of 5.9 and a camera of 8, a height of 2 becomes 2 * 8 / 5.9, about
    // 2.71. KitchenRoot divides by m_MinCameraSize / m_StandardCameraSize when it places the node,
    // which cancels this factor at the minimum size.
    const float height = m_CupPos->Position().y * camera.orthographicSize / m_StandardCameraSize;
    // The move lasts as long as the wait below, so the camera arrives as the cups are offered.
    tween::LocalMoveY(camera.GetNode(), height, kTransitionSeconds).SetEase(Ease::InOutSine);
    co_await Seconds(kTransitionSeconds);
    EnterChooseCupStep();
}

Routine MakeRollIceCreamController::IToPuttingCreamStep() {
    SetProgress(4);
    co_await Seconds(kTransitionSeconds);
    EnterPutCreamStep();
}

// The cup in the world stays behind in the hidden room, and the ice cream made for the canvas is
// given the same cream. The cast to a reference throws std::bad_cast if m_IceCream is of another
// kind. The base routine comes last, so that it finds the screen, the ice cream and the table in
// place.
Routine MakeRollIceCreamController::IToChooseDecoStep() {
    m_UIScreen->SetActive(true);
    HideRoom();
    CreateIceCream();
    dynamic_cast<RollIceCreamController&>(*m_IceCream).SetIceCream(ChosenCream());
    // The table comes down from about where the cup stood in the world.
    m_Table->SetLocalPosition({0, 120});
    co_await MakingController::IToChooseDecoStep();
}

}  // namespace scoop
