/*
 * Works out whether a canvas is a root, how far it scales and in which order it sorts, by looking
 * for another canvas above its node. Fit applies the result to the node, and runs on attaching,
 * enabling, a resize of the screen, a change of scaling or a move in or out of another canvas.
 */
#include "engine/render/canvas.hpp"

#include <cmath>

#include "engine/core/node.hpp"

namespace scoop {
namespace {

const Canvas* OuterCanvas(const Canvas& canvas) {
    // The search starts at the parent, or the canvas would find itself.
    const Node* parent = canvas.GetNode().Parent();
    return parent ? parent->GetInParent<Canvas>() : nullptr;
}

}  // namespace

void Canvas::SetScaling(Vec2 referenceSize, float matchWidthOrHeight) {
    m_ReferenceSize = referenceSize;
    m_Match = matchWidthOrHeight;
    Fit();
}

float Canvas::MatchWidthOrHeight() const {
    const Vec2 ratio = Screen::Size() / m_ReferenceSize;
    return m_Match.value_or(ratio.x <= ratio.y ? 0 : 1);
}

bool Canvas::IsRoot() const { return !OuterCanvas(*this); }

float Canvas::ScaleFactor() const {
    if (const Canvas* outer = OuterCanvas(*this)) return outer->ScaleFactor();
    const Vec2 ratio = Screen::Size() / m_ReferenceSize;
    const float match = MatchWidthOrHeight();
    // The blend is geometric. With ratios of 2 and 3, a match of 0 gives 2, a match of 1 gives 3
    // and a half gives the square root of 6, about 2.45.
    return std::pow(ratio.x, 1 - match) * std::pow(ratio.y, match);
}

int Canvas::EffectiveOrder() const {
    const Canvas* outer = overrideSorting ? nullptr : OuterCanvas(*this);
    return outer ? outer->EffectiveOrder() : sortingOrder;
}

void Canvas::OnAttached() { Fit(); }

void Canvas::OnEnable() { Fit(); }

void Canvas::OnScreenResize() { Fit(); }

void Canvas::LateUpdate() {
    // Catches a change of parent by comparing with the last fit.
    if (IsRoot() != m_FittedAsRoot) Fit();
}

void Canvas::Fit() {
    Node& node = GetNode();
    // A canvas that was nested all along keeps the layout it was given; only a former root is
    // reset.
    const bool wasRoot = std::exchange(m_FittedAsRoot, IsRoot());
    if (m_FittedAsRoot) {
        const float scale = ScaleFactor();
        node.Place(Center().Size(Screen::Size() / scale));
        node.SetScale(scale);
        node.SetPosition(Screen::Size() / 2.0f);
    } else if (wasRoot) {
        // It has been moved below another canvas, which does the scaling now.
        node.Place(Stretch());
        node.SetScale(1);
    }
}

}  // namespace scoop
