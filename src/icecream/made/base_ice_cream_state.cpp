/*
 * Keeps the decorations and topping patches of one stage in holder nodes, each emptied before it
 * is filled again. When a slot or template is missing, setting does nothing and what was there
 * stays. The pieces that PlaceTopping puts in are the ones that SetToppingState later changes.
 */
#include "icecream/made/base_ice_cream_state.hpp"

#include "icecream/made/holders.hpp"
#include "icecream/made/topping_object.hpp"

namespace scoop {

void BaseIceCreamState::EnterMakingState() {
    for (DecorationPos position : EnumValues<DecorationPos>()) RemoveDeco(position);
    RemoveTopping();
}

Node* BaseIceCreamState::DecoSlot(DecorationPos position) const {
    switch (position) {
        case DecorationPos::Left: return m_DecoLeftSlot.Get();
        case DecorationPos::Middle: return m_DecoMiddleSlot.Get();
        case DecorationPos::Right: return m_DecoRightSlot.Get();
    }
    return nullptr;
}

void BaseIceCreamState::SetDeco(const DecorationMaterialSO& deco) {
    if (Node* slot = DecoSlot(deco.position); slot && deco.deco) FillHolder(*slot, deco.deco);
}

void BaseIceCreamState::RemoveDeco(DecorationPos position) {
    if (Node* slot = DecoSlot(position)) EmptyHolder(*slot);
}

void BaseIceCreamState::SetToppingState(ToppingState state) {
    // A place has no piece until PlaceTopping fills it.
    for (const ToppingPlace& place : m_Toppings)
        if (place.piece) place.piece->SetState(state);
}

void BaseIceCreamState::RemoveTopping() {
    for (ToppingPlace& place : m_Toppings) {
        EmptyHolder(*place.parent);
        // The piece went with the holder's children, so the reference is dropped too.
        place.piece = nullptr;
    }
}

void BaseIceCreamState::PlaceTopping(std::size_t place, const TemplatePath& piece, bool setAsLastState) {
    if (!piece) return;
    // Throws std::out_of_range if the kind has set up fewer places.
    ToppingPlace& target = m_Toppings.at(place);
    target.piece = FillHolder(*target.parent, piece).Require<ToppingObject>();
    target.piece->SetState(setAsLastState ? ToppingState::Enough : ToppingState::None);
}

}  // namespace scoop
