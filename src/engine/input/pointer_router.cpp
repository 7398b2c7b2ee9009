/*
 * Follows one press from start to end and sends its events to the nodes chosen when it began.
 * Press picks the press, click and drag targets separately, Hold updates the position and may
 * start or continue a drag, and Release ends everything and clears the hover. They share one event
 * record, so Press has to come first, then Hold, then Release. Wheel keeps no state and looks for
 * its node afresh.
 */
#include "engine/input/pointer_router.hpp"

#include "engine/core/node.hpp"
#include "engine/input/input.hpp"

namespace scoop {
namespace {

bool Takes(const PressHandler& handler) { return handler.TakesPresses(); }
bool Takes(const ClickHandler& handler) { return handler.TakesClicks(); }
bool Takes(const DragHandler& handler) { return handler.TakesDrags(); }
bool Takes(const WheelHandler&) { return true; }

template <class Handler>
Handler* AsRunning(Component* component) {
    return component && component->IsActiveAndEnabled() ? dynamic_cast<Handler*>(component) : nullptr;
}

template <class Handler>
Node* Nearest(Node* node) {
    for (; node; node = node->Parent()) {
        for (const auto& component : node->Components()) {
            if (const auto* handler = AsRunning<Handler>(component.get()); handler && Takes(*handler)) return node;
        }
    }
    return nullptr;
}

// A handler may add components or switch the node off, so the list is copied and each is checked at its turn.
template <class Handler, class Parameter, class Argument>
void Send(const Ref<Node>& node, void (Handler::*method)(Parameter), const Argument& argument) {
    if (!node) return;
    std::vector<Ref<Component>> components;
    for (const auto& component : node->Components()) components.emplace_back(component.get());
    for (const Ref<Component>& component : components) {
        // The running check is repeated for each component just before its call. A node chosen
        // through one handler reaches all its running handlers of that kind, even one that
        // declines such events.
        if (auto* handler = AsRunning<Handler>(component.Get())) {
            RunCallback("pointer handler", [&] { (handler->*method)(argument); });
        }
    }
}

bool Has(const std::vector<Ref<Node>>& nodes, const Ref<Node>& node) {
    return std::ranges::find(nodes, node) != nodes.end();
}

}  // namespace

void PointerRouter::Press(Vec2 position) {
    Node* hit = Input::HitTest(position);
    m_PressTarget = Nearest<PressHandler>(hit);
    m_ClickTarget = Nearest<ClickHandler>(hit);
    m_DragTarget = Nearest<DragHandler>(hit);
    // Replaces the whole record, which also clears the delta and the dragging flag left by the
    // press before.
    m_Event = {.position = position, .pressPosition = position, .hovered = hit};
    m_Event.pressed = m_PressTarget ? m_PressTarget : m_ClickTarget ? m_ClickTarget : m_DragTarget;

    Hover(hit);
    Send(m_PressTarget, &PressHandler::OnPointerDown, m_Event);
    Send(m_DragTarget, &DragHandler::OnDragArmed, m_Event);
}

void PointerRouter::Hold(Vec2 position) {
    m_Event.delta = position - m_Event.position;
    m_Event.position = position;
    m_Event.hovered = Input::HitTest(position);
    Hover(m_Event.hovered.Get());
    if (m_DragTarget && m_Event.delta != Vec2(0)) Drag();
}

void PointerRouter::Drag() {
    if (!m_Event.dragging) {
        // Measured from the press, not from the last frame, so slow movement adds up. From (100,
        // 100) to (103, 104) is exactly 5 pixels and begins a drag, which then lasts until the
        // release even if the pointer comes back.
        if (Distance(m_Event.position, m_Event.pressPosition) < kDragThreshold) return;
        m_Event.dragging = true;
        // A drag taken by another node cancels the click; a node that handles both keeps it.
        if (m_ClickTarget != m_DragTarget) m_ClickTarget = nullptr;
        Send(m_DragTarget, &DragHandler::OnBeginDrag, m_Event);
    }
    Send(m_DragTarget, &DragHandler::OnDrag, m_Event);
}

void PointerRouter::Release() {
    // Worked out before OnPointerUp, whose handlers may change the nodes. The search starts at the
    // hovered node, so a release over a child of the click target still counts. Two nulls also
    // compare equal, but Send does nothing without a node.
    const bool clicked = m_ClickTarget.Get() == Nearest<ClickHandler>(m_Event.hovered.Get());
    Send(m_PressTarget, &PressHandler::OnPointerUp, m_Event);
    if (clicked) Send(m_ClickTarget, &ClickHandler::OnPointerClick, m_Event);
    if (m_Event.dragging) Send(m_DragTarget, &DragHandler::OnEndDrag, m_Event);
    Hover(nullptr);
}

void PointerRouter::Wheel(Vec2 position, float notches) {
    Send(Nearest<WheelHandler>(Input::HitTest(position)), &WheelHandler::OnWheel, notches);
}

void PointerRouter::Hover(Node* hit) {
    std::vector<Ref<Node>> now;
    for (Node* node = hit; node; node = node->Parent()) now.emplace_back(node);
    // The new list is stored before any handler runs, and exits go out before enters. Moving from
    // one child to its sibling exits the first and enters the second, while their parent is in
    // both lists and hears nothing.
    const std::vector<Ref<Node>> before = std::exchange(m_Entered, now);
    for (const Ref<Node>& node : before) {
        if (!Has(now, node)) Send(node, &HoverHandler::OnPointerExit, m_Event);
    }
    for (const Ref<Node>& node : now) {
        if (!Has(before, node)) Send(node, &HoverHandler::OnPointerEnter, m_Event);
    }
}

}  // namespace scoop
