#pragma once

#include <string>

#include "engine/core/component.hpp"
#include "engine/core/event.hpp"

namespace scoop {

class Text;

// Types a text character by character in game time, and lingers after commas and full stops.
class TypingLabel : public Component {
public:
    Ref<Text> text;
    bool playOnAwake = false;
    float delayToStart = 0;
    float delayBetweenChars = 0.125f;
    float delayAfterPunctuation = 0.5f;
    Event<> OnFinishTextCallback;

    // Clears the label and begins after the delay, whatever it was doing. It may be called while the label is hidden.
    void ChangeText(const std::string& textContent, float delay = 0);
    void Start_PlayText();

    void Awake() override;

private:
    Routine PlayText(std::string characters);

    std::string story;
    RoutineHandle m_PendingStart, m_Typing;
};

}  // namespace scoop
