#include "icecream/request/request_views.hpp"

#include "shell/kit/kit.hpp"
#include "shell/widgets/star.hpp"

namespace scoop {
namespace {

// Centres its children, each as high as the row, and lets them overlap when there are too many for its width.
class CrowdedRow : public Layout {
public:
    void Apply() override {
        std::vector<Node*> shown = GetNode().Children();
        std::erase_if(shown, [](const Node* child) { return !child->IsActiveSelf(); });
        const Vec2 size = GetNode().Size();
        const float gaps = static_cast<float>(shown.size()) - 1;
        const float pitch = std::min(size.y, (size.x - size.y) / std::max(gaps, 1.0f));
        float x = -pitch * gaps / 2;
        for (Node* child : shown) child->Place(Center(std::exchange(x, x + pitch), 0).Size(size.y));
    }
};

Star& BuildStars(Node& parent, const Placement& placement) {
    Node& row = kit::Group(parent, "Stars", placement);
    row.Add<CrowdedRow>();
    auto& stars = row.Add<Star>();
    stars.userCanChange = false;
    stars.star_active = kit::Art("star_on").picture;
    stars.star_inactive = kit::Art("star_off").picture;
    return stars;
}

// Returns the well that shows what is asked for.
Node& BuildPanel(Node& root, RequestPanel& panel) {
    root.SetActive(false);
    panel.m_CanvasGroup = root.Add<CanvasGroup>();
    kit::Card(root, "Card", Stretch());
    Image& well = kit::Well(root, "Well", Top(146).Size(244, 256));
    kit::Sparkles(well, "Sparkles", Center().Size(220, 220));
    panel.m_Avatar = kit::Avatar(root, "Avatar", TopLeft(24, 24).Size(84));
    panel.m_RewardGold = kit::IconLabel(root, "Reward", Bottom(38), "gold", "", kit::kAmount.Size(34)).label;
    return well.GetNode();
}

}  // namespace

RecommendIceCreamComplete& BuildRequestPanel(kit::NodeArg parent, const std::string& name, const Placement& placement) {
    Node& root = kit::Group(parent, name, placement.Size(280, 340));
    auto& panel = root.Add<RecommendIceCreamComplete>();
    panel.m_IceCreamContainer = kit::Group(BuildPanel(root, panel), "IceCream", Bottom(14));
    panel.m_IceCreamContainer->SetScale(0.44f);
    panel.m_StarAcquired = kit::Hidden(BuildStars(root, Bottom(80).Size(250, 40)));
    return panel;
}

RecommendSupermarketObject& BuildSupermarketRequestPanel(kit::NodeArg parent, const std::string& name,
                                                         const Placement& placement) {
    Node& root = kit::Group(parent, name, placement.Size(280, 340));
    auto& panel = root.Add<RecommendSupermarketObject>();
    panel.m_IceCreamRecommendContainer = kit::Group(BuildPanel(root, panel), "Product", Center().Size(200));
    panel.m_DoneCheck = kit::Hidden(kit::Check(root, TopRight(24, 24).Size(72))).GetNode();
    return panel;
}

RecommendIceCreamObject& BuildRequestCard(kit::NodeArg parent, const std::string& name, const Placement& placement) {
    Node& root = kit::Card(parent, name, placement.Size(256, 136)).GetNode();
    auto& card = root.Add<RecommendIceCreamObject>();
    card.canvas = kit::Well(root, "Well", Left(56, 2).Size(92, 114)).GetNode();
    card.m_IceCreamRecommendContainer = kit::Group(card.canvas, "IceCream", Bottom(6));
    card.m_IceCreamRecommendContainer->SetScale(0.2f);
    card.m_Avatar = kit::Avatar(root, "Avatar", TopRight(78, 34).Size(50));
    card.m_StarAcquired = BuildStars(root, Right(80, -6).Size(140, 26));
    card.m_RewardGold =
        kit::IconLabel(root, "Reward", BottomRight(82, 30), "gold", "", kit::kBody.Size(20).OneLine()).label;
    return card;
}

}  // namespace scoop
