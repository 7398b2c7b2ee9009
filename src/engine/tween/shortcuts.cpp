/*
 * Builds ready-made tweens by giving TweenState::Make a target, a length and a function that turns
 * progress into a value. Shaped, Turned and FieldTo read the start value in the begin function, so
 * it is taken when the tween first shows and not when it is made. Sequence and DelayedCall have no
 * value of their own and live by their items. Jumps, punches and shakes carry their own timing and
 * are set to Linear, or the default ease would bend them a second time.
 */
#include <cmath>

#include "engine/core/node.hpp"
#include "engine/render/canvas.hpp"
#include "engine/render/image.hpp"
#include "engine/tween/tween_state.hpp"

namespace scoop::tween {
namespace {

// A tween is never applied after its target has died, so these closures may hold the target by reference.

// One of a node's two-dimensional properties.
struct Property {
    Vec2 (Node::*get)() const;
    void (Node::*set)(Vec2);
};

constexpr Property kWorld{&Node::Position, &Node::SetPosition};
constexpr Property kLocal{&Node::LocalPosition, &Node::SetLocalPosition};
constexpr Property kAnchored{&Node::AnchoredPosition, &Node::SetAnchoredPosition};
constexpr Property kScale{&Node::Scale, &Node::SetScale};
constexpr Property kSize{&Node::SizeDelta, &Node::SetSizeDelta};

// The shape maps the start value and the progress to the new value.
Tween Shaped(Node& node, Property property, float seconds, std::function<Vec2(Vec2, float)> shape) {
    // The outer function runs once and fixes the start value in the inner one, which then runs
    // each time the tween shows.
    return TweenState::Make(node, seconds, [=, &node]() -> TweenState::Apply {
        return [=, &node, from = (node.*property.get)()](float t) { (node.*property.set)(shape(from, t)); };
    });
}

template <class T>
T Mix(const T& from, const T& to, float t) {
    // At exactly 1 the goal itself is returned, so the end carries no rounding error.
    return t == 1 ? to : Lerp(from, to, t);
}

Tween To(Node& node, Property property, Vec2 to, float seconds) {
    return Shaped(node, property, seconds, [to](Vec2 from, float t) { return Mix(from, to, t); });
}

Tween AxisTo(Node& node, Property property, int axis, float to, float seconds) {
    return Shaped(node, property, seconds, [=, &node](Vec2 from, float t) {
        // The other axis is read afresh each time, so an x and a y tween can run on one node
        // together.
        Vec2 value = (node.*property.get)();
        value[axis] = Mix(from[axis], to, t);
        return value;
    });
}

template <class T>
Tween FieldTo(const Object& target, T& field, T to, float seconds) {
    // The field must live as long as the target, since it is held by reference and the tween ends
    // with the target.
    return TweenState::Make(target, seconds, [to, &field]() -> TweenState::Apply {
        return [to, &field, from = field](float t) { field = Mix(from, to, t); };
    });
}

Tween Turned(Node& node, float seconds, std::function<float(float, float)> shape) {
    return TweenState::Make(node, seconds, [=, &node]() -> TweenState::Apply {
        return [=, &node, from = node.Rotation()](float t) { node.SetRotation(shape(from, t)); };
    });
}

// Swings to about 1, then to and fro ever less, and ends on 0.
float Swing(float t, float seconds, int vibrato) {
    // Each swing is half a wave. Half a second at vibrato 10 gives 5 - 1 = 4 swings: the first
    // peak, at t = 0.125, has the full height 1, and the second, at 0.375, is -0.625 / 0.875,
    // about -0.71.
    const float swings = std::max(1.0f, std::round(seconds * vibrato) - 1);
    return t >= 1 ? 0 : std::sin(t * swings * kPi) * std::min(1.0f, (1 - t) / (1 - 0.5f / swings));
}

Tween Punch(Node& node, Property property, Vec2 punch, float seconds, int vibrato) {
    return Shaped(node, property, seconds,
                  [=](Vec2 from, float t) { return from + punch * Swing(t, seconds, vibrato); })
        .SetEase(Ease::Linear);
}

// A Catmull-Rom curve through the points, as short straight pieces.
std::vector<Vec2> Smoothed(const std::vector<Vec2>& points) {
    // Needs at least one point. Three points give 2 spans of 12 pieces and then the last point, 25
    // in all.
    constexpr int kPieces = 12;
    const int last = static_cast<int>(points.size()) - 1;
    std::vector<Vec2> curve;
    for (int i = 0; i < last; ++i) {
        // At either end the outermost point stands in for the missing neighbour.
        const Vec2 a = points[std::max(i - 1, 0)], b = points[i], c = points[i + 1], d = points[std::min(i + 2, last)];
        for (int piece = 0; piece < kPieces; ++piece) {
            const float t = static_cast<float>(piece) / kPieces;
            curve.push_back(b + 0.5f * t *
                                    (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a))));
        }
    }
    curve.push_back(points.back());
    return curve;
}

