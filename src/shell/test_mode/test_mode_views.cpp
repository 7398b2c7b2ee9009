// The gift-code popup and the testers' screens. Only the popup is translated, since no player sees the others.

#include "shell/kit/kit.hpp"
#include "shell/test_mode/dragable_ui.hpp"
#include "shell/test_mode/log_console.hpp"
#include "shell/test_mode/my_mini_profiler.hpp"
#include "shell/test_mode/popup_gift_code.hpp"
#include "shell/test_mode/test_pages.hpp"
#include "shell/test_mode/ui_test_game.hpp"

namespace scoop {
namespace {

using kit::Tone;

constexpr float kPageWidth = 520;
// Two cells of 254 and a gap of 6 take 514, which fits the page width of 520. A wider cell needs a
// wider page.
constexpr Vec2 kHalfCell{254, 76};
constexpr TextStyle kRowLabel{.size = 24, .color = kit::kPlum, .align = HAlign::Left};

// The popup's own methods serve as the handlers for closing and redeeming. txtName must be bound
// here, because ClickRedeem reads the typed code through it.
void BuildPopupGiftCode(Node& root) {
    auto& popup = root.Add<PopupGiftCode>();
    kit::PopupRoot(root, PopupOrder::TransparentInfo3);
    Node& body = kit::Frame(root, Center().Size(560, 580), kit::Loc("Profile/gift_code_title", "Gift code"),
                            {popup, &PopupGiftCode::Hide})
                     .body;
    Image& well = kit::Well(body, "Picture", TopBand(230));
    kit::Rays(well, Center().Size(220));
    kit::Icon(well, "Gift", Center().Size(160), "gift");
    kit::Sparkles(well, "Sparkles", Center().Size(360, 190));
    popup.txtName = kit::TextField(body, "CodeField", Top(292).Size(480, 80),
                                   kit::Loc("Profile/gift_code_enter", "Enter your code"));
    kit::TextButton(body, "RedeemButton", Bottom(54).Size(300, 92), kit::Loc("Profile/gift_code_redeem", "Redeem"),
                    {popup, &PopupGiftCode::ClickRedeem});
}

// A page is a column of rows from the top of the frame.
Node& Page(Node& body, const std::string& name) {
    Node& page = kit::Column(body, name, Stretch(), 6);
    // The 0.5 centres rows that are narrower than the page, and the 1 packs them against the top.
    page.Require<LinearLayout>().align = {0.5f, 1};
    // The pages all stretch over the same frame body, so they start hidden to keep them from lying
    // on top of one another.
    return kit::Hidden(page);
}

Node& PageRow(Node& page, const std::string& name, float height = 72) {
    return kit::Group(page, name, Center().Size(kPageWidth, height));
}

// The height comes from the row count given by the caller, not from the children: 3 rows take 3 *
// (76 + 6) = 246. Whoever adds cells must raise the count when a new row begins, or the cells
// outgrow the space that the column reserves.
Node& TwoColumns(Node& page, const std::string& name, int rows) {
    return kit::Grid(page, name, Center().Size(kPageWidth, rows * (kHalfCell.y + 6)), kHalfCell, 2, 6);
}

// The caption is also the node's name, so captions under one parent should differ if nodes are to
// be told apart. Without a placement the button has the size of a grid cell.
void Command(Node& parent, const std::string& caption, kit::Handler action, Tone tone,
             const Placement& placement = Center().Size(kHalfCell)) {
    kit::LabelOf(kit::TextButton(parent, caption, placement, caption, std::move(action), tone)).style.size = 24;
}

Toggle& Option(Node& parent, const std::string& caption, Vec2 size = kHalfCell) {
    Node& cell = kit::Group(parent, caption, Center().Size(size));
    // The caption starts 76 from the left, which leaves room for the check box centred at 36.
    kit::Label(cell, "Caption", Stretch({76, 4, 0, 4}), caption, kRowLabel);
    return kit::CheckBox(cell, "Toggle", Left(36));
}

// Without an action the field is only shown.
TextInput& Field(Node& page, const std::string& caption, kit::Handler set = {}) {
    // A row without a button needs less height, so it shrinks from 72 to 48.
    Node& row = PageRow(page, caption, set.action ? 72 : 48);
    kit::Label(row, "Caption", Left(82).Size(160, 48), caption, kRowLabel);
    // The right inset of 120 holds the 112 wide button and a gap of 8. The caption ends at 162,
    // just before the field's left edge at 168.
    TextInput& field = kit::TextField(row, "Field", Stretch({168, 2, set.action ? 120.0f : 0, 2}));
    field.SetInteractable(static_cast<bool>(set.action));
    // The handler is moved away here, so each test of set.action has to come before this call.
    if (set.action) Command(row, "Set", std::move(set), Tone::Green, Right(56).Size(112, 72));
    return field;
}

// Gives the value's label, which starts empty for the caller to fill. A row that also holds a
// button passes the width to keep free on the right.
Text& Reading(Node& row, const std::string& caption, float roomOnTheRight = 0) {
    kit::Label(row, "Caption", Left(82).Size(160, 40), caption, kRowLabel);
    return kit::Label(row, "Value", Stretch({176, 0, roomOnTheRight, 0}), "", kRowLabel.Colored(kit::kGreen));
}

// The toggles and the device text are fields of the panel itself, so this page takes the panel and
// returns nothing, unlike the other pages, which carry a component of their own.
void BuildMainPage(Node& page, UITestGame& panel) {
    panel.m_LayoutMain = page;
    // Six options fill the 3 rows exactly.
    Node& options = TwoColumns(page, "Options", 3);
    panel.m_ToggleShowFPS = Option(options, "Show FPS");
    panel.m_ToggleShowLog = Option(options, "Show log");
    panel.m_ToggleEnableAllFeatures = Option(options, "All features");
    panel.m_ToggleEnableAllShopItems = Option(options, "All shop items");
    panel.m_ToggleRemoveAds = Option(options, "Remove ads");
    panel.m_ToggleSkipAdReward = Option(options, "Skip ad reward");

    // Ten commands fill the 5 rows exactly, so an eleventh needs a sixth row.
    Node& commands = TwoColumns(page, "Commands", 5);
    Command(commands, "Game data", {panel, &UITestGame::OnClickShowGameDataPanel}, Tone::Lilac);
    Command(commands, "Ads", {panel, &UITestGame::OnClickTestAd}, Tone::Lilac);
    Command(commands, "Notifications", {panel, &UITestGame::OnClickShowLocalNotiPanel}, Tone::Lilac);
    Command(commands, "Part-time", {panel, &UITestGame::OnClickShowDebugPartTimePanel}, Tone::Lilac);
    Command(commands, "Reset daily quest", {panel, &UITestGame::OnClickResetDailyQuest}, Tone::Green);
    Command(commands, "Next daily login", {panel, &UITestGame::OnClickNextDailyLogin}, Tone::Green);
    Command(commands, "+10000 followers", {panel, &UITestGame::OnClickIncreaseFollower}, Tone::Green);
    Command(commands, "Unlock all lunch", {panel, &UITestGame::OnClickUnlockAllLunchItem}, Tone::Green);
    Command(commands, "Hide panel", {panel, &UITestGame::OnClickHideUITest}, Tone::Plain);
    Command(commands, "Exit test mode", {panel, &UITestGame::OnClickExitTestMode}, Tone::Berry);

    Image& well = kit::Well(page, "Device", Center().Size(kPageWidth, 140));
    panel.m_DeviceInfo = kit::Label(well, "DeviceInfo", Stretch({24, 8, 24, 8}), "", kRowLabel);
}

// The component sits on the page's own node, and the returned reference lets the panel keep it.
// The rows add up to 5 * 72 + 3 * 48 + 72 + 40 + 164 = 780 before the column's spacing, which is
// worth checking against the frame when a row is added.
UITestGameData& BuildGameDataPage(Node& page) {
    auto& data = page.Add<UITestGameData>();
    data.m_EdtLevelAcc = Field(page, "Level", {data, &UITestGameData::SetLevel});
    data.m_EdtEXP = Field(page, "EXP", {data, &UITestGameData::SetEXP});
    data.m_EdtGold = Field(page, "Gold", {data, &UITestGameData::SetGold});
    data.m_EdtFollower = Field(page, "Followers", {data, &UITestGameData::SetFollower});
    data.m_EdtPremiumFoodRate = Field(page, "Premium rate", {data, &UITestGameData::SetPremiumFoodRate});
    // These three have no handler, so their fields cannot be edited.
    data.m_EdtLoginDayCount = Field(page, "Login days");
    data.m_EdtAdCount = Field(page, "Videos seen");
    data.m_EdtConfigTest = Field(page, "Config set");

    Node& token = PageRow(page, "Token");
    // Keeps 120 free for the copy button, as Field does for its own.
    data.m_LbFCMToken = Reading(token, "FCM token", 120);
    Command(token, "Copy", {data, &UITestGameData::OnClickCopyFCMToken}, Tone::Sky, Right(56).Size(112, 72));
    data.m_LbUserSegment = Reading(PageRow(page, "Segment", 40), "Segment");
    Node& tiers = TwoColumns(page, "Tiers", 2);
    // A braced list is evaluated from left to right, so the toggles enter the grid in the order
    // written here, each paired with its tier.
    data.m_TierToggles = {{MyUserSegment::Tier_NonSpender, Option(tiers, "Non-spender")},
                          {MyUserSegment::Tier_Minnow, Option(tiers, "Minnow")},
                          {MyUserSegment::Tier_Dolphin, Option(tiers, "Dolphin")},
                          {MyUserSegment::Tier_Whale, Option(tiers, "Whale")}};
    return data;
}

UITestAds& BuildAdsPage(Node& page) {
    auto& ads = page.Add<UITestAds>();
    // Three formats take two cells each and five commands take one each: 11 of the 12 cells.
    Node& grid = TwoColumns(page, "Formats", 6);
    // Adds a button and its status label as neighbouring cells, and gives the label. The formats
    // come before the single commands, so that each pair starts a row; a single command in between
    // would split the pairs after it.
    const auto format = [&](const std::string& caption, void (UITestAds::*show)()) -> Text& {
        Command(grid, caption, {ads, show}, Tone::Sky);
        return kit::Label(grid, caption + " status", Center().Size(kHalfCell));
    };
    ads.m_LbRewardedAd_Status = format("Rewarded", &UITestAds::OnClickRewardedAd);
    ads.m_LbInterstitialAd_Status = format("Interstitial", &UITestAds::OnClickInterstitialAd);
    ads.m_LbAppOpenAd_Status = format("App open", &UITestAds::OnClickAppOpenAd);
    Command(grid, "Show banner", {ads, &UITestAds::ShowBanner}, Tone::Sky);
    Command(grid, "Hide banner", {ads, &UITestAds::HideBanner}, Tone::Plain);
    Command(grid, "Show MREC", {ads, &UITestAds::ShowMRECBanner}, Tone::Sky);
    Command(grid, "Hide MREC", {ads, &UITestAds::HideMRECBanner}, Tone::Plain);
    Command(grid, "Debugger", {ads, &UITestAds::OnClickShowDebugger}, Tone::Lilac);
    return ads;
}

// This page has only buttons, so the component needs no fields bound. The buttons stand directly
// in the column, and therefore bring their own size instead of the grid's cell.
UITestLocalNotification& BuildNotificationPage(Node& page) {
    using Reminders = UITestLocalNotification;
    auto& reminders = page.Add<Reminders>();
    const Placement wide = Center().Size(400, 88);
    Command(page, "First session", {reminders, &Reminders::OnClick_Noti_FirstSession}, Tone::Green, wide);
    Command(page, "Session start", {reminders, &Reminders::OnClick_Noti_SessionStart}, Tone::Green, wide);
    Command(page, "Daily reward", {reminders, &Reminders::OnClick_Noti_DailyReward}, Tone::Green, wide);
    return reminders;
}

UIDebugPartTime& BuildPartTimePage(Node& page) {
    auto& partTime = page.Add<UIDebugPartTime>();
    // The caption is too long for half a row, so this option takes the full page width.
    partTime.m_ToggleShowDebugRecipe = Option(page, "Debug recipe book, all unlocked", {kPageWidth, kHalfCell.y});
    return partTime;
}

// It has a layer of its own below the loading cover, and does not block the game around it.
void BuildUITestGame(Node& root) {
    auto& panel = root.Add<UITestGame>();
    // The testers' window floats over whatever screen or popup is open, without hiding it behind a dimmer.
    kit::Overlay(kit::OverlayRoot(root, PopupOrder::Noti, -10));
    // Left inactive, so the panel stays unseen until something shows it. CheckIsTesterController
    // reads that state to choose between Show and Hide.
    root.SetActive(false);
    // The path is the one that kLogConsole registers below; change both together.
    panel.m_PrefabLogConsole = Template::Load("Prefabs/UI/Test/LogConsole");

    // The position lies beyond the left edge on purpose of docking: DragableUI pulls the node back
    // when it is enabled. In a parent 1080 wide, x goes from -1000 to -(540 - 48) = -492, while y
    // stays at -220 if the height allows it. The centre anchor is what DragableUI's arithmetic
    // relies on.
    Image& collapsed =
        kit::Panel(root, "TestButton", Center(-1000, -220).Size(96), kit::Art::Toned("round", Tone::Berry));
    // Lets the image receive the pointer, without which it could be neither dragged nor tapped.
    collapsed.raycastTarget = true;
    kit::Label(collapsed, "Label", Center(0, 4), "TEST", kit::TextOn(Tone::Berry, 24));
    panel.m_PanelCollapse = collapsed.GetNode().Add<DragableUI>();

    const kit::FrameParts frame =
        kit::StillFrame(root, Center(0, -56).Size(600, 1000), "Test mode", {panel, &UITestGame::Collapse});
    // The window catches the taps that land on it, so they do not reach the game beneath, while
    // the area around it stays open.
    frame.panel.raycastTarget = true;
    panel.m_PanelExpand = frame.panel.GetNode();
    // One back button serves the whole frame, whichever page is open, and leads to the main page.
    panel.m_BtnBack = kit::RoundButton(frame.panel, "BackButton", TopLeft(30, 26), "glyph_back",
                                       {panel, &UITestGame::OnClickShowMainPanel})
                          .GetNode();
    BuildMainPage(Page(frame.body, "MainPage"), panel);
    panel.m_LayoutTestGameData = BuildGameDataPage(Page(frame.body, "GameDataPage"));
    panel.m_LayoutTestAds = BuildAdsPage(Page(frame.body, "AdsPage"));
    panel.m_LayoutTestLocalNoti = BuildNotificationPage(Page(frame.body, "NotificationPage"));
    panel.m_LayoutDebugPartTime = BuildPartTimePage(Page(frame.body, "PartTimePage"));
}

void BuildLogConsole(Node& root) {
    auto& console = root.Add<LogConsole>();
    // The console's built-in button is switched off, because the one below sets IsShow itself.
    console.ShowButton = false;
    // The lambda may hold the console by reference, since the button is a child of the node that
    // owns the console.
    Command(
        root, "Log", [&console] { console.IsShow = true; }, Tone::Gold, BottomRight(60, 44).Size(104, 72));
}

void BuildMiniProfiler(Node& root) {
    auto& profiler = root.Add<MyMiniProfiler>();
    // Shares the loading screen's layer with a higher offset, 10 against -20.
    kit::OverlayRoot(root, PopupOrder::Loading, 10);
    Image& strip = kit::Panel(root, "Info", Top(22).Size(260, 40), "rounded", kit::kPlum.WithAlpha(0.85f));
    const TextStyle figures = TextStyle().Size(22).OneLine();
    // Only the strip is switched on and off. The root with the profiler stays active, so Update
    // goes on smoothing the frame time while the figures are hidden.
    profiler.m_UIInfo = strip.GetNode();
    profiler.m_LbFPS = kit::Label(strip, "FPS", Left(58).Size(100, 36), "", figures);
    // Measured from the left of the 260 wide strip, the three figures take 8 to 108, 116 to 184
    // and 186 to 254, so a wider one would run into its neighbour.
    profiler.m_LbCountWarning =
        kit::Label(strip, "Warning", Right(110).Size(68, 36), "", figures.Colored(kit::kButter));
    profiler.m_LbCountLow = kit::Label(strip, "Low", Right(40).Size(68, 36), "", figures.Colored(kit::kPink));
}

// These objects register their builders during static initialisation. The popup and the profiler
// are loaded by these same paths in their getInstance methods, so a path must change in both
// places.
const RegisterTemplate kGiftCode("Prefabs/UI/Home/PopupGiftCode", BuildPopupGiftCode);
const RegisterTemplate kTestGame("Prefabs/UI/Test/UITestGame", BuildUITestGame);
const RegisterTemplate kLogConsole("Prefabs/UI/Test/LogConsole", BuildLogConsole);
const RegisterTemplate kMiniProfiler("Prefabs/Utils/MyMiniProfiler", BuildMiniProfiler);

}  // namespace
}  // namespace scoop
