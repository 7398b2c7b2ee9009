/*
 * Turns a pointer held over a tub into a scoop, with one clock for two waits in turn:
 * m_WaitBeforeDoScoop until it begins, then m_WaitToPutTime until it completes. Update runs the
 * clock only while m_CanGetCream and m_IsOnPutRange are both set. Rest stops it and sets it back.
 */
#include "icecream/cup/ice_cream_raw.hpp"

#include "content/config/my_firebase.hpp"
#include "engine/core/time.hpp"
#include "engine/rig/rig.hpp"
#include "icecream/cup/blend_state_controller.hpp"

namespace scoop {

void IceCreamRaw::Awake() { m_WaitBeforeDoScoop = MyFirebase::GetRemoteConfigFloat("wait_before_scoop", 0.3f); }

void IceCreamRaw::SetIceCream(const ICCreamSO& cream) {
    m_CreamIndex = cream.index;
    m_Anim->ClearTracks();
    m_Anim->SetAnimation(0, PourAnimation(cream), false).SeekToEnd();
    EnableGetCream(false);
    Rest();
}

void IceCreamRaw::Rest() {
    currentTime = 0;
    m_IsOnPutRange = false;
    m_CurrentState = TrayState::None;
}

void IceCreamRaw::OnPointerEnter(const PointerEvent&) {
    if (m_CanGetCream) m_IsOnPutRange = true;
}

void IceCreamRaw::OnPointerExit(const PointerEvent&) {
    // A begun scoop ignores the exit, so m_IsOnPutRange stays set and the clock runs on.
    if (m_CurrentState == TrayState::CanScoop) return;
    Rest();
    m_OnLeaveIceCream();
}

void IceCreamRaw::Update() {
    if (!m_CanGetCream || !m_IsOnPutRange) return;
    currentTime += Time::Delta();
    if (m_CurrentState == TrayState::None && currentTime >= m_WaitBeforeDoScoop) {
        m_CurrentState = TrayState::CanScoop;
        currentTime = 0;
        m_OnGettingIceCream(m_CreamIndex);
    } else if (m_CurrentState == TrayState::CanScoop && currentTime >= m_WaitToPutTime) {
        // Also clears m_IsOnPutRange, so the next scoop needs a new pointer enter.
        Rest();
        m_OnPickCreamUp(m_CreamIndex);
    }
}

}  // namespace scoop
