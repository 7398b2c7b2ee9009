/*
 * Sends the offline popup's continue button back into MyInternetManager's connection check.
 */
#include "shell/dialogs/popup_no_internet.hpp"

#include "services/app/my_internet_manager.hpp"

namespace scoop {

void PopupNoInternet::OnClickContinue() { MyInternetManager::getInstance().StartFlowCheckInternet(); }

}  // namespace scoop
