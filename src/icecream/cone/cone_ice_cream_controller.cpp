/*
 * Sets up one cone from a recipe: its cream goes to the cone's stages and its garnish through the
 * base class, and the shown stage then tells where it is bitten. The making stage and the numbered
 * stages take turns, and SetMakingState switches between them.
 */
#include "icecream/cone/cone_ice_cream_controller.hpp"

#include "icecream/made/find_material.hpp"

namespace scoop {

ConeIceCreamController* ConeIceCreamController::GetIceCreamControllerFromModel(const IceCreamCreationModel& model,
                                                                               bool makingState, Node* holder) {
    return dynamic_cast<ConeIceCreamController*>(FromModel(IceCreamType::Cone, model, holder, makingState));
}

void ConeIceCreamController::SetMakingState(bool enable) {
    if (enable) return EnterMakingState();
    inMakingState = false;
    makingState->SetActive(false);
    // Stage numbers start at 1, so this is m_IceCreamStates[0], the whole cone.
    SetImageState(1);
}

void ConeIceCreamController::SetIceCreamFromModel(const IceCreamCreationModel& model) {
    if (!model.creamIndexs.empty())
        SetIceCream(FindMaterial<ICConeCreamSO>(IceCreamMaterialCategory::Cone_Ingredient, model.creamIndexs.front()));
    SetGarnishFromModel(IceCreamType::Cone, model);
}

void ConeIceCreamController::SetIceCream(const ICConeCreamSO* cream) {
    if (!cream) return;
    creamIndex = cream->index;
    for (ConeIceCreamState* state : Targets<ConeIceCreamState>()) state->SetIceCream(cream->iceCreamSprites);
}

Node* ConeIceCreamController::EatRect() const {
    // With four stages, 1 gives the first marker, 4 the last, and 0 or 5 null.
    if (current_state < 1 || current_state > StateCount()) return nullptr;
    return dynamic_cast<ConeIceCreamState&>(*m_IceCreamStates[current_state - 1]).m_RectEat.Get();
}

}  // namespace scoop
