#pragma once

#include "engine/core/template.hpp"
#include "engine/render/picture.hpp"
#include "shell/popup/singleton_popup.hpp"

namespace scoop {

// The list of languages. Choosing one changes every text on the screen and closes it.
class PopupSelectLanguage : public SingletonPopup<PopupSelectLanguage> {
public:
    static PopupSelectLanguage& getInstance() {
        return SingletonPopup::getInstance("Prefabs/UI/Popup/PopupSelectLanguage");
    }
    static std::string NameOf(const std::string& languageCode);

    Picture spriteSelect, spriteUnSelect;
    Ref<Node> listHolder;
    // Has an ActionButton and an Image on its root.
    Template languageButtonPrefs;

    void Show() override;
    void Hide() override;
    void OnClickSelectLanguage(const std::string& languageCode);
};

}  // namespace scoop
