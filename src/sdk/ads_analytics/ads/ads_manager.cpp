// The ad service: its start, no-ads, and the formats that it only routes.

#include "sdk/ads_analytics/ads/ads_manager.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/core/node.hpp"
#include "platform/preferences.hpp"
#include "sdk/core/remote/player_pref_remote.hpp"
#include "sdk/core/remote/remote_config_helper.hpp"
#include "sdk/core/sdk_extensions.hpp"
#include "sdk/core/ui_debug_log.hpp"

namespace scoop::sdk {
namespace {

using platform::Prefs;

// Seconds between Awake and SetUpAdapters; until they have passed, FindAdapter gives null.
constexpr float kAdapterSetUpDelay = 0.5f;

// Writes through the pointer after the wait, so the flag must outlive those three seconds.
Routine ClearLater(bool* flag) {
    co_await Seconds(3);
    *flag = false;
}

}  // namespace

// Read from the preferences at every call, so a change through SetNoAds holds at once for the
// adapters too.
bool AdsManager::NoAds() { return Prefs().GetInt("NoAds") == 1; }

void AdsManager::SetNoAds(bool noAds) { Prefs().SetInt("NoAds", noAds); }

int AdsManager::PlayTimesOrLevel() { return Prefs().GetInt("PlayTimesOrLevel"); }

void AdsManager::SetPlayTimesOrLevel(int value) { Prefs().SetInt("PlayTimesOrLevel", value); }

// The handlers are added before any adapter is set up, because adapters report through m_Events.
// The selection is made once, here, and its order gives the indices that CheckInitialized
// receives.
void AdsManager::Awake() {
    ForceInit();
    m_Events.InitializedEvent.Add(this, &AdsManager::CheckInitialized);
    // The value carried by the event is ignored and readiness is asked afresh.
    m_Events.VideoLoaded.Add(this, [this](bool) { isVideoReady = IsVideoAdsReady(); });
    m_Events.VideoRewarded.Add(this, &AdsManager::OnVideoFinishHandler);
    m_Events.VideoEnded.Add(this, &AdsManager::OnVideoEnded);
    m_Selected = SelectAdapters();
    After(Seconds(kAdapterSetUpDelay), [this] { SetUpAdapters(); });
}

// A lone adapter is taken without asking the remote configuration. Among several, those active
// remotely win, then the first one flagged as default, then the first candidate, and that last
// only if a mediation is named. With A and B, neither active nor flagged, a named mediation gives
// A and an empty name gives no adapter.
std::vector<Ref<AdsInstance>> AdsManager::SelectAdapters() const {
    std::vector<Ref<AdsInstance>> candidates;
    for (const auto& component : GetNode().Components())
        if (auto* adapter = dynamic_cast<AdsInstance*>(component.get())) candidates.emplace_back(adapter);
    if (candidates.size() < 2) return candidates;

    constexpr RemoteConfigKey kKey = RemoteConfigKey::mediation_platform;
    const std::string mediation =
        PlayerPrefRemoteString(kKey, RemoteConfigHelper::GetValueString(kKey)).DefaultValueWhenEmpty();
    std::vector<Ref<AdsInstance>> selected;
    if (!mediation.empty()) {
        UIDebugLog::Log("mediation_platform is " + mediation);
        std::ranges::copy_if(candidates, std::back_inserter(selected), &AdsInstance::IsRemoteActive);
    }
    if (!selected.empty()) return selected;
    if (const auto flagged = std::ranges::find_if(candidates, &AdsInstance::isDefault); flagged != candidates.end())
        return {*flagged};
    if (!mediation.empty()) return {candidates.front()};
    return {};
}

void AdsManager::SetUpAdapters() {
    // Set before the loop, so FindAdapter already answers while the adapters are being set up.
    m_AdaptersSetUp = true;
    int index = 0;
    for (const Ref<AdsInstance>& adapter : m_Selected) adapter->SetupAction(index++, m_Events, !IsNoAds());
}

// Adapters join m_Ready in the order they finish, not the order of selection: if B reports before
// A, First asks B first. Each must report exactly once, since the sizes are compared; with two
// selected, the first report returns early and the second completes the start.
void AdsManager::CheckInitialized(int index) {
    m_Ready.push_back(m_Selected.at(index));
    Log::Info("[kelvo check iron source] - loaded ads instance {} / {}", m_Ready.size(), m_Selected.size());
    if (m_Ready.size() != m_Selected.size()) return;
    // Handlers run before TrueInitialized and ConsentReady are updated below, so they still see
    // the earlier values.
    onReady();
    TrueInitialized = true;
    onReady.Destroy();
    // One adapter without consent is enough to keep this false.
    ConsentReady = std::ranges::all_of(m_Ready, &AdsInstance::ConsentReady);
    Log::Info("[kelvo check iron source] - Consen Ready: {}", FlagText(ConsentReady));
}

void AdsManager::Register() { StartRoutine(CountDownFirstTime()); }

// The remaining seconds are saved on every tick, so a restart carries on instead of starting over:
// of 30 seconds, quitting after 12 leaves 18 for the next run. Once 0 is stored, the loop is
// skipped and ads are allowed at once.
Routine AdsManager::CountDownFirstTime() {
    constexpr const char* kKey = "count_down_to_first_time_show_ads";
    for (int left = Prefs().GetInt(kKey, countDownFirstTime); left > 0;) {
        co_await Seconds(1);
        Prefs().SetInt(kKey, --left);
    }
    ValidTimePlayShowAds = true;
}

// Missing consent holds the service back only where CalculateWaitConsent asks for it.
bool AdsManager::Initialized() const { return BaseService::Initialized() && (ConsentReady || !CalculateWaitConsent()); }

bool AdsManager::CalculateWaitConsent() const {
    return waitConsentForm || RemoteConfigHelper::GetValueBoolean(RemoteConfigKey::gdpr_force);
}

// Gives the earliest adapter in m_Ready that answers yes, or null, which callers must check. Null
// is also the answer before any adapter has reported.
AdsInstance* AdsManager::First(bool (AdsInstance::*question)() const) const {
    const auto found = std::ranges::find_if(m_Ready, question);
    return found == m_Ready.end() ? nullptr : found->Get();
}

// Reaches only adapters that have reported in, so a command given earlier does nothing and is not
// repeated later.
void AdsManager::ForEach(void (AdsInstance::*command)()) const { std::ranges::for_each(m_Ready, command); }

// Matches the exact class; an adapter derived from the wanted type is not found. It searches
// m_Selected, so the result may not have finished initialising.
AdsInstance* AdsManager::FindAdapter(const std::type_info& type) const {
    for (const Ref<AdsInstance>& handle : m_Selected)
        if (AdsInstance& adapter = *handle; m_AdaptersSetUp && typeid(adapter) == type) return &adapter;
    return nullptr;
}

Routine AdsManager::WaitForVideoOpenedFalse() { return ClearLater(&VideoOpened); }

Routine AdsManager::WaitForInterstitialOpenedFalse() { return ClearLater(&OpenAdsOrInterstitialOpened); }

Routine AdsManager::WaitForBannerOpenedFalse() { return ClearLater(&BannerOpened); }

void AdsManager::EnableNoAds() {
    // Saved first, so a banner request made during the clean-up is already refused; listeners are
    // told last, once the banners are gone.
    SetNoAds(true);
    CheckNoAds();
    OnNoAdsUpdate(NoAds());
}

void AdsManager::DisableNoAds() {
    // Must precede any new request, because the mediation adapter's RequestBanner gives up while
    // NoAds() holds.
    SetNoAds(false);
    ClearAds();
    OnNoAdsUpdate(NoAds());
}

// The banner is destroyed on every ready adapter whatever IsNoAds() says. Only showBanner depends
// on it, and that is never switched on here.
void AdsManager::CheckNoAds() {
    for (const Ref<AdsInstance>& adapter : m_Ready) {
        if (adapter->showBanner) adapter->showBanner = !IsNoAds();
        adapter->DestroyBanner();
    }
}

void AdsManager::ShowBanner() {
    if (IsNoAds()) return;
    // Set here as well because an adapter with no requested banner returns before setting it; a
    // banner loaded later then still appears.
    showBannerOnLoad = true;
    ForEach(&AdsInstance::ShowBanner);
}

void AdsManager::HideBanner() {
    // With no adapter ready there is nobody else to clear the flag, and a banner loaded later
    // would show itself.
    if (m_Ready.empty()) showBannerOnLoad = false;
    ForEach(&AdsInstance::HideBanner);
}

void AdsManager::StartEnableBanner() {
    // Cleared first, since the mediation adapter shows a loaded banner only while this is false.
    NotShowBanner = false;
    CheckShowBanner();
}

void AdsManager::CheckShowBanner() {
    Log::Info("Kelvo :CheckShowBanner :NoAds={}", FlagText(IsNoAds()));
    if (!IsNoAds()) ForEach(&AdsInstance::CheckShowBanner);
}

// Unlike CheckShowBanner, this reaches the adapters even under no-ads, and passes them that state
// through showBanner.
void AdsManager::RequestBannerForce() {
    for (const Ref<AdsInstance>& adapter : m_Ready) {
        adapter->showBanner = !IsNoAds();
        adapter->CheckShowBanner();
    }
}

// Goes to the adapter that finished initialising first, which need not be the first one selected.
void AdsManager::SwitchBanner(bool toNative) {
    if (!m_Ready.empty()) m_Ready.front()->SwitchNativeBanner(toNative);
}

void AdsManager::ShowNativeBanner() {
    if (AdsInstance* adapter = First(&AdsInstance::IsNativeReady)) adapter->ShowNativeBanner();
}

void AdsManager::ShowMrecBanner() {
    if (AdsInstance* adapter = First(&AdsInstance::IsMrecBannerReady); adapter && !IsNoAds()) adapter->ShowMrecBanner();
}

void AdsManager::ShowCollapsibleBanner() {
    if (AdsInstance* adapter = First(&AdsInstance::IsCollapsibleBannerReady); adapter && !IsNoAds())
        adapter->ShowCollapsibleBanner();
}

// Null when no adapter has a native ad ready and also under no-ads, so callers must check.
INativeAd* AdsManager::GetNativeAd() const {
    AdsInstance* adapter = First(&AdsInstance::IsNativeAdReady);
    return adapter && !IsNoAds() ? adapter->GetNativeAd() : nullptr;
}

void AdsManager::ShowAppOpenAds() {
    if (AdsInstance* adapter = First(&AdsInstance::IsAppOpenAdsReady)) adapter->ShowAppOpenAds();
}

void AdsManager::LoadGdpr() {
    for (const Ref<AdsInstance>& adapter : m_Ready)
        if (!adapter->ConsentReady) adapter->LoadGDPR();
}

void AdsManager::CheckShowLogAtt(const std::string& action, const std::string& status) {
    if (Prefs().HasKey("KELVO_LOG_ATT_" + action)) return;
    KelvoLogATT event;
    event.status = status;
    event.Post();
}

void AdsManager::EnableTestAdsThenClearAds() {
    // Test mode goes on before the clearing, so that requests made afterwards already find it on.
    ForEach(&AdsInstance::EnableTestAds);
    ClearAds();
}

void AdsManager::ShowDebugInspector() {
    if (!m_Ready.empty()) m_Ready.front()->ShowDebugger();
}

void AdsManager::test() const { Log::Error("{}", FlagText(BaseService::Initialized())); }

}  // namespace scoop::sdk
