#pragma once

#include "engine/input/pointer.hpp"

namespace scoop {

class CanvasGroup;
class Rig;
class Text;

// The card terminal: it shows the amount for a second, and then waits for the card to be pushed up into it.
class SupermarketPayCardScreen : public Component {
public:
    Ref<CanvasGroup> m_Transition;
    Ref<Node> m_Card, m_CardInitialPos, m_PayPos, m_MinCardPos, m_CardHand;
    Ref<Rig> m_CardSystem;
    bool isPaying = false;
    Event<> m_OnPayDone;
    Ref<Node> m_Total;
    Ref<Text> m_TotalPrice;

    void DoBeginToPay(int totalPrice);
    void OnMoveCard(const PointerEvent& event);
    void Pay();

private:
    void AskForCard();
};

}  // namespace scoop
