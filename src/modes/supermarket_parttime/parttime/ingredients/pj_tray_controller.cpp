/*
 * Draws the row of trays on the counter and keeps it in step with the notifications of filled and
 * emptied trays. The controller builds the row once, from its tray count; after that the items
 * redraw themselves without the controller's help, and a tap on the row runs a single callback.
 */
#include "modes/supermarket_parttime/parttime/ingredients/pj_tray_controller.hpp"

#include "engine/render/image.hpp"
#include "icecream/made/holders.hpp"

namespace scoop {

std::vector<Ref<PJTrayItem>> PJTrayItem::CreateRow(Node& holder, int count) {
    EmptyHolder(holder);
    std::vector<Ref<PJTrayItem>> trays;
    for (int index = 0; index < count; ++index) {
        auto& tray = InstantiatePart("PJTrayItem", holder, "PJTrayItem_" + std::to_string(index)).Require<PJTrayItem>();
        tray.SetIndex(index).SetEmpty().UpdateUI();
        trays.push_back(tray);
    }
    return trays;
}

void PJTrayItem::UpdateUI() {
    plusImage->SetActive(IsEmpty());
    ingredientImage->SetActive(!IsEmpty());
    if (_ingredient) ingredientImage->picture = _ingredient->sprite;
}

void PJTrayItem::OnClick() { ingredientImage->SetActive(false); }

void PJTrayItem::OnTrayChange(const TrayChange& change, bool filled) {
    if (change.tray == _index) SetIngredient(filled ? change.ingredient : nullptr).UpdateUI();
}

PJTrayController& PJTrayController::Initialize() {
    // The flag is set as it is read, so a second call builds nothing, and a tray count set after
    // the first call leaves the row as it is.
    if (!std::exchange(_isInitialized, true)) _trayItems = PJTrayItem::CreateRow(*trayHolder, _trayCount);
    return *this;
}

void PJTrayController::OnClickTray() {
    if (_onSelectTray) _onSelectTray();
    ShowTut(false);
}

void PJTrayController::ShowTut(bool show) {
    tut_hand->SetActive(show);
    if (show && !_trayItems.empty()) tut_hand->SetPosition(_trayItems.front()->GetNode().Position());
}

}  // namespace scoop
