#pragma once

#include <vector>

#include "content/items/ice_cream_enums.hpp"
#include "engine/core/component.hpp"

namespace scoop {

// One patch of topping, with a child for each amount of which at most one is shown.
class ToppingObject : public Component {
public:
    // Low, Enough, More.
    std::vector<Ref<Node>> m_States;

    // An amount past the last child shows that one.
    void SetState(ToppingState state);
    void ResetStates() { SetState(ToppingState::None); }
};

}  // namespace scoop
