#include "icecream/props/milktea_props.hpp"

#include "engine/core/node.hpp"
#include "engine/rig/rig.hpp"
#include "engine/tween/tween.hpp"
#include "icecream/props/milktea_utils.hpp"

namespace scoop {

void MilkteaProp::SetActive(bool active) {
    CarriedProp::SetActive(active);
    SetActiveColor(active);
}

Color MilkteaProp::TintFor(bool active) { return active ? MilkteaUtils::ENABLE_COLOR : MilkteaUtils::DISABLE_COLOR; }

void MilkteaProp::SetActiveColor(bool active) {
    for (const Ref<Graphic>& part : m_SpriteRenderers) {
        tween::Kill(part);
        tween::Tint(part, TintFor(active), MilkteaUtils::tween_color_duration);
    }
}

void MilkteaProp::OnSpoonPosTriggerEnter(Collider2D& other) {
    if (Reaches(other, kDropZoneTag)) Put();
}

void MilkteaTray::SetState(MilkteaToppingTrayState state) {
    SetState(state == MilkteaToppingTrayState::Idle ? MilkteaBottleState::Idle : MilkteaBottleState::Holding);
}

void MilkteaToppingTray::Put() {
    m_OnPutTopping(m_Index);
    PutDown();
}

void MilkteaIceCubeTray::Put() {
    PutDown();
    m_OnPutCube();
}

void MilkteaTeaBottle::SetActiveColor(bool active) { m_IdleAnim->color = TintFor(active); }

void MilkteaTeaBottle::Put() {
    PutDown();
    m_OnPourTea(m_Index);
}

void MilkteaMilkBottle::SetActiveColor(bool active) { m_MilkAnimation->color = TintFor(active); }

void MilkteaMilkBottle::Put() {
    PutDown();
    m_OnPourMilk();
}

void MilkteaStack::Start() {
    m_Top = 0;
    m_IdleState = m_Pieces.at(m_Top);
}

void MilkteaStack::CheckRemainingLids() {
    if (++m_Top >= m_Pieces.size()) {
        m_Top = 0;
        for (const Ref<Node>& piece : m_Pieces) piece->SetActive(true);
    }
    m_IdleState = m_Pieces.at(m_Top);
}

void MilkteaStack::TakeTopPiece() {
    PutDown();
    SetIdleVisible(false);
}

void MilkteaLidHolder::Put() {
    TakeTopPiece();
    m_OnPutLid();
}

void MilkteaStrawHole::Put() {
    TakeTopPiece();
    m_OnPutStraw();
}

}  // namespace scoop
