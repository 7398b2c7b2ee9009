#include "icecream/request/recommend_ice_cream_complete.hpp"

#include "content/game_data_manager.hpp"
#include "data/db_helper.hpp"
#include "data/quests/daily_quest_manager.hpp"
#include "engine/render/image.hpp"
#include "engine/render/text.hpp"
#include "icecream/made/base_ice_cream.hpp"
#include "shell/sound/sound_config.hpp"
#include "shell/widgets/star.hpp"

namespace scoop {
namespace {

int StarsEarned() { return std::min(GameDataManager::CURRENT_RECOMMEND_STAR, GameDataManager::MAX_RECOMMEND_STAR); }

}  // namespace

BaseIceCream* ShowRequestedIceCream(Node& holder) {
    const auto& session = GameDataManager::getInstance();
    const IceCreamType kind = session.m_MakeIceCreamMode;
    return BaseIceCream::FromModel(kind, session.m_RecommendedIceCreamData.iceCreamModel, &holder,
                                   kind == IceCreamType::Roll);
}

void RecommendIceCreamComplete::SetPanel(bool complete) {
    if (!ShowRequestedIceCream(*m_IceCreamContainer)) return;
    m_Avatar->picture = GameDataManager::getInstance().m_RecommendedIceCreamData.avatar;
    m_RewardGold->SetText(std::to_string(complete ? RequestGoldFor(StarsEarned()) : RequestGold()));
    if (!complete) return;

    m_StarAcquired->SetActive(true);
    m_StarAcquired->max_star = GameDataManager::MAX_RECOMMEND_STAR;
    m_StarAcquired->ChangeStar(StarsEarned());
    SoundConfig::getInstance().PlaySoundMessage();
    ScheduleReward();
}

void RecommendIceCreamComplete::DoReward() {
    const bool inPart = StarsEarned() >= 1 && !GameDataManager::getInstance().m_RecommendedIceCreamData.isFulfilled;
    DailyQuestManager::getInstance().RecordAddQuest(DBHelper::GameData(), DailyQuestType::MukbangRecommend, 1);
    Pay(inPart ? RequestGoldFor(StarsEarned()) : RequestGold(), "complete_order");
}

}  // namespace scoop
