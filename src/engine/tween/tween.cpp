/*
 * Carries out the calls on a tween handle. The setters and sequence calls go through With, which
 * locks the weak state, changes it if it is still alive, and returns a handle for chaining.
 * Settings are just stored for TweenState to read as it plays, whereas Goto and Kill drive the
 * state at once.
 */
#include "engine/tween/tween.hpp"

#include "engine/tween/tween_state.hpp"

namespace scoop {

template <class Change>
Tween Tween::With(Change change) const {
    Tween self = *this;  // A callback may overwrite this handle.
    // The locked pointer also keeps the state in memory while the change runs callbacks.
    if (const auto state = m_State.lock(); state && state->IsAlive()) change(*state);
    return self;
}

Tween Tween::SetEase(Ease ease, float overshoot) const {
    return With([&](TweenState& state) {
        state.ease = ease;
        state.overshoot = overshoot;
    });
}

Tween Tween::SetLoops(int count, LoopType type) const {
    return With([&](TweenState& state) {
        // A count of 0 is taken as one round, and any negative count loops for ever.
        state.loops = count == 0 ? 1 : count;
        state.loopType = type;
    });
}

// Set this before adding the tween to a sequence, which works the delay into the start time at
// that moment.
Tween Tween::SetDelay(float seconds) const {
    return With([&](TweenState& state) { state.delay = seconds; });
}
// At 0 or below the tween stands still, since a step needs time that moves forward.
Tween Tween::SetSpeed(float factor) const {
    return With([&](TweenState& state) { state.speed = factor; });
}
Tween Tween::SetUnscaled(bool unscaled) const {
    return With([&](TweenState& state) { state.unscaled = unscaled; });
}
Tween Tween::SetId(Ref<const Object> id) const {
    return With([&](TweenState& state) { state.id = id->GetLifetime(); });
}
// There is room for one callback of each sort, so a second call replaces the first.
Tween Tween::OnStart(Action action) const {
    return With([&](TweenState& state) { state.onStart = std::move(action); });
}
Tween Tween::OnUpdate(Action action) const {
    return With([&](TweenState& state) { state.onUpdate = std::move(action); });
}
Tween Tween::OnStepComplete(Action action) const {
    return With([&](TweenState& state) { state.onStepComplete = std::move(action); });
}
Tween Tween::OnComplete(Action action) const {
    return With([&](TweenState& state) { state.onComplete = std::move(action); });
}
// Outside a sequence this also runs after normal completion, which ends in a kill.
Tween Tween::OnKill(Action action) const {
    return With([&](TweenState& state) { state.onKill = std::move(action); });
}

// After a first tween of 1 s, the next appended one starts at 1 s, and so does one joined to it.
Tween Tween::Append(const Tween& tween) const {
    With([](TweenState& state) { state.lastAppendTime = state.duration; });
    return Join(tween);
}

Tween Tween::Join(const Tween& tween) const {
    return With([&](TweenState& state) { Insert(state.lastAppendTime, tween); });
}

Tween Tween::Insert(float time, const Tween& tween) const {
    return With([&](TweenState& state) {
        // An empty handle adds nothing. The item shares ownership, so the child lives on when the
        // global list drops it.
        if (auto child = tween.m_State.lock()) state.AddItem({time, std::move(child)});
    });
}

Tween Tween::AppendInterval(float seconds) const {
    return With([&](TweenState& state) {
        // A later Join starts together with the interval, a later Append after it.
        state.lastAppendTime = state.duration;
        state.duration += seconds;
    });
}

Tween Tween::AppendCallback(Action action) const {
    return With([&](TweenState& state) {
        state.lastAppendTime = state.duration;
        InsertCallback(state.duration, std::move(action));
    });
}

Tween Tween::InsertCallback(float time, Action action) const {
    return With([&](TweenState& state) { state.AddItem({time, nullptr, std::move(action)}); });
}

void Tween::Pause() const {
    With([](TweenState& state) { state.paused = true; });
}
void Tween::Play() const {
    With([](TweenState& state) { state.paused = false; });
}

void Tween::Goto(float seconds) const {
    With([&](TweenState& state) {
        state.elapsed = state.delay + seconds;
        // Shows the new place without callbacks. ResumeFrom then marks the callbacks before it as
        // fired, so they are not made up for later.
        state.Scrub(seconds);
        state.ResumeFrom(seconds);
    });
}

void Tween::Kill(bool complete) const {
    With([&](TweenState& state) {
        // Outside a sequence this already ends in a kill, and the call below then does nothing.
        if (complete && state.loops >= 0) state.PlayTo(state.Length());
        state.Kill();
    });
}

bool Tween::IsActive() const {
    const auto state = m_State.lock();
    return state && state->IsAlive();
}

bool Tween::IsPlaying() const { return IsActive() && !m_State.lock()->paused; }

Delay Tween::operator co_await() const {
    // The condition holds its own copy of the handle. An empty one ends the wait at once.
    return Until([tween = *this] { return !tween.IsActive(); });
}

}  // namespace scoop
