/*
 * Tells the live table which cream and syrup a bite takes, reading both from the cup, whose
 * current state decides the slot; the cast throws for another kind.
 */
#pragma once

#include "icecream/cup/ice_cream_controller.hpp"
#include "icecream/made/spooned_ice_cream.hpp"

namespace scoop {

// A basic cup on the live table.
class IceCreamLive : public SpoonedIceCream {
public:
    IceCreamLive() : SpoonedIceCream(IceCreamType::Basic) {}

    IceCreamController& Cup() const { return dynamic_cast<IceCreamController&>(*m_IceCream); }

private:
    int BiteCream() const override { return Cup().GetBiteFromState(Cup().current_state); }
    int BiteSiro() const override { return Cup().SiroIndex(); }
};

}  // namespace scoop
