/*
 * Runs one play with two nested routines. IEUpdateGame counts in, calls the first customer and
 * starts IEUpdateOrdering for each order, waiting on _isUpdateOrdering; later customers come
 * through ContinueOrEnd once one has left the screen. The subclass answers the hooks by changing
 * state, and FinishSession leads to the result screen, whose buttons pay, retry or close.
 * WireScreens must run before a play, since it supplies the callbacks and the resting places of
 * the texts.
 */
#include "modes/serving/serving_game_controller.hpp"

#include <fmt/format.h>

#include "content/config/my_firebase.hpp"
#include "data/db_helper.hpp"
#include "engine/core/node.hpp"
#include "engine/render/text.hpp"
#include "engine/rig/rig.hpp"
#include "foundation/call_func_delay.hpp"
#include "foundation/in_game_manager.hpp"
#include "foundation/notifications/ingame_notification_center.hpp"
#include "foundation/sound/sound_manager.hpp"
#include "modes/serving/serving_customer.hpp"
#include "modes/serving/serving_done_controller.hpp"
#include "modes/serving/serving_panels.hpp"
#include "services/ads/travin_ad_utils.hpp"
#include "services/analytics/game_tracking.hpp"
#include "services/travin_firebase_remote_config.hpp"
#include "shell/kit/style.hpp"
#include "shell/overlay/ui_header.hpp"
#include "shell/sound/sound_config.hpp"

