#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/routine.hpp"
#include "engine/tween/ease.hpp"

namespace scoop {

class CanvasGroup;
class Graphic;
class Image;
class Node;
struct TweenState;

enum class LoopType { Restart, Yoyo, Incremental };

// A handle to a change over time. A tween begins with the next tween step, reads its start value when its delay is
// over, eases OutQuad unless told otherwise, and dies with its target; deactivation does not stop it. Tweens run in the
// order in which they were made. Every call on a finished or empty handle is harmless.
class Tween {
public:
    Tween() = default;
    Tween(std::nullptr_t) {}
    explicit Tween(std::weak_ptr<TweenState> state) : m_State(std::move(state)) {}

    Tween SetEase(Ease ease, float overshoot = kDefaultOvershoot) const;
    Tween SetDelay(float seconds) const;
    // A count of -1 loops for ever.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    Tween SetSpeed(float factor) const;
    Tween SetUnscaled(bool unscaled = true) const;
    // A second object by which tween::Kill finds it, and with which it dies.
    Tween SetId(Ref<const Object> id) const;
    // Callbacks that use an object other than the target or the id should be wrapped in that object's Guard.
    Tween OnStart(Action action) const;
    Tween OnUpdate(Action action) const;
    Tween OnStepComplete(Action action) const;
    Tween OnComplete(Action action) const;
    Tween OnKill(Action action) const;

    // For sequences: after everything so far, together with the last appended one, or at a time. A tween that is added
    // belongs to the sequence from then on.
    Tween Append(const Tween& tween) const;
    Tween Join(const Tween& tween) const;
    Tween Insert(float time, const Tween& tween) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(Action action) const;
    Tween InsertCallback(float time, Action action) const;

    void Pause() const;
    void Play() const;
    // Jumps to a time counted from the end of the delay.
    void Goto(float seconds) const;
    // With complete, a tween that does not loop for ever first jumps to its end and calls OnComplete.
    void Kill(bool complete = false) const;
    bool IsActive() const;
    bool IsPlaying() const;
    // Waits until it has finished or was killed.
    Delay operator co_await() const;

private:
    template <class Change>
    Tween With(Change change) const;

    std::weak_ptr<TweenState> m_State;
};

// Each takes its target first; a null target throws.
namespace tween {

// Empty, and Linear over its whole length.
Tween Sequence(Ref<const Object> target);
Tween Value(Ref<const Object> target, float from, float to, float seconds, std::function<void(float)> set);
Tween DelayedCall(Ref<const Object> target, float seconds, Action action);

// World, local and anchored positions.
Tween Move(Ref<Node> node, Vec2 to, float seconds);
Tween MoveX(Ref<Node> node, float to, float seconds);
Tween MoveY(Ref<Node> node, float to, float seconds);
Tween LocalMove(Ref<Node> node, Vec2 to, float seconds);
Tween LocalMoveX(Ref<Node> node, float to, float seconds);
Tween LocalMoveY(Ref<Node> node, float to, float seconds);
Tween AnchoredMove(Ref<Node> node, Vec2 to, float seconds);
Tween AnchoredMoveX(Ref<Node> node, float to, float seconds);
Tween AnchoredMoveY(Ref<Node> node, float to, float seconds);
// To a world position in arcs of the given height.
Tween Jump(Ref<Node> node, Vec2 to, float height, int jumps, float seconds);
// From where the node is through world positions at an even pace, along a curve or straight lines.
Tween Path(Ref<Node> node, std::vector<Vec2> points, float seconds, bool curved = true);

Tween Scale(Ref<Node> node, Vec2 to, float seconds);
Tween Scale(Ref<Node> node, float to, float seconds);
Tween ScaleX(Ref<Node> node, float to, float seconds);
Tween ScaleY(Ref<Node> node, float to, float seconds);
// To exactly that angle, however many turns away.
Tween Rotate(Ref<Node> node, float degrees, float seconds);
Tween SizeDelta(Ref<Node> node, Vec2 to, float seconds);

// These swing about where they began, fading out, and end there. Vibrato is swings a second.
Tween PunchScale(Ref<Node> node, Vec2 punch, float seconds, int vibrato = 10);
Tween PunchPosition(Ref<Node> node, Vec2 punch, float seconds, int vibrato = 10);
Tween PunchRotation(Ref<Node> node, float degrees, float seconds, int vibrato = 10);
Tween ShakePosition(Ref<Node> node, float seconds, Vec2 strength, int vibrato = 10);

Tween Fade(Ref<Graphic> graphic, float to, float seconds);
Tween Fade(Ref<CanvasGroup> group, float to, float seconds);
Tween Tint(Ref<Graphic> graphic, Color to, float seconds);
Tween Fill(Ref<Image> image, float to, float seconds);

// Every tween whose target or id is that object; a node and its components are different targets.
void Kill(Ref<const Object> targetOrId, bool complete = false);
bool IsTweening(Ref<const Object> targetOrId);

}  // namespace tween
}  // namespace scoop
