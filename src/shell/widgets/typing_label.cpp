/*
 * Types a story by showing ever longer beginnings of it. ChangeText stops both handles, so that no
 * earlier start or typing writes over the new text, and schedules Start_PlayText, which runs the
 * PlayText coroutine if the label is active by then.
 */
#include "shell/widgets/typing_label.hpp"

#include "engine/render/text.hpp"
#include "foundation/call_func_delay.hpp"
#include "foundation/simple_log.hpp"

namespace scoop {
namespace {

// Where the UTF-8 character that begins at `start` ends.
size_t CharacterEnd(const std::string& text, size_t start) {
    // Bytes of the form 10xxxxxx continue a character, so the two bytes of "é" are taken together.
    size_t end = start + 1;
    while (end < text.size() && (text[end] & 0xc0) == 0x80) ++end;
    return end;
}

}  // namespace

void TypingLabel::Awake() {
    if (playOnAwake) ChangeText(text->GetText(), delayToStart);
}

void TypingLabel::ChangeText(const std::string& textContent, float delay) {
    m_Typing.Stop();
    m_PendingStart.Stop();
    story = textContent;
    text->SetText("");
    m_PendingStart = CallFuncDelay::CallFunc(delay, false, Guard([this] { Start_PlayText(); }));
}

void TypingLabel::Start_PlayText() {
    SimpleLog::Log("Invoke play");
    m_Typing.Stop();
    if (IsActive()) m_Typing = StartRoutine(PlayText(story));
}

Routine TypingLabel::PlayText(std::string characters) {
    for (size_t typed = 0; typed < characters.size();) {
        const bool afterPunctuation = typed > 0 && (characters[typed - 1] == ',' || characters[typed - 1] == '.');
        if (afterPunctuation) co_await Seconds(delayAfterPunctuation);
        typed = CharacterEnd(characters, typed);
        text->SetText(characters.substr(0, typed));
        // The character after a comma or full stop has the long pause on both sides: by default
        // 0.5 seconds before it and 0.5 after, instead of 0.125.
        co_await Seconds(afterPunctuation ? delayAfterPunctuation : delayBetweenChars);
    }
    OnFinishTextCallback();
}

}  // namespace scoop
