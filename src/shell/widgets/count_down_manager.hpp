#pragma once

#include <string>

#include "engine/core/component.hpp"

namespace scoop {

class Text;

// Counts whole seconds of real time down on a label, with a second for each message that is not empty, and then hides.
class CountDownManager : public Component {
public:
    Ref<Text> txtCountDown;

    // Replaces a count that is running.
    void StartCountDown(int countDownTimeInSeconds, const std::string& countDownStartMessage,
                        const std::string& countDownEndMessage, Action onDone);

private:
    Routine Count(int countDownTimer, std::string startMessage, std::string endMessage, Action onCountDownComplete);
};

}  // namespace scoop
