#pragma once

#include "engine/tween/tween.hpp"

namespace scoop {

// A tween or a sequence behind its handle. Internal to the engine.
struct TweenState {
    // Sets the value for an eased progress.
    using Apply = std::function<void(float progress)>;
    // A sequence's tween or callback.
    struct Item {
        float time;
        std::shared_ptr<TweenState> tween;
        Action callback;
        bool fired = false;
    };

    // begin is called when the tween starts, to read the start value. A sequence has none.
    static Tween Make(const Ref<const Object>& target, float seconds, std::function<Apply()> begin);

    bool IsAlive() const { return !killed && !target.Ended() && !id.Ended(); }
    // Of all rounds; one that loops for ever counts once.
    float Length() const { return duration * std::max(loops, 1); }
    void AddItem(Item item);
    // Moves forward to a time after the delay, calling what is due.
    void PlayTo(float position);
    // Shows a time without calling anything.
    void Scrub(float position);
    // Makes it play on from a time as if it had come there by itself.
    void ResumeFrom(float position);
    void Kill();

    Lifetime target;
    Lifetime id;
    std::function<Apply()> begin;
    Apply apply;
    std::vector<Item> items;
    Action onStart, onUpdate, onStepComplete, onComplete, onKill;
    float duration = 0;
    float delay = 0;
    float speed = 1;
    float overshoot = kDefaultOvershoot;
    float lastAppendTime = 0;
    double elapsed = 0;
    int loops = 1;
    int round = 0;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    bool unscaled = false;
    bool paused = false;
    bool nested = false;
    bool begun = false;
    bool started = false;
    bool killed = false;

private:
    bool IsFinished() const { return loops >= 0 && round >= loops; }
    bool RunsBackward(int inRound) const { return loopType == LoopType::Yoyo && inRound % 2 == 1; }
    int RoundAt(float position) const;
    float ItemTime(float time) const;
    void Show(int inRound, float time);
    void PlayRound(float time);
    void Call(Action callback) const;
};

}  // namespace scoop
