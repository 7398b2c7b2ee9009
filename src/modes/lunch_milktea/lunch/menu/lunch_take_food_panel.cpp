/*
 * Runs the menu step, in which portions are carried from the shelf's pans to the tray's slots. A
 * pickup sets the carried food, entering a slot that accepts it sets the current slot, and the
 * release puts the food there and clears both. Filling the last slot enables the done button,
 * which stores the meal and opens the drinks. The panel also announces newly unlocked foods and
 * guides the first visit with a hand.
 */
#include "modes/lunch_milktea/lunch/menu/lunch_take_food_panel.hpp"

#include <algorithm>

#include "content/game_data_manager.hpp"
#include "content/game_resource_manager.hpp"
#include "data/db_helper.hpp"
#include "data/user_data.hpp"
#include "engine/core/screen.hpp"
#include "engine/core/time.hpp"
#include "engine/rig/rig.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/scroll_view.hpp"
#include "foundation/in_game_manager.hpp"
#include "foundation/text/string_utils.hpp"
#include "live/figures/character_avatar.hpp"
#include "modes/lunch_milktea/lunch/lunch_tracking.hpp"
#include "modes/lunch_milktea/lunch/menu/lunch_food_item.hpp"
#include "modes/lunch_milktea/lunch/menu/lunch_slot.hpp"
#include "modes/lunch_milktea/lunch/popup_lunch.hpp"
#include "modes/lunch_milktea/lunch/unlock/lunch_utils.hpp"
#include "modes/lunch_milktea/lunch/unlock/popup_unlock_lunch_food.hpp"
#include "shell/sound/sound_config.hpp"

