/*
 * Counts the time between checks and runs each check as a routine that polls the network, then
 * shows or hides the popup. StartFlowCheckInternet resets the timer that Update reads and the
 * tries that the routine uses up.
 */
#include "services/app/my_internet_manager.hpp"

#include <fmt/format.h>

#include "engine/core/time.hpp"
#include "foundation/simple_log.hpp"
#include "foundation/utils/device_utils.hpp"
#include "shell/dialogs/popup_no_internet.hpp"
#include "shell/overlay/popup_loading.hpp"

namespace scoop {

void MyInternetManager::Update() {
    m_DeltaTimeCount += Time::UnscaledDelta();
    if (m_DeltaTimeCount >= m_ScheduleTimeCheckInternet) StartFlowCheckInternet();
}

void MyInternetManager::OnApplicationFocus(bool focused) {
    if (focused) StartFlowCheckInternet();
}

void MyInternetManager::StartFlowCheckInternet() {
    m_DeltaTimeCount = 0;
    m_RetryCount = kTries;
    PopupNoInternet::getInstance().Hide();
    if (!MyUtils::CheckInternet()) PopupLoading::Show("Loading");
    StartRoutine(CheckInternet());
}

Routine MyInternetManager::CheckInternet() {
    // Offline throughout, the loop waits three times 2 s with the default settings, so the popup
    // comes after about 6 s.
    while (!MyUtils::CheckInternet() && m_RetryCount > 0) {
        SimpleLog::Log(fmt::format("Check internet: {}", m_RetryCount));
        --m_RetryCount;
        co_await RealSeconds(m_RetryDeltaTime);
    }
    PopupLoading::Hide();
    if (MyUtils::CheckInternet())
        PopupNoInternet::getInstance().Hide();
    else
        PopupNoInternet::getInstance().Show();
}

}  // namespace scoop
