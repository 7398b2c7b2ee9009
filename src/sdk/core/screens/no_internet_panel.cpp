/*
 * Shows a popup and asks for a pause when the connection is lost. The button and the return to the
 * application both end in OnContinueClick, which hides the popup, has the kernel wait for the
 * connection check and lifts the pause.
 */
#include "sdk/core/screens/no_internet_panel.hpp"

#include "engine/core/node.hpp"
#include "engine/ui/button.hpp"
#include "sdk/core/kernel.hpp"

namespace scoop::sdk {

void NoInternetPanel::Start() {
    popup->SetActive(false);
    // Bound through a virtual method, so a subclass's override runs here too; it has to lift the
    // pause itself or call the base.
    continueButton->onClick.Add(this, &NoInternetPanel::OnContinueClick);
    Kernel::OnInternetDisconnected.Add(this, &NoInternetPanel::OnNoInternet);
}

void NoInternetPanel::OnApplicationFocus(bool focused) {
    if (focused && popup->IsActive() && Kernel::IsInternetConnection()) OnContinueClick();
}

void NoInternetPanel::OnNoInternet() {
    popup->SetActive(true);
    Kernel::NeedPauseGame(true);
}

void NoInternetPanel::OnContinueClick() {
    popup->SetActive(false);
    if (Kernel::kernel) Kernel::kernel->WaitCheckInternet();
    Kernel::NeedPauseGame(false);
}

}  // namespace scoop::sdk
