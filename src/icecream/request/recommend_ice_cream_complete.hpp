#pragma once

#include "icecream/request/request_panel.hpp"

namespace scoop {

class BaseIceCream;
class Star;

// Fills the holder with the ice cream that the viewer has asked for; null if there is none.
BaseIceCream* ShowRequestedIceCream(Node& holder);

// The viewer's request and its full reward; once complete, the stars earned and the gold that they are worth.
class RecommendIceCreamComplete : public RequestPanel {
public:
    Ref<Node> m_IceCreamContainer;
    Ref<Star> m_StarAcquired;

    void SetPanel(bool complete) override;

private:
    void DoReward() override;
};

}  // namespace scoop