namespace scoop {
namespace {

// Readies a text to fade in and rise to its place.
void PutBelow(Text& text, Vec2 place, std::string message) {
    // A result text still in its sequence would otherwise go on fading, or be switched off by its
    // OnComplete, under the new words.
    tween::Kill(text);
    text.SetActive(true);
    text.SetText(std::move(message));
    text.color.a = 0;
    text.GetNode().SetAnchoredPosition(place - Vec2(0, 50));
}

}  // namespace

ServingGameController& ServingGameController::SetOnClickClose(Action action) {
    _onClickClose = std::move(action);
    return *this;
}

void ServingGameController::ReadSettings(const std::string& prefix) {
    using Remote = TravinFirebase_RemoteConfig;
    TIME_LIMIT_PER_CUSTOMER = MyFirebase::GetRemoteConfigFloat(prefix + "time_limit_per_customer", 60);
    TOTAL_CUSTOMER_SERVE_REQUIRE = Remote::GetConfigInt(prefix + "total_customer_serve_require", 5);
    REWARD_PER_NORMAL_CUSTOMER = Remote::GetConfigInt(prefix + "reward_per_normal_customer", 200);
}

void ServingGameController::WireScreens() {
    customerController->SetGameController(*this)
        .SetOnMoveCenterComplete(Guard([this] { OnCustomerArrived(); }))
        .SetOnExitScreen(Guard([this] { OnCustomerLeft(); }))
        .Initialize();
    startPlayController->SetOnClickStartGame(Guard([this] { Play(); }))
        .SetOnClickHome(Guard([this] { Close(); }))
        .Initialize();
    const Action quit = Guard([this] {
        StopSession();
        TrackGameEvent(true);
        Close();
    });
    confirmEndController->SetOnClickHome(quit).Initialize();
    WireResultScreen();
    // Read while the texts are at rest: PutBelow starts them 50 units lower, so a place read
    // during an animation would stay wrong.
    _txtReadySetGoDefaultPos = txtInfo->GetNode().AnchoredPosition();
    _txtResultDefaultPos = txtResult->GetNode().AnchoredPosition();
}

void ServingGameController::WireResultScreen() {
    doneController->SetOnClickClaimNormalReward(Guard([this] {
        // SendReward refuses a second payment by itself; this check keeps a second press from
        // bringing up another advertisement.
        if (_isSendingReward) return;
        SendNormalReward();
        TravinAdUtils::ShowInterstitial(m_Interstitial);
    }));
    doneController->SetOnClickClaimBonusReward(Guard([this] {
        if (!_isSendingReward) SendBonusReward();
    }));
    doneController->SetOnClickTryAgain(Guard([this] { TryAgain(); }))
        .SetOnClickHome(Guard([this] { Close(); }))
        .Initialize();
}

// GetServedCustomerCount is virtual, so a subclass that counts further customers has to zero its
// own counts first, or the counter shows the old ones.
void ServingGameController::ResetSession() {
    StopSession();
    _servedNormalCustomer = 0;
    _currentTime = TIME_LIMIT_PER_CUSTOMER;
    _isSendingReward = false;
    isHidingSessionUI = true;
    WriteServedCounter();
    customerController->PrepareForNewNpc();
    customerController->HideOrder();
    confirmEndController->Hide();
    doneController->Hide();
    txtResult->SetActive(false);
    txtInfo->SetActive(false);
}

Routine ServingGameController::IEUpdateGame() {
    co_await PlayReadySetGoAnimation();
    CallCustomer();
    while (!HasServedEnough()) {
        if (!IsOrdering()) {
            co_await NextFrame();
            continue;
        }
        // Raised before the countdown starts, because a time of 0 ends it at once and its false
        // must not be overwritten. ResetSession fills _currentTime for the first order only and
        // this loop leaves it at 0, so it has to be refilled before IsOrdering turns true again,
        // or OnTimeOut follows immediately.
        _isUpdateOrdering = true;
        _ieUpdateOrdering = StartRoutine(IEUpdateOrdering());
        co_await Until([this] { return !_isUpdateOrdering; });
        _currentTime = 0;
    }
}

// From 60, OnCountdownPass sees 60 down to 1, and then OnTimeOut follows. The pause is looked at
// between seconds, so a second already begun is still taken off.
Routine ServingGameController::IEUpdateOrdering() {
    while (_currentTime > 0) {
        if (_isPauseGame) {
            co_await NextFrame();
            continue;
        }
        OnCountdownPass();
        co_await Seconds(1);
        --_currentTime;
    }
    _currentTime = 0;
    _isUpdateOrdering = false;
    OnTimeOut();
}

// A stopped routine never reaches its own last lines, so the flag is cleared here to release
// IEUpdateGame. If IsOrdering is still true when that loop runs again, it starts a new countdown
// from 0.
void ServingGameController::StopCountdown() {
    _ieUpdateOrdering.Stop();
    _isUpdateOrdering = false;
}

// The pause is cleared here because the callback that would have lifted it is cancelled with the
// pending table.
void ServingGameController::StopSession() {
    StopAllRoutines();
    m_PendingTable.Stop();
    customerController->CancelMovement();
    _isUpdateOrdering = _isPauseGame = false;
}

// A second call replaces the first, whose table is then not shown. If the session UI is hidden
// when the delay ends, the countdown still resumes and only the table is left out.
void ServingGameController::ShowTableAfter(float delay, Action showTable) {
    PauseGame();
    m_PendingTable.Stop();
    m_PendingTable = CallFuncDelay::CallFunc(delay, true, Guard([this, showTable] {
                                                 ResumeGame();
                                                 if (!isHidingSessionUI) showTable();
                                             }));
}

void ServingGameController::ContinueOrEnd() { HasServedEnough() ? EndGame() : CallCustomer(); }

void ServingGameController::TryStopGame() { confirmEndController->Show(); }

// The session is stopped before IEGameOver starts, as StopAllRoutines would end that routine too.
void ServingGameController::FinishSession() {
    StopSession();
    customerController->HideOrder();
    confirmEndController->Hide();
    startPlayController->Hide();
    TrackGameEvent(false);
    StartRoutine(IEGameOver());
}

Routine ServingGameController::IEGameOver() {
    co_await PlayGameOverAnimation();
    FillResult();
    // The quit button still answers under the game-over text.
    if (confirmEndController->IsActive()) confirmEndController->Hide();
    doneController->Show();
}

// Five customers at 200 give a normal reward of 1000 and an advertisement reward of 2000. Where a
// subclass adds to GetNormalRewardCount, only the second amount follows it here.
void ServingGameController::FillResult() {
    doneController->SetServedCustomer(_servedNormalCustomer)
        .SetNormalReward(_servedNormalCustomer * REWARD_PER_NORMAL_CUSTOMER)
        .SetAdReward(GetAdRewardCount());
}

void ServingGameController::TryAgain() {
    InGameManager::MarkPlayStarted();
    GameTracking::TrackGamePlayStart();
    // Also ends an IESendReward that is still waiting to close the game, so a retry soon after a
    // claim is not cut short.
    StopSession();
    ClearGame();
    TravinAdUtils::ShowInterstitial(m_Interstitial);
}

void ServingGameController::Close() {
    if (_onClickClose) _onClickClose();
}

void ServingGameController::SendBonusReward() {
    // An unwatched video leaves _isSendingReward false, so the normal claim still works.
    TravinAdUtils::ShowRewardedVideo(m_BonusVideo, Guard([this](bool watched) {
                                         if (watched) SendReward(SendRewardType::Bonus);
                                     }));
}

void ServingGameController::SendReward(SendRewardType type) {
    // The first call finds false and pays; later calls, of either type, find true until
    // ResetSession clears it.
    if (!std::exchange(_isSendingReward, true)) StartRoutine(IESendReward(type));
}

// The bonus takes the place of the normal reward and is not added to it. The gold is granted
// before the header is refreshed and the data saved, and all of that precedes the wait, so
// stopping the routine there costs only the Close.
Routine ServingGameController::IESendReward(SendRewardType type) {
    const int amount = type == SendRewardType::Bonus ? GetAdRewardCount() : GetNormalRewardCount();
    GrantReward(type, amount);
    UIHeader::getInstance().UpdateUI();
    DBHelper::SaveGameData();
    IngameNotificationCenter::DefaultCenter().PostNotification(
        GameEvent::UPDATE_MONEY, NotificationData()
                                     .With(GameEventParams::UPDATE_MONEY_AMOUNT, amount)
                                     .With(GameEventParams::PJ_SEND_REWARD_TYPE, std::string(EnumName(type))));
    co_await Seconds(1.5);
    Close();
}

void ServingGameController::WriteServedCounter() {
    txtServedCustomer->SetText(fmt::format("{}/{}", GetServedCustomerCount(), TOTAL_CUSTOMER_SERVE_REQUIRE));
}

void ServingGameController::PulseServedCounter() {
    WriteServedCounter();
    Node& counter = txtServedCustomer->GetNode();
    tween::Sequence(counter).Append(tween::Scale(counter, 1.5f, 0.2f)).Append(tween::Scale(counter, 1, 0.1f));
}

Routine ServingGameController::PlayReadySetGoAnimation() {
    const std::vector<std::string> words{LanguageUtils::GetLocalizeShort("ready", LanguageCategory::Common),
                                         LanguageUtils::GetLocalizeShort("set", LanguageCategory::Common),
                                         LanguageUtils::GetLocalizeShort("go", LanguageCategory::PartTimeJob)};
    for (const std::string& word : words) {
        co_await ShowTextWithFadeAndMove(word, 0.4f);
        // The call above returns as its fade-out of 0.2 seconds begins, so this covers the fade
        // and a short gap. Each word takes 0.8 seconds, the count-in about 2.4.
        co_await Seconds(0.4);
    }
}

Routine ServingGameController::PlayGameOverAnimation() {
    return ShowTextWithFadeAndMove(LanguageUtils::GetLocalizeShort("game_over", LanguageCategory::Common), 2);
}

Routine ServingGameController::ShowTextWithFadeAndMove(std::string message, float delay) {
    PutBelow(*txtInfo, _txtReadySetGoDefaultPos, message);
    tween::Fade(txtInfo, 1, 0.2f);
    tween::AnchoredMove(txtInfo->GetNode(), _txtReadySetGoDefaultPos, 0.2f);
    co_await Seconds(delay);
    tween::Fade(txtInfo, 0, 0.2f);
}

void ServingGameController::ShowResultTextWithAnim(const std::string& key, LanguageCategory category,
                                                   const std::string& color, float duration) {
    PutBelow(*txtResult, _txtResultDefaultPos,
             fmt::format("<color={}> {} </color>", color, LanguageUtils::GetLocalizeShort(key, category)));
    // Red is too dark to read inside the usual plum.
    txtResult->style.outlineColor = color == "red" ? kWhite : kit::kPlum;
    // The steps follow one another: with a duration of 0.7 the text is switched off after 0.2 +
    // 0.4 + 0.7 + 0.4 + 0.4 = 2.1 seconds.
    tween::Sequence(txtResult)
        .Append(tween::Fade(txtResult, 1, 0.2f))
        .Append(tween::AnchoredMove(txtResult->GetNode(), _txtResultDefaultPos, 0.4f))
        .AppendInterval(duration)
        .Append(tween::Fade(txtResult, 0, 0.4f))
        .AppendInterval(0.4f)
        .OnComplete([text = txtResult] { text->SetActive(false); });
}

void ServingGameController::CheerSuccess(const std::string& key, LanguageCategory category) {
    SoundConfig::getInstance().PlaySoundSuccess();
    customerController->PlayHappyAnimation();
    SoundManager::getInstance().PlaySound(SoundConfig::getInstance().sfx_happy);
    ShowResultTextWithAnim(key, category, "lime", 0.7f);
}

// Tweens are killed first, since one still moving or scaling the holder would undo the reset.
void ServingGameController::PlaceProduct(bool sparkling) {
    tween::Kill(productHolder);
    productHolder->SetActive(true);
    productHolder->SetLocalPosition(productCreatedRectTransform->LocalPosition());
    productHolder->SetScale(1);
    StopSparkle();
    sparkleEffect->SetEnabled(sparkling);
    if (sparkling) sparkleEffect->SetAnimation(0, "Complete", true);
}

void ServingGameController::StopSparkle() {
    sparkleEffect->ClearTracks();
    sparkleEffect->SetEnabled(false);
}

// Swells from 1.5 to 1.8 and back in one second, twice over; 1.5 is the resting size here, not 1.
// The node is captured by reference and must outlive the tween.
Tween ServingGameController::PulseProduct(Node& product) {
    tween::Kill(product);
    product.SetScale(1.5f);
    return tween::Sequence(product)
        .Append(tween::Scale(product, 1.8f, 0.5f).SetEase(Ease::InQuad))
        .Append(tween::Scale(product, 1.5f, 0.5f).SetEase(Ease::InOutQuad))
        .SetLoops(2, LoopType::Yoyo)
        .OnComplete([&product] { product.SetScale(1.5f); });
}

}  // namespace scoop
