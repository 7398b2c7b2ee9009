/*
 * Clears, searches, places, measures and animates nodes. The placement helpers work through a
 * node's placement, offsets and scale, and the measuring ones convert between screen pixels,
 * canvas units and a node's own units. Screen points go through the main camera only where no
 * canvas lies above the parent. RectTransformExtensions changes one edge at a time by rewriting
 * both offsets with the other three values unchanged.
 */
#include "foundation/utils/node_utils.hpp"

#include "engine/core/log.hpp"
#include "engine/render/canvas.hpp"
#include "engine/rig/rig.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/layout.hpp"
#include "engine/world/camera.hpp"

namespace scoop {

namespace {

// Waits, swells to 1.2 times the given scale, and settles.
void Pop(Node& node, float delay, float scale, float swellSeconds, float endScale, float settleSeconds) {
    // The steps run one after another: for scale 2 the node grows to 2.4 and then goes to the end
    // scale.
    tween::Sequence(node)
        .AppendInterval(delay)
        .Append(tween::Scale(node, 1.2f * scale, swellSeconds))
        .Append(tween::Scale(node, endScale, settleSeconds));
}

}  // namespace

namespace MyUtils {

void ClearChildren(Node& parent) {
    for (Node* child : parent.Children()) {
        // Destruction waits for the end of the frame, so the child is hidden first to vanish at
        // once.
        child->SetActive(false);
        child->Destroy();
    }
}

void RemoveAllChildrenObject(Node& parent) {
    for (Node* child : parent.Children())
        if (child->IsActive()) child->Destroy();
}

void RemoveObject(Node& parent) { parent.Destroy(); }

void ForceDestroy(Node& node) { node.Destroy(); }

Node* getChildObject(Node& node, const std::string& name) {
    if (node.Name() == name) return &node;
    for (Node* child : node.Children())
        if (Node* found = getChildObject(*child, name)) return found;
    return nullptr;
}

void ForceRebuildLayoutImmediate(Node& node) { Layout::Rebuild(node); }

void CloneRectTransform(Node& destination, const Node& source) {
    // The destination's pivot is read before Place replaces the whole placement, and is put back
    // into the copied one.
    const Vec2 pivot = destination.Pivot();
    destination.Place(source.GetPlacement().Pivot(pivot.x, pivot.y));
    destination.SetScale(source.Scale());
}

void FitTo(Node& origin, const Node& target) {
    // Adds up the rotations from the node to its root. A null node gives 0, which serves an origin
    // without a parent.
    const auto worldRotation = [](const Node* node) {
        float degrees = 0;
        for (; node; node = node->Parent()) degrees += node->Rotation();
        return degrees;
    };
    const Vec2 parentScale = origin.Parent() ? origin.Parent()->WorldScale() : Vec2(1);
    origin.Place(Center().Size(target.Size()).Pivot(target.Pivot().x, target.Pivot().y));
    origin.SetPosition(target.Position());
    // The parent's rotation is taken off because SetRotation is relative to it: a target at 50
    // degrees under a parent at 20 needs 30.
    origin.SetRotation(worldRotation(&target) - worldRotation(origin.Parent()));
    // The same holds for scale: a target at 2 under a parent at 4 needs 0.5. A parent scale of 0
    // on either axis would divide by zero, so origin then keeps its scale.
    if (parentScale.x != 0 && parentScale.y != 0) origin.SetScale(target.WorldScale() / parentScale);
}

void Stretch(Node& node) {
    node.Place(scoop::Stretch());
    node.SetScale(1);
}

void AutoPositionRectTransform(Node& node) { RectTransformExtensions::SetFit(node); }

Vec2 GetLocalPosFromRectTransform(const Node& node) {
    const Canvas* canvas = node.GetInParent<Canvas>();
    // A centre at pixel 400 under a scale factor of 2 gives 200. Without a canvas the value stays
    // as it is.
    return node.WorldRect().Center() / (canvas ? canvas->ScaleFactor() : 1.0f);
}

Rect RectTransformToScreenSpace(const Node& node) {
    const Vec2 size = node.Size() * node.WorldScale();
    const Vec2 bottomLeft = node.Position() - size * node.Pivot();
    // On a screen 1000 high, a node 200 high whose bottom is at 100 has its top edge at
    // 1000-100-200 = 700 from above.
    const Vec2 topLeft(bottomLeft.x, Screen::Size().y - bottomLeft.y - size.y);
    return {topLeft, topLeft + size};
}

Vec2 ScreenPointToAnchoredPosition(Vec2 screenPoint, const Node& parent, const Node& child) {
    const std::optional<Affine> toLocal = parent.WorldTransform().Inverse();
    // A parent whose transform cannot be inverted, such as one scaled to 0, gives the zero
    // position.
    if (!toLocal) return Vec2(0);
    const Vec2 point = parent.GetInParent<Canvas>() ? screenPoint : GetWorldPosition(screenPoint);
    // The local point counts from the parent's pivot, the result from the child's anchor. With
    // pivot 0.5, anchor 0 and width 200, the left edge moves from -100 to 0.
    return toLocal->Apply(point) + (parent.Pivot() - child.GetPlacement().anchorMax) * parent.SizeDelta();
}

bool CheckPoinInsideRectTransform(Vec2 point, const Node& node) {
    return Rect{node.AnchoredPosition(), node.AnchoredPosition() + node.Size()}.Contains(point);
}

Vec2 GetTargetTransform(const Node& start, const Node& target) { return start.ToLocal(target.Position()); }

Vec2 GetWorldPosition(Vec2 screenPoint) { return Ref<Camera>(Camera::Main())->ScreenToWorld(screenPoint); }

void AnimShowByScale(Node& node, float delay, float targetScale) {
    node.SetActive(true);
    // The zero scale keeps the node invisible during the delay, although it is already active.
    node.SetScale(0);
    Pop(node, delay, targetScale, 0.2f, targetScale, 0.1f);
}

// The scale is read now, before the delay, and only its x, so both axes swell to the same size.
void AnimHideByScale(Node& node, float delay) { Pop(node, delay, node.Scale().x, 0.1f, 0, 0.2f); }

void ShowNoticeOnObject(Node* node, bool show) {
    if (!node) return;
    if (Node* icon = node->Find("icon_notice")) icon->SetActive(show);
    const Node* badge = node->Find("Item_Noti");
    // A badge that is missing or has no Rig is passed over.
    if (Rig* rig = badge ? badge->Get<Rig>() : nullptr) rig->SetAnimation(0, show ? "noti" : "idle", true);
}

bool CheckExistAnim(const Rig& rig, const std::string& animation) {
    if (rig.Data().HasAnimation(animation)) return true;
    Log::Warning("Anim not found: {}", animation);
    return false;
}

}  // namespace MyUtils

void RectTransformExtensions::SetLeft(Node& node, float left) {
    node.SetOffsets({left, node.OffsetMin().y}, node.OffsetMax());
}

void RectTransformExtensions::SetRight(Node& node, float right) {
    // The upper offset grows outward from the anchor, so an inward distance is negated: right = 20
    // stores -20. SetTop does the same, while the left and bottom offsets already grow inward.
    node.SetOffsets(node.OffsetMin(), {-right, node.OffsetMax().y});
}

void RectTransformExtensions::SetTop(Node& node, float top) {
    node.SetOffsets(node.OffsetMin(), {node.OffsetMax().x, -top});
}

void RectTransformExtensions::SetBottom(Node& node, float bottom) {
    node.SetOffsets({node.OffsetMin().x, bottom}, node.OffsetMax());
}

void RectTransformExtensions::SetFit(Node& node) { node.SetOffsets(Vec2(0), Vec2(0)); }

}  // namespace scoop
