#pragma once

#include "data/records/base_response.hpp"

namespace scoop {

// What the player chose after a reveal.
enum class OpenNextAction { None, GoToChest, ChangeItem };

// A granted reward, as the chest popups take it.
struct ChestResultData : BaseRewardData {
    bool disableGoToChest = false;
    bool showBtnChange = false;

    // A line for each positive amount of gold, ruby, experience, stamina and the quest tokens, in that order.
    std::vector<ItemRewardData> ChestLines() const;
};

}  // namespace scoop
