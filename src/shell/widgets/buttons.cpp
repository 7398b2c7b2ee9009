/*
 * Backs small buttons that raise a stored text, show a lock or are filtered by name.
 */
#include "shell/widgets/buttons.hpp"

#include "engine/core/node.hpp"
#include "engine/render/text.hpp"
#include "engine/ui/button.hpp"

namespace scoop {

void ActionButton::SetAction(const std::string& newAction, const std::string& label) {
    action = newAction;
    // The label is optional, and the action is set without it.
    if (txtLabel) txtLabel->SetText(label);
}

void ActionButton::OnClick() {
    if (!action.empty()) buttonAction(action);
}

void LockButton::ShowLock(bool isLock) { lockImg->SetActive(isLock); }

void NamedButton::Show(const std::vector<std::string>& buttonNames, const std::vector<NamedButton>& listButtons) {
    // Names not in the list are ignored, and an empty request hides all the buttons.
    for (const NamedButton& named : listButtons)
        named.button->SetActive(std::ranges::count(buttonNames, named.name) > 0);
}

}  // namespace scoop
