/*
 * Records the cup's creams and syrup by their content index and hands each change to the states
 * that draw it. A finished cup is rebuilt from a recipe through the same setters that serve the
 * making, so both keep the record and the pictures in step.
 */
#include "icecream/cup/ice_cream_controller.hpp"

#include "content/game_resource_manager.hpp"

namespace scoop {
namespace {

bool IsSlot(int slot) { return slot >= 1 && slot <= kCupSlots; }

}  // namespace

IceCreamController* IceCreamController::GetIceCreamControllerFromModel(const IceCreamCreationModel& model,
                                                                       Node* holder) {
    return dynamic_cast<IceCreamController*>(FromModel(IceCreamType::Basic, model, holder));
}

// Out-of-range slots give -1, which GetBiteFromState relies on: state 1 reads slot 4, while state
// 0 would ask for slot 5 and get -1.
int IceCreamController::CreamIndex(int slot) const { return IsSlot(slot) ? creamIndex[slot - 1] : -1; }

void IceCreamController::EnterMakingState() {
    for (const Ref<BaseIceCreamState>& state : m_IceCreamStates) state->EnterMakingState();
    BaseIceCream::EnterMakingState();
}

void IceCreamController::SetIceCreamFromModel(const IceCreamCreationModel& model) {
    const auto& content = GameResourceManager::getInstance();
    int slot = 1;
    // The slot advances even when a cream isn't found, so later scoops keep their places; surplus
    // entries are ignored.
    for (int cream : model.creamIndexs) SetIceCream(content.GetCream(cream), slot++);
    SetSiro(content.GetSiro(model.siroIndex), true);
    SetGarnishFromModel(IceCreamType::Basic, model);
}

void IceCreamController::SetIceCream(const ICCreamSO* cream, int slot) {
    if (!cream || !IsSlot(slot)) return;
    creamIndex[slot - 1] = cream->index;
    for (auto* state : Targets<IceCreamState>()) state->SetIceCream(cream->iceCreamSprite, slot);
}

void IceCreamController::SetSiro(const ICSiroSO* siro, bool full) {
    if (!siro) return;
    siroIndex = siro->index;
    for (auto* state : Targets<IceCreamState>()) state->SetSiro(*siro, full);
}

void IceCreamController::PlayAnimPourSiro() {
    for (auto* state : Targets<IceCreamState>()) state->PlayAnimSyrup();
}

void IceCreamController::RemoveSiro() {
    // Goes through all states, not just the current targets. The reference cast throws if one is
    // of another kind.
    for (const Ref<BaseIceCreamState>& state : m_IceCreamStates) dynamic_cast<IceCreamState&>(*state).RemoveSiro();
}

void IceCreamController::SetEnableHollow(bool enable) { m_HollowContainer->SetActive(enable); }

void IceCreamController::SetEnableHollowImg(int index) {
    const int count = static_cast<int>(m_HollowShapes.size());
    if (index < 0 || index >= count) return;
    for (int i = 0; i < count; ++i) m_HollowShapes[i]->SetActive(i == index);
}

void IceCreamController::ResetData() {
    // Clears only the record; the states keep their pictures.
    creamIndex.fill(-1);
    siroIndex = -1;
}

}  // namespace scoop
