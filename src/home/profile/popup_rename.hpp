#pragma once

#include "shell/popup/singleton_popup.hpp"

namespace scoop {

class TextInput;

// Changes the player's name. An empty or unchanged one just closes it.
class PopupRename : public SingletonPopup<PopupRename> {
public:
    static constexpr int kLongestName = 16;

    static PopupRename& getInstance() { return SingletonPopup::getInstance("Prefabs/UI/Popup/PopupRename"); }

    Ref<TextInput> txtName;

    void Show() override;
    void ClickRename();

private:
    std::string originalName;
};

}  // namespace scoop