// Measures by length and not by number of points, which keeps the pace even. Through (0, 0), (3,
// 0) and (3, 1), a fraction of 0.5 is 2 of 4 units, at (2, 0). From 1 on the result is the last
// point, so an ease that overshoots does not run past it.
Vec2 PointAlong(const std::vector<Vec2>& points, float fraction) {
    float remaining = 0;
    for (std::size_t i = 1; i < points.size(); ++i) remaining += Distance(points[i - 1], points[i]) * fraction;
    for (std::size_t i = 1; i < points.size() && fraction < 1; ++i) {
        const float length = Distance(points[i - 1], points[i]);
        // Pieces without length are passed over, as the division needs a length above 0.
        if (length > 0 && remaining < length) return Lerp(points[i - 1], points[i], remaining / length);
        remaining -= length;
    }
    return points.back();
}

}  // namespace

// With no begin function the state plays items instead, and its length grows from 0 as they are
// added.
Tween Sequence(Ref<const Object> target) { return TweenState::Make(target, 0, {}).SetEase(Ease::Linear); }

// The start comes from the caller here and is not read from the target.
Tween Value(Ref<const Object> target, float from, float to, float seconds, std::function<void(float)> set) {
    return TweenState::Make(target, seconds,
                            [=]() -> TweenState::Apply { return [=](float t) { set(Mix(from, to, t)); }; });
}

Tween DelayedCall(Ref<const Object> target, float seconds, Action action) {
    // The callback item stretches the empty sequence to the given seconds, and that is the delay.
    return Sequence(target).InsertCallback(seconds, std::move(action));
}

Tween Move(Ref<Node> node, Vec2 to, float seconds) { return To(*node, kWorld, to, seconds); }
Tween MoveX(Ref<Node> node, float to, float seconds) { return AxisTo(*node, kWorld, 0, to, seconds); }
Tween MoveY(Ref<Node> node, float to, float seconds) { return AxisTo(*node, kWorld, 1, to, seconds); }
Tween LocalMove(Ref<Node> node, Vec2 to, float seconds) { return To(*node, kLocal, to, seconds); }
Tween LocalMoveX(Ref<Node> node, float to, float seconds) { return AxisTo(*node, kLocal, 0, to, seconds); }
Tween LocalMoveY(Ref<Node> node, float to, float seconds) { return AxisTo(*node, kLocal, 1, to, seconds); }
Tween AnchoredMove(Ref<Node> node, Vec2 to, float seconds) { return To(*node, kAnchored, to, seconds); }
Tween AnchoredMoveX(Ref<Node> node, float to, float seconds) { return AxisTo(*node, kAnchored, 0, to, seconds); }
Tween AnchoredMoveY(Ref<Node> node, float to, float seconds) { return AxisTo(*node, kAnchored, 1, to, seconds); }

