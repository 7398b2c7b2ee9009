#pragma once

#include <map>

#include "engine/core/template.hpp"
#include "engine/ui/scroll_view.hpp"

namespace scoop {

// A list, or with several lanes a grid, of which only the visible cells exist. It makes its own content node. A
// subclass says how many items there are and binds a cell whenever that comes to show another item.
class RecyclingView : public ScrollView {
public:
    using ScrollView::ScrollView;

    Template cellTemplate;
    Vec2 cellSize{100};
    Vec2 spacing{0};
    Insets padding;
    // Columns of a vertical view, rows of a horizontal one; 0 for as many as fit.
    int lanes = 1;
    // Cells widen across the view (keeping `cellSize` as their least), so that the lanes share all of its room.
    bool fillLanes = false;

    // Binds every visible cell again, keeping the scroll position and speed. It works before the first activation.
    void SetItemCount(int count);
    int ItemCount() const { return m_Count; }
    // Null for an item that is out of view.
    Node* CellAt(int index) const;
    // Centres the item as far as the ends allow.
    void ScrollTo(int index);

protected:
    virtual void BindCell(Node& cell, int index) = 0;

private:
    void OnContentPlaced() final;
    void SizeContent();
    // Across the lanes, with one spacing more than there is between them.
    float RoomAcross() const;
    int LaneCount() const;
    Vec2 CellSize() const;
    // From the content's top left corner to the cell's centre, y downward.
    Vec2 CellCenter(int index) const;
    // The first visible item, and the one after the last.
    std::pair<int, int> VisibleItems() const;
    Node& TakeCell();

    int m_Count = 0;
    bool m_Stale = false;  // The shown cells need binding again.
    std::map<int, Ref<Node>> m_Shown;
    std::vector<Ref<Node>> m_Spare;
};

}  // namespace scoop
