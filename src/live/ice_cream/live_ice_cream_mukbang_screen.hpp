#pragma once

#include "content/items/ice_cream_enums.hpp"
#include "engine/core/component.hpp"

namespace scoop {

class IceCreamMukbang;

// Holds a live for each kind of ice cream.
class LiveIceCreamMukbangScreen : public Component {
public:
    Ref<IceCreamMukbang> m_BasicMukbang, m_ConeMukbang, m_RollMukbang;

    // Shows that kind's live alone, and starts it.
    void ToMukbangScreenMode(IceCreamType mode);
};

}  // namespace scoop
