#pragma once

#include <string>

#include "shell/popup/singleton_popup.hpp"

namespace scoop {

class Text;

// A short text in a bubble over an item. It stays on the screen, and any touch removes it.
class PopupTooltip : public SingletonPopup<PopupTooltip> {
public:
    static PopupTooltip& getInstance() { return SingletonPopup::getInstance("Prefabs/UI/Common/PopupTooltip"); }

    Ref<Text> txtInfo;
    Ref<Node> itemInfo, objectCenter;
    bool m_AutoAdjustPos = true;

    void ShowInfo(const std::string& textInfo, const Node& forObject);
    // In screen pixels.
    void ShowInfo(const std::string& textInfo, Vec2 pos);
    void AdjustPosition();

    void Update() override;
    void LateUpdate() override;
};

}  // namespace scoop
