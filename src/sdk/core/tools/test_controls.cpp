/*
 * Connects the buttons and fields of a test scene to the ad service, the kernel, the debug log and
 * the stored preferences. Components attach their click handlers in Start, and a handler looks up
 * what it needs when the click comes, so services may appear after the scene has started. The
 * drop-down keeps no separate record of its choice: the caption's text is the choice.
 */
#include "sdk/core/tools/test_controls.hpp"

#include <fmt/format.h>

#include "engine/core/engine.hpp"
#include "engine/core/screen.hpp"
#include "engine/ui/text_input.hpp"
#include "platform/device.hpp"
#include "platform/preferences.hpp"
#include "sdk/ads_analytics/ads/ads_manager.hpp"
#include "sdk/core/fire_base_controller.hpp"
#include "sdk/core/kernel.hpp"
#include "sdk/core/screens/sdk_widgets.hpp"
#include "sdk/core/ui_debug_log.hpp"

namespace scoop::sdk {
namespace {

// Throws where a scene has no ad service.
AdsManager& Ads() { return *Ref<AdsManager>(Kernel::Resolve<AdsManager>()); }

void ShowStatistics() {
    // Logged without force, so while no UIDebugLog panel exists these lines reach the engine's log
    // but are not buffered.
    UIDebugLog::Log(fmt::format("refreshRate:{}", Engine::TargetFrameRate()));
    UIDebugLog::Log(fmt::format("Screen.safeArea.height:{}", platform::Device().SafeArea().Size().y));
    UIDebugLog::Log(fmt::format("Screen.height:{}", Screen::Height()));
}

void LogStartLevel(int level) {
    KelvoLogLevelStart start;
    start.level = level;
    start.Post();
}

}  // namespace

void BuiltInButtonTestSdk::Start() {
    GetNode().Require<Button>().onClick.Add(this, [this] { Run(); });
}

void BuiltInButtonTestSdk::Run() const {
    using enum BuiltInFunctionTestSdk;
    // The switch has no default: a value outside the enumeration falls through to the throw below.
    switch (Enum) {
        case FillTestAds: return Ads().EnableTestAdsThenClearAds();
        case EnableNoAds: return Ads().EnableNoAds();
        case DisableNoAds: return Ads().DisableNoAds();
        case ShowAdsIds: return Ads().ShowAdsIds();
        // Needs the sdk:: qualifier, because the using enum above makes the plain name mean the
        // enumerator.
        case ShowStatistics: return sdk::ShowStatistics();
        case Vibrate: return;
        case AdmobInspector: return Ads().ShowDebugInspector();
        case ShowInters:
            Ads().ShowInterstitial(KelvoLogCreator::CreateDefaultLogInterstitial("test"), false, true);
            return;
        case LogStartLevel1000: return LogStartLevel(1000);
        case OnScreenDebugLog: return Kernel::AddOnScreenDebugLog();
        case OnScreenUiDebugLog: return Kernel::AddOnScreenDebugLog2();
    }
    throw std::out_of_range("There is no test function " + EnumName(Enum));
}

void SetPlayerPref::Start() {
    input->SetText(platform::Prefs().GetString(playerPrefKey));
    // The key is read again at each click, so changing playerPrefKey after Start redirects the
    // save but does not reload the field.
    button->onClick.Add(this, [this] { platform::Prefs().SetString(playerPrefKey, input->GetText()); });
}

void ShowTestPopupButton::Start() {
    GetNode().Require<Button>().onClick.Add(this, [this] {
        // Looked up at the first click and then kept, so later clicks skip the search.
        if (!testPopup) testPopup = Node::FindAnywhere<TestPopup>(true);
        testPopup->SetActive(!testPopup->GetNode().IsActiveSelf());
    });
}

void TestGameManager::OnKernelLoaded() {
    // Ads() throws without an ad service, and then start_game is not logged either; analytics, by
    // contrast, may be absent.
    Ads().CheckShowBanner();
    if (const auto* analytics = Kernel::Resolve<FireBaseController>()) analytics->LogEvent("start_game");
}

void Dropdown::Start() {
    GetNode().Require<Button>().onClick.Add(this, [this] { list->SetActive(!list->IsActiveSelf()); });
}

// Replaces the whole list, so it can be called again with other options. An empty vector leaves no
// rows, a height of 0 and an empty caption.
void Dropdown::SetOptions(const std::vector<std::string>& options) {
    constexpr float kRowHeight = 72;
    for (Node* old : list->Children()) old->Destroy();
    float top = 0;
    for (const std::string& option : options) {
        // The exchange hands over the old top and moves on by 72. Three options get tops 0, 72 and
        // 144, each row 70 high with a gap of 2, and top ends at 216, the list's height.
        const Placement row = TopBand(kRowHeight - 2, std::exchange(top, top + kRowHeight));
        // The handler copies option, since the caller's vector may be gone by the time of the
        // click.
        widgets::AddFlatButton(*list, option, option, widgets::kBody, kWhite, row).onClick.Add(this, [this, option] {
            caption->SetText(option);
            list->SetActive(false);
        });
    }
    list->SetSizeDelta({0, top});
    caption->SetText(options.empty() ? "" : options.front());
}

const std::string& Dropdown::Selected() const { return caption->GetText(); }

}  // namespace scoop::sdk
