/*
 * Edits one line of UTF-8 text in the field that g_Focused names, so at most one field takes keys
 * at a time. Each frame the focused field handles typed text first, then the editing keys, then a
 * press outside it. The player's edits go through Replace, which moves text and caret together,
 * redraws through Show and reports the change. Caret positions are byte offsets, stepped by whole
 * characters.
 */
#include "engine/ui/text_input.hpp"

#include "engine/core/node.hpp"
#include "engine/input/input.hpp"
#include "engine/render/text.hpp"

namespace scoop {
namespace {

Ref<TextInput> g_Focused;

// UTF-8 continuation bytes have the top bits 10. "é" is c3 a9: c3 starts a character, a9 does not,
// so it counts as one.
bool StartsCharacter(char byte) { return (byte & 0xc0) != 0x80; }

int CharacterCount(std::string_view text) { return static_cast<int>(std::ranges::count_if(text, StartsCharacter)); }

size_t NextCharacter(std::string_view text, size_t at) {
    while (at < text.size() && ++at < text.size() && !StartsCharacter(text[at])) continue;
    return at;
}

size_t PreviousCharacter(std::string_view text, size_t at) {
    while (at > 0 && !StartsCharacter(text[--at])) continue;
    return at;
}

}  // namespace

void TextInput::SetText(std::string text, bool notify) {
    const bool changed = text != m_Text;
    // The old offset could lie past the new text or inside one of its characters.
    if (changed) m_Caret = text.size();
    m_Text = std::move(text);
    Show();
    if (changed && notify) onValueChanged(std::string(m_Text));
}

void TextInput::Focus() {
    if (IsFocused() || !IsActiveAndEnabled() || !IsInteractable()) return;
    if (g_Focused) g_Focused->Unfocus();
    g_Focused = this;
    m_Caret = m_Text.size();
    Show();
}

void TextInput::Unfocus() {
    if (!IsFocused()) return;
    // Cleared before Show, so that the caret bar goes, and before the event, so that a handler
    // calling Unfocus again ends nothing twice.
    g_Focused = nullptr;
    Show();
    onEndEdit(std::string(m_Text));
}

bool TextInput::IsFocused() const { return g_Focused.Get() == this; }

void TextInput::OnPointerClick(const PointerEvent&) { Focus(); }

void TextInput::Update() {
    if (!IsFocused()) return;
    Type(Input::TypedText());
    HandleKeys();
    if (!Input::PointerWentDown()) return;
    const Node* pressed = Input::HitTest(Input::PointerPosition());
    if (!pressed || !pressed->IsWithin(GetNode())) Unfocus();
}

void TextInput::Type(const std::string& typed) {
    for (size_t at = 0; at < typed.size(); at = NextCharacter(typed, at)) {
        // Checked for each character, so a long input fills the field up to the limit and only the
        // rest is dropped.
        if (characterLimit > 0 && CharacterCount(m_Text) >= characterLimit) return;
        const auto first = static_cast<unsigned char>(typed[at]);
        if (first < ' ' || (digitsOnly && !std::isdigit(first))) continue;
        Replace(m_Caret, m_Caret, typed.substr(at, NextCharacter(typed, at) - at));
    }
}

void TextInput::HandleKeys() {
    const size_t caret = m_Caret;
    if (Input::KeyWentDown(Key::Backspace)) Replace(PreviousCharacter(m_Text, m_Caret), m_Caret, "");
    if (Input::KeyWentDown(Key::Delete)) Replace(m_Caret, NextCharacter(m_Text, m_Caret), "");
    if (Input::KeyWentDown(Key::Left)) m_Caret = PreviousCharacter(m_Text, m_Caret);
    if (Input::KeyWentDown(Key::Right)) m_Caret = NextCharacter(m_Text, m_Caret);
    if (Input::KeyWentDown(Key::Home)) m_Caret = 0;
    if (Input::KeyWentDown(Key::End)) m_Caret = m_Text.size();
    if (m_Caret != caret) Show();
    if (Input::KeyWentDown(Key::Enter)) onSubmit(std::string(m_Text));
    if (Input::KeyWentDown(Key::Enter) || Input::KeyWentDown(Key::Back)) Unfocus();
}

void TextInput::Replace(size_t from, size_t to, const std::string& with) {
    // Backspace at the start and Delete at the end arrive with an empty range and raise no event.
    if (from == to && with.empty()) return;
    m_Text.replace(from, to - from, with);
    m_Caret = from + with.size();
    Show();
    onValueChanged(std::string(m_Text));
}

void TextInput::Show() {
    if (placeholder) placeholder->SetActive(m_Text.empty() && !IsFocused());
    if (!label) return;
    const auto shown = [this](std::string text) { return secret ? std::string(CharacterCount(text), '*') : text; };
    std::string before = shown(m_Text.substr(0, m_Caret));
    std::string after = shown(m_Text.substr(m_Caret));
    label->style.markup = false;

    // Of a text that is too long for the field, the part around the caret is shown.
    while (true) {
        std::string text = before;
        if (IsFocused()) text += '|';
        text += after;
        label->SetText(std::move(text));
        if (!IsActive() || before.size() + after.size() == 0 || !label->Overflows()) break;
        // The longer side, in bytes, loses a character at its end away from the caret. With 6
        // ASCII letters before and 3 after, the front shrinks to 3 and then the back loses one.
        if (before.size() > after.size()) {
            before.erase(0, NextCharacter(before, 0));
        } else {
            after.erase(PreviousCharacter(after, after.size()));
        }
    }
}

}  // namespace scoop
