#pragma once

#include "content/items/ice_cream_enums.hpp"
#include "engine/core/component.hpp"

namespace scoop {

class MakingController;

// The screen on which the player makes the ice cream that a viewer asked for. It holds a controller for each kind.
// Its template fills a parent below a canvas, begins with no kind shown, and draws no wall of its own.
class MakeIceCreamScreen : public Component {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/Making/MakeIceCreamScreen";

    Ref<MakingController> m_BasicMakeIceCream, m_MakeConeIceCream, m_MakeRollIceCream;

    // Shows that kind alone, and starts making it.
    void ToMakeIceCreamMode(IceCreamType mode);
};

}  // namespace scoop
