#pragma once

#include <deque>
#include <string>

#include "engine/core/component.hpp"

namespace scoop {

class Text;

// The streamer's speech, a queue of lines typed into her bubble. A line is shown for its time at the most; a press
// completes a line that is still being typed, and another ends it.
class StreamerDialogue : public Component {
public:
    struct DialogueStep {
        std::string message;
        Action onDialogueStart;
        // The longest that it is shown.
        float waitTime = 0;
    };

    Ref<Text> m_TxtBubbleContent;
    // Seconds a character.
    float typingSpeed;
    std::deque<DialogueStep> dialogueQueue;

    // Ends when the queue is empty. The bubble must be shown.
    Routine ProcessDialogueQueue();
    void StartDialogue(Text& dialogText, const std::string& sentence, bool typeWriter);
    void CompleteCurrentDialogue();

protected:
    // A press counts only from `settleSeconds` after a line begins.
    StreamerDialogue(float typingSpeed, float settleSeconds)
        : typingSpeed(typingSpeed), m_SettleSeconds(settleSeconds) {}

private:
    Routine TypeWriterEffect(Ref<Text> dialogText, std::string sentence);
    Routine WaitForReader(float waitTime);

    float m_SettleSeconds;
    std::string currentDialogueText;
    RoutineHandle m_Typing;
};

}  // namespace scoop
