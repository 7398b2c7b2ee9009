/*
 * Finds what lies under a point from two sources, the graphics and the running colliders. HitTest
 * picks the top collider first, then walks the graphics from the last drawn back to the first; the
 * first one hit wins unless the collider lies in front of it. Graphics under a canvas are tested
 * in screen pixels, the rest in world coordinates, which need a main camera. TapTargets runs the
 * same test at the middle of a click handler's rectangle.
 */
#include "engine/core/node.hpp"
#include "engine/input/input.hpp"
#include "engine/input/pointer.hpp"
#include "engine/render/canvas.hpp"
#include "engine/render/effects.hpp"
#include "engine/world/camera.hpp"
#include "engine/world/collider.hpp"

namespace scoop {
namespace {

// The point is taken into the node's own space, so the margin counts in local units. A transform
// without an inverse covers nothing.
bool Covers(const Node& node, Vec2 point, float margin = 0) {
    const auto toLocal = node.WorldTransform().Inverse();
    const Rect rect = node.LocalRect();
    return toLocal && Rect{rect.min - margin, rect.max + margin}.Contains(toLocal->Apply(point));
}

template <class T>
const T* Enabled(const Node& node) {
    const T* component = node.Get<T>();
    return component && component->IsEnabled() ? component : nullptr;
}

// Whether the groups and masks above a node let the pointer reach it.
bool Reaches(const Node& target, Vec2 point) {
    for (const Node* node = &target; node; node = node->Parent()) {
        if (const auto* group = Enabled<CanvasGroup>(*node); group && !group->blocksRaycasts) return false;
        // A mask clips what lies below it in the tree but not its own node, so the target itself
        // is left out.
        const bool clips = node != &target && (Enabled<RectMask>(*node) || Enabled<Mask>(*node));
        if (clips && !Covers(*node, point)) return false;
    }
    return true;
}

bool Hits(const Graphic& graphic, Vec2 point) {
    if (!Covers(graphic.GetNode(), point, graphic.touchMargin)) return false;
    const auto* dimmer = dynamic_cast<const Dimmer*>(&graphic);
    if (dimmer && dimmer->target && dimmer->Hole().Contains(point)) return false;
    return Reaches(graphic.GetNode(), point);
}

const Collider2D* TopCollider(Vec2 worldPoint) {
    const Collider2D* top = nullptr;
    for (const Collider2D* collider : Collider2D::Running()) {
        // Only a strictly lower order is passed over, so of two colliders with equal orders the
        // later in the list wins.
        if (!collider->raycastTarget || (top && collider->sortingOrder < top->sortingOrder)) continue;
        if (collider->Contains(worldPoint) && !collider->GetNode().GetInParent<Canvas>()) top = collider;
    }
    return top;
}

}  // namespace

Node* Input::HitTest(Vec2 position) {
    if (!Screen::Bounds().Contains(position)) return nullptr;
    const Camera* camera = Camera::Main();
    const Vec2 worldPoint = camera ? camera->ScreenToWorld(position) : Vec2(0);
    const Collider2D* collider = camera ? TopCollider(worldPoint) : nullptr;

    const std::vector<Graphic*> graphics = GraphicsInDrawOrder();
    for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
        const Graphic& graphic = **it;
        if (!graphic.raycastTarget) continue;
        const Canvas* canvas = graphic.GetNode().GetInParent<Canvas>();
        if (canvas ? !Hits(graphic, position) : !camera || !Hits(graphic, worldPoint)) continue;
        // Under a canvas only a negative order puts a graphic behind the collider. Without one the
        // sorting orders decide, and a tie goes to the graphic: 3 against 3 returns the graphic, 2
        // against 3 the collider.
        const bool behindCollider =
            collider && (canvas ? canvas->EffectiveOrder() < 0 : graphic.sortingOrder < collider->sortingOrder);
        if (behindCollider) break;
        return &graphic.GetNode();
    }
    return collider ? &collider->GetNode() : nullptr;
}

std::vector<Rect> Input::TapTargets() {
    std::vector<Rect> targets;
    for (const Node* root : Node::Roots()) {
        if (!root->IsActive()) continue;
        for (const ClickHandler* handler : root->GetAllInChildren<ClickHandler>()) {
            const auto* component = dynamic_cast<const Component*>(handler);
            if (!component || !component->IsActiveAndEnabled() || !handler->TakesClicks()) continue;
            const Node& node = component->GetNode();
            if (!node.GetInParent<Canvas>()) continue;
            const Rect rect = node.WorldRect();
            const Node* hit = HitTest(rect.Center());
            if (hit && hit->IsWithin(node)) targets.push_back(rect);
        }
    }
    return targets;
}

}  // namespace scoop
