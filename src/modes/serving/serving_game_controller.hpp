#pragma once

#include <string>

#include "engine/core/component.hpp"
#include "engine/tween/tween.hpp"
#include "foundation/text/language_utils.hpp"

namespace scoop {

class Rig;
class ServingConfirmPanel;
class ServingCustomer;
class ServingDoneController;
class ServingStartPanel;
class Text;

NAMED_ENUM(SendRewardType, Normal, Bonus);

// What the timed serving games share: the count-in, one customer after another against a countdown until enough are
// served, the texts in between, and the payout. A subclass keeps the state machine, the orders and the making.
class ServingGameController : public Component {
public:
    // The two advertisement placements of the result screen.
    ServingGameController(std::string interstitial, std::string bonusVideo)
        : m_Interstitial(std::move(interstitial)), m_BonusVideo(std::move(bonusVideo)) {}

    float TIME_LIMIT_PER_CUSTOMER = 60;
    int TOTAL_CUSTOMER_SERVE_REQUIRE = 5;
    int REWARD_PER_NORMAL_CUSTOMER = 200;

    Ref<Text> txtServedCustomer, txtInfo, txtResult;
    Ref<Node> rewardHolder, productHolder, productCreatedRectTransform, productFinishedRectTransform;
    Ref<Rig> sparkleEffect;
    Ref<ServingCustomer> customerController;
    Ref<ServingStartPanel> startPlayController;
    Ref<ServingConfirmPanel> confirmEndController;
    Ref<ServingDoneController> doneController;

    ServingGameController& SetOnClickClose(Action action);
    bool IsInitialized() const { return _isInitialized; }
    // These switch to the states Start and Ready.
    virtual void Play() = 0;
    virtual void ClearGame() = 0;
    void TryStopGame();
    void PauseGame() { _isPauseGame = true; }
    void ResumeGame() { _isPauseGame = false; }
    float CurrentTime() const { return _currentTime; }

    virtual int GetServedCustomerCount() const { return _servedNormalCustomer; }
    virtual int GetNormalRewardCount() const { return _servedNormalCustomer * REWARD_PER_NORMAL_CUSTOMER; }
    int GetAdRewardCount() const { return 2 * GetNormalRewardCount(); }
    // Pays once for each play, and closes the game a moment later.
    void SendReward(SendRewardType type);
    void SendNormalReward() { SendReward(SendRewardType::Normal); }
    void SendBonusReward();
    virtual void TrackGameEvent(bool isExit) = 0;

protected:
    // The state machine's part: these switch to NpcEntering, Ordering, RunOutOfTime and GameOver.
    virtual void CallCustomer() = 0;
    virtual void OnCustomerArrived() = 0;
    virtual void OnTimeOut() = 0;
    virtual void EndGame() = 0;
    virtual bool IsOrdering() const = 0;
    virtual void OnCustomerLeft() { ContinueOrEnd(); }
    // Before every second that the countdown takes off.
    virtual void OnCountdownPass() {}
    virtual void FillResult();
    // Adds the gold and whatever goes with it to the game data; the caller saves.
    virtual void GrantReward(SendRewardType type, int amount) = 0;

    // Reads the three settings under keys that begin with the prefix, such as "mt_".
    void ReadSettings(const std::string& prefix);
    // Wires and initialises the customer, the two panels and the result screen.
    void WireScreens();
    // Stops everything and clears the counters, the customer, the texts, the confirmation and the result screen.
    void ResetSession();
    // The count-in, and then a countdown for every order.
    void StartSession() { StartRoutine(IEUpdateGame()); }
    void StopCountdown();
    // Every routine, the customer's walk and a pending ShowTableAfter; a subclass adds what else it leaves waiting.
    virtual void StopSession();
    void ContinueOrEnd();
    // What entering GameOver does.
    void FinishSession();
    void Close();
    // The countdown stands still for that long in real time.
    void ShowTableAfter(float delay, Action showTable);

    void PulseServedCounter();
    Routine ShowTextWithFadeAndMove(std::string message, float delay);
    void ShowResultTextWithAnim(const std::string& key, LanguageCategory category, const std::string& color,
                                float duration);
    // The sounds, the happy customer and the line in lime.
    void CheerSuccess(const std::string& key, LanguageCategory category);
    // Puts the product's holder where products appear, with or without its sparkle.
    void PlaceProduct(bool sparkling);
    void StopSparkle();
    Tween PulseProduct(Node& product);

    bool _isInitialized = false;
    bool _isPauseGame = false;
    bool _isSendingReward = false;
    bool isHidingSessionUI = true;
    float _currentTime = 0;
    int _servedNormalCustomer = 0;
    int _failCount = 0;

private:
    bool HasServedEnough() const { return GetServedCustomerCount() >= TOTAL_CUSTOMER_SERVE_REQUIRE; }
    void WriteServedCounter();
    void WireResultScreen();
    void TryAgain();
    Routine IEUpdateGame();
    Routine IEUpdateOrdering();
    Routine PlayReadySetGoAnimation();
    Routine PlayGameOverAnimation();
    Routine IEGameOver();
    Routine IESendReward(SendRewardType type);

    std::string m_Interstitial, m_BonusVideo;
    Action _onClickClose;
    bool _isUpdateOrdering = false;
    RoutineHandle _ieUpdateOrdering, m_PendingTable;
    // Anchored, so that they hold when the screen changes size.
    Vec2 _txtReadySetGoDefaultPos{0}, _txtResultDefaultPos{0};
};

}  // namespace scoop
