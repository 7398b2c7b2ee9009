#include "icecream/request/recommend_supermarket_object.hpp"

#include "content/game_data_manager.hpp"
#include "content/game_resource_manager.hpp"
#include "engine/render/image.hpp"
#include "engine/render/text.hpp"
#include "icecream/made/holders.hpp"
#include "shell/sound/sound_config.hpp"

namespace scoop {

void RecommendSupermarketObject::ShowPanel(bool complete) {
    SoundConfig::getInstance().PlaySoundMessage();
    RequestPanel::ShowPanel(complete);
}

void RecommendSupermarketObject::SetPanel(bool isCompleted) {
    EmptyHolder(*m_IceCreamRecommendContainer);
    const RecommendSupermarketModel& order = GameDataManager::getInstance().m_RecommendSMData;
    if (!order.have_order) return;

    Node* item = GameResourceManager::GetSupermarketImageItem(order.item_recommend, m_IceCreamRecommendContainer.Get());
    if (item) item->SetLocalPosition({0, 0});
    m_DoneCheck->SetActive(isCompleted);
    m_Avatar->picture = order.avatar;
    m_RewardGold->SetText(std::to_string(RequestGold()));
    if (isCompleted) ScheduleReward();
}

}  // namespace scoop
