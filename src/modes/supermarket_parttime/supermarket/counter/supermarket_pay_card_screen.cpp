/*
 * Runs one card payment in steps: DoBeginToPay shows the amount, AskForCard follows a second later
 * and opens the swipe, drags arrive in OnMoveCard, and Pay ends the swipe and raises m_OnPayDone.
 * Drags count only while isPaying is true, from AskForCard until Pay.
 */
#include "modes/supermarket_parttime/supermarket/counter/supermarket_pay_card_screen.hpp"

#include "engine/core/node.hpp"
#include "engine/render/canvas.hpp"
#include "engine/render/text.hpp"
#include "engine/rig/rig.hpp"
#include "engine/tween/tween.hpp"
#include "foundation/in_game_manager.hpp"
#include "shell/kit/style.hpp"
#include "shell/sound/sound_config.hpp"

namespace scoop {

void SupermarketPayCardScreen::DoBeginToPay(int totalPrice) {
    isPaying = false;
    m_Transition->alpha = 0;
    tween::Fade(m_Transition, 1, 0.25f);
    m_Card->SetPosition(m_CardInitialPos->Position());
    // Undoes the overlay role that Pay gave the card in the payment before.
    kit::Marked(*m_Card, LayoutRole::Plain);
    m_Card->SetActive(false);
    m_CardSystem->ClearTracks();
    m_CardSystem->SetAnimation(0, "empty", true);
    m_Total->SetActive(true);
    m_TotalPrice->SetText(std::to_string(totalPrice));
    After(Seconds(1), [this] { AskForCard(); });
}

void SupermarketPayCardScreen::AskForCard() {
    m_CardSystem->SetAnimation(0, "idle", true);
    m_Card->SetActive(true);
    m_CardHand->SetActive(true);
    m_Total->SetActive(false);
    SoundConfig::getInstance().PlaySoundCardPay();
    isPaying = true;
}

// The card keeps its x, and its height stays between the two markers. The finger's own height
// decides the payment, so a fast drag past the slot still counts, with the card stopped at the
// slot. Pay clears isPaying, so the rest of that drag is ignored.
void SupermarketPayCardScreen::OnMoveCard(const PointerEvent& event) {
    if (!isPaying) return;
    const float payHeight = m_PayPos->Position().y;
    m_Card->SetPosition({m_Card->Position().x, std::clamp(event.position.y, m_MinCardPos->Position().y, payHeight)});
    if (event.position.y >= payHeight) Pay();
}

void SupermarketPayCardScreen::Pay() {
    isPaying = false;
    // It stays in the terminal's slot, part of the terminal until the next payment.
    kit::Overlay(*m_Card);
    m_CardHand->SetActive(false);
    SoundConfig::getInstance().PlaySoundPaySuccess();
    InGameManager::VibrateDevice_Pop();
    m_CardSystem->SetAnimation(0, "pay", false);
    SoundConfig::getInstance().PlaySoundCardPayPrint();
    m_OnPayDone();
}

}  // namespace scoop
