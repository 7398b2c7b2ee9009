#pragma once

#include <string>
#include <vector>

#include "engine/core/node.hpp"
#include "engine/ui/recycling_view.hpp"

namespace scoop {

// Shows a list of models through a recycling list or, with several lanes, a grid. A subclass names the path from a
// cell's root to its Cell component and says how a model is drawn; it must set every part, because cells are reused.
// Every call works before the first activation and keeps the scroll position. Add it to a kit::Viewport.
template <class Model, class Cell>
class ListAdapter : public RecyclingView {
public:
    ListAdapter(Axis direction, std::string cellPath) : RecyclingView(direction), m_CellPath(std::move(cellPath)) {}

    const std::vector<Model>& Data() const { return m_Data; }

    void SetItems(std::vector<Model> items) {
        m_Data = std::move(items);
        Refresh();
    }
    void AddItemsAt(int index, const std::vector<Model>& items) {
        CheckRange(index, 0);
        m_Data.insert(m_Data.begin() + index, items.begin(), items.end());
        Refresh();
    }
    void RemoveItemsFrom(int index, int count) {
        CheckRange(index, count);
        m_Data.erase(m_Data.begin() + index, m_Data.begin() + index + count);
        Refresh();
    }

    // Null for a position that is out of view.
    Cell* SlotAt(int position) const {
        Node* root = CellAt(position);
        return root ? &SlotIn(*root) : nullptr;
    }

protected:
    virtual void UpdateCellHolder(Cell& cell, const Model& model) = 0;

private:
    // The root is named after its position in the list: "Item0", "Item1"...
    void BindCell(Node& root, int index) final {
        root.SetName("Item" + std::to_string(index));
        UpdateCellHolder(SlotIn(root), m_Data.at(index));
    }
    Cell& SlotIn(Node& root) const {
        Node* holder = root.Find(m_CellPath);
        if (!holder) throw std::logic_error(root.Path() + " has no \"" + m_CellPath + "\"");
        return holder->Require<Cell>();
    }
    void CheckRange(int index, int count) const {
        if (index < 0 || count < 0 || count > std::ssize(m_Data) - index)
            throw std::out_of_range(GetNode().Path() + ": position " + std::to_string(index) + " is outside the list");
    }
    void Refresh() { SetItemCount(static_cast<int>(m_Data.size())); }

    std::string m_CellPath;
    std::vector<Model> m_Data;
};

}  // namespace scoop
