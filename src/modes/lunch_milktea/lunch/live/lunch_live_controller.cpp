/*
 * Runs the meal from the laying of the table to the end popup. StartMukbang fills the plates and
 * the drink from the lunch data and uses the sum of their bites as the length of the progress bar.
 * A press notes which food is held, dragging reports its tip to the shared live, and TakeBite then
 * goes to Eat or Drink. Both end in Swallow, which chews, counts the bite, adds points toward the
 * goal and checks whether the table is empty.
 */
#include "modes/lunch_milktea/lunch/live/lunch_live_controller.hpp"

#include "content/game_data_manager.hpp"
#include "content/game_resource_manager.hpp"
#include "data/db_helper.hpp"
#include "data/user_data.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/render/image.hpp"
#include "engine/render/text.hpp"
#include "foundation/in_game_manager.hpp"
#include "icecream/made/holders.hpp"
#include "icecream/making/progress_steps.hpp"
#include "modes/lunch_milktea/lunch/live/lunch_drink_mukbang_item.hpp"
#include "modes/lunch_milktea/lunch/live/lunch_mukbang_item.hpp"
#include "modes/lunch_milktea/lunch/live/popup_end_live_lunch.hpp"
#include "modes/lunch_milktea/lunch/lunch_tracking.hpp"
#include "modes/lunch_milktea/lunch/popup_lunch.hpp"
#include "modes/lunch_milktea/lunch/unlock/lunch_utils.hpp"
#include "services/analytics/game_tracking.hpp"
#include "services/travin_firebase_remote_config.hpp"
#include "shell/rewards/text_fly.hpp"
#include "shell/sound/sound_config.hpp"
#include "shell/widgets/counting_label.hpp"

