/*
 * Builds a made ice cream from its cup's template and passes changes on to its stages. FromModel
 * enters the making state, if asked, before it applies the recipe, so that changes sent through
 * Targets then reach the making stage alone. States count from 1 while m_IceCreamStates counts
 * from 0.
 */
#include "icecream/made/base_ice_cream.hpp"

#include "icecream/made/find_material.hpp"
#include "icecream/made/holders.hpp"

namespace scoop {

BaseIceCream* BaseIceCream::FromCup(IceCreamType kind, int cupIndex, Node* holder, bool makingState) {
    // Emptied even when no cup is found afterwards, so a failed call leaves the holder bare.
    if (holder) EmptyHolder(*holder);
    const auto* cup = FindMaterial<CupMaterialSO>(KindMaterials::Of(kind).cup, cupIndex);
    if (!cup || !cup->m_IceCreamStructurePrefab) return nullptr;

    auto& iceCream = cup->m_IceCreamStructurePrefab.Instantiate<BaseIceCream>(holder);
    iceCream.GetNode().SetLocalPosition({0, 0});
    if (makingState) iceCream.EnterMakingState();
    return &iceCream;
}

BaseIceCream* BaseIceCream::FromModel(IceCreamType kind, const IceCreamCreationModel& model, Node* holder,
                                      bool makingState) {
    BaseIceCream* iceCream = FromCup(kind, model.cupIndex, holder, makingState);
    if (iceCream) iceCream->SetIceCreamFromModel(model);
    return iceCream;
}

void BaseIceCream::SetState(int state) {
    current_state = state;
    // With four stages, state 4 is the last one shown and state 5 means eaten.
    is_eaten = StateCount() < state;
    SetImageState(state);
}

void BaseIceCream::SetImageState(int state) {
    for (int i = 0; i < StateCount(); ++i) {
        m_IceCreamStates[i]->SetActive(i + 1 == state);
        // Comes once the stage is active, and again on each call, even if the stage was showing
        // already.
        if (i + 1 == state) m_IceCreamStates[i]->OnShown();
    }
}

void BaseIceCream::EnterMakingState() {
    inMakingState = true;
    BaseIceCreamState& making = MakingStage();
    for (const Ref<BaseIceCreamState>& state : m_IceCreamStates) state->SetActive(state.Get() == &making);
    // Needed when a kind's MakingStage lies outside m_IceCreamStates, where the loop does not
    // reach it.
    making.SetActive(true);
    making.EnterMakingState();
}

void BaseIceCream::SetDeco(const DecorationMaterialSO* deco) {
    if (!deco) return;
    for (BaseIceCreamState* state : Targets()) state->SetDeco(*deco);
}

void BaseIceCream::RemoveDeco(DecorationPos position) {
    for (BaseIceCreamState* state : Targets()) state->RemoveDeco(position);
}

void BaseIceCream::SetTopping(const ToppingMaterialSO* topping, bool setAsLastState) {
    if (!topping) return;
    for (BaseIceCreamState* state : Targets()) state->SetTopping(*topping, setAsLastState);
}

void BaseIceCream::SetToppingState(ToppingState amount) {
    for (BaseIceCreamState* state : Targets()) state->SetToppingState(amount);
}

void BaseIceCream::RemoveTopping() {
    // Goes past Targets, so the other stages are cleared even in the making state.
    for (const Ref<BaseIceCreamState>& state : m_IceCreamStates) state->RemoveTopping();
}

void BaseIceCream::SetGarnishFromModel(IceCreamType kind, const IceCreamCreationModel& model) {
    const KindMaterials materials = KindMaterials::Of(kind);
    for (DecorationPos position : EnumValues<DecorationPos>())
        SetDeco(FindMaterial<DecorationMaterialSO>(materials.decoration, model.DecoIndex(position)));
    SetTopping(FindMaterial<ToppingMaterialSO>(materials.topping, model.toppingIndex), true);
    // Comes after SetTopping, since only pieces already in place take an amount; it replaces the
    // Enough that they start with.
    SetToppingState(model.toppingState);
}

}  // namespace scoop
