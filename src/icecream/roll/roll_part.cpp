/*
 * Holds the state of one strip as it goes from flat to curled to collected. Touches are only
 * reported through events with the strip's index; the listener decides and calls EnterCurlState or
 * sets m_CanCollect. Drag distance then moves the curl animation forward until OnDoneCurling swaps
 * the growing roll for the finished one. ResetData must run before a strip can be curled again.
 */
#include "icecream/roll/roll_part.hpp"

#include <stdexcept>

#include "content/items/materials.hpp"
#include "engine/core/time.hpp"
#include "engine/render/layout_mark.hpp"
#include "engine/tween/tween.hpp"
#include "engine/world/animator.hpp"
#include "engine/world/collider.hpp"
#include "engine/world/sprite.hpp"
#include "shell/widgets/relays.hpp"

namespace scoop {

void RollPart::Awake() {
    m_TouchCurlController->m_OnTriggerEnter.Set(this, &RollPart::TouchToTriggerEnter2D);
    m_CollectIceCream->m_OnPointerDown.Set(this, &RollPart::TouchIceCream);
}

void RollPart::OnEnable() { m_Animator->SetEnabled(false); }

void RollPart::SetCream(const ICRollCreamSO& cream, std::size_t strip) {
    // Both checks come before any picture is changed, so a throw leaves the strip as it was. With
    // three ingredientMake entries, strip 2 is the last that passes.
    if (strip >= cream.ingredientMake.size() || cream.rollSprites.size() < 2)
        throw std::runtime_error("The roll cream \"" + cream.namecode + "\" has too few ingredientMake or rollSprites");
    m_CreamPart->picture = cream.ingredientMake[strip];
    m_RollPart->picture = cream.rollSprites[0];
    m_RollPart2->picture = m_RollFinal->picture = cream.rollSprites[1];
}

void RollPart::ResetData() {
    m_CanCurl = true;
    m_IsCurling = m_CanCollect = false;

    m_SpriteMask->GetNode().SetScale({1.5f, 3});
    m_SpriteMask->GetNode().SetLocalPosition({0, 0});
    SetEnableSpriteMask(true);
    m_CreamGroup->SetLocalPosition({0, -1.3f});
    m_CreamGroup->SetActive(true);
    m_RollPart->SetActive(false);
    m_RollPart2->SetActive(false);

    Node& roll = m_RollFinal->GetNode();
    tween::Kill(roll);  // It may still be on its way to the last cup.
    roll.SetLocalPosition({0, 0});
    roll.SetRotation(0);
    if (auto* flying = roll.Get<LayoutMark>()) flying->DestroyComponent();
    roll.SetActive(true);
    m_RollFinalContainer->SetActive(false);
    ResetAnim();
}

void RollPart::SetEnableSpriteMask(bool enable) { m_SpriteMask->SetEnabled(enable); }

void RollPart::ResetAnim() { m_Animator->Play("Empty"); }

void RollPart::PlayRollAnim() { m_Animator->Play("RollAnimation"); }

void RollPart::TouchToTriggerEnter2D(Collider2D& other) {
    if (m_CanCurl && !m_IsCurling && other.GetNode().Tag() == kToolTag) m_OnTouchToCurl(m_Index);
}

void RollPart::EnterCurlState() {
    m_IsCurling = true;
    PlayRollAnim();
    // The animator stays disabled so that the animation does not run by itself; CheckDrag moves it
    // by hand through Advance.
    m_Animator->SetEnabled(false);
    m_CreamGroup->SetActive(true);
    m_RollFinalContainer->SetActive(false);
}

void RollPart::CheckDrag(float distance) {
    if (m_CanCurl && m_IsCurling && distance > 0)
        m_Animator->Advance(std::min(distance, MAX_DISTANCE) * Time::kFixedStep * 0.1f);
}

void RollPart::OnDoneCurling() {
    // Cleared before the event, so the strip already refuses new touches and drags while listeners
    // run.
    m_CanCurl = false;
    m_OnDoneCurling();
    m_CreamGroup->SetActive(false);
    m_RollFinalContainer->SetActive(true);
}

void RollPart::TouchIceCream(const PointerEvent&) {
    if (m_CanCollect) m_OnTouchToCollect(m_Index);
}

}  // namespace scoop
