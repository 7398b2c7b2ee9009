/*
 * Takes one product over the counter: it lies on the belt, follows the finger and then flies into
 * the bag. The pointer handlers move the picture and raise events for the panel, which decides
 * when to call Pay. From then on AwaitsScan is false and the handlers do nothing.
 */
#include "modes/supermarket_parttime/supermarket/counter/supermarket_pay_item.hpp"

#include "engine/tween/tween.hpp"
#include "modes/supermarket_parttime/supermarket/products.hpp"
#include "shell/kit/style.hpp"

namespace scoop {

void SupermarketPayItem::Awake() { m_OriginalRotation = GetNode().Rotation(); }

void SupermarketPayItem::SetItem(const SMItemSO* product) {
    m_IsActive = product != nullptr;
    if (!product) return;
    m_ItemData = product;
    ShowProduct(*m_ItemImageContainer, product->name_code);
    LieDown();
}

void SupermarketPayItem::ResetState() {
    SetActive(true);
    // Stops a flight to the bag that is still running, which would otherwise go on shrinking the
    // picture and hide the item again at its end.
    tween::Kill(this);
    m_ComboId.clear();
    m_IsPaid = m_IsOnBill = false;
    kit::Marked(*m_IdleState, LayoutRole::Plain);
    m_IdleState->SetActive(true);
    m_IdleState->SetScale(1);
    LieDown();
}

void SupermarketPayItem::Pay(Ref<Node> endPosition) {
    m_IsPaid = true;
    // On its way into the bag, over whatever it passes, and no longer to be touched.
    kit::Overlay(*m_IdleState);
    PlayPayAnim(endPosition);
}

void SupermarketPayItem::PlayPayAnim(Ref<Node> endPosition) {
    if (!endPosition) return SetActive(false);
    m_IdleState->SetScale(1);
    // Takes 0.3 + 0.3 + 1 = 1.6 seconds, as the shrinking is joined to the move.
    tween::Sequence(this)
        .Append(tween::Scale(m_IdleState, 1.2f, 0.3f))
        .Append(tween::Scale(m_IdleState, 1, 0.3f))
        .Append(tween::Move(m_IdleState, endPosition->Position(), 1))
        .Join(tween::Scale(m_IdleState, 0.2f, 1).SetEase(Ease::InCubic))
        .OnComplete([this] { SetActive(false); });
}

void SupermarketPayItem::OnPointerDown(const PointerEvent& event) {
    if (!AwaitsScan()) return;
    GetNode().SetRotation(0);
    GetNode().SetAsLastSibling();
    Follow(event);
    m_OnPickUpItem(m_Index);
}

void SupermarketPayItem::OnDrag(const PointerEvent& event) {
    if (!AwaitsScan()) return;
    Follow(event);
    m_OnDragItem(event);
}

void SupermarketPayItem::OnPointerUp(const PointerEvent&) {
    if (!AwaitsScan()) return;
    LieDown();
    m_OnPutDownItem(m_Index);
}

void SupermarketPayItem::LieDown() {
    GetNode().SetRotation(m_ItemData && m_ItemData->must_stand ? 0 : m_OriginalRotation);
    m_IdleState->SetLocalPosition({0, 0});
}

void SupermarketPayItem::Follow(const PointerEvent& event) {
    // Only the picture moves and the node stays on its spot, so LieDown can bring the picture home
    // with a local zero. The offset follows the scale: 30 becomes 15 at a world scale of 0.5.
    m_IdleState->SetPosition(event.position + m_PickupOffset * GetNode().WorldScale());
}

}  // namespace scoop
