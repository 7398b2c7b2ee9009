/*
 * Moves the player along the floor and keeps the two arrow buttons in step with the position. A
 * free scroll derives currentIndex from the nearest section, whereas the arrows and the shelf
 * requests start Glide, which silences OnScroll until it arrives. Section positions are measured
 * on first use and kept until a screen resize empties them.
 */
#include "engine/core/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/scroll_view.hpp"
#include "modes/supermarket_parttime/supermarket/floor/supermarket_frigde.hpp"
#include "modes/supermarket_parttime/supermarket/floor/supermarket_machines.hpp"
#include "modes/supermarket_parttime/supermarket/floor/supermarket_main_panel.hpp"
#include "modes/supermarket_parttime/supermarket/offers/supermarket_sale_combo_shelf.hpp"

namespace scoop {
namespace {

constexpr float kGlideSpeed = 3;
constexpr float kArrowNudge = 7;

// The arrow of a button that leads somewhere keeps nudging that way.
void OfferWay(Button& button, Node& arrow, Tween& motion, float nudge, bool open) {
    // Set before the early return because Glide switches the buttons off without touching the
    // tween, so a button may need enabling while its arrow is already moving.
    button.SetInteractable(open);
    // The running tween serves as the record of the last state, which lets repeated calls during a
    // scroll leave the nudge uninterrupted.
    if (open == motion.IsPlaying()) return;
    motion.Kill();
    arrow.SetAnchoredPosition({0, 0});
    if (open) motion = tween::AnchoredMoveX(arrow, nudge, 0.45f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
}

}  // namespace

void SupermarketMainPanel::Start() { shopScroll->onValueChanged.Add(this, &SupermarketMainPanel::OnScroll); }

void SupermarketMainPanel::InitShelfPos() {
    if (!posDatas.empty()) return;
    for (const Ref<Node>& section : shelves) posDatas.push_back({section, shopScroll->PositionCentering(*section)});
}

int SupermarketMainPanel::GetNearestCategoryIndex() {
    InitShelfPos();
    const float position = shopScroll->NormalizedPosition();
    const auto distance = [position](const auto& section) { return std::abs(section.focusedPos - position); };
    // With sections at 0, 0.4 and 1, a position of 0.65 is 0.65, 0.25 and 0.35 away, which gives
    // index 1. A tie goes to the earlier section, and an empty list gives 0.
    return static_cast<int>(std::ranges::min_element(posDatas, {}, distance) - posDatas.begin());
}

void SupermarketMainPanel::OnScroll(float) {
    if (isQuickScrolling) return;
    currentIndex = GetNearestCategoryIndex();
    CheckInteractable();
}

void SupermarketMainPanel::OnClickNext() {
    if (currentIndex + 1 < std::ssize(shelves)) ScrollToIndex(++currentIndex);
}

void SupermarketMainPanel::OnClickPrev() {
    if (currentIndex > 0) ScrollToIndex(--currentIndex);
}

void SupermarketMainPanel::ScrollToIndex(int index) {
    // An index outside the list makes at() throw, so callers check the range first, as the arrow
    // handlers do.
    if (!shelves.empty()) ScrollToShelf(shelves.at(index));
}

void SupermarketMainPanel::ScrollToShelf(SupermarketShelfType shelfType) {
    switch (shelfType) {
        case SupermarketShelfType::LuckyDessert: return ScrollToShelf(m_Crane->GetNode());
        case SupermarketShelfType::IceCreamFridge: return ScrollToShelf(m_IceCreamFridge->GetNode());
        case SupermarketShelfType::CakeFridge: return ScrollToShelf(m_CakeFridge->GetNode());
        case SupermarketShelfType::GiftBox: return ScrollToShelf(m_GachaMachine->GetNode());
        case SupermarketShelfType::PremiumShelf: return ScrollToShelf(m_PremiumShelfTransform);
        case SupermarketShelfType::SaleOffShelf: return ScrollToShelf(m_SaleComboShelf->GetNode());
        default: return;
    }
}

void SupermarketMainPanel::ScrollToShelf(Ref<Node> section) {
    if (section) StartRoutine(Glide(section));
}

Routine SupermarketMainPanel::Glide(Ref<Node> section) {
    isQuickScrolling = true;
    m_NextBtn->SetInteractable(false);
    m_PrevBtn->SetInteractable(false);
    shopScroll->StopMovement();
    co_await shopScroll->FocusOn(section, kGlideSpeed);
    // Found from the position reached, since the target may be a node that is not in shelves.
    currentIndex = GetNearestCategoryIndex();
    CheckInteractable();
    isQuickScrolling = false;
}

void SupermarketMainPanel::CheckInteractable() {
    OfferWay(*m_PrevBtn, *m_PrevImg, m_PrevTween, -kArrowNudge, currentIndex > 0);
    OfferWay(*m_NextBtn, *m_NextImg, m_NextTween, kArrowNudge, currentIndex + 1 < std::ssize(shelves));
}

void SupermarketMainPanel::OnDrag(const PointerEvent& event) {
    const float position = shopScroll->NormalizedPosition();
    if (position <= 0 || position >= 1) return;
    // Stops the return begun by the previous drag event, which would otherwise pull against the
    // new position.
    tween::Kill(m_BasketObject);
    const Vec2 basket = m_BasketObject->Position();
    // A basket at 100 with the finger going from 30 to 45 moves to 115, then is held between the
    // two limit nodes. The limits are in world space, while the return goes to local 0, where
    // ResetBasket also puts it.
    const float swung = basket.x + event.position.x - lastTouchPos.x;
    m_BasketObject->SetPosition({std::clamp(swung, basketMinPos->Position().x, basketMaxPos->Position().x), basket.y});
    tween::LocalMoveX(m_BasketObject, 0, 0.5f);
    lastTouchPos = event.position;
}

}  // namespace scoop
