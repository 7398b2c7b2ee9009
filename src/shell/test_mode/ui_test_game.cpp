/*
 * Runs the testers' panel, whose switches write settings and whose shortcuts mostly change the
 * save. A switched toggle goes through Bind to its setter and then to UpdateUI, which redraws the
 * switches from the stored state and also brings the log console, attribution debugging and the
 * profiler in line with it. Show and Hide set test mode, Expand and Collapse swap the two panels,
 * and ShowLayoutTest picks the page. Shortcuts that change the save edit the object from DBHelper
 * in place and then store it with SaveGameData.
 */
#include "shell/test_mode/ui_test_game.hpp"

#include "content/config/application_manager.hpp"
#include "content/game_data_manager.hpp"
#include "data/db_helper.hpp"
#include "data/quests/daily_quest_manager.hpp"
#include "data/user_data.hpp"
#include "engine/render/text.hpp"
#include "engine/ui/button.hpp"
#include "foundation/application_config.hpp"
#include "platform/analytics.hpp"
#include "platform/device.hpp"
#include "services/ads/travin_ad_utils.hpp"
#include "shell/game_utils.hpp"
#include "shell/startup/game_scene_port.hpp"
#include "shell/test_mode/dragable_ui.hpp"
#include "shell/test_mode/log_console.hpp"
#include "shell/test_mode/my_mini_profiler.hpp"
#include "shell/test_mode/test_pages.hpp"
#include "shell/test_mode/test_panel_port.hpp"

