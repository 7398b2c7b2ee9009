/*
 * Sizes and places nodes by their layout components. The system registered for the layout phase
 * applies the running layouts, and Rebuild applies those of one subtree at once; both go through
 * ApplyInnerFirst. Deeper nodes come first because a layout that fits its contents reads its
 * children's sizes, which must be settled by then. The row, column and grid layouts share the
 * corner helpers, which measure downward from the top left.
 */
#include "engine/ui/layout.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/node.hpp"
#include "engine/render/graphic.hpp"

namespace scoop {
namespace {

int DepthOf(const Node& node) { return node.Parent() ? DepthOf(*node.Parent()) + 1 : 0; }

void ApplyInnerFirst(const std::vector<Layout*>& layouts) {
    std::vector<std::pair<int, Layout*>> ordered;
    ordered.reserve(layouts.size());
    for (Layout* layout : layouts) ordered.emplace_back(DepthOf(layout->GetNode()), layout);
    // Stable, so that layouts of equal depth, such as two on one node, keep the order they came
    // in.
    std::stable_sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& entry : ordered) {
        if (entry.second->IsEnabled()) RunCallback("layout", [&] { entry.second->Apply(); });
    }
}

const RegisterSystem kLayOut(Phase::Layout, [] { ApplyInnerFirst(Layout::Running()); });

std::vector<Node*> ArrangedChildren(const Node& parent) {
    std::vector<Node*> children = parent.Children();
    std::erase_if(children, [](const Node* child) {
        return !child->IsActiveSelf() || child->IsDestroyPending() || child->Get<IgnoreLayout>();
    });
    return children;
}

Vec2 Total(const Insets& padding) { return {padding.left + padding.right, padding.top + padding.bottom}; }

void SetLength(Node& node, int axis, float length) {
    Vec2 size = node.Size();
    size[axis] = length;
    node.SetSize(size);
}

// Distances in these two run from the parent's top left corner, y downward.
Vec2 AlignedCorner(const Node& parent, const Insets& padding, Vec2 align, Vec2 blockSize) {
    // align.y counts upward while corners run downward, hence 1 - align.y: an align of (0, 1) adds
    // nothing and leaves the block at the padding's top left.
    return Vec2(padding.left, padding.top) + (parent.Size() - Total(padding) - blockSize) * Vec2(align.x, 1 - align.y);
}

// Keeps the child's anchors, so that one which stretches across a row or a column goes on doing so.
void PutCorner(Node& child, Vec2 corner) {
    const Rect parent = child.Parent()->LocalRect();
    const Vec2 size = child.Size();
    // Turns the top left corner into the pivot's position in upward y. With the parent's top at
    // 50, a corner of 10 and a child 20 high, the child's bottom is at 20 and a pivot of 0.5 lies
    // at 30.
    child.SetLocalPosition(Vec2(parent.min.x + corner.x, parent.max.y - corner.y - size.y) + size * child.Pivot());
}

}  // namespace

void Layout::Rebuild(Node& root) { ApplyInnerFirst(root.GetAllInChildren<Layout>(true)); }

void LinearLayout::Apply() {
    Node& node = GetNode();
    const int along = IndexOf(axis);
    const std::vector<Node*> children = ArrangedChildren(node);
    if (pageLength > 0) {
        const float page = std::max(pageLength, node.Parent() ? node.Parent()->Size()[along] : 0);
        for (Node* child : children) SetLength(*child, along, page);
    }
    // Starting one spacing short cancels the one added after the last child: three children of 100
    // with a spacing of 10 give -10 + 330 = 320.
    float length = children.empty() ? 0 : -spacing;
    for (const Node* child : children) length += child->Size()[along] + spacing;
    // Must come before the corners are worked out, since AlignedCorner reads the node's size.
    if (fitContents) SetLength(node, along, length + Total(padding)[along]);

    float passed = 0;
    for (Node* child : children) {
        Vec2 block = child->Size();
        // Along the axis the children are aligned together as one block, across it each by its own
        // size.
        block[along] = length;
        Vec2 corner = AlignedCorner(node, padding, align, block);
        corner[along] += passed;
        PutCorner(*child, corner);
        passed += child->Size()[along] + spacing;
    }
}

void GridLayout::Apply() {
    Node& node = GetNode();
    const std::vector<Node*> children = ArrangedChildren(node);
    const int count = static_cast<int>(children.size());
    const Vec2 pitch = glm::max(cellSize + spacing, Vec2(1));
    // The last cell in a row needs no spacing after it, so one spacing is added to the room: a
    // width of 320 with cells of 100 and a spacing of 10 gives 330 / 110 = 3. The 0.01 keeps
    // rounding errors from losing a column.
    const int fitting = static_cast<int>((node.Size().x - Total(padding).x + spacing.x + 0.01f) / pitch.x);
    const int perRow = columns > 0 ? columns : std::max(1, fitting);
    // Fewer items than a row holds make a narrower block, so they are aligned by their real width.
    // Rows round up: 7 items at 3 a row take 3.
    const Vec2 cells(std::min(perRow, count), (count + perRow - 1) / perRow);
    const Vec2 block = count > 0 ? cells * pitch - spacing : Vec2(0);
    if (fitContents) SetLength(node, IndexOf(Axis::Vertical), block.y + Total(padding).y);

    const Vec2 corner = AlignedCorner(node, padding, align, block);
    for (int i = 0; i < count; ++i) {
        children[i]->SetSize(cellSize);
        PutCorner(*children[i], corner + Vec2(i % perRow, i / perRow) * pitch);
    }
}

void SizeFitter::Apply() {
    Node& node = GetNode();
    const Graphic* graphic = node.Get<Graphic>();
    if (!graphic) return;
    Vec2 size = node.Size();
    if (fitWidth) size.x = graphic->PreferredSize(0).x;
    if (fitWidth && maxWidth > 0) size.x = std::min(size.x, maxWidth);
    // Asked for only after the width is final, because the height is measured for that width.
    if (fitHeight) size.y = graphic->PreferredSize(size.x).y;
    node.SetSize(size);
}

void AspectRatioFitter::Apply() {
    Node& node = GetNode();
    if (!node.Parent() || aspectRatio <= 0) return;
    const Vec2 room = node.Parent()->Size();
    const float atFullHeight = room.y * aspectRatio;
    // In a parent of 400 by 300 with a ratio of 2, full height needs a width of 600: enveloping
    // gives 600 by 300, fitting 400 by 200.
    const float width = mode == Mode::EnvelopeParent ? std::max(room.x, atFullHeight) : std::min(room.x, atFullHeight);
    node.SetSize({width, width / aspectRatio});
}

}  // namespace scoop
