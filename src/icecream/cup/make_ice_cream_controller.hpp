#pragma once

#include "icecream/cup/base_make_ice_cream_controller.hpp"

namespace scoop {

// The basic cup as a viewer has asked for it. It scores stars only in the game mode MakeIceCream.
class MakeIceCreamController : public BaseMakeIceCreamController {
public:
    explicit MakeIceCreamController(GameEnums::LiveLocation location = GameEnums::LiveLocation::MakeIceCream)
        : BaseMakeIceCreamController(location) {}

    bool HasRequest() const override { return true; }

protected:
    int MaxStars() const override;
    bool ScoresStars() const override;
    void OnChooseDonePutCream() override;
    void OnChooseDoneSiro() override { AddStars(siroIndex == Request().siroIndex); }
};

}  // namespace scoop
