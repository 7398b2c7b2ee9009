#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/task.hpp"
#include "shell/rewards/chest_result_data.hpp"

namespace scoop {

// Presents a reward that has been granted: the chest reveal or the new decorations, and then the new level.
class RewardShower {
public:
    // The popup of new decorations belongs to a higher layer, which connects it here. While none is connected, the
    // reveal shows them.
    static inline std::function<Task<>(std::vector<DecoRewardShowItem>)> NewDecoPort;

    static ChestResultData GetChestResultData(const BaseRewardData& data);

    RewardShower(std::optional<BaseRewardData> reward, bool noGoToChest)
        : data(std::move(reward)), disableGoToChest(noGoToChest) {}

    std::optional<BaseRewardData> data;
    bool disableGoToChest;
    bool disableChest = false;
    // The kind of chest that opens first; empty for none.
    std::string animChest;
    bool ForceCheckFeatures = false;

    // Done when the last popup has closed. The shower itself need not live that long.
    Task<OpenNextAction> ShowReward(bool showAllItem) const;
};

}  // namespace scoop
