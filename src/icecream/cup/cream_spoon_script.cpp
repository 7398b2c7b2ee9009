/*
 * Moves the spoon with the pointer and reports when its scoop reaches the cup. SetIceCream only
 * shows the scoop; whoever listens to the tubs must set isHavingIceCream before OnDrag will let it
 * land. ResetIceCream undoes both, along with any growth still running.
 */
#include "icecream/cup/cream_spoon_script.hpp"

#include "engine/render/image.hpp"
#include "engine/rig/rig.hpp"
#include "engine/tween/tween.hpp"
#include "shell/sound/sound_config.hpp"

namespace scoop {

void CreamSpoonScript::Awake() { m_OriginalScale = m_SpoonCream->GetNode().Scale(); }

void CreamSpoonScript::ResetData() {
    Hold(false);
    GetNode().SetPosition(m_OriginalPlace->Position());
    ResetIceCream();
    ResetAnim();
}

void CreamSpoonScript::Hold(bool holding) {
    m_IsHolding = holding;
    m_SpoonImage->raycastTarget = !holding;
    m_SpoonAnim->GetNode().SetLocalPosition((holding ? m_PickPos : m_IdlePos)->LocalPosition());
}

void CreamSpoonScript::OnBeginDrag(const PointerEvent& event) {
    Hold(true);
    GetNode().SetPosition(event.position);
    m_OnPickUpSpoon();
}

void CreamSpoonScript::OnDrag(const PointerEvent& event) {
    // A reset in the middle of a drag clears the hold, and the rest of that drag is then ignored.
    if (!m_IsHolding) return;
    GetNode().SetPosition(event.position);
    if (!isHavingIceCream || !m_RectSpoon->WorldRect().Overlaps(m_RectCreamPlacement->WorldRect())) return;
    m_OnDonePutting();
    // Clears isHavingIceCream, so one scoop lands once even if the drag goes on over the cup.
    ResetIceCream();
}

void CreamSpoonScript::OnEndDrag(const PointerEvent&) {
    // Comes before the event, since a listener may read the spoon's position and should find it
    // back in its place.
    ResetData();
    m_OnPutDownSpoon();
}

void CreamSpoonScript::SetIceCream(const ICCreamSO& cream, bool immediately) {
    ResetIceCream();
    m_SpoonCream->picture = cream.iceCreamSprite;
    m_SpoonCream->SetEnabled(true);
    m_SpoonCream->GetNode().SetScale(immediately ? m_OriginalScale : Vec2(0));
    if (!immediately) StartRoutine(GrowScoop());
}

Routine CreamSpoonScript::GrowScoop() {
    co_await Seconds(m_WaitBeforeEnlargeIceCream);
    SoundConfig::getInstance().PlaySoundIceCreamScoop();
    Node& scoop = m_SpoonCream->GetNode();
    // The wait is part of m_SpoonTime: with the defaults, 1.3 - 0.25 leaves 1.05 seconds of
    // growth.
    const float seconds = m_SpoonTime - m_WaitBeforeEnlargeIceCream;
    tween::Scale(scoop, m_OriginalScale, seconds);
    // It rolls itself up.
    scoop.SetRotation(-400);
    tween::Rotate(scoop, 0, seconds);
}

void CreamSpoonScript::ResetIceCream() {
    StopAllRoutines();
    tween::Kill(m_SpoonCream->GetNode(), true);
    m_SpoonCream->SetEnabled(false);
    isHavingIceCream = false;
}

void CreamSpoonScript::ResetAnim() { m_SpoonAnim->ClearTracks(); }

void CreamSpoonScript::PlayAnimScooping() { m_SpoonAnim->SetAnimation(0, AnimationName, false); }

}  // namespace scoop
