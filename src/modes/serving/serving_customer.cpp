/*
 * Runs one reusable customer through its rounds: walk in, show the order under a timer, walk out,
 * change skin and start again. Movement is a single sequence in _moveSequence, and killing it
 * drops its callbacks too. While the order is open two routines read the game's clock, one
 * draining the timer's image and one waiting to turn the customer angry. The rig plays the body on
 * one track and the mood on another above it. Initialize has to run before the first walk, since
 * it sets the target position.
 */
#include "modes/serving/serving_customer.hpp"

#include "engine/core/node.hpp"
#include "engine/core/random.hpp"
#include "engine/render/canvas.hpp"
#include "engine/render/image.hpp"
#include "engine/rig/rig.hpp"
#include "foundation/sound/sound_manager.hpp"
#include "modes/serving/serving_game_controller.hpp"
#include "shell/sound/sound_config.hpp"

namespace scoop {
namespace {

constexpr int kBodyTrack = 0;
constexpr int kMoodTrack = 1;
constexpr float kImpatientBelow = 7;
constexpr float kPauseOffScreen = 0.2f;

}  // namespace

ServingCustomer& ServingCustomer::SetGameController(ServingGameController& game) {
    _gameController = game;
    return *this;
}

ServingCustomer& ServingCustomer::SetOnMoveCenterComplete(Action action) {
    _onMoveCenterComplete = std::move(action);
    return *this;
}

ServingCustomer& ServingCustomer::SetOnExitScreen(Action action) {
    _onExitScreen = std::move(action);
    return *this;
}

ServingCustomer& ServingCustomer::SetEnableSound(bool enable) {
    _enableSound = enable;
    return *this;
}

// Later calls do nothing, so a game may call it again for a new round. The rig's skins are read
// only when none were listed by hand.
ServingCustomer& ServingCustomer::Initialize() {
    if (std::exchange(_isInitialized, true)) return *this;
    if (customerSkin.empty()) {
        customerSkin = skeletonGraphic->Data().SkinNames();
        std::erase(customerSkin, "default");
    }
    SetupPositions();
    HideOrder();
    return *this;
}

void ServingCustomer::SetupPositions() {
    _targetPosition = {0, customerStartPosition->LocalPosition().y};
    ResetPosition();
}

void ServingCustomer::ResetPosition() {
    GetNode().SetLocalPosition(customerStartPosition->LocalPosition());
    GetNode().SetRotation(0);
}

// The walk is killed before the position is reset, or its next update would pull the figure away
// again. Clearing the flag lets the next customer make the angry sound once.
void ServingCustomer::PrepareForNewNpc() {
    _playedAngrySound = false;
    KillCurrentTween();
    ResetPosition();
    SetRandomSkin();
    ResetUI();
}

// With skins A, B and C and B worn, the pick is between A and C. If nothing else is left, the
// current skin is applied again, and if there has been none either, the rig stays as it is.
void ServingCustomer::SetRandomSkin() {
    std::vector<std::string> others = customerSkin;
    for (const std::string& worn : skeletonGraphic->Skins()) std::erase(others, worn);
    if (!others.empty()) _currentSkin = Random::Pick(others);
    if (!_currentSkin.empty()) SetSkin(_currentSkin);
}

void ServingCustomer::SetSkin(const std::string& skinName) {
    skeletonGraphic->SetSkin(skinName);
    PlayAlone(IDLE_ANIMATION);
}

void ServingCustomer::MoveToCenter() {
    KillCurrentTween();
    _moveSequence = CreateNaturalWalkSequence(_targetPosition, moveDuration, moveEase, [this] {
        PlayAlone(IDLE_ANIMATION);
        if (_onMoveCenterComplete) _onMoveCenterComplete();
    });
    PlayAlone(RUN_ANIMATION);
}

void ServingCustomer::ExitScreen() {
    KillCurrentTween();
    // Only an angry customer keeps its mood track while running off; other moods are cleared
    // before the run starts.
    if (_currentBehavior != ANGRY_ANIMATION) skeletonGraphic->ClearTracks();
    skeletonGraphic->SetAnimation(kBodyTrack, RUN_ANIMATION, true);
    const Action comeBack = [this] {
        // This callback belongs to the tween that _moveSequence holds. Letting go of it first
        // keeps PrepareForNewNpc, which kills the current tween, from killing the one that is just
        // finishing.
        _moveSequence = nullptr;
        PrepareForNewNpc();
        if (_onExitScreen) _onExitScreen();
    };
    // The pause counts as part of the walk, so that cancelling the one cancels the other.
    _moveSequence = CreateNaturalWalkSequence(customerExitPosition->LocalPosition(), exitDuration, exitEase, [=, this] {
        _moveSequence = tween::DelayedCall(*this, kPauseOffScreen, comeBack).SetUnscaled();
    });
}

Tween ServingCustomer::CreateNaturalWalkSequence(Vec2 targetPosition, float duration, Ease ease, Action onComplete) {
    const Tween walk = gait.Start(*this, GetNode(), targetPosition, duration, ease);
    SoundConfig::getInstance().PlaySoundFootSteps(1.5f);
    // Sets the exact end pose, because hops and sways may leave the figure slightly off, and only
    // then reports. A killed walk never gets here.
    return walk.OnComplete([=, this] {
        GetNode().SetLocalPosition(targetPosition);
        GetNode().SetRotation(0);
        onComplete();
    });
}

void ServingCustomer::OpenOrder() {
    orderHolder->SetActive(true);
    FadeTimer(1);
    UpdateTimer();
}

void ServingCustomer::HideOrder() {
    orderHolder->SetActive(false);
    StopTimer();
    FadeTimer(0);
}

// Hides the timer at once, where HideOrder fades it. The fade has to be killed first, or it would
// go on writing the alpha.
void ServingCustomer::ResetUI() {
    tween::Kill(timerHolder);
    timerHolder->alpha = 0;
}

void ServingCustomer::FadeTimer(float alpha) {
    tween::Kill(timerHolder);
    tween::Fade(timerHolder, alpha, 0.5f).SetEase(Ease::OutBack);
}

void ServingCustomer::StopTimer() {
    _updateTimer.Stop();
    _updateBehavior.Stop();
    _timerTweener.Kill();
}

// Always stops the old routines first, so calling it again never leaves two of them running. An
// inactive customer starts none.
void ServingCustomer::UpdateTimer() {
    StopTimer();
    if (!IsActive()) return;
    _updateBehavior = StartRoutine(IEUpdateBehavior());
    _updateTimer = StartRoutine(IEUpdateTimer());
}

Routine ServingCustomer::IEUpdateTimer() {
    const float limit = _gameController->TIME_LIMIT_PER_CUSTOMER;
    imgTimer->fillAmount = _gameController->CurrentTime() / limit;
    while (_gameController->CurrentTime() > 0) {
        // Aims at where the clock will be one second from now, so the bar drains smoothly between
        // readings. With 10 of 20 seconds left it goes from 0.5 to 0.45. Reading the clock anew
        // each second picks up any change to it.
        _timerTweener = tween::Fill(imgTimer, (_gameController->CurrentTime() - 1) / limit, 1).SetEase(Ease::Linear);
        co_await Seconds(1);
    }
}

// Fires once for each start of the timer and then ends.
Routine ServingCustomer::IEUpdateBehavior() {
    co_await Until([this] { return _gameController->CurrentTime() < kImpatientBelow; });
    PlayAngryAnimation();
}

void ServingCustomer::PlayAngryAnimation() {
    // The flag is set only when the sound is enabled, because the check stops at the first false
    // condition.
    if (_enableSound && !std::exchange(_playedAngrySound, true))
        SoundManager::getInstance().PlaySound(SoundConfig::getInstance().sfx_spicy);
    PlayMood(ANGRY_ANIMATION);
}

void ServingCustomer::PlayIdleAnimation() {
    skeletonGraphic->SetAnimation(kBodyTrack, IDLE_ANIMATION, true);
    skeletonGraphic->ClearTrack(kMoodTrack);
}

// Clears the mood along with the body, so nothing from before shows over the new animation.
void ServingCustomer::PlayAlone(const char* animation) {
    skeletonGraphic->ClearTracks();
    skeletonGraphic->SetAnimation(kBodyTrack, animation, true);
}

void ServingCustomer::PlayMood(const char* animation) {
    skeletonGraphic->SetAnimation(kMoodTrack, animation, true);
    // ExitScreen reads this to decide whether the mood stays on.
    _currentBehavior = animation;
}

}  // namespace scoop
