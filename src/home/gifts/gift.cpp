/*
 * Turns a gift into an offer that can be granted, and presents what the grant came to. The
 * presenting functions read the result and not the gift, because a decoration may have ended up as
 * gold.
 */
#include "home/gifts/gift.hpp"

#include "content/config/game_config_manager.hpp"
#include "data/rewards/deco_gifts.hpp"
#include "shell/rewards/count_fx_manager.hpp"
#include "shell/rewards/reward_shower.hpp"

namespace scoop {

OfferData Gift::ConvertToOfferData() const {
    return isDecorReward ? DecoGifts::BundleOf(decorType, decorNameCode) : OfferData{.gold = gold};
}

// Gold has nothing to put on, so it counts as a success.
bool Gift::Equip() const { return !isDecorReward || DecoGifts::Equip(decorType, decorNameCode); }

int GoldOfPrize(const BaseRewardData& result) {
    return result.gold > 0 ? result.gold : GameConfigManager::CF_CONVERT_DECORATION_TO_GOLD;
}

void ShowPrize(const BaseRewardData& result, Node& from) {
    if (result.gold > 0 || result.new_deco.empty())
        return CountFXManager::getInstance().StartCountFX(from, CountFXManager::CountType::Gold, GoldOfPrize(result));
    RewardShower shower(result, true);
    shower.disableChest = true;
    shower.ShowReward(true);
}

}  // namespace scoop
