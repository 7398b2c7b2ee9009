/*
 * Shows a reward in sequence: the chest reveal or the decoration port first, then the level-up
 * popup if the reward brought a new level. ShowReward hands a copy of the shower to the Present
 * coroutine, which awaits each step before the next.
 */
#include "shell/rewards/reward_shower.hpp"

#include "data/db_helper.hpp"
#include "foundation/notifications/game_event.hpp"
#include "foundation/notifications/ingame_notification_center.hpp"
#include "shell/popup/popup_order_controller.hpp"
#include "shell/prompts/popup_player_level_up.hpp"
#include "shell/rewards/popup_chest_open2.hpp"

namespace scoop {
namespace {

// The shower is taken by value, since the coroutine may outlive the object ShowReward was called
// on. Without data it answers None at once.
Task<OpenNextAction> Present(RewardShower shower, bool showAllItem) {
    OpenNextAction next = OpenNextAction::None;
    if (!shower.data) co_return next;

    ChestResultData result = RewardShower::GetChestResultData(*shower.data);
    result.disableGoToChest = shower.disableGoToChest;
    const bool hasNewDeco = !result.new_deco.empty();
    // With disableChest set, new decorations go to NewDecoPort, or to the chest reveal if no port
    // is set. Without decorations nothing is revealed.
    if (!shower.disableChest || (hasNewDeco && !RewardShower::NewDecoPort)) {
        next = co_await PopupChestOpen2::ShowAnimRevealAsync("result", result, showAllItem,
                                                             static_cast<int>(PopupOrder::Noti), shower.animChest,
                                                             shower.ForceCheckFeatures);
    } else if (hasNewDeco) {
        co_await RewardShower::NewDecoPort(result.new_deco);
    }

    if (shower.data->is_next_level) {
        co_await PopupPlayerLevelUp::OpenAsync(DBHelper::GameData().level, shower.data->old_level);
        // Posted only after the level-up popup has been awaited.
        IngameNotificationCenter::DefaultCenter().PostNotification(GameEvent::EVENT_LEVEL_CHANGE);
    }
    co_return next;
}

}  // namespace

ChestResultData RewardShower::GetChestResultData(const BaseRewardData& data) {
    ChestResultData result;
    result.ImportFrom(data);
    return result;
}

Task<OpenNextAction> RewardShower::ShowReward(bool showAllItem) const { return Present(*this, showAllItem); }

}  // namespace scoop
