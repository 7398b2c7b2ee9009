/*
 * Owns the running tweens and moves them on in the tween phase. Step turns passing time into a
 * position for PlayTo, which goes through the rounds and their callbacks, while Scrub and Show put
 * a tween at a position without them. A sequence drives its children through the same methods, and
 * begun, round and fired record what has already happened. Dead and nested tweens leave the list
 * after the stepping, when no loop is using it.
 */
#include "engine/tween/tween_state.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/core/time.hpp"

namespace scoop {
namespace {

std::vector<std::shared_ptr<TweenState>> tweens;

void Step(TweenState& tween) {
    const float seconds = (tween.unscaled ? Time::UnscaledDelta() : Time::Delta()) * tween.speed;
    if (tween.paused || seconds <= 0) return;
    tween.elapsed += seconds;
    // With a delay of 0.5 and 0.6 elapsed, play starts 0.1 in, so the excess is not lost.
    if (tween.elapsed + Time::kTolerance >= tween.delay) tween.PlayTo(static_cast<float>(tween.elapsed - tween.delay));
}

void StepAll() {
    // Fixed beforehand, so tweens made by callbacks wait for the next step. The loop goes by index
    // because the list may move in memory as it grows.
    const std::size_t count = tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        TweenState& tween = *tweens[i];
        try {
            if (tween.IsAlive() && !tween.nested) Step(tween);
        } catch (...) {
            LogCurrentException("a tween");
            tween.killed = true;
        }
    }
    std::erase_if(tweens, [](const auto& tween) { return !tween->IsAlive() || tween->nested; });
}

// Children of a sequence do not match by themselves; they go with their sequence.
bool BelongsTo(const TweenState& tween, const Object& object) {
    return tween.IsAlive() && !tween.nested &&
           (tween.target == object.GetLifetime() || tween.id == object.GetLifetime());
}

const RegisterSystem kStep(Phase::Tweens, StepAll);
const RegisterSystem kShutdown(Phase::Shutdown, [] { tweens.clear(); });

}  // namespace

Tween TweenState::Make(const Ref<const Object>& target, float seconds, std::function<Apply()> begin) {
    auto state = std::make_shared<TweenState>();
    state->target = target->GetLifetime();
    state->duration = std::max(seconds, 0.0f);
    state->begin = std::move(begin);
    return Tween(tweens.emplace_back(std::move(state)));
}

void TweenState::AddItem(Item item) {
    if (item.tween) {
        item.tween->nested = true;
        item.time += item.tween->delay;
    }
    // A child of 1 s with a delay of 0.5 s, put in at 2 s, starts at 2.5 and stretches the
    // sequence to 3.5.
    duration = std::max(duration, item.time + (item.tween ? item.tween->Length() : 0));
    items.insert(std::ranges::upper_bound(items, item.time, {}, &Item::time), std::move(item));
}

// Works on a copy, so a callback may replace itself while it runs.
void TweenState::Call(Action callback) const {
    if (callback && IsAlive()) RunCallback("a tween's callback", callback);
}

int TweenState::RoundAt(float position) const {
    // With duration 2, position 5 is in round 2, counted from 0. Without a duration all rounds are
    // reached at once, or just one more when looping for ever, which lets the loop in PlayTo end.
    const int reached =
        duration > 0 ? static_cast<int>((position + Time::kTolerance) / duration) : std::max(loops, round + 1);
    return loops < 0 ? reached : std::min(reached, loops);
}

// Eases the clock of a sequence: under InQuad over 2 s, the items at 1 s stand where 0.25 * 2 =
// 0.5 s puts them.
float TweenState::ItemTime(float time) const {
    return ease == Ease::Linear || duration <= 0 ? time : Evaluate(ease, time / duration, overshoot) * duration;
}

