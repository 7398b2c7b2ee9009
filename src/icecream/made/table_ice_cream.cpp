/*
 * Runs an ice cream through its states, from 1 when whole to eaten, and keeps m_CanEat in step.
 */
#include "icecream/made/table_ice_cream.hpp"

#include "foundation/in_game_manager.hpp"
#include "icecream/made/base_ice_cream.hpp"

namespace scoop {

void TableIceCream::SetIceCream(const IceCreamCreationModel& model) {
    m_IceCream = BaseIceCream::FromModel(m_Kind, model, m_IceCreamContainer.Get());
}

void TableIceCream::ResetData() {
    m_CanEat = true;
    m_JustEaten = false;
}

void TableIceCream::ResetFood() {
    ResetData();
    m_IceCream->SetState(1);
}

void TableIceCream::Eat() {
    if (m_Kind != IceCreamType::Roll) InGameManager::VibrateDevice_Pop();
    m_IceCream->SetState(m_IceCream->current_state + 1);
    m_JustEaten = true;
    // Read after SetState, which works out is_eaten: with four stages, the bite from state 4 gives
    // state 5 and ends it.
    m_CanEat = !m_IceCream->is_eaten;
}

bool TableIceCream::Is_Eaten() const { return m_IceCream && m_IceCream->is_eaten; }

}  // namespace scoop
