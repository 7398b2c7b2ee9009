/*
 * Shows the child whose index equals the amount, capped at the last; a negative value matches none
 * and hides them all.
 */
#include "icecream/made/topping_object.hpp"

#include "engine/core/node.hpp"

namespace scoop {

void ToppingObject::SetState(ToppingState state) {
    const int count = static_cast<int>(m_States.size());
    const int shown = std::min(static_cast<int>(state), count - 1);
    for (int i = 0; i < count; ++i) m_States[i]->SetActive(i == shown);
}

}  // namespace scoop
