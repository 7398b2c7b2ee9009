/*
 * Runs a countdown on a label as a routine that waits a real second after each text.
 */
#include "shell/widgets/count_down_manager.hpp"

#include "engine/render/text.hpp"

namespace scoop {

void CountDownManager::StartCountDown(int countDownTimeInSeconds, const std::string& countDownStartMessage,
                                      const std::string& countDownEndMessage, Action onDone) {
    SetActive(true);
    // Two routines would otherwise write to the same label.
    StopAllRoutines();
    StartRoutine(Count(countDownTimeInSeconds, countDownStartMessage, countDownEndMessage, std::move(onDone)));
}

// The texts are taken by value because the routine outlives the caller's arguments. A count of 3
// with both messages takes five seconds, and a count of zero shows just the messages.
Routine CountDownManager::Count(int countDownTimer, std::string startMessage, std::string endMessage,
                                Action onCountDownComplete) {
    const auto showForASecond = [this](const std::string& text) {
        txtCountDown->SetText(text);
        return RealSeconds(1);
    };
    if (!startMessage.empty()) co_await showForASecond(startMessage);
    for (; countDownTimer > 0; --countDownTimer) co_await showForASecond(std::to_string(countDownTimer));
    if (!endMessage.empty()) co_await showForASecond(endMessage);
    if (onCountDownComplete) onCountDownComplete();
    SetActive(false);
}

}  // namespace scoop
