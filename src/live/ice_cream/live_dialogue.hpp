#pragma once

#include <deque>

#include "engine/core/component.hpp"

namespace scoop {

class Text;

// The streamer's speech bubble. Sentences are typed out; a press completes the typing, and another goes on.
class LiveDialogue : public Component {
public:
    struct DialogueStep {
        std::string message;
        Action onDialogueStart;
        // The longest that it is shown.
        float waitTime = 0;
    };

    Ref<Text> m_TxtBubbleContent;
    float typingSpeed = 0.008f;
    std::deque<DialogueStep> dialogueQueue;

    // Ends when the queue is empty. The bubble must be shown.
    Routine ProcessDialogueQueue();
    void StartDialogue(const std::string& sentence, bool typeWriter);
    void CompleteCurrentDialogue();

private:
    Routine TypeWriterEffect();
    Routine WaitForReader(float waitTime);

    std::string currentDialogueText;
    RoutineHandle m_Typing;
};

}  // namespace scoop
