#pragma once

#include "icecream/made/spooned_ice_cream.hpp"
#include "icecream/roll/roll_ice_cream_controller.hpp"

namespace scoop {

// A cup of rolls on the live table.
class RollIceCreamLive : public SpoonedIceCream {
public:
    RollIceCreamLive() : SpoonedIceCream(IceCreamType::Roll) {}

private:
    int BiteCream() const override { return dynamic_cast<RollIceCreamController&>(*m_IceCream).GetBiteFromState(); }
};

}  // namespace scoop
