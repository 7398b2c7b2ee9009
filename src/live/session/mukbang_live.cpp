/*
 * Runs the parts of an eating live that do not depend on its food: start and stop, the held
 * gesture, the hint hand, the audience with its donations, and the photo. Update asks the mouth
 * each frame whether a bite is due and passes it to the subclass's TakeBite, which can use
 * BiteFood. Donations form a chain, where the end of one starts the wait for the next. Waits and
 * counters run as routines on this component, so ResetData and StopLive end them by stopping all
 * routines, and StartAudience has to come after BeginLive.
 */
#include "live/session/mukbang_live.hpp"

#include "content/config/my_firebase.hpp"
#include "data/db_helper.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/render/canvas.hpp"
#include "engine/rig/rig.hpp"
#include "foundation/images/screen_capture.hpp"
#include "foundation/in_game_manager.hpp"
#include "icecream/making/progress_steps.hpp"
#include "live/chat/live_chat.hpp"
#include "live/food/supermarket_mukbang_item.hpp"
#include "live/session/live_room.hpp"
#include "live/session/viewer_donate.hpp"
#include "services/travin_firebase_remote_config.hpp"
#include "shell/overlay/popup_loading.hpp"
#include "shell/overlay/popup_screen_transition.hpp"
#include "shell/popup/popup_manager.hpp"
#include "shell/rewards/count_fx_manager.hpp"
#include "shell/rewards/text_fly.hpp"
#include "shell/sound/sound_config.hpp"
#include "shell/widgets/counting_label.hpp"

