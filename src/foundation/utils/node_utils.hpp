#pragma once

#include <string>

#include "engine/core/template.hpp"

namespace scoop {

class Rig;

// Clearing, placing and measuring nodes.
namespace MyUtils {

// Destroys the active children at the end of the frame. A hidden child stays, and so do all of a hidden parent's.
void RemoveAllChildrenObject(Node& parent);
// Hides every child at once, and destroys it at the end of the frame.
void ClearChildren(Node& parent);
// Destroys the active descendants that carry a T; without a parent, every active node that does.
template <class T>
void RemoveAllChildrenObject(Node* parent) {
    for (Node* root : parent ? std::vector{parent} : Node::Roots())
        for (T* component : root->IsActive() ? root->GetAllInChildren<T>() : std::vector<T*>())
            if (&component->GetNode() != parent) component->GetNode().Destroy();
}
void RemoveObject(Node& parent);
void ForceDestroy(Node& node);
// The first node of that name, depth first from the node itself, hidden or not.
Node* getChildObject(Node& node, const std::string& name);

void ForceRebuildLayoutImmediate(Node& node);
// Everything but the pivot and the rotation.
void CloneRectTransform(Node& destination, const Node& source);
// Lays origin exactly over target.
void FitTo(Node& origin, const Node& target);
void Stretch(Node& node);
void AutoPositionRectTransform(Node& node);

// The node's centre in its canvas's units, from the screen's bottom left corner.
Vec2 GetLocalPosFromRectTransform(const Node& node);
// The node's pixels with y measured down from the screen's top edge, so that min is its top left corner.
Rect RectTransformToScreenSpace(const Node& node);
Vec2 ScreenPointToAnchoredPosition(Vec2 screenPoint, const Node& parent, const Node& child);
// Takes the anchored position for the bottom left corner.
bool CheckPoinInsideRectTransform(Vec2 point, const Node& node);
// From start to target, in start's own units.
Vec2 GetTargetTransform(const Node& start, const Node& target);
// Through the main camera.
Vec2 GetWorldPosition(Vec2 screenPoint);

void AnimShowByScale(Node& node, float delay, float targetScale);
// The node stays active.
void AnimHideByScale(Node& node, float delay);

// Switches a button's badge: its children "icon_notice" and "Item_Noti", whichever it has.
void ShowNoticeOnObject(Node* node, bool show);
// Warns when the animation is missing.
bool CheckExistAnim(const Rig& rig, const std::string& animation);

}  // namespace MyUtils

// The distance of one edge from its anchor, inward.
struct RectTransformExtensions {
    static void SetLeft(Node& node, float left);
    static void SetRight(Node& node, float right);
    static void SetTop(Node& node, float top);
    static void SetBottom(Node& node, float bottom);
    static void SetFit(Node& node);
};

namespace ShopUtils {

// A new cell in the grid, placed as its template says.
template <class T>
T& CreateShopItem(const std::string& templateName, Node& grid) {
    return Template::Load("Prefabs/UI/Shop/" + templateName).Instantiate<T>(&grid);
}

}  // namespace ShopUtils

}  // namespace scoop
