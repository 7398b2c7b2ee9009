#pragma once

#include <string>

#include "engine/ui/button.hpp"

namespace scoop {

class Text;

// A line of UTF-8 text that the player edits. A tap gives it the keyboard; Enter or a press elsewhere ends the edit.
class TextInput : public Control, public ClickHandler {
public:
    Ref<Text> label;
    Ref<Node> placeholder;
    int characterLimit = 0;  // 0 for none.
    bool digitsOnly = false;
    bool secret = false;
    Event<const std::string&> onValueChanged, onEndEdit, onSubmit;

    const std::string& GetText() const { return m_Text; }
    void SetText(std::string text, bool notify = true);
    void Focus();
    void Unfocus();
    bool IsFocused() const;

    void OnEnable() override { Show(); }
    void OnDisable() override { Unfocus(); }
    void Update() override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    void Type(const std::string& typed);
    void HandleKeys();
    void Replace(size_t from, size_t to, const std::string& with);
    void Show();

    std::string m_Text;
    size_t m_Caret = 0;  // In bytes, always between characters.
};

}  // namespace scoop
