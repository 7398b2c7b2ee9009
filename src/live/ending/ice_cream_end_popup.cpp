/*
 * Picks a backdrop and the gold for the topping, passes them through the common ShowReward, then
 * fills in the hearts and comments, which are for show and are not part of the claim.
 */
#include "live/ending/ice_cream_end_popup.hpp"

#include "content/config/my_firebase.hpp"
#include "content/game_data_manager.hpp"
#include "data/db_helper.hpp"
#include "engine/core/random.hpp"
#include "engine/render/text.hpp"
#include "foundation/text/number_helper.hpp"

namespace scoop {

IceCreamEndPopup::IceCreamEndPopup()
    : m_PerfectMultiplier(MyFirebase::GetRemoteConfigFloat("ice_cream_perfect_multiplier", 0.5f)) {}

void IceCreamEndPopup::ShowIceCreamReward(const std::string& playName, const Picture& screenShot) {
    const bool first = Random::Range(0, 2) == 0;
    m_BG->SetActive(first);
    m_BG2->SetActive(!first);
    // With the defaults, (1 + 0.5) * 200 = 300 gold for a perfect topping; a fraction is cut off.
    const int perfectGold = static_cast<int>((1 + m_PerfectMultiplier) * static_cast<float>(m_BaseRewardGold));
    ShowReward(GameDataManager::PERFECT_TOPPING ? perfectGold : m_BaseRewardGold, playName, screenShot);

    const EndLiveHeartComment* range = GameDataManager::GetPlayerEndLiveConfig(DBHelper::GameData().level);
    for (const Ref<Text>& label : {txtHeart, txtCmt}) {
        // Each label has its own draw, from 0 to 1000 when the level has no range.
        const int count = range ? Random::Range(range->min, range->max + 1) : Random::Range(0, 1001);
        label->SetText(NumberHelper::ToStringScientific(static_cast<float>(count), false, true));
    }
}

}  // namespace scoop