void TweenState::Show(int inRound, float time) {
    if (!IsAlive()) return;
    if (!std::exchange(begun, true) && begin) apply = begin();
    if (RunsBackward(inRound)) time = duration - time;
    if (apply) {
        const float progress = Evaluate(ease, duration > 0 ? time / duration : 1, overshoot);
        return apply(loopType == LoopType::Incremental ? progress + inRound : progress);
    }
    // Later tweens are undone first, so that the earlier ones have the last word.
    time = ItemTime(time);
    // Children that have not begun are left alone, or they would read their start values too soon.
    for (std::size_t i = items.size(); i-- > 0;)
        if (items[i].tween && items[i].tween->begun && items[i].time > time) items[i].tween->Scrub(0);
    for (const Item& item : items)
        if (item.tween && item.time <= time) item.tween->Scrub(time - item.time);
}

void TweenState::Scrub(float position) {
    // At the end the last round stays on show: 3 rounds of 1 s at position 3 give round 2 at time
    // 1.
    const int inRound = loops < 0 ? RoundAt(position) : std::min(RoundAt(position), loops - 1);
    Show(inRound, std::clamp(position - inRound * duration, 0.0f, duration));
}

void TweenState::ResumeFrom(float position) {
    round = position > 0 ? RoundAt(position) : 0;
    // Holds back the last round, so that the next PlayTo still completes the tween.
    if (!nested && IsFinished()) --round;
    const float time = position - round * duration;
    for (Item& item : items) {
        item.fired = item.time < time;
        if (item.tween) item.tween->ResumeFrom(std::max(time - item.time, 0.0f));
    }
}

void TweenState::PlayRound(float time) {
    // In a backward round the items are shown and their callbacks stay silent.
    if (begin || RunsBackward(round)) return Show(round, time);
    begun = true;
    time = ItemTime(time);
    for (std::size_t i = 0; i < items.size() && IsAlive() && items[i].time <= time + Time::kTolerance; ++i) {
        if (items[i].tween)
            items[i].tween->PlayTo(time - items[i].time);
        else if (!std::exchange(items[i].fired, true))
            Call(items[i].callback);
    }
}

void TweenState::PlayTo(float position) {
    if (IsFinished()) return;
    // Comes before the start value is first read, so the callback can still set it.
    if (!std::exchange(started, true)) Call(onStart);
    const int reached = RoundAt(position);
    // A long step plays each round it spans: with rounds of 1 s, going from 0 to 2.25 plays two in
    // full and 0.25 of the third.
    while (round < reached && IsAlive()) {
        PlayRound(duration);
        ++round;
        Call(onStepComplete);
        if (IsFinished() || RunsBackward(round) || begin) continue;
        // Rewinds the children for the next forward round, before the callbacks are armed again.
        Show(round, 0);
        for (Item& item : items) {
            item.fired = false;
            if (item.tween) item.tween->ResumeFrom(0);
        }
    }
    if (!IsFinished()) PlayRound(std::max(position - round * duration, 0.0f));
    Call(onUpdate);
    if (!IsFinished()) return;
    Call(onComplete);
    // A nested tween stays alive, as its sequence may rewind and play it again.
    if (!nested) Kill();
}

void TweenState::Kill() {
    if (!IsAlive()) return;
    // Set before the callback runs, so a Kill from inside it does nothing.
    killed = true;
    if (onKill) RunCallback("a tween's callback", std::exchange(onKill, {}));
}

void tween::Kill(Ref<const Object> targetOrId, bool complete) {
    // A null object matches nothing, and tweens made by callbacks during the killing are spared.
    const std::size_t count = targetOrId ? tweens.size() : 0;
    for (std::size_t i = 0; i < count; ++i)
        if (BelongsTo(*tweens[i], *targetOrId)) Tween(tweens[i]).Kill(complete);
}

bool tween::IsTweening(Ref<const Object> targetOrId) {
    return targetOrId && std::ranges::any_of(tweens, [&](const auto& tween) { return BelongsTo(*tween, *targetOrId); });
}

}  // namespace scoop
