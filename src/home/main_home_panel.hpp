#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/core/component.hpp"

namespace scoop {

class AnimShowUI_Static;
class Button;
class HomeCharacterAvatar;
class HomeOffers;
class Image;
class NotificationData;
class Text;

// The home screen's own controls: the start of a live, the feature buttons, and the streamer's speech to a new player.
// Every time it is shown, a viewer asks for another ice cream.
class MainHomePanel : public Component {
public:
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
    Ref<Text> m_TxtBubbleContent;
    float typingSpeed = 0.01f;

    void UpdateButton();
    void HideUI();
    void SetActiveAll();
    // All but the supermarket's.
    void HideAllBtnLeft();
    void ShowAllBtnLeft();
    void OnClickSettings();

    // Takes the controls away, lets the streamer speak, and points at the first thing to play.
    void ShowIntro();
    void StartDialogue(Text& dialogText, const std::string& sentence, bool typeWriter);
    void CompleteCurrentDialogue();

    void OnEnable() override;
    void OnDisable() override;

private:
    struct DialogueStep {
        std::string message;
        Action onDialogueStart;
        float waitTime = 0;
    };

    void OnUnlockGameFeature(const NotificationData& data);
    void QueueIntroLines();
    Routine IIntroSequence();
    Routine ProcessDialogueQueue();
    Routine WaitOutLine(float waitTime);
    Routine TypeWriterEffect(Ref<Text> dialogText, std::string sentence);

    std::deque<DialogueStep> dialogueQueue;
    std::string currentDialogueText;
    RoutineHandle m_Typing;
};

}  // namespace scoop
