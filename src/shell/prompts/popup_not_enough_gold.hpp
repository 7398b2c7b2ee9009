#pragma once

#include "shell/popup/singleton_popup.hpp"

namespace scoop {

// Says that the player cannot pay, and moves up to make room when a rectangle advertisement shows with it.
class PopupNotEnoughGold : public SingletonPopup<PopupNotEnoughGold> {
public:
    static PopupNotEnoughGold& getInstance() {
        return SingletonPopup::getInstance("Prefabs/UI/Common/PopupNotEnoughGold");
    }

    Ref<Node> m_RectTransformMainPopup, m_RectTransformPopup_PosNormal, m_RectTransformPopup_PosShowMRECBanner;

    void Show() override;
    void Hide() override;
};

}  // namespace scoop