Tween Jump(Ref<Node> node, Vec2 to, float height, int jumps, float seconds) {
    const auto arc = [=](Vec2 from, float t) {
        // Each arc peaks at phase 0.5, where 4 * 0.5 * 0.5 = 1. With 2 jumps that is at t = 0.25
        // and 0.75. At t = 1 the phase is 0, so the node lands on its goal.
        const float phase = std::fmod(t * std::max(jumps, 1), 1.0f);
        return Mix(from, to, t) + Vec2(0, 4 * height * phase * (1 - phase));
    };
    return Shaped(*node, kWorld, seconds, arc).SetEase(Ease::Linear);
}

Tween Path(Ref<Node> node, std::vector<Vec2> points, float seconds, bool curved) {
    return TweenState::Make(node, seconds, [=]() -> TweenState::Apply {
        std::vector<Vec2> route = points;
        // Read when the tween begins. With no points given the route is this place alone, and the
        // node stays there.
        route.insert(route.begin(), node->Position());
        if (curved) route = Smoothed(route);
        return [node, route](float t) { node->SetPosition(PointAlong(route, t)); };
    });
}

Tween Scale(Ref<Node> node, Vec2 to, float seconds) { return To(*node, kScale, to, seconds); }
Tween Scale(Ref<Node> node, float to, float seconds) { return To(*node, kScale, Vec2(to), seconds); }
Tween ScaleX(Ref<Node> node, float to, float seconds) { return AxisTo(*node, kScale, 0, to, seconds); }
Tween ScaleY(Ref<Node> node, float to, float seconds) { return AxisTo(*node, kScale, 1, to, seconds); }
Tween SizeDelta(Ref<Node> node, Vec2 to, float seconds) { return To(*node, kSize, to, seconds); }

Tween Rotate(Ref<Node> node, float degrees, float seconds) {
    // Angles are not wrapped: from 0 to 720 makes two full turns.
    return Turned(*node, seconds, [degrees](float from, float t) { return Mix(from, degrees, t); });
}

Tween PunchScale(Ref<Node> node, Vec2 punch, float seconds, int vibrato) {
    return Punch(*node, kScale, punch, seconds, vibrato);
}
Tween PunchPosition(Ref<Node> node, Vec2 punch, float seconds, int vibrato) {
    return Punch(*node, kAnchored, punch, seconds, vibrato);
}

Tween PunchRotation(Ref<Node> node, float degrees, float seconds, int vibrato) {
    return Turned(*node, seconds, [=](float from, float t) { return from + degrees * Swing(t, seconds, vibrato); })
        .SetEase(Ease::Linear);
}

Tween ShakePosition(Ref<Node> node, float seconds, Vec2 strength, int vibrato) {
    // The axes swing at different rates, which looks random enough.
    const auto shake = [=](Vec2 from, float t) {
        // In whole numbers, vibrato 10 gives y a rate of 16. The added 1 keeps the rates apart at
        // vibrato 1, where 3 / 2 is 1.
        return from + strength * Vec2(Swing(t, seconds, vibrato), Swing(t, seconds, vibrato * 3 / 2 + 1));
    };
    return Shaped(*node, kAnchored, seconds, shake).SetEase(Ease::Linear);
}

// Changes alpha alone, while Tint writes the whole colour. When both run on one graphic, the one
// made later has the last word on alpha.
Tween Fade(Ref<Graphic> graphic, float to, float seconds) { return FieldTo(*graphic, graphic->color.a, to, seconds); }
Tween Fade(Ref<CanvasGroup> group, float to, float seconds) { return FieldTo(*group, group->alpha, to, seconds); }
Tween Tint(Ref<Graphic> graphic, Color to, float seconds) { return FieldTo(*graphic, graphic->color, to, seconds); }
Tween Fill(Ref<Image> image, float to, float seconds) { return FieldTo(*image, image->fillAmount, to, seconds); }

}  // namespace scoop::tween
