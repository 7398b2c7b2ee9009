/*
 * Runs one edible food on the table, from unwrapping through its bites to its reward. A press
 * shows the cursor and, with a tool, the next picture in advance; drags and the release are passed
 * on through events, and whoever listens calls Eat when a bite is made. current_state counts from
 * 1 and moves on with a bite, while SetImageState changes just the picture, so a press without a
 * bite can be undone. m_CanEat closes the food to further input once it is finished.
 */
#include "live/food/supermarket_mukbang_item.hpp"

#include "content/game_data_manager.hpp"
#include "data/db_helper.hpp"
#include "data/quests/daily_quest_manager.hpp"
#include "data/rewards/award_utils.hpp"
#include "engine/core/node.hpp"
#include "engine/render/canvas.hpp"
#include "engine/render/renderer.hpp"
#include "engine/tween/tween.hpp"
#include "foundation/in_game_manager.hpp"
#include "live/session/live_gold.hpp"
#include "services/travin_firebase_remote_config.hpp"
#include "shell/sound/sound_config.hpp"

namespace scoop {
namespace {

// Longer than a live lasts.
constexpr float kExpectedSeconds = 60;

// Counted from 1.
void ShowOnly(const std::vector<Ref<Node>>& nodes, int number) {
    // The count reaches 0 at the wanted node and goes on below it. So 2 shows the second node, and
    // 0 or a number past the end hides them all.
    for (const Ref<Node>& node : nodes) node->SetActive(--number == 0);
}

}  // namespace

void RecordFoodEaten(FoodTaste taste) {
    DBGameData& gameData = DBHelper::GameData();
    AwardUtils::RecordAward(gameData, GameAchievementVariable::Eat);
    if (taste == FoodTaste::Sweet) AwardUtils::RecordAward(gameData, GameAchievementVariable::EatSweet);
    if (taste == FoodTaste::Spicy) AwardUtils::RecordAward(gameData, GameAchievementVariable::EatSpicy);
}

void SupermarketMukbangItem::SetAdsLocked(bool locked) {
    is_ads_locked = locked;
    SetAdLockState(locked);
}

void SupermarketMukbangItem::SetAdLockState(bool active) {
    if (m_AdsLockPanel) m_AdsLockPanel->SetActive(active);
}

void SupermarketMukbangItem::ResetData() {
    is_eaten = m_JustEaten = m_IsPeeling = m_IsPeeled = false;
    m_CanEat = true;
    SetAdLockState(false);
    PutDown();
}

void SupermarketMukbangItem::ResetFood() {
    // What it shows as it is eaten, and the tool that eats it, are fetched as it is set down.
    Renderer::Expect(GetNode(), kExpectedSeconds);
    ResetData();
    if (m_NeedPeeling)
        SetPeel();
    else
        SetState(1);
}

void SupermarketMukbangItem::SetState(int state) {
    current_state = state;
    SetImageState(state);
    is_eaten = state > std::ssize(m_FoodStates);
}

void SupermarketMukbangItem::SetImageState(int state) {
    ShowOnly(m_FoodStates, state);
    UpdateShadow();
}

void SupermarketMukbangItem::UpdateShadow() {
    if (!m_LoneShadow) return;
    // The cursor may not exist yet, as the first picture is set before BuildEdibleFood makes it.
    const bool lifted = !m_UseTool && m_Spoon && m_Spoon->IsActiveSelf();
    // What a finished food leaves, a stick or a cup, is the last state's drawing.
    const bool left = current_state < std::ssize(m_FoodStates) || m_FoodStates.back()->ChildCount() > 0;
    m_LoneShadow->SetActive(left && !lifted);
}

void SupermarketMukbangItem::SetPeel() {
    SetImageState(0);
    m_PeelState->SetActive(true);
}

void SupermarketMukbangItem::Peel() {
    // A second press within the 0.2 seconds of the animation must not start it again.
    if (!m_NeedPeeling || m_IsPeeling) return;
    m_IsPeeling = true;
    m_PeelState->SetActive(true);
    InGameManager::VibrateDevice_Pop();
    SoundConfig::getInstance().PlaySoundTearing();
    m_PeelState->SetScale(1);
    tween::Sequence(this)
        .Append(tween::Scale(m_PeelState, Vec2(0.9f, 1.1f), 0.1f))
        .Append(tween::Scale(m_PeelState, 1, 0.1f))
        .OnComplete([this] {
            m_IsPeeling = false;
            m_PeelState->SetActive(false);
            // The food appears when the wrapping has gone, and it is here that a wrapped food
            // enters state 1.
            SetState(1);
        });
}

void SupermarketMukbangItem::OnPointerDown(const PointerEvent& event) {
    // Tested before m_CanEat, so a press on a locked food leads to the advertisement and does
    // nothing else.
    if (is_ads_locked) return onClickToWatchAds();
    if (!m_CanEat) return;
    if (IsWrapped()) return Peel();
    m_Spoon->SetActive(true);
    MoveCursor(event.position);
    // The bite seems to be on the tool already: in state 2 the food shows picture 3 and the tool
    // shape 2. current_state stays at 2 until Eat.
    if (m_UseTool) SetImageState(current_state + 1);
    UpdateShadow();
    if (m_UseTool && m_UseDifferentTools && current_state >= 1 && current_state <= std::ssize(m_SpoonShape))
        ShowOnly(m_SpoonShape, current_state);
    // There is no canvas until SetCursorLayer has been called.
    if (cursorCanvas) cursorCanvas->overrideSorting = true;
    onPointerDownFood(event, m_Index);
}

void SupermarketMukbangItem::OnDrag(const PointerEvent& event) {
    // The cursor is hidden after a tool's bite, and during the press that unwrapped or unlocked the food.
    if (!m_CanEat || !m_Spoon->IsActiveSelf()) return;
    MoveCursor(event.position);
    onDragSpoon(event);
}

void SupermarketMukbangItem::OnPointerUp(const PointerEvent& event) {
    if (!m_CanEat) return;
    // The press that unwraps must not bite as well, so the food counts as wrapped until that press
    // is released and the animation has ended, in either order.
    if (IsWrapped()) {
        // An advertisement may have unlocked it during this press, which then began no unwrapping.
        m_IsPeeled = m_IsPeeling || !m_PeelState->IsActiveSelf();
        return;
    }
    PutDown();
    onPointerUpFood(event);
    // Without a bite the picture goes back from the next state to the current one. The flag is
    // cleared on the way, ready for the next press.
    if (!std::exchange(m_JustEaten, false)) SetImageState(current_state);
}

void SupermarketMukbangItem::PutDown() {
    m_Spoon->SetActive(false);
    // The container was moved to the finger, and its local origin is its place at the grip.
    if (!m_UseTool) m_Container->SetLocalPosition(Vec2(0));
    if (cursorCanvas) cursorCanvas->overrideSorting = false;
    UpdateShadow();
}

void SupermarketMukbangItem::Eat() {
    SetState(current_state + 1);
    // Replaces what SetState found, which counts a food as eaten only past its last picture. Here
    // reaching that picture is enough: with four pictures, the third bite leads to state 4 and
    // finishes the food.
    is_eaten = current_state >= std::ssize(m_FoodStates);
    InGameManager::VibrateDevice_Pop();
    m_JustEaten = true;
    m_CanEat = !is_eaten;
    // A finished food hears no release, so what is left of it goes back now.
    if (m_UseTool || is_eaten) PutDown();
    // Comes last, when the state and the cursor are settled, and once for a food, since m_CanEat
    // is now false.
    if (is_eaten) PayReward();
}

void SupermarketMukbangItem::PayReward() {
    const std::string& code = item_data->name_code;
    RecordFoodEaten(foodTaste);
    if (item_data->category == FoodCategory::Premium)
        DailyQuestManager::getInstance().RecordAddQuest(DBHelper::GameData(), DailyQuestType::MukbangPremium, 1);
    const bool inSupermarket = GameDataManager::getInstance().m_GameMode == GameEnums::GameMode::SuperMarket;
    // The reward can be set remotely for each product, with the product's own gold as the default.
    // item_data must be set by then.
    PayLiveGold(TravinFirebase_RemoteConfig::GetConfigInt("sm_item_" + code + "_reward", item_data->gold_reward),
                (inSupermarket ? "eat_sm_" : "eat_live_") + code, GetNode(), GetNode(), 150);
}

}  // namespace scoop
