/*
 * Scrolls a content node along one axis. Dragging places the content directly, while the wheel
 * usually only adds speed, which LateUpdate turns into movement through Coast. LateUpdate then
 * compares the position with last frame's, so moves made by other calls are noticed too, and
 * reports to OnContentPlaced and onValueChanged. Limits come from Measure, whose Extent says how
 * far the content lies outside its ends.
 */
#include "engine/ui/scroll_view.hpp"

#include <cmath>

#include "engine/core/node.hpp"
#include "engine/core/time.hpp"

namespace scoop {
namespace {

constexpr float kSpeedLeftAfterASecond = 0.135f;
constexpr float kRestingSpeed = 1;
constexpr float kSpringBackSeconds = 0.1f;
constexpr float kWheelSpeed = 320;
constexpr float kNegligible = 0.01f;

// How far the content follows a pull beyond its end: ever less, and never a whole view.
float Stretched(float pull, float viewLength) {
    if (viewLength <= 0) return 0;
    // A pull of 400 in a view of 400 gives 1 - 1 / 1.55, about 0.35 of the view, or 142.
    return std::copysign((1 - 1 / (std::abs(pull) * 0.55f / viewLength + 1)) * viewLength, pull);
}

}  // namespace

float ScrollView::NormalizedPosition() const {
    const Extent extent = Measure();
    if (extent.hidden > kNegligible) return extent.passed / extent.hidden;
    // Content with nothing hidden reports its beginning: the top of a vertical view, the left of a
    // horizontal one.
    return axis == Axis::Vertical ? 1 : 0;
}

void ScrollView::SetNormalizedPosition(float position) {
    if (!content) return;
    // The content's length must be up to date before a fraction of it means anything.
    Layout::Rebuild(*content);
    const Extent extent = Measure();
    // Moving the content forward lessens the passed part by as much. With 600 hidden and 150
    // passed, position 0.5 moves it by -150, so that 300 are passed.
    MoveContent(extent.passed - position * extent.hidden);
    StopMovement();
    OnContentPlaced();
}

float ScrollView::PositionCentering(const Node& item) const {
    if (content) Layout::Rebuild(*content);
    const Extent extent = Measure();
    if (extent.hidden <= kNegligible) return NormalizedPosition();
    const float offCenter = (BoundsInView(item).Center() - GetNode().LocalRect().Center())[IndexOf(axis)];
    return Clamp01((extent.passed + offCenter) / extent.hidden);
}

Routine ScrollView::FocusOn(Ref<Node> item, float speed) {
    if (!item) co_return;
    // Another component may be running this routine, and outlive the view.
    const Ref<ScrollView> self = this;
    const float from = NormalizedPosition();
    const float to = PositionCentering(*item);
    for (float t = 0; t < 1 && speed > 0; t += speed * Time::UnscaledDelta()) {
        // Eases out: at half the time, three quarters of the way is done.
        SetNormalizedPosition(Lerp(from, to, 1 - (1 - t) * (1 - t)));
        co_await NextFrame();
        if (!self) co_return;
    }
    // The loop ends without showing t = 1, and does not run at all for a speed of 0 or less, so
    // the goal is set here.
    SetNormalizedPosition(to);
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (!content || !IsActiveAndEnabled()) return;
    m_Dragging = true;
    m_Grip = ContentPosition() - PointerAlongAxis(event);
    onBeginDrag(event);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!m_Dragging || !content) return;
    // Goes back to where the pointer alone would put the content, so that last time's stretch is
    // not stretched again.
    MoveContent(PointerAlongAxis(event) + m_Grip - ContentPosition());
    const Extent extent = Measure();
    const float correction = extent.Correction();
    // Returns to the end, then lets the content out again by the stretched part of the pull.
    MoveContent(correction - (elastic ? Stretched(correction, extent.view) : 0));
    onDrag(event);
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    if (std::exchange(m_Dragging, false)) onEndDrag(event);
}

void ScrollView::OnWheel(float notches) {
    if (!content || m_Dragging) return;
    const float push = notches * kWheelSpeed * (axis == Axis::Vertical ? -1 : 1);
    if (inertia) {
        // A push in the direction of travel adds to the speed; one against it starts afresh.
        m_Velocity = (m_Velocity * push > 0 ? m_Velocity : 0) + push;
    } else {
        MoveContent(push / 4);
        Clamp();
    }
}

void ScrollView::OnDisable() {
    m_Dragging = false;
    StopMovement();
}

void ScrollView::LateUpdate() {
    if (!content) return;
    const float seconds = Time::UnscaledDelta();
    if (seconds > 0 && !m_Dragging) Coast(seconds);
    const float position = ContentPosition();
    const float moved = position - m_LastPosition.value_or(position);
    m_LastPosition = position;
    // Follows the drag's speed gradually, a sixth of the way in a frame of 1/60 second, so that
    // one uneven frame hardly affects the coasting after release.
    if (seconds > 0 && m_Dragging && inertia) m_Velocity = Lerp(m_Velocity, moved / seconds, Clamp01(seconds * 10));
    OnContentPlaced();
    if (moved != 0) onValueChanged(NormalizedPosition());
}

void ScrollView::Coast(float seconds) {
    const float correction = Measure().Correction();
    if (std::abs(correction) > kNegligible && elastic) {
        MoveContent(SmoothDamp(0, correction, m_Velocity, kSpringBackSeconds, seconds));
        return;
    }
    // The power makes the slowing independent of the frame rate: two frames of half a second leave
    // 0.135 of the speed, as one of a second does.
    m_Velocity *= inertia ? std::pow(kSpeedLeftAfterASecond, seconds) : 0;
    // The decay alone would never reach 0.
    if (std::abs(m_Velocity) < kRestingSpeed) StopMovement();
    MoveContent(m_Velocity * seconds);
    if (!elastic) Clamp();
}

void ScrollView::Clamp() {
    const float correction = Measure().Correction();
    if (std::abs(correction) <= kNegligible) return;
    MoveContent(correction);
    StopMovement();
}

ScrollView::Extent ScrollView::Measure() const {
    if (!content) return {};
    const int along = IndexOf(axis);
    const Rect view = GetNode().LocalRect();
    const Rect bounds = BoundsInView(*content);
    const float excess = bounds.Size()[along] - view.Size()[along];
    // Shorter content is treated as if it filled the view, extended on each side according to its
    // pivot. A content of 300 with pivot 1, at 100 to 400 in a view from 0 to 400, starts at 100 -
    // 100 = 0 and so needs no correction.
    const float start = bounds.min[along] + std::min(excess, 0.0f) * content->Pivot()[along];
    return {view.Size()[along], std::max(excess, 0.0f), view.min[along] - start};
}

// Not by way of world positions, which a popup that opens from a scale of 0 does not have.
Rect ScrollView::BoundsInView(const Node& descendant) const {
    Affine transform;
    for (const Node* node = &descendant; node && node != &GetNode(); node = node->Parent()) {
        // Each parent's transform goes on the left, and the walk stops below the view, so the
        // result is in the view's own space.
        transform = node->LocalTransform() * transform;
    }
    return transform.Apply(descendant.LocalRect());
}

float ScrollView::ContentPosition() const { return content->AnchoredPosition()[IndexOf(axis)]; }

void ScrollView::MoveContent(float distance) {
    Vec2 position = content->AnchoredPosition();
    position[IndexOf(axis)] += distance;
    content->SetAnchoredPosition(position);
}

float ScrollView::PointerAlongAxis(const PointerEvent& event) const {
    return GetNode().ToLocal(event.position)[IndexOf(axis)];
}

}  // namespace scoop
