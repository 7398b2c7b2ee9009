/*
 * Plays the queued lines one after another: a separate routine types each into the bubble, while
 * ProcessDialogueQueue waits for a press or for the line's time to pass. The two meet in m_Typing
 * and currentDialogueText, from which a press fills in the rest. The queue is checked again after
 * each line, so lines added meanwhile are shown too.
 */
#include "live/streamer/streamer_dialogue.hpp"

#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/render/rich_text.hpp"
#include "engine/render/text.hpp"

namespace scoop {

Routine StreamerDialogue::ProcessDialogueQueue() {
    while (!dialogueQueue.empty()) {
        const DialogueStep step = std::move(dialogueQueue.front());
        dialogueQueue.pop_front();
        StartDialogue(*m_TxtBubbleContent, step.message, true);
        if (step.onDialogueStart) step.onDialogueStart();
        co_await Seconds(m_SettleSeconds);
        co_await WaitForReader(step.waitTime);
        co_await Seconds(0.2);
    }
}

// A tap completes a line that is still being typed, and ends one that is whole.
Routine StreamerDialogue::WaitForReader(float waitTime) {
    // The time shown is summed frame by frame, without the pauses after a tap.
    float shown = Time::Delta();
    while (shown < waitTime) {
        if (Input::PointerWentDown()) {
            if (!m_Typing.IsRunning()) co_return;
            CompleteCurrentDialogue();
            co_await Seconds(0.1);
        }
        co_await NextFrame();
        shown += Time::Delta();
    }
}

void StreamerDialogue::StartDialogue(Text& dialogText, const std::string& sentence, bool typeWriter) {
    if (dialogText.GetText() == sentence) return;
    currentDialogueText = sentence;
    // The last line may still be typing, and its next step would write over the new one.
    m_Typing.Stop();
    dialogText.SetText(typeWriter ? "" : sentence);
    if (typeWriter) m_Typing = StartRoutine(TypeWriterEffect(dialogText, sentence));
}

// Takes the sentence by value, because typing may still run when the caller's string is gone.
Routine StreamerDialogue::TypeWriterEffect(Ref<Text> dialogText, std::string sentence) {
    for (int shown = 1; shown <= VisibleLength(sentence); ++shown) {
        dialogText->SetText(VisiblePrefix(sentence, shown));
        co_await Seconds(typingSpeed);
    }
}

void StreamerDialogue::CompleteCurrentDialogue() {
    if (!m_Typing.IsRunning()) return;
    m_Typing.Stop();
    m_TxtBubbleContent->SetText(currentDialogueText);
}

}  // namespace scoop
