#include "icecream/request/recommend_ice_cream_object.hpp"

#include "content/game_data_manager.hpp"
#include "engine/render/image.hpp"
#include "engine/render/text.hpp"
#include "engine/tween/tween.hpp"
#include "icecream/made/base_ice_cream.hpp"
#include "icecream/request/recommend_ice_cream_complete.hpp"
#include "shell/widgets/star.hpp"

namespace scoop {

void RecommendIceCreamObject::SetRecommend() {
    if (BaseIceCream* iceCream = ShowRequestedIceCream(*m_IceCreamRecommendContainer))
        FixIceCreamPosition(iceCream->GetNode());
    m_Avatar->picture = GameDataManager::getInstance().m_RecommendedIceCreamData.avatar;
    m_StarAcquired->max_star = GameDataManager::MAX_RECOMMEND_STAR;
    ShowEarned(0);
}

void RecommendIceCreamObject::UpdateStar() {
    ShowEarned(GameDataManager::CURRENT_RECOMMEND_STAR);
    tween::Kill(m_StarAcquired->GetNode(), true);
    tween::PunchScale(m_StarAcquired->GetNode(), Vec2(0.35f), 0.5f, 5);
}

void RecommendIceCreamObject::ShowEarned(int stars) {
    m_StarAcquired->ChangeStar(stars);
    m_RewardGold->SetText(fmt::format("{}/{}", RequestGoldFor(stars), RequestGold()));
}

void RecommendIceCreamObject::FixIceCreamPosition(Node& iceCream) const {
    constexpr float kMargin = 2;
    const std::vector<Image*> pictures = iceCream.GetAllInChildren<Image>();
    if (pictures.empty()) return;

    Rect bounds = pictures.front()->GetNode().WorldRect();
    for (const Image* picture : pictures) {
        const Rect rect = picture->GetNode().WorldRect();
        bounds = {glm::min(bounds.min, rect.min), glm::max(bounds.max, rect.max)};
    }
    const Rect frame = canvas->WorldRect();
    float offset = 0;
    if (bounds.max.y > frame.max.y)
        offset = frame.max.y - bounds.max.y - kMargin;
    else if (bounds.min.y < frame.min.y)
        offset = frame.min.y - bounds.min.y + kMargin;
    iceCream.SetPosition(iceCream.Position() + Vec2(0, offset));
}

}  // namespace scoop