namespace scoop {

using Remote = TravinFirebase_RemoteConfig;

void LunchLiveController::Awake() {
    MukbangLive::Awake();
    ReadDonationSettings("supermarket_donate", "donate_repeat_time_supermarket", "max_donate_time_supermarket");
    // Drops the fraction, so 2.5 becomes 2.
    donateRepeatTime = std::trunc(donateRepeatTime);
    minBonusPoint = Remote::GetConfigInt("cf_lunch_eat_min_point", 3);
    // The configured maximum can itself be drawn, but the range excludes its upper end. A setting
    // of 7 is therefore stored as 8.
    maxBonusPoint = Remote::GetConfigInt("cf_lunch_eat_max_point", 7) + 1;
    for (const Ref<LunchMukbangItem>& plate : m_ListFoodLive) {
        // The plate passes its own index, so one handler serves all the slots.
        plate->onPointerDownFood.Set(this, [this](const PointerEvent&, int index) { OnBeginSpooning(index); });
        plate->onDragSpoon.Set(this, [this](const PointerEvent&) { OnDraggingSpoon(); });
        plate->onPointerUpFood.Set(this, &LunchLiveController::OnEndSpooning);
        plate->onDoneSubState.Set(this, &LunchLiveController::OnDoneSubState);
    }
}

void LunchLiveController::ResetData() {
    MukbangLive::ResetData();
    isDrinkItem = false;
    // Removes a glass that a sip may have left in her hand.
    EmptyHolder(*m_CharacterDrinkContainer);
}

void LunchLiveController::StartMukbang() {
    BeginLive();
    // Laying out comes first because it yields the number of bites: 9 on the plates and 3 in the
    // drink make 12 steps.
    m_MukbangProgress->SetMaxStep(LayOutPlates() + LayOutDrink());
    m_MukbangProgress->SetSteps(0);
    TakeScreenShot(false);
    StartAudience(2);
    ShowHint(Random::Pick(m_ListFoodLive)->GetNode());
    LunchTracking::TrackStep(Tracking_LunchStep::BeginLive, Time::Now() - InGameManager::TIME_DONE_ICE_CREAM);
    InGameManager::TIME_BEGIN_MUKBANG = Time::Now();
    ShowGoal();
}

int LunchLiveController::LayOutPlates() {
    const std::vector<LunchFoodSelectData>& tray = GameDataManager::getInstance().m_LunchData.m_FoodData;
    // Clears the whole tray before filling it. A cleared plate counts as eaten, so a slot that
    // gets no food does not keep the live from ending.
    for (const Ref<LunchMukbangItem>& plate : m_ListFoodLive) plate->Clear();
    int bites = 0;
    for (std::size_t i = 0; i < std::min(tray.size(), m_ListFoodLive.size()); ++i) {
        const auto code = static_cast<LunchFoodNamecode>(tray[i].m_FoodIndex);
        const LunchFoodSO* food = GameResourceManager::getInstance().GetLunchFoodSO(code);
        // An unknown food leaves its slot cleared and adds no bites.
        if (!food) continue;
        LunchMukbangItem& plate = *m_ListFoodLive[i];
        plate.SetFood(*food, tray[i].m_StartState);
        plate.SetCursorLayer(CursorLayer());
        // Needs the food set just above, and marks the plate as not eaten again.
        plate.ResetFood();
        bites += plate.BiteCount();
    }
    return bites;
}

int LunchLiveController::LayOutDrink() {
    EmptyHolder(*m_DrinkContainer);
    // The old glass has just been removed with its holder's contents. Null stands for a meal
    // without a drink, and the code that hints or finishes tests for it.
    m_DrinkItem = nullptr;
    const auto code = ParseEnum<LunchFoodNamecode>(GameDataManager::getInstance().m_LunchData.drink);
    const Template view = code ? GameResourceManager::GetLunchDrinkMukbangItem(*code) : Template();
    // Covers both a name that is no known drink and a drink without a template; the meal then has
    // no drink bites.
    if (!view) return 0;
    m_DrinkItem = view.Instantiate<LunchDrinkMukbangItem>(m_DrinkContainer.Get());
    m_DrinkItem->onPointerDownFood.Set(this, [this](const PointerEvent&, int) { OnBeginHoldingDrinkItem(); });
    m_DrinkItem->onDragSpoon.Set(this, [this](const PointerEvent&) { OnDraggingDrink(); });
    m_DrinkItem->onPointerUpFood.Set(this, [this](const PointerEvent&) { OnEndHoldDrinking(); });
    m_DrinkItem->SetCursorLayer(CursorLayer());
    m_DrinkItem->ResetFood();
    return m_DrinkItem->BiteCount();
}

void LunchLiveController::OnBeginSpooning(int foodIndex) {
    // Plate indices count from 1, so the plate is looked up by its index and not by its position
    // in the list.
    const auto plate = std::ranges::find(m_ListFoodLive, foodIndex, [](const auto& item) { return item->m_Index; });
    if (plate == m_ListFoodLive.end()) return;
    m_CurrentFoodItem = *plate;
    // Decides whether TakeBite eats or drinks, so it is set as the gesture begins.
    isDrinkItem = false;
    BeginHolding(m_CurrentFoodItem->GetNode());
    SoundConfig::getInstance().PlaySoundFoodScoop(m_CurrentFoodItem->m_FoodItem->m_ScoopSoundType);
    InGameManager::VibrateDevice_Pop();
}

void LunchLiveController::OnBeginHoldingDrinkItem() {
    if (!m_DrinkItem) return;
    isDrinkItem = true;
    BeginHolding(m_DrinkItem->GetNode());
}

void LunchLiveController::OnDraggingSpoon() {
    // For a food of pieces this is the tip of the current piece, which SetState copies to the
    // whole food.
    if (m_HaveFood && !isDrinkItem) FollowFood(*m_CurrentFoodItem->m_FoodItem->m_SpoonRect);
}

void LunchLiveController::OnDraggingDrink() {
    if (m_HaveFood && isDrinkItem) FollowFood(*m_DrinkItem->m_SpoonRect);
}

void LunchLiveController::Eat() {
    LunchMukbangItem& plate = *m_CurrentFoodItem;
    const LunchFoodState& food = *plate.m_FoodItem;
    // The bite is taken before the reaction is chosen, because the reaction depends on whether
    // this bite emptied the plate.
    plate.Eat();
    // A tool is empty after each bite. A piece stays in the hand for its next bite, and when it is
    // finished OnDoneSubState ends the gesture.
    Swallow(m_Mouth->ReactToFood(plate, plate.is_eaten, food.foodTaste), food.m_UseTool || plate.is_eaten,
            food.foodSound, food.animType);
    if (ArePlatesEaten()) HintAtDrink();
}

void LunchLiveController::Drink() {
    LunchDrinkMukbangItem& drink = *m_DrinkItem;
    EmptyHolder(*m_CharacterDrinkContainer);
    // Copied before the sip is counted, so the glass in her hand shows the level she starts from.
    // The one on the table is hidden meanwhile and returns at the new level.
    drink.CopyState(drink.current_state, *m_CharacterDrinkContainer);
    drink.SetVisibleFood(false);
    drink.Eat();
    const float seconds = Swallow(m_Mouth->ReactToFood(drink, drink.is_eaten, drink.foodTaste), drink.is_eaten,
                                  FoodSound::Drink, FoodAnimType::Drink, m_TimeDrinking);
    // Waits as long as the chewing lasts, then swaps the glass in her hand for the one on the
    // table.
    After(Seconds(seconds), [this] {
        m_DrinkItem->SetVisibleFood(true);
        EmptyHolder(*m_CharacterDrinkContainer);
    });
}

float LunchLiveController::Swallow(Mouth::Reaction reaction, bool emptiesHand, FoodSound sound, FoodAnimType animType,
                                   std::optional<float> seconds) {
    // The reaction is chosen before this, which forgets that she was hungry.
    if (emptiesHand) {
        EndGesture();
        ResetState();
    }
    const float chewing =
        seconds ? m_Mouth->Chew(sound, animType, reaction, *seconds) : m_Mouth->Chew(sound, animType, reaction);
    // Bites of food and sips share one count, matching the maximum that StartMukbang set.
    m_MukbangProgress->SetSteps(++bite);
    GameTracking::Track_LiveStreamEating("Lunch", std::to_string(bite), false);
    FinishHint();
    if (IncreasePoint()) UnlockNewGoal();
    // Comes last, so that the final bite still earns its points and can reach the goal before the
    // live stops.
    FinishIfAllEaten();
    return chewing;
}

void LunchLiveController::HintAtDrink() {
    constexpr char kHintKey[] = "lunch_count_tut_drink";
    const int shown = UserData::GetDataInt(kHintKey);
    // No hint without a drink, after the first sip, or once it has been shown as often as
    // configured, twice by default. The count is kept in the user's data, so it carries over
    // between lives.
    if (!m_DrinkItem || m_DrinkItem->current_state > 1 ||
        shown >= Remote::GetConfigInt("lunch_count_show_tut_drink", 2))
        return;
    UserData::SetDataInt(kHintKey, shown + 1);
    ShowHint(m_DrinkItem->GetNode());
}

void LunchLiveController::ShowGoal() {
    const DBUserProperty& progress = DBHelper::Progress();
    const LunchFoodSO* food =
        InGameManager::HAVE_LUNCH_GOAL ? LunchUtils::FindFood(progress.current_lunch_goal) : nullptr;
    const LunchUnlockData* goal = food ? LunchUtils::FindGoal(food->namecode_enum) : nullptr;
    // At least 1 for a real goal, because 0 means that there is none and because the bar divides
    // by it.
    unlockGoalPoint = goal ? std::max(goal->point, 1) : 0;
    m_UnlockGoalOBJ->SetActive(goal != nullptr);
    if (!goal) return;
    currentNamecode = goal->foodNamecode;
    m_UnlockIcon->picture = food->icon;
    m_UnlockProgressText->SetValue(progress.lunch_point);
    m_UnlockProgressGoal->SetText(std::to_string(goal->point));
    // Points can exceed the goal, but the bar stops at full: 15 of 20 fills 0.75, and 23 of 20
    // fills 1.
    m_UnlockProgress->fillAmount = std::min(1.0f, static_cast<float>(progress.lunch_point) / unlockGoalPoint);
}

bool LunchLiveController::IncreasePoint() {
    if (unlockGoalPoint == 0) return false;
    int& points = DBHelper::Progress().lunch_point;
    const int gain = Random::Range(minBonusPoint, maxBonusPoint);
    points += gain;
    const bool reached = points >= unlockGoalPoint;
    if (reached) {
        // What exceeds the goal is kept for the next one: 18 points and a gain of 5 against a goal
        // of 20 leave 3.
        points -= unlockGoalPoint;
        SoundConfig::getInstance().PlaySoundPaySuccess();
    }
    TextFly::Spawn(m_UnlockProgressText->GetNode().Position(), gain, 30, 0.3f);
    // Redraws after the subtraction, so the label shows the points that are left.
    ShowGoal();
    DBHelper::SaveGameData();
    return reached;
}

void LunchLiveController::UnlockNewGoal() {
    // The code still names the goal just reached. ShowGoal may replace it, so both uses come
    // before that call.
    DBHelper::Progress().lunch_food_to_be_unlock.push_back(EnumName(currentNamecode));
    LunchUtils::UnlockLunchFood(EnumName(currentNamecode));
    ShowGoal();
    // Ends a punch that is still running, so that the new one does not start from a distorted
    // scale.
    tween::Kill(m_UnlockIcon->GetNode(), true);
    tween::PunchScale(m_UnlockIcon->GetNode(), Vec2(0.6f), 0.6f);
}

bool LunchLiveController::ArePlatesEaten() const {
    // Slots without food pass as well, since Clear marks them eaten.
    return std::ranges::all_of(m_ListFoodLive, [](const auto& plate) { return plate->is_eaten; });
}

void LunchLiveController::FinishIfAllEaten() {
    // A missing drink does not hold up the end, but one that is not finished does.
    if (!ArePlatesEaten() || (m_DrinkItem && !m_DrinkItem->is_eaten)) return;
    StopLive();
    m_ParentPopup->ExpectMenu();
    After(Seconds(3), [this] { ShowDoneScreen(); });
}

Task<> LunchLiveController::ShowDoneScreen() {
    // Waits for the end popup's result and adds it to the summary before the next meal can begin.
    m_ParentPopup->AddToSummary(co_await PopupEndLiveLunch::OpenAsync(starterScreenShot));
    // The question whether to quit may have been open over the end popup, and answered.
    if (m_ParentPopup->IsShowing()) m_ParentPopup->ResetGame();
}

}  // namespace scoop
