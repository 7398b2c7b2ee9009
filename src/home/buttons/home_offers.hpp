#pragma once

#include "engine/core/component.hpp"

namespace scoop {

// Works the OfferMgr on its node. The offers come with the shop, and are looked at again whenever the home screen
// returns or a popup closes, since that may have sold one.
class HomeOffers : public Component {
public:
    void PopUpIfDue();

    void Awake() override;
    void OnEnable() override { Refresh(); }

private:
    void Refresh();
};

}  // namespace scoop
