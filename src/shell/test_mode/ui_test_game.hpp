#pragma once

#include "engine/core/template.hpp"
#include "foundation/single_instance.hpp"

namespace scoop {

class DragableUI;
class Text;
class Toggle;
class UIDebugPartTime;
class UITestAds;
class UITestGameData;
class UITestLocalNotification;

// The testers' panel: the debug switches, shortcuts through the game, and four further pages. It collapses to a button
// that can be dragged aside. Test mode is on exactly while it is shown.
class UITestGame : public SingleInstance<UITestGame> {
public:
    enum class LayoutTest { Main, TestAd, TestGameData, TestLocalNoti, DebugPartTime };

    // A new one is hidden.
    static UITestGame& getInstance();

    LayoutTest m_CurLayout = LayoutTest::Main;
    Template m_PrefabLogConsole;
    Ref<DragableUI> m_PanelCollapse;
    Ref<Node> m_PanelExpand, m_LayoutMain, m_BtnBack;
    Ref<UITestGameData> m_LayoutTestGameData;
    Ref<UITestLocalNotification> m_LayoutTestLocalNoti;
    Ref<UITestAds> m_LayoutTestAds;
    Ref<UIDebugPartTime> m_LayoutDebugPartTime;
    Ref<Toggle> m_ToggleShowFPS, m_ToggleShowLog, m_ToggleEnableAllFeatures, m_ToggleEnableAllShopItems;
    Ref<Toggle> m_ToggleRemoveAds, m_ToggleSkipAdReward;
    Ref<Text> m_DeviceInfo;

    void Show();
    void Hide();
    // Also switches the log off.
    void Expand();
    void Collapse();
    void ShowLayoutTest(LayoutTest layout);
    void UpdateUI();

    void OnClickShowMainPanel() { ShowLayoutTest(LayoutTest::Main); }
    void OnClickTestAd() { ShowLayoutTest(LayoutTest::TestAd); }
    void OnClickShowGameDataPanel() { ShowLayoutTest(LayoutTest::TestGameData); }
    void OnClickShowLocalNotiPanel() { ShowLayoutTest(LayoutTest::TestLocalNoti); }
    void OnClickShowDebugPartTimePanel() { ShowLayoutTest(LayoutTest::DebugPartTime); }
    void OnClickHideUITest();
    // The player is a tester no more.
    void OnClickExitTestMode();
    void OnClickResetDailyQuest();
    void OnClickNextDailyLogin();
    void OnClickIncreaseFollower();
    void OnClickUnlockAllLunchItem();

    void Awake() override;

private:
    void Bind(Toggle& toggle, std::function<void(bool)> apply);
    void UpdateLogConsole() const;
};

}  // namespace scoop
