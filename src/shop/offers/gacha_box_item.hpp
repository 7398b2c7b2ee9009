#pragma once

#include "data/records/db_gacha_box.hpp"
#include "data/records/offer_data.hpp"
#include "engine/core/component.hpp"

namespace scoop {

class ItemReward;

// Shows what a box holds, as one sample draw: a box of weights or chances may look different each time.
class GachaBoxItem : public Component {
public:
    Ref<Node> layoutHolder;
    // If the view sets it, that box is shown from the start.
    std::string gachaBoxId;
    std::vector<DBGachaBox> listGachaBox;
    std::optional<OfferData> ResultOffer;

    // A box in which any line has an icon is not listed.
    void ShowGachaBox(const std::string& boxId);
    void ShowGachaBox(std::vector<DBGachaBox> lines, const std::string& boxId);
    void ShowOfferData(const OfferData& offerData);
    // A box id, or else a reward text such as "Gold:100".
    void ShowRewardString(const std::string& reward);
    void ClickItemAction(ItemReward& itemReward);

    void Awake() override;
};

}  // namespace scoop
