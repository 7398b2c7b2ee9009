/*
 * Runs a live from setting the table to the end popup. StartMukbang lays out the food, then plays
 * the tutorial or goes straight to StartMukbang_Real. From there TakeBite sends each of the
 * player's bites to the premium food or to the kind's own Eat, and CheckAllFoodEaten starts the
 * closing countdown once no unlocked food is left. Asking for the premium food's video pauses that
 * countdown, and unlocking the food cancels it. Both kinds of bite raise foodBite, which drives
 * the progress bar.
 */
#include "live/ice_cream/ice_cream_mukbang.hpp"

#include "content/config/game_config_manager.hpp"
#include "content/config/my_firebase.hpp"
#include "content/game_data_manager.hpp"
#include "content/game_resource_manager.hpp"
#include "data/db_helper.hpp"
#include "data/user_data.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/render/canvas.hpp"
#include "foundation/call_func_delay.hpp"
#include "foundation/in_game_manager.hpp"
#include "foundation/sound/sound_manager.hpp"
#include "foundation/text/language_utils.hpp"
#include "icecream/made/base_ice_cream.hpp"
#include "icecream/made/holders.hpp"
#include "icecream/made/table_ice_cream.hpp"
#include "icecream/making/progress_steps.hpp"
#include "icecream/request/recommend_ice_cream_complete.hpp"
#include "live/ending/popup_end_live_ice_cream.hpp"
#include "live/food/supermarket_mukbang_item.hpp"
#include "live/ice_cream/live_dialogue.hpp"
#include "live/session/live_tracking.hpp"
#include "services/ads/travin_ad_utils.hpp"
#include "services/analytics/game_tracking.hpp"
#include "services/travin_firebase_remote_config.hpp"
#include "shell/startup/game_scene_port.hpp"