namespace scoop {
namespace {

using Config = ApplicationConfig;

constexpr int kLevelWithAllFeatures = 20;
constexpr int kFollowerGift = 10000;

// The level is only ever raised: a save at level 7 goes to 20 and is stored, while one at 25 is
// left alone. Switching off clears the flag but does not give the old level back.
void EnableAllFeatures(bool on) {
    Config::ENABLE_ALL_FEATURES = on;
    DBGameData& save = DBHelper::GameData();
    if (!on || save.level >= kLevelWithAllFeatures) return;
    save.level = kLevelWithAllFeatures;
    DBHelper::SaveGameData(save);
}

}  // namespace

UITestGame& UITestGame::getInstance() {
    return FindInstance() ? *instance : InstanceOrLoad("Prefabs/UI/Test/UITestGame", "UITestGame");
}

// Here and not in the first-frame step, which would collapse a panel that was shown and expanded at once.
void UITestGame::Awake() {
    // A panel whose claim fails stops here with no handlers bound.
    if (!ClaimInstance()) return;
    Bind(*m_ToggleShowLog, [](bool on) { Config::SHOW_LOG = on; });
    Bind(*m_ToggleShowFPS, [](bool on) { Config::SHOW_FPS = on; });
    Bind(*m_ToggleEnableAllFeatures, EnableAllFeatures);
    Bind(*m_ToggleEnableAllShopItems, [](bool on) { Config::TEST_SHOP_ITEM = on; });
    Bind(*m_ToggleRemoveAds, TravinAdUtils::SetRemoveAds);
    Bind(*m_ToggleSkipAdReward, TravinAdUtils::SetRemoveAds_RewardedVideo);
    m_PanelCollapse->m_OnClick = Guard([this] { Expand(); });
    Collapse();
    UpdateUI();
}

// The setter runs before UpdateUI, which reads the state it has just written. UpdateUI sets the
// toggles silently, so it does not come back here. The handler keeps its own copy of the setter
// because it outlives this call.
void UITestGame::Bind(Toggle& toggle, std::function<void(bool)> apply) {
    toggle.onValueChanged.Add(this, [this, apply](bool on) {
        apply(on);
        UpdateUI();
    });
}

void UITestGame::Show() {
    // Set before activation, so that code run by the activation already sees test mode on. Hide
    // goes in the reverse order.
    Config::TEST_MODE = true;
    SetActive(true);
}

void UITestGame::Hide() {
    SetActive(false);
    Config::TEST_MODE = false;
}

void UITestGame::Expand() {
    m_PanelCollapse->SetActive(false);
    m_PanelExpand->SetActive(true);
    ShowLayoutTest(LayoutTest::Main);
    UpdateUI();
    // Unlike the silent refresh in UpdateUI, this lets the bound handler run, which clears
    // SHOW_LOG and hides the console.
    m_ToggleShowLog->SetOn(false);
}

void UITestGame::Collapse() {
    m_PanelCollapse->SetActive(true);
    m_PanelExpand->SetActive(false);
}

void UITestGame::ShowLayoutTest(LayoutTest layout) {
    m_CurLayout = layout;
    m_BtnBack->SetActive(layout != LayoutTest::Main);
    m_LayoutMain->SetActive(layout == LayoutTest::Main);
    m_LayoutTestAds->SetActive(layout == LayoutTest::TestAd);
    // This page goes through its own Show, which also refreshes its fields from the save when it
    // opens.
    m_LayoutTestGameData->Show(layout == LayoutTest::TestGameData);
    m_LayoutTestLocalNoti->SetActive(layout == LayoutTest::TestLocalNoti);
    m_LayoutDebugPartTime->SetActive(layout == LayoutTest::DebugPartTime);
}

void UITestGame::UpdateUI() {
    // The stored flags, since cheat mode makes TravinAdUtils answer yes to both.
    m_ToggleRemoveAds->SetOn(UserData::GetDataInt("remove_ads", 0) > 0, false);
    m_ToggleSkipAdReward->SetOn(UserData::GetDataInt("remove_ads_rewarded_video", 0) > 0, false);
    m_ToggleShowLog->SetOn(Config::SHOW_LOG, false);
    m_ToggleShowFPS->SetOn(Config::SHOW_FPS, false);
    m_ToggleEnableAllFeatures->SetOn(Config::ENABLE_ALL_FEATURES, false);
    m_ToggleEnableAllShopItems->SetOn(Config::TEST_SHOP_ITEM, false);

    // From here on the flags are applied and not just displayed, so code that changes one must
    // call UpdateUI for it to take effect.
    UpdateLogConsole();
    platform::Attribution().SetDebug(Config::SHOW_LOG);
    if (Config::SHOW_FPS)
        MyMiniProfiler::getInstance().StartCollectData();
    else if (MyMiniProfiler::instance)
        MyMiniProfiler::instance->Hide();
    m_DeviceInfo->SetText(fmt::format("Device Info: \n - Ram: {}\n - Is low device: {}",
                                      platform::Device().SystemMemoryMb(),
                                      ApplicationManager::CheckIsLowDevice() ? "True" : "False"));
}

void UITestGame::UpdateLogConsole() const {
    // The flag alone is not enough: for a player who is no tester the console stays hidden. It is
    // instantiated when first wanted, and later calls just change its visibility.
    const bool wanted = Config::SHOW_LOG && GameUtils::IsTester();
    if (wanted && !LogConsole::instance) m_PrefabLogConsole.Instantiate();
    LogConsole::SetVisible(wanted);
}

void UITestGame::OnClickHideUITest() {
    // Both are switched off through their handlers, so the flags are cleared and the overlays go
    // away with the panel.
    m_ToggleShowFPS->SetOn(false);
    m_ToggleShowLog->SetOn(false);
    Collapse();
    Hide();
}

void UITestGame::OnClickExitTestMode() {
    DBHelper::Progress().is_tester = 0;
    DBHelper::SaveGameData(DBHelper::GameData());
    Collapse();
    Hide();
}

void UITestGame::OnClickResetDailyQuest() {
    DBGameData& save = DBHelper::GameData();
    // The time, the list and the claimed flag are reset together before new quests are generated.
    // The popup shows the quests as they are stored at that moment, so it has to open after the
    // generation.
    save.data.daily_quest_time = DateTime::Now();
    save.data.daily_quest.clear();
    save.data.daily_quest_reward_claimed = false;
    DailyQuestManager::getInstance().GenerateNewDailyQuest(save);
    TestPanelPort::showDailyQuests();
    DBHelper::SaveGameData(save);
}

void UITestGame::OnClickNextDailyLogin() { TestPanelPort::proceedToNextDailyLogin(); }

void UITestGame::OnClickIncreaseFollower() {
    DBGameData& save = DBHelper::GameData();
    // The gift is added here, so 500 followers become 10500 and are saved even when no game scene
    // is present. The reward passed to ResetToMain carries the same amount.
    save.follower += kFollowerGift;
    DBHelper::SaveGameData(save);
    Collapse();
    BaseRewardData reward;
    reward.follower = kFollowerGift;
    if (GameScenePort::current) GameScenePort::current->ResetToMain(BaseRewardResponse(reward));
}

void UITestGame::OnClickUnlockAllLunchItem() {
    DBGameData& save = DBHelper::GameData();
    // The list is rebuilt from the configuration, and clearing it first keeps a second click from
    // adding the names twice.
    save.data.unlocked_lunch.clear();
    for (const LunchUnlockData& row : GameDataManager::GetLunchUnlockDataModels())
        save.data.unlocked_lunch.push_back(EnumName(row.foodNamecode));
    DBHelper::SaveGameData(save);
}

}  // namespace scoop
