#pragma once

#include "shell/popup/singleton_popup.hpp"

namespace scoop {

// Blocks play while the device is offline. MyInternetManager shows and hides it.
class PopupNoInternet : public SingletonPopup<PopupNoInternet> {
public:
    static PopupNoInternet& getInstance() { return SingletonPopup::getInstance("Prefabs/UI/PopupNoInternet"); }

    void OnClickContinue();
};

}  // namespace scoop