namespace scoop {
namespace {

// Holds a count of showings, not a flag: with the config at 2, the tutorial plays at stored values
// 0 and 1 and is skipped from 2 on.
constexpr char kTutorialsShownKey[] = "show_tut_mukbang";

}  // namespace

void IceCreamMukbang::Awake() {
    MukbangLive::Awake();
    ReadDonationSettings("ice_cream_donate", "donate_repeat_time_ice_cream", "max_donate_time");
    m_CompletePanel->m_OnReceiveReward.Set(this, &IceCreamMukbang::OnReceiveReward);
}

void IceCreamMukbang::StartMukbang() {
    BeginLive();
    // Has to come before PrepareIceCreams, because GetNormalFoodCount looks at m_PremiumFood to
    // choose between two and three ice creams.
    if (ShouldShowPremiumFood()) MakePremiumFood();
    PrepareIceCreams();
    // Premium reports number on from the ice creams: with two of 5 states each, totalCreamBite is
    // 10 and this is 11, which the unlocking reports; the first premium bite then reports 12.
    premiumBite = totalCreamBite + 1;
    m_MukbangProgress->SetMaxStep(totalCreamBite);

    const bool tutorial =
        UserData::GetDataInt(kTutorialsShownKey) < TravinFirebase_RemoteConfig::GetConfigInt("cf_show_tut_mukbang", 1);
    m_NoInteractPanel->SetActive(tutorial);
    if (tutorial)
        StartTut();
    else
        StartMukbang_Real();
}

void IceCreamMukbang::ResetData() {
    MukbangLive::ResetData();
    foodBite = foodEaten = totalCreamBite = 0;
    m_IsPremiumFood = isWatingToEnd = m_AwaitingVideo = false;
    m_CurrentIceCream = nullptr;
    m_PremiumFood = nullptr;
    EmptyHolder(*m_PremiumFoodContainer);
    m_CompletePanel->HidePanelImmediate();
}

int IceCreamMukbang::BaseViewerCount() const { return TravinFirebase_RemoteConfig::GetConfigInt("base_viewer", 10000); }

const IceCreamCreationModel& IceCreamMukbang::RecipeFor(const TableIceCream&) const {
    return GameDataManager::getInstance().m_MyIceCreamData;
}

// Adds to totalCreamBite, so that must be zero on entry, as ResetData leaves it.
void IceCreamMukbang::PrepareIceCreams() {
    for (const Ref<TableIceCream>& place : m_ListIceCreamLive) {
        // Indexes count from 1, so a count of 2 leaves out place 3, the number that the premium
        // food takes.
        const bool wanted = place->m_Index <= GetNormalFoodCount();
        if (wanted) place->SetIceCream(RecipeFor(*place));
        // Without an ice cream the place stays inactive: it adds no bites and CheckAllFoodEaten
        // passes over it.
        place->m_IsActive = wanted && place->m_IceCream;
        place->SetActive(place->m_IsActive);
        if (!place->m_IsActive) continue;
        place->ResetFood();
        totalCreamBite += place->m_IceCream->StateCount();
    }
}

void IceCreamMukbang::StartTut() {
    TrackFirstJourney("IntroLive");
    m_HideableUI->alpha = 0;
    m_TablePos->SetAnchoredPosition(m_TutTablePos->AnchoredPosition());
    StartRoutine(IStartTut());
}

Routine IceCreamMukbang::IStartTut() {
    co_await Seconds(2);
    // Counted before the dialogue starts, so a tutorial left halfway through its words still
    // counts as shown.
    UserData::SetDataInt(kTutorialsShownKey, UserData::GetDataInt(kTutorialsShownKey) + 1);
    const auto gloat = [this] {
        m_Character->PlayAnimGloat();
        SoundManager::getInstance().PlaySound("Sound/sfx_cold");
    };
    m_TextBubble->dialogueQueue = {
        {LanguageUtils::GetLocalizeShort("txt_start_livestream_mukbang", LanguageCategory::Gameplay), gloat,
         MyFirebase::GetRemoteConfigFloat("cf_tut_mukbang_wait", 3)}};
    m_TextBubble->SetActive(true);
    co_await m_TextBubble->ProcessDialogueQueue();

    co_await Seconds(1);
    m_TextBubble->SetActive(false);
    tween::AnchoredMoveY(m_TablePos, m_NormalTablePos->AnchoredPosition().y, 1);
    // As long as the table's move above, so that touches are let through only when it has arrived.
    co_await Seconds(1);
    m_NoInteractPanel->SetActive(false);
    m_HideableUI->alpha = 1;
    StartMukbang_Real();
}

void IceCreamMukbang::StartMukbang_Real() {
    TakeFirstScreenShot();
    const bool requestPays = GameDataManager::getInstance().m_RecommendedIceCreamData.isFulfilled ||
                             GameDataManager::CURRENT_RECOMMEND_STAR >= 1;
    if (requestPays) StartRoutine(ICompleteRequest());
    StartAudience(requestPays ? 6 : 2);
    ShowHint(m_ListIceCreamLive.at(1)->GetNode());
    TrackLiveStep(LiveLocationOf(m_Kind), LiveStep::BeginLive);
    TrackFirstJourney("BeginLive");
    InGameManager::TIME_BEGIN_MUKBANG = Time::Now();
    // A recipe that could not be built leaves nothing to eat.
    CheckAllFoodEaten();
}

void IceCreamMukbang::TakeFirstScreenShot() {
    CallFuncDelay::CallFunc(2, true, Guard([this] {
                                // The live may have been closed during the two seconds.
                                if (IsActive()) TakeScreenShot(false);
                            }));
}

Routine IceCreamMukbang::ICompleteRequest() {
    co_await Seconds(2);
    m_CompletePanel->ShowPanel(true);
}

// The index must be that of a place in the list, as the search result is used directly.
void IceCreamMukbang::HoldIceCream(int index) {
    const auto found = std::ranges::find(m_ListIceCreamLive, index, [](const auto& place) { return place->m_Index; });
    m_CurrentIceCream = *found;
    m_IsPremiumFood = false;
    BeginHolding(m_CurrentIceCream->GetNode());
    PlayPickUp();
}

void IceCreamMukbang::TakeBite() {
    if (m_IsPremiumFood)
        EatPremiumFood();
    else
        Eat(*m_Mouth);
}

// Does not look for the end of the live: each kind's Eat calls CheckAllFoodEaten itself, after its
// own reaction and clean-up.
void IceCreamMukbang::BiteIceCream(const Mouth& mouth) {
    m_CurrentIceCream->Eat();
    m_MukbangProgress->SetSteps(++foodBite);
    TrackBite(mouth);
    FinishHint();
    if (!m_CurrentIceCream->Is_Eaten()) return;
    RecordFoodEaten(FoodTaste::Sweet);
    DBHelper::SaveGameData();
    // An ice cream that the partner finished is not counted as the player's.
    if (&mouth != m_Mouth.Get()) return;
    // Only the first two finished ice creams are steps of the journey: EatCream_1 and EatCream_2.
    if (++foodEaten <= 2) TrackFirstJourney("EatCream_" + std::to_string(foodEaten));
}

void IceCreamMukbang::TrackBite(const Mouth&) {
    GameTracking::Track_LiveStreamEating(EnumName(LiveLocationOf(m_Kind)), std::to_string(++bite), false);
}

void IceCreamMukbang::TrackFirstJourney(const std::string& step) const {
    GameTracking::Track_JourneyStep(m_Kind, step);
}

// With the first time set to 2, players with 0 or 1 completed games get none, those with exactly 2
// are sure to get one, and from 3 on the rate decides.
bool IceCreamMukbang::ShouldShowPremiumFood() const {
    const int plays = DBHelper::Progress().game_complete_count;
    const int firstAt = GameConfigManager::CF_NO_PREMIUM_FOOD_TIME;
    return plays == firstAt || (plays > firstAt && Random::Value() < GameConfigManager::CF_PREMIUM_FOOD_RATE);
}

void IceCreamMukbang::MakePremiumFood() {
    const SMItemSO* product = GameDataManager::GetRandomPremiumFood();
    const Template edible = product ? GameResourceManager::GetSupermarketMukbangItem(product->name_code) : Template();
    // Leaves m_PremiumFood null, so the table falls back to three ice creams.
    if (!edible) return;
    m_PremiumFood = edible.Instantiate<SupermarketMukbangItem>(m_PremiumFoodContainer.Get());
    m_PremiumFood->ResetFood();
    m_PremiumFood->m_CanEat = false;
    m_PremiumFood->onPointerDownFood.Add(this, &IceCreamMukbang::OnBeginSpooningPremiumFood);
    m_PremiumFood->onDragSpoon.Add(this, &IceCreamMukbang::OnDraggingPremiumFood);
    m_PremiumFood->onPointerUpFood.Add(this, &IceCreamMukbang::OnEndSpooningPremiumFood);
    m_PremiumFood->onClickToWatchAds.Add(this, &IceCreamMukbang::OnClickToWatchAdsPremiumFood);
    m_PremiumFood->m_Index = 3;
    m_PremiumFood->SetAdsLocked(true);
    m_PremiumFood->SetCursorLayer(CursorLayer());
}

void IceCreamMukbang::OnBeginSpooningPremiumFood(const PointerEvent&, int) {
    m_IsPremiumFood = true;
    BeginHolding(m_PremiumFood->GetNode());
}

void IceCreamMukbang::OnDraggingPremiumFood(const PointerEvent&) {
    if (m_IsPremiumFood && m_HaveFood) FollowFood(*m_PremiumFood->m_SpoonRect);
}

void IceCreamMukbang::OnEndSpooningPremiumFood(const PointerEvent&) { Release(); }

void IceCreamMukbang::EatPremiumFood() {
    BiteFood(*m_PremiumFood);
    m_MukbangProgress->SetSteps(++foodBite);
    ++premiumBite;
    TrackPremiumBite();
    CheckAllFoodEaten();
}

void IceCreamMukbang::TrackPremiumBite() const {
    GameTracking::Track_LiveStreamEating("MakeIceCream", std::to_string(premiumBite), true);
}

void IceCreamMukbang::OnClickToWatchAdsPremiumFood() {
    // A second tap before the video covers the screen would be refused, and let the end go on under the video.
    if (std::exchange(m_AwaitingVideo, true)) return;
    // Holds the countdown in DoneEatAll where it is. A refused video lets it run on from there;
    // after a reward the flag stays down until DoneEatAll starts anew.
    isWatingToEnd = false;
    const auto onAnswer = [this](bool rewarded) {
        m_AwaitingVideo = false;
        if (rewarded)
            UnlockPremiumFood();
        else
            isWatingToEnd = true;
    };
    TravinAdUtils::ShowRewardedVideo("ads_premium_food_" + m_PremiumFood->item_data->name_code, Guard(onAnswer));
}

void IceCreamMukbang::UnlockPremiumFood() {
    // The food may be gone or already unlocked by the time the answer comes.
    if (!m_PremiumFood || !m_PremiumFood->Is_Ads_Locked()) return;
    // There is food to eat again, so an end already counting down must not arrive;
    // CheckAllFoodEaten will start a new one after the last bite.
    waitToEndCoroutine.Stop();
    m_PremiumFood->SetAdsLocked(false);
    m_PremiumFood->ResetFood();
    // The bar is stretched and the bites so far are kept: 10 eaten of 10 becomes 10 of 16 for a
    // food of 6 bites.
    m_MukbangProgress->SetMaxStep(totalCreamBite + m_PremiumFood->BiteCount());
    m_MukbangProgress->SetSteps(foodBite);
    TrackPremiumBite();
}

void IceCreamMukbang::TakeScreenShot(bool flashScreen) {
    // Keeps the lock out of the photo only. Is_Ads_Locked still tells the real state, from which
    // OnScreenCapture restores the look.
    if (m_PremiumFood) m_PremiumFood->SetAdLockState(false);
    MukbangLive::TakeScreenShot(flashScreen);
}

void IceCreamMukbang::OnScreenCapture(const Picture& texture) {
    if (m_PremiumFood) m_PremiumFood->SetAdLockState(m_PremiumFood->Is_Ads_Locked());
    MukbangLive::OnScreenCapture(texture);
}

// A premium food that is still locked does not hold up the end. With no active place at all, the
// end starts at once.
bool IceCreamMukbang::CheckAllFoodEaten() {
    if (m_PremiumFood && !m_PremiumFood->Is_Ads_Locked() && !m_PremiumFood->is_eaten) return false;
    for (const Ref<TableIceCream>& place : m_ListIceCreamLive)
        if (place->m_IsActive && !place->Is_Eaten()) return false;
    // The handle is kept so that UnlockPremiumFood can stop the countdown.
    waitToEndCoroutine = StartRoutine(DoneEatAll());
    return true;
}

Routine IceCreamMukbang::DoneEatAll() {
    isWatingToEnd = true;
    // Only frames with the flag up are counted: a video asked for after 1.2 seconds and then
    // refused leaves 1.8 to wait.
    for (float waited = 0; waited < 3;) {
        co_await NextFrame();
        if (isWatingToEnd) waited += Time::Delta();
    }
    StopLive();
    ShowDoneScreen();
}

Task<> IceCreamMukbang::ShowDoneScreen() {
    const BaseRewardResponse response = co_await PopupEndLiveIceCream::OpenAsync(starterScreenShot);
    // The scene may have gone while the popup was open.
    if (GameScenePort::current) GameScenePort::current->ResetToMain(response);
}

}  // namespace scoop
