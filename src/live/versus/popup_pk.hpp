#pragma once

#include <optional>

#include "data/records/base_response.hpp"
#include "shell/popup/mode_popup.hpp"
#include "shell/popup/singleton_popup.hpp"

namespace scoop {

class MakeIceCreamController_PK;
class PKLiveController;
class PKPreparePanel;
class PKVSScreen;

// The versus mode: meeting a new rival, making a cup, and the match. The player may quit at any point, for no reward.
class PopupPK : public SingletonPopup<PopupPK, ModePopup> {
public:
    static PopupPK& getInstance() { return SingletonPopup::getInstance("Prefabs/UI/Popup/PopupPK"); }

    Ref<PKPreparePanel> m_PreparePanel;
    Ref<MakeIceCreamController_PK> m_MakeIceCreamController;
    Ref<PKLiveController> m_LiveController;
    Ref<PKVSScreen> m_PKVsScreen;
    bool canClickExit = true;

    void Show() override;
    void ResetPopup();
    void ToPrepare();
    void ToMakeIceCream();
    void ToLivePanel();
    void ShowPKVsScreen();
    void HidePKVsScreen();

    void SetCanClickExit(bool enable) { canClickExit = enable; }
    void OnClickHide();
    void Hide() override { Hide(std::nullopt); }
    // Returns to the home screen, which goes on with the match's reward if there is one.
    void Hide(std::optional<BaseRewardResponse> response) { ReturnHome(std::move(response)); }

    // It belongs to the scene that opened it.
    void Awake() override { ClaimInstance(false); }
};

}  // namespace scoop
