/*
 * Runs the drink step from the open cooler to the change to the live panel. A tap on a drink or on
 * the water goes through Choose, which accepts one choice per visit and shows it enlarged. A drink
 * then finishes after two seconds, while water first goes to the machine and finishes when that
 * reports the glass full. RecordDrink has to come before OnDone, which reports the name code.
 */
#include "modes/lunch_milktea/lunch/drink/lunch_take_drink_panel.hpp"

#include "content/game_data_manager.hpp"
#include "data/user_data.hpp"
#include "engine/core/time.hpp"
#include "engine/render/image.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/scroll_view.hpp"
#include "foundation/in_game_manager.hpp"
#include "icecream/made/holders.hpp"
#include "modes/lunch_milktea/lunch/drink/lunch_drink_item.hpp"
#include "modes/lunch_milktea/lunch/drink/lunch_take_clear_water.hpp"
#include "modes/lunch_milktea/lunch/lunch_tracking.hpp"
#include "modes/lunch_milktea/lunch/popup_lunch.hpp"
#include "modes/lunch_milktea/lunch/unlock/lunch_utils.hpp"
#include "services/ads/travin_ad_utils.hpp"
#include "shell/overlay/popup_screen_transition.hpp"
#include "shell/sound/sound_config.hpp"

namespace scoop {
namespace {

constexpr char kHintKey[] = "tut_take_drink";
constexpr float kZoomSeconds = 2;

}  // namespace

void LunchGetWaterScreen::Show(Ref<Image> m_Original, Vec2 iceCreamPos) {
    EmptyHolder(*m_Container);
    if (!m_Original) return;
    Node& copy = m_Container->AddChild("Zoomed", Center().Size(m_Original->GetNode().Size()));
    copy.Add<Image>(m_Original->picture).preserveAspect = true;
    // The copy starts at the original's place and size, then glides to the container's centre
    // while it grows.
    copy.SetPosition(iceCreamPos);
    tween::LocalMove(copy, Vec2(0), 0.5f);
    tween::Scale(copy, m_ZoomedScale, 0.5f);
}

void LunchTakeDrinkPanel::Awake() {
    m_TakeClearWaterPanel->m_OnDonePouring.Set(this, &LunchTakeDrinkPanel::OnTakeWaterDone);
    for (const Ref<LunchDrinkItem>& drink : m_DrinkItems)
        drink->m_OnChooseDrink.Set(this, &LunchTakeDrinkPanel::OnTakeDrink);
}

void LunchTakeDrinkPanel::ShowPanel() {
    SetActive(true);
    timeStartStep = Time::Now();
    ResetPanel();
}

void LunchTakeDrinkPanel::ResetPanel() {
    StopAllRoutines();
    m_ScrollRect->StopMovement();
    m_ScrollRect->SetNormalizedPosition(0);
    m_ClearWaterGlass->SetActive(true);
    namecode.clear();
    m_Chosen = false;
    m_TakeClearWaterPanel->Hide();
    m_GetWaterScreen->SetActive(false);
    for (const Ref<LunchDrinkItem>& drink : m_DrinkItems) {
        drink->ResetItem();
        // Locks are read anew at each opening; a drink with no unlock goal stays open whatever
        // IsUnlocked says.
        drink->SetLocked(drink->m_CheckUnlock && !LunchUtils::IsUnlocked(drink->m_FoodData->namecode_enum));
    }
    m_HandTutorial->SetActive(UserData::GetDataInt(kHintKey) <= 0);
    // Marked as seen when the hand is shown, not when a drink is tapped, so the next visit comes
    // without it.
    if (m_HandTutorial->IsActiveSelf()) UserData::SetDataInt(kHintKey, 1);
}

bool LunchTakeDrinkPanel::Choose(Image& picture) {
    // The exchange gives the old value: false on the first tap, true on the next, which is refused
    // until ResetPanel clears it.
    if (std::exchange(m_Chosen, true)) return false;
    SoundConfig::getInstance().PlaySoundClick();
    InGameManager::VibrateDevice_Pop();
    m_HandTutorial->SetActive(false);
    m_GetWaterScreen->SetActive(true);
    // The copy and the position are taken before the original is hidden below.
    m_GetWaterScreen->Show(picture, picture.GetNode().Position());
    picture.SetActive(false);
    return true;
}

void LunchTakeDrinkPanel::RecordDrink(LunchFoodNamecode drink) {
    GameDataManager::getInstance().m_LunchData.drink = namecode = EnumName(drink);
}

void LunchTakeDrinkPanel::OnTakeDrink(LunchFoodNamecode drinkFood, Image& drinkImg) {
    if (!Choose(drinkImg)) return;
    RecordDrink(drinkFood);
    // The zoom takes 0.5 of these 2 seconds, so the enlarged drink rests for 1.5 before the step
    // ends.
    After(Seconds(kZoomSeconds), [this] { OnDone(); });
}

void LunchTakeDrinkPanel::OnClickTakeWater() {
    if (!Choose(*m_ClearWaterGlass)) return;
    After(Seconds(kZoomSeconds), [this] {
        m_GetWaterScreen->SetActive(false);
        m_TakeClearWaterPanel->StartPouring();
    });
}

void LunchTakeDrinkPanel::OnTakeWaterDone() {
    // Water is recorded only now that the glass is full; until then the name code is empty.
    RecordDrink(LunchFoodNamecode::ClearWater);
    m_TakeClearWaterPanel->Hide();
    OnDone();
}

void LunchTakeDrinkPanel::OnDone() {
    LunchTracking::TrackStep(Tracking_LunchStep::TakeDrink, Time::Now() - timeStartStep, namecode);
    // The live reports how long after this it began.
    InGameManager::TIME_DONE_ICE_CREAM = Time::Now();
    // The transition is taken away in the ad's callback, whatever result that is given.
    const auto advertise = [] {
        TravinAdUtils::ShowInterstitial("LunchTakeDrinkPanel",
                                        [](bool) { PopupScreenTransition::getInstance().HidePopup(0.5f); });
    };
    PopupScreenTransition::getInstance().Show(1, advertise, Guard([this] { m_ParentPopup->ToLivePanel(); }), false);
}

}  // namespace scoop
