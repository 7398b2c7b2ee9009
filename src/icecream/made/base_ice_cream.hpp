#pragma once

#include <vector>

#include "content/session/ice_cream_creation_model.hpp"
#include "icecream/made/base_ice_cream_state.hpp"

namespace scoop {

// A made ice cream of any kind: a list of stages, shown one at a time and advanced by a bite. While it is being made,
// changes go to the making stage alone; otherwise to every stage. A null record changes nothing.
//
// Every kind stands on its origin, and is about 360 wide and 540 tall with its decorations. Its template shows the
// first stage.
class BaseIceCream : public Component {
public:
    // A new one in the holder, which is emptied first. Null if the kind has no such cup, or the cup no template.
    static BaseIceCream* FromCup(IceCreamType kind, int cupIndex, Node* holder, bool makingState);
    // The same, filled from a recipe.
    static BaseIceCream* FromModel(IceCreamType kind, const IceCreamCreationModel& model, Node* holder,
                                   bool makingState = false);

    std::vector<Ref<BaseIceCreamState>> m_IceCreamStates;
    bool is_eaten = false;
    // 1 is the whole ice cream; 0 until a state is set.
    int current_state = 0;
    bool inMakingState = false;

    bool Is_Eaten() const { return is_eaten; }
    int StateCount() const { return static_cast<int>(m_IceCreamStates.size()); }
    // A state past the last shows nothing, and the ice cream is eaten.
    void SetState(int state);
    // Only shows it.
    void SetImageState(int state);
    void ResetState() { current_state = 0; }

    // Shows the making stage alone, and empty.
    virtual void EnterMakingState();
    virtual void SetIceCreamFromModel(const IceCreamCreationModel& model) = 0;

    void SetDeco(const DecorationMaterialSO* deco);
    void RemoveDeco(DecorationPos position);

    void SetTopping(const ToppingMaterialSO* topping, bool setAsLastState);
    virtual void SetToppingState(ToppingState state);
    void SetToppingAsLastState() { SetToppingState(ToppingState::Enough); }
    // From every stage of eating.
    void RemoveTopping();

protected:
    virtual BaseIceCreamState& MakingStage() const { return *m_IceCreamStates.at(0); }
    // The stages that a change goes to, as the kind's own class.
    template <class State = BaseIceCreamState>
    std::vector<State*> Targets() const {
        if (inMakingState) return {&dynamic_cast<State&>(MakingStage())};
        std::vector<State*> targets;
        targets.reserve(m_IceCreamStates.size());
        for (const Ref<BaseIceCreamState>& state : m_IceCreamStates) targets.push_back(&dynamic_cast<State&>(*state));
        return targets;
    }
    // The decorations and the topping of a recipe, from the tables of that kind.
    void SetGarnishFromModel(IceCreamType kind, const IceCreamCreationModel& model);
};

}  // namespace scoop
