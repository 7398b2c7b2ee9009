#include "icecream/props/carried_prop.hpp"

#include "engine/core/node.hpp"
#include "engine/world/camera.hpp"
#include "engine/world/collider.hpp"
#include "foundation/in_game_manager.hpp"
#include "shell/sound/sound_config.hpp"
#include "shell/widgets/relays.hpp"

namespace scoop {

void CarriedProp::Awake() { m_BottlePourPosCollider->m_OnTriggerEnter.Set(this, &CarriedProp::OnSpoonPosTriggerEnter); }

void CarriedProp::SetIdleVisible(bool visible) { m_IdleState->SetActive(visible); }

void CarriedProp::SetState(MilkteaBottleState state) {
    SetIdleVisible(state == MilkteaBottleState::Idle);
    m_Spoon->SetActive(state == MilkteaBottleState::Holding);
}

void CarriedProp::ResetData() {
    m_IsHolding = false;
    SetState(MilkteaBottleState::Idle);
}

void CarriedProp::Offer() {
    ResetData();
    SetActive(true);
    SetCanHold(true);
}

void CarriedProp::OnPointerDown(const PointerEvent& event) {
    if (!IsUsable()) return;
    m_IsHolding = true;
    SetState(MilkteaBottleState::Holding);
    Follow(event.position);
    SoundConfig::getInstance().PlaySoundItemPick();
    OnPickedUp();
}

void CarriedProp::OnDrag(const PointerEvent& event) {
    if (IsCarried()) Follow(event.position);
}

void CarriedProp::OnPointerUp(const PointerEvent&) {
    if (IsCarried()) PutDown();
}

bool CarriedProp::Reaches(const Collider2D& other, const std::string& tag) const {
    return IsCarried() && !tag.empty() && other.GetNode().Tag() == tag;
}

void CarriedProp::Follow(Vec2 screenPoint) {
    if (const Camera* camera = InGameManager::MainCamera()) m_Spoon->SetPosition(camera->ScreenToWorld(screenPoint));
}

void CarriedProp::PutDown() {
    ResetData();
    OnPutDown();
}

}  // namespace scoop
