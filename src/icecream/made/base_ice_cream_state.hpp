#pragma once

#include <vector>

#include "content/items/materials.hpp"
#include "engine/core/component.hpp"

namespace scoop {

class ToppingObject;

// The pictures of one stage of eating, as far as all kinds agree: decorations and patches of topping.
class BaseIceCreamState : public Component {
public:
    struct ToppingPlace {
        Ref<Node> parent;
        Ref<ToppingObject> piece;
    };

    // Null for a position that the kind does not have.
    Ref<Node> m_DecoLeftSlot, m_DecoMiddleSlot, m_DecoRightSlot;
    std::vector<ToppingPlace> m_Toppings;

    // Takes off the decorations and the topping. A kind adds its cream.
    virtual void EnterMakingState();
    // The stage has been switched to.
    virtual void OnShown() {}

    Node* DecoSlot(DecorationPos position) const;
    void SetDeco(const DecorationMaterialSO& deco);
    void RemoveDeco(DecorationPos position);

    // The new pieces show the perfect amount, or else none yet.
    virtual void SetTopping(const ToppingMaterialSO& topping, bool setAsLastState) = 0;
    void SetToppingState(ToppingState state);
    void SetToppingsAsPerfectState() { SetToppingState(ToppingState::Enough); }
    void RemoveTopping();

protected:
    // An absent template leaves the place as it is.
    void PlaceTopping(std::size_t place, const TemplatePath& piece, bool setAsLastState);
};

}  // namespace scoop
