/*
 * Gives a cup of rolls its cream, decorations and topping, and lets the rolls appear one at a
 * time. A cream goes to the states that Targets yields, while HideCream and ShowCream work on the
 * making stage alone.
 */
#include "icecream/roll/roll_ice_cream_controller.hpp"

#include "content/game_resource_manager.hpp"
#include "engine/render/image.hpp"

namespace scoop {

void RollIceCreamState::EnterMakingState() {
    BaseIceCreamState::EnterMakingState();
    for (const Ref<Image>& roll : creamImgList) roll->SetEnabled(false);
}

void RollIceCreamState::SetTopping(const ToppingMaterialSO& topping, bool setAsLastState) {
    if (!m_HaveTopping) return;
    RemoveTopping();
    for (std::size_t place = 0; place < m_Toppings.size(); ++place)
        PlaceTopping(place, topping.m_ToppingIceCream, setAsLastState);
}

// An empty picture switches the rolls' images off. HideCream and ShowCream switch the nodes
// instead, and a roll is seen only with both on.
void RollIceCreamState::SetIceCream(const Picture& sprite) {
    for (const Ref<Image>& roll : creamImgList) {
        roll->picture = sprite;
        roll->SetEnabled(static_cast<bool>(sprite));
    }
}

RollIceCreamController* RollIceCreamController::GetIceCreamControllerFromModel(const IceCreamCreationModel& model,
                                                                               bool makingState, Node* holder) {
    return dynamic_cast<RollIceCreamController*>(FromModel(IceCreamType::Roll, model, holder, makingState));
}

// A recipe without creams leaves the present cream but still sets the garnish; of several creams
// only the first counts.
void RollIceCreamController::SetIceCreamFromModel(const IceCreamCreationModel& model) {
    if (!model.creamIndexs.empty())
        SetIceCream(GameResourceManager::getInstance().GetRollIngredient(model.creamIndexs.front()));
    SetGarnishFromModel(IceCreamType::Roll, model);
}

void RollIceCreamController::SetIceCream(const ICRollCreamSO* cream) {
    if (!cream) return;
    creamIndex = cream->index;
    for (RollIceCreamState* state : Targets<RollIceCreamState>()) state->SetIceCream(cream->iceCreamSprite);
}

const std::vector<Ref<Image>>& RollIceCreamController::Rolls() const {
    return dynamic_cast<RollIceCreamState&>(MakingStage()).creamImgList;
}

void RollIceCreamController::HideCream() {
    for (const Ref<Image>& roll : Rolls()) roll->SetActive(false);
}

// With four rolls, 4 shows the last one, while 0 and 5 do nothing.
void RollIceCreamController::ShowCream(int number) {
    if (number >= 1 && number <= std::ssize(Rolls())) Rolls()[number - 1]->SetActive(true);
}

}  // namespace scoop
