/*
 * Numbers the tabs by position in Start and routes each press to SetLayout, which highlights one
 * tab and clears the others; listBtn must therefore be filled before Start runs.
 */
#include "home/decoration/ui_deco_tab.hpp"

namespace scoop {

void DecoTabButton::SetChosen(bool chosen) {
    bgActive->SetActive(chosen);
    bgInactive->SetActive(!chosen);
}

void DecoTabButton::Press() {
    if (onClick) onClick(id);
}

void UIDecoTab::Start() {
    for (int i = 0; i < std::ssize(listBtn); ++i) {
        listBtn[i]->id = i;
        listBtn[i]->onClick = Guard([this](int id) { OnClickTab(id); });
    }
}

void UIDecoTab::SetLayout(int index) {
    if (index < 0 || index >= std::ssize(listBtn)) return;
    for (int i = 0; i < std::ssize(listBtn); ++i) listBtn[i]->SetChosen(i == index);
}

}  // namespace scoop
