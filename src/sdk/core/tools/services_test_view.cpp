// "Sdk/ServicesTestPanel": a button in the screen's corner, and the panel that it shows and hides.

#include "engine/core/template.hpp"
#include "engine/render/canvas.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/text_input.hpp"
#include "sdk/core/kernel.hpp"
#include "sdk/core/screens/sdk_widgets.hpp"
#include "sdk/core/tools/services_test_panel.hpp"
#include "sdk/core/tools/test_controls.hpp"

namespace scoop::sdk {
namespace {

using namespace widgets;

constexpr Color kTabColor = Color::Hex(0xffa3c2);

// Adds a tab and the button that opens it. Both lists grow together, which keeps each button at
// the position of its tab, as ShowTab requires.
Node& AddTab(Node& popup, ServicesTestPanel& panel, const std::string& name) {
    // Counts the tabs made so far: the first three get -200, 0 and 200, so the row is centred for
    // exactly three. A fourth would stand at 400 and need a new formula.
    const float x = (static_cast<float>(panel.tabs.size()) - 1) * 200;
    panel.showButtons.emplace_back(
        AddFlatButton(popup, name + "Tab", name, kBody, kTabColor, Top(156, x).Size(192, 72)));
    Node& tab = popup.AddChild(name, Top(212).Size(600, 800).Pivot(0.5f, 1));
    // Only the first tab finds the list empty, so it alone starts open. The check must come before
    // the tab is added to the list.
    tab.SetActive(panel.tabs.empty());
    panel.tabs.emplace_back(tab);
    return tab;
}

// Two cells and the gap take 292 + 12 + 292 = 596 of the tab's 600, so there is room for two
// columns.
void LayOutInGrid(Node& tab) {
    auto& grid = tab.Add<GridLayout>();
    grid.cellSize = {292, 88};
    grid.spacing = {12, 12};
}

// In a grid the placement can be left out, since the layout gives the cells their size. The tabs
// with fixed positions pass one.
Button& AddCommand(Node& tab, const std::string& caption, const Placement& placement = {}) {
    Button& button = AddButton(tab, caption, caption, placement);
    // Longer captions have to fit here, so the text goes from the usual 32 to 26 and stays on one
    // line.
    button.GetNode().GetInChildren<Text>(true)->style = kCaption.Size(26).OneLine();
    button.onInteractableChanged.Add(&button,
                                     [&button](bool on) { button.GetNode().Require<Image>().greyedOut = !on; });
    return button;
}

// Thirteen commands in two columns make seven rows: 7 * 88 + 6 * 12 = 688, within the tab's height
// of 800. Every reference set here is used by the panel when it binds its handlers, so none may be
// left out.
void BuildAdsTab(Node& tab, ServicesTestPanel& panel) {
    LayOutInGrid(tab);
    panel.watchAdsButton = AddCommand(tab, "Watch video");
    panel.btnShowInterstitial = AddCommand(tab, "Interstitial");
    panel.btnBannerShow = AddCommand(tab, "Show banner");
    panel.btnBannerHide = AddCommand(tab, "Hide banner");
    panel.btnBannerSwitchNative = AddCommand(tab, "Native banner");
    panel.btnBannerSwitchAdaptive = AddCommand(tab, "Adaptive banner");
    panel.btnShowMrec = AddCommand(tab, "Show MREC");
    panel.btnHideMrec = AddCommand(tab, "Hide MREC");
    panel.btnShowCollapsible = AddCommand(tab, "Show collapsible");
    panel.btnHideCollapsible = AddCommand(tab, "Hide collapsible");
    panel.btnShowNativeAd = AddCommand(tab, "Show native ad");
    panel.btnHideNativeAd = AddCommand(tab, "Hide native ad");
    panel.noAdsButton = AddCommand(tab, "No ads");
}

// The view belongs to the popup and not to the Ads tab, so switching tabs does not hide an ad on
// show.
void BuildNativeAd(Node& popup, ServicesTestPanel& panel) {
    Node& view = popup.AddChild("NativeAd", Bottom(150).Size(596, 120));
    view.Add<Image>(kWhite).raycastTarget = true;
    view.SetActive(false);
    // One node serves as both, which makes the whole rectangle the ad's click area.
    panel.nativeAdView = panel.clickableAd = view;
    panel.nativeAdIcon = view.AddChild("Icon", Left(60).Size(96)).Add<Image>();
    panel.nativeAdText = AddText(view, "Headline", "", kBody, Stretch({120, 8, 8, 8}));
}

void BuildPreferenceEditor(Node& tab) {
    auto& editor = tab.Add<SetPlayerPref>();
    // The key is copied into the text once, so a later change of playerPrefKey would not be seen
    // here.
    AddText(tab, "Key", editor.playerPrefKey, kBody, Top(330));
    Node& field = tab.AddChild("PrefField", Top(400).Size(596, 72));
    field.Add<Image>(kWhite).raycastTarget = true;
    editor.input = field.Add<TextInput>();
    // The input needs a text of its own to write into, and this child provides it.
    editor.input->label = AddText(field, "Text", "", kBody.OneLine(), Stretch(8));
    editor.button = AddCommand(tab, "Store", Top(496).Size(292, 88));
}

// This tab has no grid. Its parts stand at fixed distances from the top, which must be kept apart
// by hand when one is added or resized.
void BuildDataTab(Node& tab, ServicesTestPanel& panel) {
    panel.btnLogRemote = AddCommand(tab, "Log default", Top(136).Size(292, 88));
    panel.logText = AddText(tab, "LogText", "", kBody, Top(236).Size(596, 88));
    BuildPreferenceEditor(tab);
    panel.btnDeleteAllPref = AddCommand(tab, "Delete all preferences", Top(700).Size(420, 88));

    // The chooser and its list are added after the other controls, because the open list starts at
    // 76 and reaches over the button at 136.
    Node& chooser = AddFlatButton(tab, "RemoteKey", "", kBody, kWhite, TopBand(72)).GetNode();
    auto& dropdown = chooser.Add<Dropdown>();
    dropdown.caption = chooser.GetInChildren<Text>(true);
    // Starts 4 below the chooser, which is 72 high, and has no height of its own yet. The options
    // come from the panel's Start.
    dropdown.list = tab.AddChild("Options", TopBand(0, 76));
    dropdown.list->Add<Image>(kPlum);
    dropdown.list->SetActive(false);
    panel.dropdownRemoteKey = dropdown;
}

void BuildToolsTab(Node& tab) {
    LayOutInGrid(tab);
    for (const auto function : EnumValues<BuiltInFunctionTestSdk>())
        AddCommand(tab, EnumName(function)).GetNode().Add<BuiltInButtonTestSdk>().Enum = function;
    // Kernel::ShowSdkInfo is bound without an owner, as there is no object whose lifetime the
    // handler should follow.
    AddCommand(tab, "ShowSdkInfo").onClick.Add(nullptr, Kernel::ShowSdkInfo);
}

void BuildServicesTestPanel(Node& root) {
    root.Add<Canvas>(kPopupOrder);
    root.Add<TestGameManager>();
    // The panel sits on the root and not on the popup, so it stays active while the popup is
    // hidden and its setup does not wait for the popup to be opened.
    auto& panel = root.Add<ServicesTestPanel>();
    Node& popup = root.AddChild("TestPopup", Stretch());
    popup.Add<TestPopup>();
    popup.Add<Image>(Color::Hex(0xffdce8)).raycastTarget = true;
    AddText(popup, "CoinTitle", "Coins", kBody.Size(32), TopLeft(72, 60));
    panel.textCoin = AddText(popup, "Coins", "", kCaption.Size(44).Align(HAlign::Left), TopLeft(272, 60).Size(280, 64));
    // AddTab runs first, as its result is an argument. The order of these three calls fixes the
    // order of the tab buttons and makes "Ads" the tab open at the start.
    BuildAdsTab(AddTab(popup, panel, "Ads"), panel);
    BuildDataTab(AddTab(popup, panel, "Data"), panel);
    BuildToolsTab(AddTab(popup, panel, "Tools"));
    BuildNativeAd(popup, panel);
    // The popup is hidden once its content is built.
    popup.SetActive(false);
    // A child of the root, so that it remains on screen when the popup is closed.
    AddButton(root, "ShowTestPopup", "SDK", TopRight(100, 60).Size(160, 88)).GetNode().Add<ShowTestPopupButton>();
}

// An object at namespace scope, so the template is registered during static initialisation without
// a call from elsewhere. The builder itself is local to this file and is reached through the
// registered name.
const RegisterTemplate kTemplate("Sdk/ServicesTestPanel", BuildServicesTestPanel);

}  // namespace
}  // namespace scoop::sdk
