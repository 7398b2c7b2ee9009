#pragma once

#include <string>
#include <vector>

#include "live/streamer/streamer_dialogue.hpp"

namespace scoop {

class AnimShowUI_Static;
class Button;
class HomeCharacterAvatar;
class HomeOffers;
class Image;
class NotificationData;

// The home screen's own controls: the start of a live, the feature buttons, and the streamer's speech to a new player.
// Every time it is shown, a viewer asks for another ice cream.
class MainHomePanel : public StreamerDialogue {
public:
    MainHomePanel() : StreamerDialogue(0.01f, 0.05f) {}

    std::vector<Ref<AnimShowUI_Static>> m_AnimObject;
    // The part that holds the left column, and so the supermarket's button.
    Ref<AnimShowUI_Static> m_SupermarketLine;
    std::vector<Ref<Node>> m_LeftBtns;
    Ref<HomeCharacterAvatar> m_Character;
    Ref<HomeOffers> m_Offers;
    Ref<Button> m_BtnStart;
    Ref<Node> m_OneButtonHolder, m_TwoButtonHolder;
    Ref<Image> m_ButtonStartIcon, m_ButtonStartIcon2;
    Ref<Node> m_FirstHandTutBtn, m_FirstHandTutBtnSupermarket;
    Ref<Node> m_TextBubble;

    void UpdateButton();
    void HideUI();
    void SetActiveAll();
    // All but the supermarket's.
    void HideAllBtnLeft();
    void ShowAllBtnLeft();
    void OnClickSettings();

    // Takes the controls away, lets the streamer speak, and points at the first thing to play.
    void ShowIntro();

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnUnlockGameFeature(const NotificationData& data);
    void QueueIntroLines();
    Routine IIntroSequence();
};

}  // namespace scoop
