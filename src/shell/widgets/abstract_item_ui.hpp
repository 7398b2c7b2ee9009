#pragma once

#include "engine/core/component.hpp"

namespace scoop {

// The base of list items that appear one after another.
class AbstractItemUI : public Component {
public:
    // For every active AnimShowUI in the item.
    void SetDelayAnim(float delay);
};

}  // namespace scoop
