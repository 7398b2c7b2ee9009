/*
 * Shows a long list with a small set of cells that pass from item to item. Each scroll step, count
 * change or jump ends in OnContentPlaced, which sizes the content, finds the visible range, and
 * moves cells that left it to m_Spare. Items that came into view take cells from there, and a new
 * one is made only when none is left. Positions are computed from the item's index, so items out
 * of view need no node.
 */
#include "engine/ui/recycling_view.hpp"

#include <cmath>

namespace scoop {
namespace {

Vec2 Leading(const Insets& padding) { return {padding.left, padding.top}; }
Vec2 Trailing(const Insets& padding) { return {padding.right, padding.bottom}; }

}  // namespace

void RecyclingView::SetItemCount(int count) {
    const bool shrunk = count < m_Count;
    m_Count = std::max(count, 0);
    m_Stale = true;
    SizeContent();
    // Fewer items can leave the view beyond the new end. Clamp measures the content, so
    // SizeContent has to run first.
    if (shrunk) Clamp();
    OnContentPlaced();
}

Node* RecyclingView::CellAt(int index) const {
    const auto found = m_Shown.find(index);
    return found == m_Shown.end() ? nullptr : found->second.Get();
}

void RecyclingView::ScrollTo(int index) {
    SizeContent();
    const float distance = (CellCenter(index) - GetNode().Size() / 2.0f)[IndexOf(axis)];
    // Scrolling forward moves the content up in a vertical view but left in a horizontal one,
    // hence the opposite signs.
    content->SetAnchoredPosition(axis == Axis::Vertical ? Vec2(0, distance) : Vec2(-distance, 0));
    StopMovement();
    Clamp();
    OnContentPlaced();
}

void RecyclingView::OnContentPlaced() {
    SizeContent();
    const auto [first, end] = VisibleItems();
    for (auto shown = m_Shown.begin(); shown != m_Shown.end();) {
        const bool stays = shown->first >= first && shown->first < end;
        if (!stays) m_Spare.push_back(shown->second);
        shown = stays ? std::next(shown) : m_Shown.erase(shown);
    }

    // Cells bound before their creation steps have run are bound once more after them.
    const bool stale = m_Stale;
    if (IsActiveAndEnabled()) m_Stale = false;
    for (int index = first; index < end; ++index) {
        const bool fresh = !CellAt(index);
        if (fresh) m_Shown[index] = TakeCell();
        Node& cell = *m_Shown[index];
        const Vec2 center = CellCenter(index);
        cell.Place(TopLeft(center.x, center.y).Size(CellSize()));
        // Going upward from 0, this keeps the visible cells in item order, ahead of the spare
        // ones.
        if (cell.SiblingIndex() != index - first) cell.SetSiblingIndex(index - first);
        if (fresh || stale) RunCallback("list cell", [&] { BindCell(cell, index); });
    }
    // Left until the end, so that a cell given up and taken again in the same pass is not switched
    // off in between.
    for (const Ref<Node>& spare : m_Spare) spare->SetActive(false);
}

void RecyclingView::SizeContent() {
    if (!content) content = GetNode().AddChild("Content", TopLeft().Pivot(0, 1));
    const int along = IndexOf(axis);
    const int lines = (m_Count + LaneCount() - 1) / LaneCount();
    Vec2 size = GetNode().Size();
    // Seven items in 3 lanes make 3 lines; at a cell length of 100 and a spacing of 10 that is 300
    // + 20, plus the padding.
    size[along] = (Leading(padding) + Trailing(padding))[along] + lines * cellSize[along] +
                  std::max(lines - 1, 0) * spacing[along];
    content->SetSize(size);
}

float RecyclingView::RoomAcross() const {
    const int across = 1 - IndexOf(axis);
    return (GetNode().Size() - Leading(padding) - Trailing(padding) + spacing)[across];
}

int RecyclingView::LaneCount() const {
    if (lanes > 0) return lanes;
    const int across = 1 - IndexOf(axis);
    // Uses cellSize and not CellSize(), which itself depends on the lane count.
    return std::max(1, static_cast<int>((RoomAcross() + 0.01f) / std::max((cellSize + spacing)[across], 1.0f)));
}

Vec2 RecyclingView::CellSize() const {
    const int across = 1 - IndexOf(axis);
    Vec2 size = cellSize;
    if (fillLanes)
        size[across] = std::max(size[across], RoomAcross() / static_cast<float>(LaneCount()) - spacing[across]);
    return size;
}

Vec2 RecyclingView::CellCenter(int index) const {
    const int along = IndexOf(axis);
    const int across = 1 - along;
    const int laneCount = LaneCount();
    const Vec2 pitch = CellSize() + spacing;
    const Vec2 middle = (Leading(padding) + GetNode().Size() - Trailing(padding)) / 2.0f;
    Vec2 center;
    const int line = index / laneCount;  // Whole lines.
    center[along] = Leading(padding)[along] + CellSize()[along] / 2 + static_cast<float>(line) * pitch[along];
    // Lanes spread evenly about the middle: three lie at -1, 0 and 1 pitches, two at -0.5 and 0.5.
    // A last line that is not full still starts in the first lane.
    center[across] = middle[across] + (index % laneCount - (laneCount - 1) / 2.0f) * pitch[across];
    return center;
}

std::pair<int, int> RecyclingView::VisibleItems() const {
    const int along = IndexOf(axis);
    const float scrolled = axis == Axis::Vertical ? content->AnchoredPosition().y : -content->AnchoredPosition().x;
    const float start = scrolled - Leading(padding)[along];
    const float pitch = std::max((cellSize + spacing)[along], 1.0f);
    const auto itemAt = [&](float line) { return std::clamp(static_cast<int>(line) * LaneCount(), 0, m_Count); };
    return {itemAt(std::floor(start / pitch)), itemAt(std::ceil((start + GetNode().Size()[along]) / pitch))};
}

Node& RecyclingView::TakeCell() {
    if (m_Spare.empty()) m_Spare.emplace_back(cellTemplate.Instantiate(content.Get()));
    Node& cell = *m_Spare.back();
    m_Spare.pop_back();
    cell.SetActive(true);
    return cell;
}

}  // namespace scoop
