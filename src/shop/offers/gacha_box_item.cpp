/*
 * Shows a box's contents as reward cells in the holder node. A box id is turned into lines, the
 * lines into one draw, and the draw into cells; ready-made offer data enters at the last step. The
 * draw stays in ResultOffer for the card around it to read.
 */
#include "shop/offers/gacha_box_item.hpp"

#include "data/db_helper.hpp"
#include "data/rewards/gacha_manager.hpp"
#include "foundation/simple_log.hpp"
#include "shell/rewards/item_reward.hpp"
#include "shop/offers/offer_mgr.hpp"

namespace scoop {

void GachaBoxItem::Awake() {
    if (!gachaBoxId.empty()) ShowGachaBox(gachaBoxId);
}

void GachaBoxItem::ShowGachaBox(const std::string& boxId) { ShowGachaBox(DBHelper::GetListGachaBox(boxId), boxId); }

void GachaBoxItem::ShowGachaBox(std::vector<DBGachaBox> lines, const std::string& boxId) {
    gachaBoxId = boxId;
    listGachaBox = std::move(lines);
    // Cleared first, so that a box with icons does not keep the previous box's draw.
    ResultOffer.reset();
    if (std::ranges::any_of(listGachaBox, [](const DBGachaBox& line) { return !line.icon.empty(); }))
        return layoutHolder->SetActive(false);
    ResultOffer = GachaManager::OpenGachaBox(listGachaBox);
    // If nothing was drawn, empty offer data goes to the grid, while ResultOffer stays empty.
    ShowOfferData(ResultOffer.value_or(OfferData()));
}

void GachaBoxItem::ShowOfferData(const OfferData& offerData) {
    // An earlier box with icons may have hidden the holder.
    layoutHolder->SetActive(true);
    OfferMgr::Show(offerData, *layoutHolder, false, Guard([this](ItemReward& cell) { ClickItemAction(cell); }));
}

void GachaBoxItem::ShowRewardString(const std::string& reward) {
    if (reward.empty()) return;
    // A text counts as a box id only if lines exist for it. Otherwise ResultOffer is left as it
    // was.
    if (DBHelper::GetListGachaBox(reward).empty()) return ShowOfferData(GachaManager::GetBPOffer(reward));
    ShowGachaBox(reward);
}

void GachaBoxItem::ClickItemAction(ItemReward& itemReward) {
    SimpleLog::Log("Click item", itemReward.data.itemId);
    itemReward.ShowInfo();
}

}  // namespace scoop
