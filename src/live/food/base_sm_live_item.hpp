#pragma once

#include "engine/core/component.hpp"

namespace scoop {

struct SMItemSO;

// A supermarket product on the table of a live.
class BaseSMLiveItem : public Component {
public:
    // Its position in the live, from 1.
    int m_Index = 1;
    // From 1; 0 until it is reset.
    int current_state = 0;
    const SMItemSO* item_data = nullptr;
    bool is_eaten = false;

    bool Is_Eaten() const { return is_eaten; }
};

}  // namespace scoop
