#pragma once

#include "foundation/single_instance.hpp"
#include "shell/popup/popup.hpp"

namespace scoop {

class AwardItem;
class Text;
struct AwardDataModel;

// Tells what an award takes and how far the player is, and leads to where it is earned.
class PopupAwardGuide : public SingleInstance<PopupAwardGuide, Popup> {
public:
    static PopupAwardGuide& getInstance() {
        return InstanceOrLoad("Prefabs/UI/Common/PopupAwardGuide", "PopupAwardGuide");
    }
    static void Show(const std::string& awardNamecode) { getInstance().ShowWithMsg(awardNamecode); }

    Ref<AwardItem> m_AwardItem;
    Ref<Text> m_LbTitle, m_LbMsg, m_LbProgress;
    Ref<Node> m_RectTransformMainPopup, m_RectTransformPopup_PosNormal, m_RectTransformPopup_PosShowMRECBanner;

    void Show() override;
    void OnClickGoto();
    void OnClickMiddle() { Dismiss(); }

private:
    void ShowWithMsg(const std::string& awardNamecode);
    void LeaveProfile();

    const AwardDataModel* m_CurrentAwardModel = nullptr;
};

}  // namespace scoop
