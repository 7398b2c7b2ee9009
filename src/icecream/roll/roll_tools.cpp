/*
 * Turns pointer drags and trigger contacts into the events by which the roll's tools report. The
 * mixing tools filter contacts by tag. The curling tool moves between idle, holding and curling:
 * while held it follows the pointer, and while curling it stays on the strip's follower node and
 * passes on only upward movement. EnterCurlState ties it to a strip before strokes count, and
 * m_IsHolding then decides where ExitCurlState leaves it.
 */
#include "icecream/roll/roll_tools.hpp"

#include "engine/core/node.hpp"
#include "engine/core/time.hpp"
#include "engine/world/collider.hpp"
#include "icecream/roll/roll_part.hpp"
#include "shell/sound/sound_config.hpp"
#include "shell/widgets/relays.hpp"

namespace scoop {

void RollMixTool::OnSpoonPosTriggerEnter(Collider2D& other) {
    if (!Reaches(other, kCreamTag)) return;
    // Released before the event, so its listeners run when the tool is already down.
    PutDown();
    m_OnTouchCream();
}

void RollMixTool2::Awake() {
    RollTool::Awake();
    m_BottlePourPosCollider->m_OnTriggerExit.Set(this, &RollMixTool2::OnSpoonPosTriggerExit);
}

void RollMixTool2::OnDrag(const PointerEvent& event) {
    RollTool::OnDrag(event);
    // Asked after the base has handled the drag, so a drag that finds the tool not carried is not
    // reported.
    if (IsCarried()) m_OnDragging(event);
}

void RollMixTool2::OnSpoonPosTriggerEnter(Collider2D& other) {
    if (Reaches(other, m_TriggerCollideTag)) m_OnTouchCream();
}

void RollMixTool2::OnSpoonPosTriggerExit(Collider2D& other) {
    if (Reaches(other, m_TriggerCollideTag)) m_OnLeaveCream();
}

void RollPutCreamTool::SetState(RollCreamCurlerState state) {
    m_BaseInteractCollider->SetEnabled(state != RollCreamCurlerState::Curling);
    SetIdleVisible(state == RollCreamCurlerState::Idle);
    m_Spoon->SetActive(state == RollCreamCurlerState::Holding);
    m_CurlingState->SetActive(state == RollCreamCurlerState::Curling);
}

void RollPutCreamTool::ResetData() {
    // m_CurlFollow and the curl handler stay set, but neither is used while m_IsCurlingCream is
    // false.
    m_IsHolding = m_IsCurlingCream = false;
    SetState(RollCreamCurlerState::Idle);
    StopCreamSound();
}

void RollPutCreamTool::EnterCurlState(RollPart& part) {
    SetState(RollCreamCurlerState::Curling);
    m_IsCurlingCream = true;
    m_CurlFollow = part.m_ToolFollower;
    GetNode().SetPosition(m_CurlFollow->Position());
    m_OnDragCurl.Set(&part, &RollPart::CheckDrag);
}

void RollPutCreamTool::ExitCurlState() {
    if (!m_IsHolding) return ResetData();
    m_IsCurlingCream = false;
    StopCreamSound();
    SetState(RollCreamCurlerState::Holding);
    // The tool was locked to the strip, so it rejoins the pointer now instead of at the next drag.
    Follow(lastPointerPosition);
}

void RollPutCreamTool::StopCreamSound() {
    isDragging = false;
    if (m_CreamSound) m_CreamSound->Stop();
}

void RollPutCreamTool::OnPointerDown(const PointerEvent& event) {
    if (!IsUsable()) return;
    lastPointerPosition = event.position;
    // While curling, a press only begins another stroke: the tool was not put down in between, so
    // the base's pick-up is skipped.
    if (m_IsCurlingCream)
        m_IsHolding = true;
    else
        RollTool::OnPointerDown(event);
}

void RollPutCreamTool::OnPointerUp(const PointerEvent&) {
    if (!IsCarried()) return;
    // Lifting the finger in mid-curl ends the stroke alone; m_IsCurlingCream stays true and the
    // tool stays on the strip.
    if (!m_IsCurlingCream) return PutDown();
    m_IsHolding = false;
    StopCreamSound();
}

void RollPutCreamTool::OnDrag(const PointerEvent& event) {
    if (!IsCarried()) return;
    // The stored position is renewed before the branch, so it is current in both states. A drag
    // from y 300 to y 312 gives a height of 12.
    const float height = event.position.y - std::exchange(lastPointerPosition, event.position).y;
    if (m_IsCurlingCream) return Curl(height);
    Follow(event.position);
    m_OnDragging(event);
}

void RollPutCreamTool::Curl(float height) {
    // At the default threshold of 0.1, heights of 0.05 or -4 end here and never reach the strip,
    // while 12 is passed on.
    const bool wasDragging = std::exchange(isDragging, height > dragThreshold);
    if (!isDragging) return;
    timeLastDrag = 0;
    m_OnDragCurl(height);
    // That may have finished the roll.
    if (isDragging && !wasDragging) SoundConfig::getInstance().PlaySoundShavingCream(m_CreamSound, true);
}

void RollPutCreamTool::Update() {
    if (!m_IsCurlingCream) return;
    timeLastDrag += Time::Delta();
    // A finger held still sends no drags, so the pause is found by time: Curl sets timeLastDrag to
    // zero, and 0.2 seconds without that, by default, stop the sound.
    if (isDragging && timeLastDrag >= m_TimeToCheckDrag) StopCreamSound();
    if (m_CurlFollow) GetNode().SetPosition(m_CurlFollow->Position());
}

}  // namespace scoop
