/*
 * Plays queued sentences one after another in the speech bubble. ProcessDialogueQueue starts each
 * one's typing, which runs as a separate routine, while WaitForReader watches the clock and the
 * taps. Both use m_Typing to tell whether letters are still appearing.
 */
#include "live/ice_cream/live_dialogue.hpp"

#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/render/font/markup.hpp"
#include "engine/render/text.hpp"

namespace scoop {

Routine LiveDialogue::ProcessDialogueQueue() {
    while (!dialogueQueue.empty()) {
        const DialogueStep step = std::move(dialogueQueue.front());
        dialogueQueue.pop_front();
        StartDialogue(step.message, true);
        if (step.onDialogueStart) step.onDialogueStart();
        co_await Seconds(0.1);
        co_await WaitForReader(step.waitTime);
        co_await Seconds(0.2);
    }
}

Routine LiveDialogue::WaitForReader(float waitTime) {
    // The time shown is summed frame by frame, without the pauses after a tap.
    float shown = Time::Delta();
    while (shown < waitTime) {
        if (Input::PointerWentDown()) {
            // A tap during typing completes the sentence; a tap on a complete one ends the wait.
            if (!m_Typing.IsRunning()) co_return;
            CompleteCurrentDialogue();
            co_await Seconds(0.1);
        }
        co_await NextFrame();
        shown += Time::Delta();
    }
}

void LiveDialogue::StartDialogue(const std::string& sentence, bool typeWriter) {
    if (m_TxtBubbleContent->GetText() == sentence) return;
    currentDialogueText = sentence;
    // An older routine left running would write its own sentence over the new one.
    m_Typing.Stop();
    m_TxtBubbleContent->SetText(typeWriter ? "" : sentence);
    if (typeWriter) m_Typing = StartRoutine(TypeWriterEffect());
}

Routine LiveDialogue::TypeWriterEffect() {
    // A copy, so that a change of currentDialogueText between letters cannot disturb this routine.
    const std::string sentence = currentDialogueText;
    std::string typed;
    std::vector<std::string_view> openTags;
    for (const MarkupToken& token : Tokenize(sentence)) {
        typed += token.source;
        if (token.kind == MarkupToken::Kind::Open) openTags.insert(openTags.begin(), token.tag);
        if (token.kind == MarkupToken::Kind::Close && !openTags.empty()) openTags.erase(openTags.begin());
        if (token.kind != MarkupToken::Kind::Character) continue;
        std::string balanced = typed;
        // Closes the open tags, innermost first, so that each partial text is valid markup:
        // "<b>Hi</b>" shows first as "<b>H</b>".
        for (const std::string_view tag : openTags) balanced += "</" + std::string(tag) + ">";
        m_TxtBubbleContent->SetText(balanced);
        co_await Seconds(typingSpeed);
    }
}

void LiveDialogue::CompleteCurrentDialogue() {
    if (!m_Typing.IsRunning()) return;
    m_Typing.Stop();
    m_TxtBubbleContent->SetText(currentDialogueText);
}

}  // namespace scoop
