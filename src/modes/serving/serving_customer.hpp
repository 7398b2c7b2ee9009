#pragma once

#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "modes/natural_walk.hpp"

namespace scoop {

class Rig;
class ServingGameController;

// The one figure that plays every customer of a serving game: it walks to the counter, waits under a draining timer,
// shows its mood, walks off and comes back in another skin. Its node walks between two siblings, and the counter is at
// their parent's x = 0. A subclass draws the order and then calls OpenOrder.
class ServingCustomer : public Component {
public:
    static constexpr char IDLE_ANIMATION[] = "idle";
    static constexpr char RUN_ANIMATION[] = "run";
    static constexpr char SAD_ANIMATION[] = "sad";
    static constexpr char HAPPY_ANIMATION[] = "happy";
    static constexpr char ANGRY_ANIMATION[] = "angry";

    Ref<Rig> skeletonGraphic;
    // Left empty, it becomes every skin of the rig but "default".
    std::vector<std::string> customerSkin;
    Ref<Node> customerStartPosition, customerExitPosition;
    Ref<Node> orderHolder;
    Ref<CanvasGroup> timerHolder;
    Ref<Image> imgTimer;
    float moveDuration = 1.5f;
    Ease moveEase = Ease::OutBack;
    float exitDuration = 1;
    Ease exitEase = Ease::InBack;
    NaturalWalk gait;

    ServingCustomer& SetGameController(ServingGameController& game);
    ServingCustomer& SetOnMoveCenterComplete(Action action);
    ServingCustomer& SetOnExitScreen(Action action);
    ServingCustomer& SetEnableSound(bool enable);
    virtual ServingCustomer& Initialize();
    bool IsInitialize() const { return _isInitialized; }

    virtual void PrepareForNewNpc();
    void SetupPositions();
    void ResetPosition();
    // Never the skin that is worn, unless there is no other.
    void SetRandomSkin();
    virtual void SetSkin(const std::string& skinName);
    const std::string& CurrentSkin() const { return _currentSkin; }

    virtual void MoveToCenter();
    void ExitScreen();
    // Both leave it where it stands, and the walk reports nothing.
    void CancelMovement() { KillCurrentTween(); }
    void KillCurrentTween() { _moveSequence.Kill(); }

    void HideOrder();
    void UpdateTimer();
    void ResetUI();

    void PlayHappyAnimation() { PlayMood(HAPPY_ANIMATION); }
    void PlaySadAnimation() { PlayMood(SAD_ANIMATION); }
    void PlayAngryAnimation();
    void PlayIdleAnimation();

protected:
    // Shows the bubble and starts the timer.
    void OpenOrder();

    Ref<ServingGameController> _gameController;

private:
    Tween CreateNaturalWalkSequence(Vec2 targetPosition, float duration, Ease ease, Action onComplete);
    void PlayAlone(const char* animation);
    void PlayMood(const char* animation);
    void FadeTimer(float alpha);
    void StopTimer();
    Routine IEUpdateTimer();
    Routine IEUpdateBehavior();

    bool _isInitialized = false;
    bool _playedAngrySound = false;
    bool _enableSound = true;
    Vec2 _targetPosition{0};
    Action _onMoveCenterComplete, _onExitScreen;
    std::string _currentSkin, _currentBehavior;
    Tween _moveSequence, _timerTweener;
    RoutineHandle _updateTimer, _updateBehavior;
};

}  // namespace scoop