namespace scoop {
namespace {

constexpr char kHintKey[] = "first_tut_lunch";

bool Lists(const std::vector<LunchFoodNamecode>& codes, const LunchFoodSO& food) {
    return std::ranges::count(codes, food.namecode_enum) > 0;
}

// Only the base's list is read, so the order of the two matters. A food never combines with
// itself; it stacks as another portion.
bool Combines(const LunchFoodSO& base, const LunchFoodSO& added) {
    return &base != &added && Lists(base.m_ComboableFood, added);
}

}  // namespace

// Binds the handlers once, however often the panel is reset. The items found here fill the list
// that ResetPanel goes through, so this must run first.
void LunchTakeFoodPanel::InitPanel() {
    if (std::exchange(isInit, true)) return;
    for (LunchFoodItem* item : GetNode().GetAllInChildren<LunchFoodItem>(true)) {
        m_ListFoodItems.emplace_back(*item);
        item->m_OnPickupSpoon.Set(this, &LunchTakeFoodPanel::OnPickupFood);
        item->m_OnPutdownSpoon.Set(this, &LunchTakeFoodPanel::OnPutDownFood);
        item->m_OnStartDrag.Set(this, &LunchTakeFoodPanel::OnBeginScroll);
        item->m_OnDrag.Set(this, &LunchTakeFoodPanel::OnScroll);
        item->m_OnEndDrag.Set(this, &LunchTakeFoodPanel::OnEndScroll);
    }
    for (const Ref<LunchSlot>& slot : m_ListLunchSlot) {
        slot->m_OnCheckCanPutFood = [this](int slotIndex) { return CheckIfCanPutFood(slotIndex); };
        slot->m_OnEnterPutArea.Set(this, &LunchTakeFoodPanel::OnEnterSlotArea);
        slot->m_OnExitPutArea.Set(this, &LunchTakeFoodPanel::OnExitSlotArea);
    }
}

void LunchTakeFoodPanel::ShowPanel() {
    timeStartStep = Time::Now();
    SetActive(true);
    ResetPanel();
    // A reference into the saved progress: the exchange below empties the list there, and the save
    // keeps the same foods from being announced on the next visit.
    std::vector<std::string>& news = DBHelper::Progress().lunch_food_to_be_unlock;
    if (news.empty()) return;
    OpenUnlockFood(std::exchange(news, {}));
    DBHelper::SaveGameData();
}

void LunchTakeFoodPanel::ResetPanel() {
    InitPanel();
    StopAllRoutines();
    SetCarried(nullptr);
    tween::Kill(m_TrayContainer);
    m_TrayContainer->SetScale(1);
    for (const Ref<LunchSlot>& slot : m_ListLunchSlot) slot->ResetData();
    for (const Ref<LunchFoodItem>& item : m_ListFoodItems) {
        item->ResetData();
        // Comes after ResetData, which puts the item in the idle state and would hide the lock
        // again.
        item->SetLocked(item->m_CheckLocked && !LunchUtils::IsUnlocked(item->m_FoodData->namecode_enum));
    }
    ShowDone(false);
    m_ScrollRect->StopMovement();
    m_ScrollRect->SetNormalizedPosition(0);

    showFirstHandTut = UserData::GetDataInt(kHintKey) <= 0 && !m_ListFoodItems.empty();
    m_HandTutorial->SetActive(showFirstHandTut);
    if (!showFirstHandTut) return;
    // Stored as soon as the hint shows, so it appears on one visit only, even if the player leaves
    // without using it.
    UserData::SetDataInt(kHintKey, 1);
    m_HintedItem = m_ListFoodItems.front();
    PlaceHint(false);
}

// Takes the list by value because the coroutine still reads it after the popup closes, when the
// caller is long done. It scrolls to the first listed food that has a pan, and to none if no name
// matches.
Task<> LunchTakeFoodPanel::OpenUnlockFood(std::vector<std::string> listToUnlock) {
    co_await PopupUnlockLunchFood::getInstance().ShowAsync(listToUnlock);
    for (const std::string& name : listToUnlock)
        for (const Ref<LunchFoodItem>& item : m_ListFoodItems)
            if (EnumName(item->m_FoodData->namecode_enum) == name) co_return ScrollToShelf(item->GetNode());
}

void LunchTakeFoodPanel::ScrollToShelf(Ref<Node> foodPlace) {
    // The panel may have been hidden while the popup was open.
    if (foodPlace && IsActive()) StartRoutine(m_ScrollRect->FocusOn(foodPlace, 3));
}

LunchSlot* LunchTakeFoodPanel::FindSlot(int slotIndex) const {
    for (const Ref<LunchSlot>& slot : m_ListLunchSlot)
        if (slot->m_SlotIndex == slotIndex) return slot.Get();
    return nullptr;
}

bool LunchTakeFoodPanel::IsTrayFull() const {
    return std::ranges::all_of(m_ListLunchSlot, [](const auto& slot) { return slot->m_HaveFood; });
}

// Also opens or closes all slots to hovering. The -1 stands for no slot, so a release away from
// the tray finds nothing to fill.
void LunchTakeFoodPanel::SetCarried(const LunchFoodSO* food) {
    m_Carried = food;
    currentSlot = -1;
    for (const Ref<LunchSlot>& slot : m_ListLunchSlot) slot->m_CanPut = food != nullptr;
}

void LunchTakeFoodPanel::ScaleTray(float scale) {
    tween::Kill(m_TrayContainer);
    tween::Scale(m_TrayContainer, scale, 0.2f);
}

float LunchTakeFoodPanel::GrownTrayScale() const {
    // On a narrow screen the tray grows only as far as the screen's sides.
    const Node* picture = m_TrayContainer->Find("Picture");
    // Divided by the current scale to get the width at scale 1, so a pickup during the tween gives
    // the same result. On a screen 800 wide, a picture 720 wide may grow to 776 / 720, about 1.08.
    // m_TrayScaler must be at least 1 for the clamp.
    const float width = picture ? picture->WorldRect().Width() / m_TrayContainer->Scale().x : 0;
    if (width <= 0) return m_TrayScaler;
    return std::clamp(Screen::Size().x * 0.97f / width, 1.0f, m_TrayScaler);
}

void LunchTakeFoodPanel::OnPickupFood(LunchFoodItem& lunchFoodItem) {
    SetCarried(lunchFoodItem.m_FoodData);
    m_ScrollRect->StopMovement();
    SoundConfig::getInstance().PlaySoundFoodScoop(m_Carried->m_SoundScoopType);
    ScaleTray(GrownTrayScale());
    InGameManager::VibrateDevice_Pop();
    if (!showFirstHandTut) return;
    m_HintedItem = lunchFoodItem;
    PlaceHint(true);
    // Loops until killed, which PlaceHint and a successful put-down both do.
    tween::Move(m_HandTutorial->GetNode(), m_ListLunchSlot.front()->GetNode().Position(), 1).SetLoops(-1);
}

bool LunchTakeFoodPanel::CheckIfCanPutFood(int slotIndex) const {
    const LunchSlot* slot = FindSlot(slotIndex);
    if (!slot || !m_Carried) return false;
    // An empty slot takes anything, and a combinable food is taken even at the limit because it
    // changes the dish and adds no portion. Otherwise the food must be the same or one of the
    // dish's child foods, with room left: 2 of 3 accepts, 3 of 3 refuses.
    if (!slot->m_HaveFood || Combines(*slot->foodData, *m_Carried)) return true;
    const bool matches = slot->foodData == m_Carried || Lists(slot->foodData->m_ChildFoods, *m_Carried);
    return matches && slot->Capacity() < slot->Limit();
}

void LunchTakeFoodPanel::OnEnterSlotArea(int slotIndex) {
    if (m_Carried && FindSlot(slotIndex)) currentSlot = slotIndex;
}

void LunchTakeFoodPanel::OnExitSlotArea(int) { currentSlot = -1; }

void LunchTakeFoodPanel::OnPutDownFood() {
    // The release of a locked pan arrives here too, with nothing carried.
    if (!m_Carried) return;
    if (LunchSlot* slot = FindSlot(currentSlot)) {
        PutInto(*slot);
        SoundConfig::getInstance().PlaySoundFoodScoop(slot->foodData->m_SoundScoopType);
        slot->ResetState();
        // Called only when the state changes, so the button's looping animation does not restart
        // with every portion.
        if (IsTrayFull() != isNotifying) ShowDone(!isNotifying);
        showFirstHandTut = false;
        tween::Kill(m_HandTutorial->GetNode());
        m_HandTutorial->SetActive(false);
        InGameManager::VibrateDevice_Pop();
    } else if (showFirstHandTut) {
        PlaceHint(false);
    }
    // Last, because it clears currentSlot and m_Carried, which the steps above still read.
    SetCarried(nullptr);
    ScaleTray(1);
}

// Relies on CheckIfCanPutFood having accepted the pair, and tests in the same order. Combining
// keeps the portion count, cut to the new dish's limit: 3 portions become 2 if the dish allows
// only 2. If no dish is found for the pair, the slot stays as it was.
void LunchTakeFoodPanel::PutInto(LunchSlot& slot) {
    if (!slot.m_HaveFood) return slot.SetFood(*m_Carried);
    if (!Combines(*slot.foodData, *m_Carried)) return slot.SetState(slot.Capacity() + 1);
    const LunchFoodSO* dish = GameResourceManager::getInstance().GetLunchFoodFromChildFood(slot.foodData->namecode_enum,
                                                                                           m_Carried->namecode_enum);
    if (dish) slot.SetFoodWithCapacity(*dish);
}

void LunchTakeFoodPanel::ShowDone(bool ready) {
    isNotifying = ready;
    m_BtnDone->SetInteractable(ready);
    m_NotiDoneBtn->ClearTracks();
    m_NotiDoneBtn->SetAnimation(0, ready ? "noti" : "idle", true);
}

void LunchTakeFoodPanel::PlaceHint(bool frozen) {
    const Node& look = *m_HintedItem->m_IdleState;
    // A move still looping would drag the hand off its new place.
    tween::Kill(m_HandTutorial->GetNode());
    m_HandTutorial->timeScale = frozen ? 0 : 1;
    m_HandTutorial->GetNode().SetPosition(look.Position() + Vec2(0, look.WorldRect().Height() / 2));
}

void LunchTakeFoodPanel::OnBeginScroll(const PointerEvent& event) { m_ScrollRect->OnBeginDrag(event); }

void LunchTakeFoodPanel::OnScroll(const PointerEvent& event) {
    // Below the limit the portion is on its way to the tray, and the shelf must not scroll along
    // with it.
    if (event.position.y > m_LimitTransform->Position().y) m_ScrollRect->OnDrag(event);
}

void LunchTakeFoodPanel::OnEndScroll(const PointerEvent& event) { m_ScrollRect->OnEndDrag(event); }

void LunchTakeFoodPanel::OnClickDoneBtn() {
    // The loop below reads each slot's foodData, which is only sure to be set when all are filled.
    if (!IsTrayFull()) return;
    LunchSelectData meal;
    std::vector<std::string> summary;
    for (const Ref<LunchSlot>& slot : m_ListLunchSlot) {
        const LunchFoodNamecode code = slot->foodData->namecode_enum;
        meal.m_FoodData.push_back({static_cast<int>(code), slot->ShownState()});
        // Name, shown state and limit: two portions of a possible three give state 2 and end in
        // "_2_3", while a full slot ends in "_1_3".
        summary.push_back(StringUtils::Format("{0}_{1}_{2}", EnumName(code), slot->ShownState(), slot->Limit()));
    }
    LunchTracking::TrackStep(Tracking_LunchStep::TakeFood, Time::Now() - timeStartStep,
                             StringUtils::Join(summary, " | "));
    // Stored before the popup moves on, so the meal is in place when the next panel opens.
    GameDataManager::getInstance().m_LunchData = std::move(meal);
    m_ParentPopup->ToDrinkPanel();
}

void LunchTakeFoodPanel::OnClickPhone() { m_PhoneAvatar->PlayRandomEmote(); }

}  // namespace scoop
