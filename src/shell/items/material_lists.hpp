#pragma once

#include "shell/items/list_adapter.hpp"
#include "shell/items/material_slots.hpp"

namespace scoop {

// What a screen knows about one material of a list.
struct MaterialItemModel {
    int index = 0;  // In its item set; passed back on a tap.
    bool isSelected = false;
    int level_unlock = 0;
    bool is_level_unlocked = false;
    bool ad_lock = false;
    bool is_unlock_ad = false;
    bool purchased = false;
    int buy_price = 0;
    bool recommend = false;
    bool enableAvatar = false;
    std::string avatarSkin;
    RigData avatarRigData;
};

struct IngredientItemModel : MaterialItemModel {
    Picture icon;
    std::function<void(int index, IngredientItemSlot& slot)> m_OnSelectedItem;
};

struct SiroListItemModel : MaterialItemModel {
    std::string name;  // The bottle's skin.
    std::function<void(int index, SiroItemSlot& slot)> m_OnSelectedItem;
};

// A row of materials that tells when the player scrolls it.
template <class Model, class Cell>
class MaterialListAdapter : public ListAdapter<Model, Cell> {
public:
    using ListAdapter<Model, Cell>::ListAdapter;

    Action m_OnDragItem;

    void OnDrag(const PointerEvent& event) override {
        ScrollView::OnDrag(event);
        if (const Action action = m_OnDragItem) action();
    }
};

class IngredientItemListAdapter : public MaterialListAdapter<IngredientItemModel, IngredientItemSlot> {
public:
    IngredientItemListAdapter() : MaterialListAdapter(Axis::Horizontal, "Scaler/DecorItemSlot") {}

private:
    void UpdateCellHolder(IngredientItemSlot& cell, const IngredientItemModel& model) override;
};

class SiroItemListAdapter : public MaterialListAdapter<SiroListItemModel, SiroItemSlot> {
public:
    SiroItemListAdapter() : MaterialListAdapter(Axis::Horizontal, "Scaler/SiroItemSlot") {}

    // Another bottle for the cells to show, in place of the syrup's.
    RigData m_BottleRig;

private:
    void UpdateCellHolder(SiroItemSlot& cell, const SiroListItemModel& model) override;
};

// The two rows with their cells, on no background. Give them this height; 600 wide shows four cells.
inline constexpr float kMaterialListHeight = 190;
IngredientItemListAdapter& BuildIngredientList(Node& parent, const std::string& name, const Placement& placement);
SiroItemListAdapter& BuildSiroList(Node& parent, const std::string& name, const Placement& placement);

}  // namespace scoop
