#pragma once

#include "shell/popup/singleton_popup.hpp"

namespace scoop {

class TextInput;

// Asks for a gift code. The only one that it knows is the setting testerCode, which makes the player a tester; while
// that is unset, nothing does.
class PopupGiftCode : public SingletonPopup<PopupGiftCode> {
public:
    static PopupGiftCode& getInstance() { return SingletonPopup::getInstance("Prefabs/UI/Home/PopupGiftCode"); }

    Ref<TextInput> txtName;

    // In test or cheat mode it needs no code.
    void Show() override;
    void ClickRedeem();

private:
    void OpenTestMode();
};

}  // namespace scoop
