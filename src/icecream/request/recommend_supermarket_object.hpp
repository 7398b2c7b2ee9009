#pragma once

#include "icecream/request/request_panel.hpp"

namespace scoop {

// A customer's order for one supermarket product. Once complete it always pays in full.
class RecommendSupermarketObject : public RequestPanel {
public:
    Ref<Node> m_IceCreamRecommendContainer, m_DoneCheck;

    void ShowPanel(bool complete) override;
    void SetPanel(bool isCompleted) override;

private:
    void DoReward() override { Pay(RequestGold(), "complete_order_sm"); }
};

}  // namespace scoop