namespace scoop {

void MukbangLive::Awake() {
    // The end of a donation counts it and may schedule another.
    m_ViewerDonate->m_OnDone.Set(this, [this] { CallViewerDonate(); });
}

void MukbangLive::Update() {
    if (!isDoneLive && m_Mouth->Tick(m_HaveFood)) TakeBite();
}

void MukbangLive::BeginLive() {
    SetActive(true);
    SetBackground();
    ResetData();
    InGameManager::TIME_START_LIVE = Time::Now();
    SoundConfig::getInstance().PlayMusicLive();
    m_LiveChat->OpenLive();
}

void MukbangLive::SetBackground() { m_Room->ShowPlayerRoom(); }

void MukbangLive::ResetData() {
    StopAllRoutines();
    isDoneLive = m_IsSpooning = m_HaveFood = m_FlashAfterCapture = false;
    bite = donateTime = 0;
    m_Mouth->ResetData();
    m_MukbangProgress->SetSteps(0);
    m_HideableUI->alpha = 1;
    // Killed before the alpha is cleared, or a running flash would raise it again.
    flashSequence.Kill();
    m_FlashScreen->alpha = 0;
    m_ViewerDonate->ForceDeactivate();
    currentViewerCount = BaseViewerCount();
    m_TxtViewerCount->SetValue(currentViewerCount);
    // Hides the hand, but also marks the tutorial as finished, so the flag is cleared after it.
    FinishHint();
    isFinishedTut = false;
}

void MukbangLive::ResetEatState() {
    m_HaveFood = false;
    m_Mouth->ResetEatState();
}

void MukbangLive::StopLive() {
    StopAllRoutines();
    // The chewing routine belongs to the mouth, so stopping this component's routines does not
    // reach it.
    m_Mouth->StopAllRoutines();
    isDoneLive = true;
    m_LiveChat->StopDonate();
}

void MukbangLive::BeginHolding(Node& food) {
    m_IsSpooning = m_HaveFood = true;
    ShowMouthArea(true);
    if (isFinishedTut) return;
    m_FoodPos = food;
    // The hand starts on the food with its own animation frozen, then glides to the mouth in one
    // second, over and over.
    PlaceHint(true);
    tween::Move(m_HandTutorial->GetNode(), m_Mouth->m_EatRect->Position(), 1).SetLoops(-1);
}

void MukbangLive::PlayPickUp() {
    SoundConfig::getInstance().PlaySoundItemPick();
    InGameManager::VibrateDevice_Pop();
}

void MukbangLive::Release() {
    // Must precede EndGesture, which clears the finger's state that OnRelease reads to tell a
    // missed bite.
    ReactToRelease();
    EndGesture();
    RestHint();
}

void MukbangLive::EndGesture() {
    ResetEatState();
    m_IsSpooning = false;
    ShowMouthArea(false);
}

float MukbangLive::BiteFood(SupermarketMukbangItem& food) {
    // Eat comes first, because is_eaten decides both what happens to the gesture and the reaction.
    food.Eat();
    // Food that is held whole stays at the mouth, and is bitten again when this bite is chewed.
    if (food.m_UseTool || food.is_eaten) {
        EndGesture();
        ResetState();
    }
    FinishHint();
    return m_Mouth->Chew(food.foodSound, food.animType, m_Mouth->ReactToFood(food, food.is_eaten, food.foodTaste));
}

int MukbangLive::CursorLayer() const {
    const Canvas* canvas = GetNode().GetInParent<Canvas>();
    // One above the canvas that holds the live: 6 over an order of 5, and 1 without a canvas.
    return (canvas ? canvas->EffectiveOrder() : 0) + 1;
}

void MukbangLive::ShowHint(Ref<Node> food) {
    isFinishedTut = false;
    m_FoodPos = food;
    m_HandTutorial->SetActive(true);
    PlaceHint(false);
}

void MukbangLive::RestHint() {
    if (!isFinishedTut) PlaceHint(false);
}

void MukbangLive::FinishHint() {
    isFinishedTut = true;
    tween::Kill(m_HandTutorial->GetNode());
    m_HandTutorial->SetActive(false);
}

void MukbangLive::PlaceHint(bool frozen) {
    Node& hand = m_HandTutorial->GetNode();
    // A looping move would pull the hand away again from the position set below. Without a food,
    // the hand stays where it is.
    tween::Kill(hand);
    m_HandTutorial->timeScale = frozen ? 0 : 1;
    if (m_FoodPos) hand.SetPosition(m_FoodPos->WorldRect().Center());
}

void MukbangLive::ReadDonationSettings(const std::string& goldKey, const std::string& pauseKey,
                                       const std::string& countKey) {
    viewerDonateGold = TravinFirebase_RemoteConfig::GetConfigInt(goldKey, 1000);
    donateRepeatTime = MyFirebase::GetRemoteConfigFloat(pauseKey, 20);
    maxDonateTime = TravinFirebase_RemoteConfig::GetConfigInt(countKey, 2);
}

int MukbangLive::BaseViewerCount() const { return DBHelper::GetConfigInt("base_viewer_sm", 10000); }

// The first donation is scheduled without a look at maxDonateTime; the limit applies only to those
// that follow.
void MukbangLive::StartAudience(float firstDonationWait) {
    CallViewerDonate(firstDonationWait);
    StartRoutine(IIncreaseViewer());
}

Routine MukbangLive::IIncreaseViewer() {
    for (;;) {
        co_await Seconds(1);
        currentViewerCount += Random::Range(20, 51);
        // The climb takes half a second, so it is over before the next increase. The loop has no
        // end of its own and relies on the routine being stopped.
        m_TxtViewerCount->CountTo(currentViewerCount, 0.5f);
    }
}

Routine MukbangLive::ICallViewerDonate(float timeWait) {
    // Covers a call made after StopLive. A wait already under way is ended by StopLive itself, so
    // nothing is checked after it.
    if (isDoneLive) co_return;
    co_await Seconds(timeWait);
    m_ViewerDonate->m_GoldDonate = viewerDonateGold;
    m_ViewerDonate->Activate();
}

void MukbangLive::CallViewerDonate() {
    ++donateTime;
    // With a limit of 2, the end of the first donation makes donateTime 1 and schedules a second,
    // whose end makes it 2 and schedules none. The pause runs from the end of a donation, not from
    // its start.
    if (IsActive() && (maxDonateTime == -1 || donateTime < maxDonateTime)) CallViewerDonate(donateRepeatTime);
}

void MukbangLive::OnReceiveReward(int gold) {
    TextGoldFly::Spawn(m_RecommendCompleteTextPos->Position(), gold, 100, 0.3f);
}

void MukbangLive::TakeScreenShot(bool flashScreen) {
    // A flash still running from the last photo would whiten this one.
    flashSequence.Kill();
    m_FlashScreen->alpha = 0;
    m_FlashAfterCapture = flashScreen;
    // The covers stay hidden until OnScreenCapture brings them back, so the capture has to report
    // for the interface to return.
    SetCoversVisible(false);
    ScreenCapture::getInstance().CaptureScreen_Rectangle(
        m_TakePicture, Guard([this](const Picture& texture) { OnScreenCapture(texture); }));
}

void MukbangLive::OnScreenCapture(const Picture& texture) {
    constexpr float kFlashStep = 0.1f;
    starterScreenShot = texture;
    // Comes before the early return, since a photo without a flash has hidden the covers too.
    SetCoversVisible(true);
    if (!std::exchange(m_FlashAfterCapture, false)) return;
    // Lasts 0.3 seconds: 0.1 to white, 0.1 held and 0.1 back. Unscaled, so a changed or stopped
    // game time does not hold it up.
    flashSequence = tween::Sequence(this)
                        .Append(tween::Fade(m_FlashScreen, 1, kFlashStep))
                        .AppendInterval(kFlashStep)
                        .Append(tween::Fade(m_FlashScreen, 0, kFlashStep))
                        .SetUnscaled();
    SoundConfig::getInstance().PlaySoundTakePicture();
}

// Popups, the loading screen, the transition and the reward effects are shared by the whole game,
// so each hiding needs a matching call with true.
void MukbangLive::SetCoversVisible(bool visible) {
    m_HideableUI->alpha = visible ? 1 : 0;
    if (visible) {
        PopupManager::Instance().GetAllPopupVisible();
        PopupLoading::GetVisible();
        PopupScreenTransition::GetVisible();
        CountFXManager::getInstance().ShowCanvas();
    } else {
        PopupManager::Instance().GetAllPopupInvisible();
        PopupLoading::GetInvisible();
        PopupScreenTransition::GetInvisible();
        CountFXManager::getInstance().HideCanvas();
    }
}

}  // namespace scoop
