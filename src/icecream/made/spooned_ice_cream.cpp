/*
 * Shows the next stage while a bite is on the spoon, without changing current_state, so that
 * PutDownSpoon can show the old stage again.
 */
#include "icecream/made/spooned_ice_cream.hpp"

#include "engine/core/node.hpp"
#include "icecream/made/base_ice_cream.hpp"

namespace scoop {

void SpoonedIceCream::PutDownSpoon() {
    // After Eat the right stage is already showing; the flag is spent here, so the next put-down
    // restores again.
    if (m_CanEat && !std::exchange(m_JustEaten, false)) m_IceCream->SetImageState(m_IceCream->current_state);
}

void SpoonedIceCream::OnPointerDown(const PointerEvent& event) {
    if (m_CanEat) LiftBite(event, false);
}

void SpoonedIceCream::OnPointerEnter(const PointerEvent& event) {
    if (m_CanEat && onCheckCanSpoonFood && onCheckCanSpoonFood()) LiftBite(event, true);
}

void SpoonedIceCream::LiftBite(const PointerEvent& event, bool takenOver) {
    m_IceCream->SetImageState(m_IceCream->current_state + 1);
    onPointerDownIceCream(event, m_Index, BiteCream(), BiteSiro(), takenOver);
}

}  // namespace scoop
