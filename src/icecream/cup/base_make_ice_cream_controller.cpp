/*
 * Takes a basic cup from the choice of ingredients to the poured topping, one value of
 * m_CurrentStep at a time. OnClickBtnDone stores what the player settled on and calls OnDone;
 * FinishStep reports the step being left, clears its props and starts the routine to the next.
 * Such a routine moves the table, waits, and only then opens the new step. The chosen creams feed
 * the blender, the scoops and the syrup preview, while creamIndexes and siroIndex gather what
 * MadeRecipe adds to the base's recipe.
 */
#include "icecream/cup/base_make_ice_cream_controller.hpp"

#include <algorithm>

#include "content/game_resource_manager.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/render/image.hpp"
#include "engine/render/text.hpp"
#include "engine/rig/rig.hpp"
#include "engine/tween/tween.hpp"
#include "foundation/text/language_utils.hpp"
#include "icecream/cup/blend_state_controller.hpp"
#include "icecream/cup/get_cream_controller.hpp"
#include "icecream/cup/ice_cream_controller.hpp"
#include "icecream/making/progress_steps.hpp"
#include "services/analytics/game_tracking.hpp"
#include "services/analytics/tracking_steps.hpp"
#include "shell/sound/sound_config.hpp"

namespace scoop {

using Step = MakeIceCreamStep;
using GameEnums::LiveLocation;

namespace {

// Lets a node fall 70 units onto its place, with a squash as it lands. The kill has to come before
// the position is read: a second drop during the first would otherwise take a point in mid-air for
// the resting place.
void DropIn(Node& node) {
    tween::Kill(node, true);
    const Vec2 rest = node.AnchoredPosition();
    node.SetAnchoredPosition(rest + Vec2(0, 70));
    tween::AnchoredMove(node, rest, 0.4f).SetEase(Ease::OutBounce);
    tween::PunchScale(node, {0.14f, -0.14f}, 0.45f, 5).SetDelay(0.12f);
}

}  // namespace

void BaseMakeIceCreamController::Awake() {
    MakingController::Awake();
    // The end of blending counts as a press on Done, since that step has nothing to confirm.
    m_BlendStateController->m_OnDoneBlend.Add(this, &BaseMakeIceCreamController::OnClickBtnDone);
    m_GetCreamController->m_OnDonePutIceCream.Add(this, &BaseMakeIceCreamController::OnDonePuttingIceCream);
}

// m_IceCream must be set and be an IceCreamController; for another type the reference cast throws
// std::bad_cast.
IceCreamController& BaseMakeIceCreamController::Cup() const { return dynamic_cast<IceCreamController&>(*m_IceCream); }

void BaseMakeIceCreamController::ResetController() {
    MakingController::ResetController();
    creamIndexes.fill(-1);
    siroIndex = -1;
    chosenIceCreamList.clear();
    m_CuttingBoard->SetActive(false);
    m_BlendStateController->SetActive(false);
    m_GetCreamController->StopPuttingCream();
    m_GetCreamController->ResetData();
    m_SiroAnimation->SetActive(false);
    m_DemoSiro->ClearTracks();
    // Kept for ShowIngredients, which puts the count behind it at each change.
    textChooseIngredient =
        LanguageUtils::GetLocalizeString("choose_ingredient_guide", "Max 4 ingredients", LanguageCategory::Gameplay);
}

void BaseMakeIceCreamController::OnClickBtnDone() {
    switch (m_CurrentStep) {
        case Step::None: return;
        case Step::Ingredient: namecodeMaterial = NameCodes(m_Materials.cream, ChosenIngredients()); break;
        case Step::Cup: ConfirmCup(); break;
        case Step::ChooseIceCream:
            // Goes through MadeRecipe, so the list has an entry for each slot, with -1 where no
            // scoop landed.
            namecodeMaterial = NameCodes(m_Materials.cream, MadeRecipe().creamIndexs);
            OnChooseDonePutCream();
            break;
        // Returns without OnDone, because PourSiro calls it itself once the syrup has run.
        case Step::Siro:
            OnChooseDoneSiro();
            StartRoutine(PourSiro());
            return;
        case Step::Decoration: ConfirmDeco(); break;
        case Step::Topping: ConfirmTopping(); break;
        case Step::Blender:
        case Step::PourTopping: break;
    }
    OnDone();
}

void BaseMakeIceCreamController::FinishStep() {
    using enum ShowAdsInter_Step;
    // m_CurrentStep is still the step being left here. The reported numbers run from 2 for the
    // ingredients to 9 for the poured topping.
    switch (m_CurrentStep) {
        case Step::None: break;
        case Step::Ingredient:
            StartRoutine(IToBlendStep());
            ReportStep(2, namecodeMaterial);
            break;
        case Step::Blender:
            ReportStep(3, "", Interstitial(IceCream_Ingredient_Done, PK_Ingredient_Done));
            m_BlendStateController->SetActive(false);
            m_TableBG_IngredientBlender->SetActive(false);
            StartRoutine(IToChooseCupStep());
            break;
        case Step::Cup:
            ReportStep(4, namecodeMaterial, Interstitial(IceCream_Cup_Done, PK_Cup_Done));
            StartRoutine(IToChooseCreamStep());
            break;
        case Step::ChooseIceCream:
            ReportStep(5, namecodeMaterial, Interstitial(IceCream_Cream_Done, PK_Cream_Done));
            m_GetCreamController->StopPuttingCream();
            StartRoutine(IToChooseSiroStep());
            break;
        case Step::Siro:
            ReportStep(6, namecodeMaterial, Interstitial(IceCream_Syrup_Done, PK_Syrup_Done));
            m_SiroAnimation->SetActive(false);
            StartRoutine(IToChooseDecoStep());
            break;
        case Step::Decoration:
            ReportStep(7, namecodeMaterial, Interstitial(IceCream_Deco_Done, PK_Deco_Done));
            StartRoutine(IToChooseToppingStep());
            break;
        case Step::Topping:
            ReportStep(8, namecodeMaterial);
            ShowPreview(false);
            StartRoutine(IToPourToppingStep());
            break;
        case Step::PourTopping:
            // The last step starts no further routine.
            FinishPour(9, namecodeMaterial, Interstitial(IceCream_Topping_Done, PK_Topping_Done));
            break;
    }
}

// Picks the placement for the current location; the empty result elsewhere means that no
// interstitial is asked for.
std::optional<ShowAdsInter_Step> BaseMakeIceCreamController::Interstitial(ShowAdsInter_Step normal,
                                                                          ShowAdsInter_Step versus) const {
    if (m_LiveLocation == LiveLocation::MakeIceCream) return normal;
    if (m_LiveLocation == LiveLocation::PK) return versus;
    return {};
}

// Step 3 in versus, for example, records nothing: there only step 1 sends an event, and its
// material and seconds are dropped.
void BaseMakeIceCreamController::RecordStep(int stepNumber, const std::string& material, float seconds) {
    if (m_LiveLocation == LiveLocation::MakeIceCream) MakingController::RecordStep(stepNumber, material, seconds);
    if (m_LiveLocation == LiveLocation::PK && stepNumber == 1)
        GameTracking::Track_PK(2, 0, static_cast<int>(Tracking_PKStep::MakeIceCream), 0);
}

// creamIndexs gets one entry per slot, filled or not: a single scoop of cream 5 in slot 2 gives
// -1, 5, -1, -1.
IceCreamCreationModel BaseMakeIceCreamController::MadeRecipe() const {
    IceCreamCreationModel recipe = MakingController::MadeRecipe();
    recipe.creamIndexs.assign(creamIndexes.begin(), creamIndexes.end());
    recipe.siroIndex = siroIndex;
    return recipe;
}

void BaseMakeIceCreamController::EnterChooseIngredientStep() {
    m_CurrentStep = Step::Ingredient;
    SetProgress(1);
    m_TableBG_IngredientBlender->SetActive(true);
    m_CuttingBoard->SetActive(true);
    PlaceTable(m_IngredientPos);
    OpenListStep(m_Materials.cream, "choose_ingredient_guide");
    // Comes after the list is opened, as it sets the guide text with the count and decides whether
    // Done shows.
    ShowIngredients();
}

Routine BaseMakeIceCreamController::IToBlendStep() {
    m_CuttingBoard->SetActive(false);
    MoveTable(m_BlendPos);
    co_await Seconds(kTransitionSeconds);
    m_CurrentStep = Step::Blender;
    m_BlendStateController->SetIceCream(chosenIceCreamList);
    m_BlendStateController->Show();
    // Taken after the wait, so the table's move does not count towards the step's time.
    timeStartStep = Time::Now();
}

Routine BaseMakeIceCreamController::IToChooseCupStep() {
    SetProgress(2);
    MoveTable(m_CupPos);
    co_await Seconds(kTransitionSeconds);
    m_CurrentStep = Step::Cup;
    OpenListStep(m_Materials.cup, "choose_ice_cream_glass_guide");
}

Routine BaseMakeIceCreamController::IToChooseCreamStep() {
    SetProgress(3);
    MoveTable(m_CreamPos);
    co_await Seconds(1);
    m_CurrentStep = Step::ChooseIceCream;
    // Needs the cup, so a cup must have been chosen before this routine runs.
    m_GetCreamController->StartPuttingCream(chosenIceCreamList, Cup());
    timeStartStep = Time::Now();
}

Routine BaseMakeIceCreamController::IToChooseSiroStep() {
    SetProgress(4);
    MoveTable(m_SiroPos);
    co_await Seconds(kTransitionSeconds);
    EnterChooseSiroStep();
}

void BaseMakeIceCreamController::EnterChooseSiroStep() {
    m_CurrentStep = Step::Siro;
    // The pick needs at least one cream, which holds because ShowIngredients offers Done only from
    // the first ingredient on.
    m_DemoCream->picture = Random::Pick(chosenIceCreamList)->iceCreamSprite;
    ShowPreview(true);
    OpenListStep(IceCreamMaterialCategory::Siro, "choose_siro_guide");
}

void BaseMakeIceCreamController::EnterChooseDecorationStep() {
    m_CurrentStep = Step::Decoration;
    MakingController::EnterChooseDecorationStep();
}

void BaseMakeIceCreamController::EnterChooseToppingStep() {
    m_CurrentStep = Step::Topping;
    // Drops the syrup that OnChooseSiro left on the sample before the topping list opens.
    m_DemoSiro->ClearTracks();
    MakingController::EnterChooseToppingStep();
}

void BaseMakeIceCreamController::StartPouringToppingStep() {
    m_CurrentStep = Step::PourTopping;
    MakingController::StartPouringToppingStep();
}

std::vector<int> BaseMakeIceCreamController::ChosenIngredients() const {
    std::vector<int> indexes;
    indexes.reserve(chosenIceCreamList.size());
    for (const ICCreamSO* cream : chosenIceCreamList) indexes.push_back(cream->index);
    return indexes;
}

// Several creams can be chosen at once, so they are looked up in the list; other categories are
// left to the base.
bool BaseMakeIceCreamController::IsChosen(const MaterialSO& item) const {
    if (item.category == m_Materials.cream) return std::ranges::count(ChosenIngredients(), item.index) > 0;
    return MakingController::IsChosen(item);
}

// A full board still accepts a cream that is on it, because choosing it again takes it off. With
// four chosen, a fifth is refused, but a tap on one of the four goes through.
bool BaseMakeIceCreamController::AcceptsChoice(const MaterialSO& item) const {
    const bool boardFull = chosenIceCreamList.size() >= kMaxIngredients;
    if (item.category == m_Materials.cream && boardFull && !IsChosen(item)) return false;
    return MakingController::AcceptsChoice(item);
}

std::string BaseMakeIceCreamController::UnlockName(const MaterialSO& item) const {
    const auto* cream = dynamic_cast<const ICCreamSO*>(&item);
    return cream ? cream->name : item.namecode;
}

// Syrup is handled here, and byUnlock makes no difference to it; the rest goes to the base.
void BaseMakeIceCreamController::ChooseItem(const MaterialSO& item, bool byUnlock) {
    if (item.category == IceCreamMaterialCategory::Siro) return OnChooseSiro(item.index);
    MakingController::ChooseItem(item, byUnlock);
}

void BaseMakeIceCreamController::OnChooseIngredient(int index) {
    const ICCreamSO* cream = GameResourceManager::getInstance().GetCream(index);
    if (!cream) return;
    // Choosing works as a toggle: erase returns 0 when the cream was not on the board, and only
    // then is it added. The image is looked up before push_back, while the size is still the new
    // cream's index, so a third cream drops in at image 2. The lookup throws if there are fewer
    // images than that.
    if (std::erase(chosenIceCreamList, cream) == 0) {
        DropIn(m_ListImageIngredients.at(chosenIceCreamList.size())->GetNode());
        chosenIceCreamList.push_back(cream);
    }
    ShowIngredients();
}

// Redraws the whole board from the list, since taking a cream off moves the later ones up a place.
// With three chosen, images 0 to 2 show, the others are off, and the text ends in (3/4).
void BaseMakeIceCreamController::ShowIngredients() {
    const std::size_t count = chosenIceCreamList.size();
    for (std::size_t i = 0; i < m_ListImageIngredients.size(); ++i) {
        m_ListImageIngredients[i]->SetEnabled(i < count);
        if (i < count) m_ListImageIngredients[i]->picture = chosenIceCreamList[i]->iceCreamIngredientChopped;
    }
    m_SelectionGuideText->SetText(fmt::format("{} ({}/{})", textChooseIngredient, count, kMaxIngredients));
    m_IngredientProgressStep->SetSteps(static_cast<int>(count));
    ShowDoneWithHand(count > 0);
}

void BaseMakeIceCreamController::OnChooseCup(int index) {
    MakingController::OnChooseCup(index);
    CreateIceCream();
}

// Slots count from 1 and the arrays from 0, so slot 3 is stored at index 2. A negative cream or a
// slot outside the cup changes nothing.
void BaseMakeIceCreamController::ChooseCreamForSlot(int index, int slot) {
    if (index < 0 || slot < 1 || slot > kCupSlots) return;
    creamIndexes[slot - 1] = index;
    Cup().SetIceCream(GameResourceManager::getInstance().GetCream(index), slot);
    DropIn(dynamic_cast<IceCreamState&>(*Cup().m_IceCreamStates.front()).iceCream[slot - 1]->GetNode());
}

// Only brings up Done; the step ends when the player presses it.
void BaseMakeIceCreamController::OnDonePuttingIceCream() {
    HideLists();
    m_DoneBtn->SetActive(true);
    ShowBottomGroup();
}

void BaseMakeIceCreamController::OnChooseSiro(int index) {
    const ICSiroSO* siro = GameResourceManager::getInstance().GetSiro(index);
    if (!siro) return;
    siroIndex = index;
    // Index 0 is stored and shown on the sample like the others, but cannot be confirmed.
    m_DoneBtn->SetActive(index > 0);
    m_DemoSiro->SetSkin(siro->cream_skin);
    // Jumps to the last frame, so the sample shows the syrup already poured.
    m_DemoSiro->SetAnimation(0, IceCreamState::SiroAnim(1), false).SeekToEnd();
}

// Pours the chosen syrup and then finishes the step. siroIndex must name an existing syrup, as the
// result is used without a check. m_CurrentStep stays Siro throughout, so the closing OnDone is
// still handled as the syrup step.
Routine BaseMakeIceCreamController::PourSiro() {
    const ICSiroSO* siro = GameResourceManager::getInstance().GetSiro(siroIndex);
    namecodeMaterial = siro->namecode;
    m_DoneBtn->SetActive(false);
    HideLists();
    ShowPreview(false);
    HideSelectionGuideText();
    Cup().SetSiro(siro, false);

    // The bottle needs as much room as the topping's.
    MoveTable(m_PourToppingPos);
    SwayBottle();
    m_SiroAnimation->SetActive(true);
    m_SiroAnimation->ClearTracks();
    m_SiroAnimation->SetSkin(siro->skin);
    // The three clips share track 0, so they play one after another.
    m_SiroAnimation->SetAnimation(0, "start", false);
    m_SiroAnimation->AddAnimation(0, "pour_syrup", false);
    m_SiroAnimation->AddAnimation(0, "end", false);

    // Half a second of lead lets the bottle start before syrup shows in the cup; with the 1.5 s
    // below, OnDone comes 2 s after the bottle appears.
    co_await Seconds(0.5);
    Cup().PlayAnimPourSiro();
    SoundConfig::getInstance().PlaySoundPourSiro();
    co_await Seconds(1.5);
    OnDone();
}

void BaseMakeIceCreamController::SwayBottle() {
    Node& bottle = m_SiroAnimation->GetNode();
    tween::Kill(bottle);
    // A sway that was cut short can leave the bottle off centre, so x goes back to 0 while y is
    // kept.
    bottle.SetLocalPosition({0, bottle.LocalPosition().y});
    const Tween sway = tween::Sequence(bottle).AppendInterval(0.333f);
    // Three swings of 0.5 s after the 0.333 s pause take 1.833 s, just inside the 2 s that
    // PourSiro waits. Lengthening them means lengthening that wait too.
    for (float x : {50.0f, -50.0f, 50.0f}) sway.Append(tween::LocalMoveX(bottle, x, 0.5f).SetEase(Ease::InOutSine));
}

}  // namespace scoop
