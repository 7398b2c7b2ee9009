#pragma once

#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/math.hpp"
#include "foundation/single_instance.hpp"

namespace scoop {

class Canvas;
class CountingLabel;
class PopupOrderController;
class Text;

struct HeaderTitleModel {
    std::string m_Title;
    Action m_ActionClick;
};

// The bar at the top of every screen: the player's gold, where flying coins land, and the settings button. It holds no
// data of its own; call UpdateUI after changing the gold.
class UIHeader : public SingleInstance<UIHeader> {
public:
    static UIHeader& getInstance();
    // Nothing before the header exists.
    static void ForceHide();
    // The settings popup belongs to a higher layer, which opens it from here.
    static Event<>& OnSettingsRequested();

    Ref<Canvas> m_Canvas;
    Ref<PopupOrderController> m_OrderController;
    Ref<Node> m_Root, m_HeaderBG, m_panelCurrency, m_PanelGold, m_BtnSettings;
    Ref<Text> m_LbTitle;
    Ref<CountingLabel> m_LbGold;
    Ref<Node> m_TransformGold;

    void Show();
    // Collapses it; it stays active and keeps counting.
    void Hide();
    void ShowOnTopLayer();
    void ShowOnLayer(int layer) { Show(); }
    void ShowAPopup() { ShowOnlyMoney(); }
    void ShowOnlyMoney();
    void ShowMoney();
    void HideUserInfo();
    void ShowBtnSettings(bool enable);
    void OnClickSettings();

    void UpdateUI();
    void OnUpdateMoney() { UpdateUI(); }
    void UpdateCountFx();
    // The gold icon's top left corner, in pixels from that of the screen.
    Vec2 GetGoldPosition() const;

    void ShowTitle(const HeaderTitleModel& objTitle);
    void ShowTitle(const std::string& title_code, const Action& onClickBack);
    void ShowTitle(const std::string& title) { UpdateTitle(title); }
    void UpdateTitle(const std::string& title);

    // Below every popup and the play screens' effects, and back.
    void SetLowOrderLayer();
    void SetNormalOrderLayer();

    // Requests that this header has no answer to.
    void HideAPopup() {}
    void goToShopGold() {}
    void ClickSettings() {}
    void ClickMail() {}

    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<HeaderTitleModel> m_ListTitle;
};

}  // namespace scoop
