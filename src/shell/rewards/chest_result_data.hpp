#pragma once

#include "data/records/base_response.hpp"

namespace scoop {

// What the player chose after a reveal.
enum class OpenNextAction { None, GoToChest, ChangeItem };

// A granted reward, as the chest popups take it.
struct ChestResultData : BaseRewardData {
    bool disableGoToChest = false;
    bool showBtnChange = false;
};

}  // namespace scoop
