/*
 * Simulates ads on local panels, with the settings deciding which formats fill and what they pay.
 * A load passes through a set of pending slots to a set of loaded ones, where a slot is a format
 * with its unit id. Full-screen ads are taken from there and handed to the one AdPlayer, which
 * app-open ads share, so only one of them plays at a time. Banners and rectangles stay loaded, and
 * RefreshView opens, moves or removes their panels to match the recorded state. Update has to be
 * called regularly on both the player, for its countdown, and the mediation, for its layout.
 */
#include "platform/local/local_ads.hpp"

#include <fmt/ranges.h>

#include <cmath>

#include "engine/core/screen.hpp"
#include "platform/ad_format_names.hpp"
#include "platform/local/panel.hpp"
#include "platform/settings.hpp"

namespace scoop::platform {
namespace {

constexpr const char* kNetworkName = "Local";
constexpr const char* kNoFill = "No fill";
constexpr const char* kNotLoaded = "The ad is not loaded";

std::string NameOf(AdFormat format) { return std::string(kAdFormatNames.at(static_cast<size_t>(format))); }
std::string TitleOf(AdFormat format) { return Words().titles.at(static_cast<size_t>(format)); }
// The setting is read on each call, so a change to it counts for the next load that finishes.
bool Fills(AdFormat format) { return std::ranges::count(Settings().adFormats, NameOf(format)) > 0; }
Vec2 ViewSize(AdFormat format) { return format == AdFormat::Banner ? Vec2(320, 50) : Vec2(300, 250); }

AdInfo InfoFor(AdFormat format, const std::string& unitId) {
    return {unitId, NameOf(format), kNetworkName, Settings().adRevenue, "exact"};
}

// One loaded app-open ad, good for a single showing. It must be owned by a shared_ptr, because
// Show calls shared_from_this.
class LocalAppOpenAd final : public AppOpenAd, public std::enable_shared_from_this<LocalAppOpenAd> {
public:
    LocalAppOpenAd(Dispatcher& dispatcher, AdPlayer& player) : m_Dispatcher(dispatcher), m_Player(player) {}

    bool CanShow() const override { return m_CanShow; }
    void Destroy() override { m_CanShow = false; }
    std::string ResponseInfo() const override { return "Served by the local panel"; }
    std::string AdapterName() const override { return kNetworkName; }

    void Show() override {
        // The callbacks hold the ad, so it outlives the game's own pointer until the player is
        // done with it.
        const auto self = shared_from_this();
        const auto fail = [self](const std::string& error) { self->failedToOpen(error); };
        // The flag is cleared before playing, so a second Show, or one after Destroy, fails as not
        // loaded.
        if (!std::exchange(m_CanShow, false)) return m_Dispatcher.Post(fail, std::string(kNotLoaded));
        m_Player.Play({.format = AdFormat::AppOpen,
                       .displayed = [self] { self->ReportOpened(); },
                       .failed = fail,
                       .clicked = [self] { self->clicked(); },
                       .ended = [self](bool) { self->closed(); }});
    }

private:
    void ReportOpened() {
        opened();
        impressionRecorded();
        // The amount is in millionths of the currency: revenue of 0.01 is reported as 10000.
        // Rounding keeps a product just below a whole number from losing one.
        paid({std::llround(Settings().adRevenue * 1e6), "USD", "Precise"});
    }

    Dispatcher& m_Dispatcher;
    AdPlayer& m_Player;
    bool m_CanShow = true;
};

}  // namespace

AdPlayer::~AdPlayer() {
    // The panel's handlers capture this player, so the panel must not outlast it.
    if (m_Panel) m_Panel->Remove();
}

void AdPlayer::Play(Showing showing) {
    // A running ad takes precedence over `displayError`. Either way the new showing is refused and
    // the current one is left alone.
    const std::string error = IsPlaying() ? "Another ad is showing" : displayError;
    if (!error.empty()) return m_Dispatcher.Post(showing.failed, error);
    shown.push_back(showing.format);
    m_Dispatcher.Post(showing.displayed);
    m_SecondsLeft = Settings().adSeconds;
    m_Panel = Panel::ShowAd(TitleOf(showing.format));
    m_Panel->onClick.Add(nullptr, [this] { Click(); });
    m_Panel->onClose.Add(nullptr, [this] { Close(); });
    m_Showing = std::move(showing);
    ShowCountdown();
}

void AdPlayer::Click() {
    if (m_Showing) m_Dispatcher.Post(m_Showing->clicked);
}

void AdPlayer::Update(float realSeconds) {
    if (!IsPlaying()) return;
    m_SecondsLeft -= realSeconds;
    // Running out of time counts as watched to the end; Close ends the same showing with false,
    // which earns no reward.
    if (m_SecondsLeft <= 0) return End(true);
    ShowCountdown();
}

void AdPlayer::ShowCountdown() {
    // With `adSeconds` at 0 this returns before the division below, and the next Update ends the
    // ad.
    if (!m_Panel || !m_Showing || m_SecondsLeft <= 0) return;
    const char* countdown = m_Showing->format == AdFormat::Rewarded ? Words().rewardCountdown : Words().gameCountdown;
    // Seconds are rounded up, so the text does not reach 0 while the ad runs. With 4.5 of 5
    // seconds left it shows 5, and the progress is 0.1.
    m_Panel->SetMessage(fmt::format(fmt::runtime(countdown), std::ceil(m_SecondsLeft)));
    m_Panel->SetProgress(static_cast<float>(1 - m_SecondsLeft / Settings().adSeconds));
}

void AdPlayer::End(bool watchedToEnd) {
    if (!m_Showing) return;
    auto ended = std::move(m_Showing->ended);
    // Cleared before anything is posted: a second Close or a late click then does nothing, and a
    // new ad may start at once. That new ad replaces m_Panel, which is why the removal below
    // captures the old panel by value.
    m_Showing.reset();
    m_Dispatcher.Post(std::move(ended), watchedToEnd);
    // The panel keeps the pointer from the game until the game has heard.
    m_Dispatcher.Post([panel = m_Panel] {
        if (panel) panel->Remove();
    });
}

LocalAdMediation::~LocalAdMediation() {
    for (const auto& entry : m_Views) {
        if (entry.second.panel) entry.second.panel->Remove();
    }
}

void LocalAdMediation::Initialize() {
    m_Dispatcher.Post([this] {
        // `initialized` is raised once, however often Initialize is called. While `initializes` is
        // false the flag stays untouched.
        if (initializes && !std::exchange(m_Initialized, true)) initialized();
    });
}

void LocalAdMediation::ShowDebugger() {
    Panel::ShowDialog(
        "AdDebugger", "Ad mediation",
        fmt::format("Initialised: {}\nConsent: {}\nFormats that fill: {}\nLoaded: {}\nShown: {}", m_Initialized,
                    m_Consent, fmt::join(Settings().adFormats, ", "), m_Loaded.size(), m_Player.shown.size()));
}

void LocalAdMediation::Load(AdFormat format, const std::string& unitId) {
    loads.emplace_back(format, unitId);
    const Slot slot(format, unitId);
    // Repeated loads of a slot that is still pending are recorded in `loads` but share one answer.
    if (m_Loading.insert(slot).second) m_Dispatcher.Post([this, slot] { FinishLoad(slot); });
}

void LocalAdMediation::FinishLoad(const Slot& slot) {
    // The slot is gone if DestroyView came in between. After load, destroy and load again, two
    // calls are queued: the first takes the slot and the second stops here.
    if (m_Loading.erase(slot) == 0) return;
    const auto& [format, unitId] = slot;
    if (!Fills(format) || unitId.empty()) return Events(format).loadFailed(InfoFor(format, unitId), kNoFill);
    m_Loaded.insert(slot);
    Events(format).loaded(InfoFor(format, unitId));
    // A view that was asked for before its ad had loaded opens now. RefreshView looks the slot up
    // again, so a listener may have destroyed the view in the meantime.
    RefreshView(slot);
}

bool LocalAdMediation::IsReady(AdFormat format, const std::string& unitId) const {
    return m_Loaded.contains({format, unitId});
}

void LocalAdMediation::Show(AdFormat format, const std::string& unitId) {
    // The callbacks below run later and keep this pointer, which stays valid because a std::map
    // does not move its elements.
    AdEvents* events = &Events(format);
    const AdInfo info = InfoFor(format, unitId);
    const auto fail = [=](const std::string& error) { events->displayFailed(info, error); };
    // Showing uses the ad up, even if the player then refuses it, so the unit needs a new Load
    // before the next Show.
    if (m_Loaded.erase({format, unitId}) == 0) return m_Dispatcher.Post(fail, std::string(kNotLoaded));

    const auto display = [=] {
        events->displayed(info);
        events->revenuePaid(info);
    };
    const auto end = [=](bool watchedToEnd) {
        // The reward is reported before `hidden`, and only for a rewarded ad that ran its full
        // time.
        if (format == AdFormat::Rewarded && watchedToEnd) events->rewarded(info, {"reward", 1});
        events->hidden(info);
    };
    m_Player.Play({format, display, fail, [=] { events->clicked(info); }, end});
}

void LocalAdMediation::CreateView(AdFormat format, const std::string& unitId, AdPosition position) {
    const int cell = static_cast<int>(position);
    // Positions count through a grid of three columns, row by row from the top left. Value 7 is
    // column 1, row 2, giving the anchor (0.5, 1): the bottom centre.
    PlaceView({format, unitId}, Vec2(cell % 3, cell / 3) / 2.0f, Vec2(0));
}

void LocalAdMediation::CreateViewAt(AdFormat format, const std::string& unitId, float x, float y) {
    PlaceView({format, unitId}, Vec2(0), {x, y});
}

void LocalAdMediation::PlaceView(const Slot& slot, Vec2 anchor, Vec2 offset) {
    // Placing an existing view again only moves it; its background, visibility and paid state
    // stay. A new view remains hidden until ShowView.
    m_Views[slot].anchor = anchor;
    m_Views[slot].offset = offset;
    Load(slot.first, slot.second);
}

void LocalAdMediation::SetViewBackground(AdFormat format, const std::string& unitId, Color colour) {
    ChangeView({format, unitId}, [&](View& view) { view.background = colour; });
}

void LocalAdMediation::ShowView(AdFormat format, const std::string& unitId) {
    ChangeView({format, unitId}, [](View& view) { view.wanted = true; });
}

void LocalAdMediation::HideView(AdFormat format, const std::string& unitId) {
    ChangeView({format, unitId}, [](View& view) { view.wanted = false; });
}

void LocalAdMediation::DestroyView(AdFormat format, const std::string& unitId) {
    // Hiding removes the panel from the screen while the view still holds it; it has to come
    // before the erase.
    HideView(format, unitId);
    const Slot slot(format, unitId);
    m_Views.erase(slot);
    m_Loading.erase(slot);
    m_Loaded.erase(slot);
}

void LocalAdMediation::ChangeView(const Slot& slot, const std::function<void(View&)>& change) {
    if (m_Views.contains(slot)) change(m_Views.at(slot));
    RefreshView(slot);
}

void LocalAdMediation::Update() {
    // RefreshView neither adds nor erases views and only posts its events, so no listener can
    // change the map during this loop.
    for (const auto& entry : m_Views) RefreshView(entry.first);
}

void LocalAdMediation::RefreshView(const Slot& slot) {
    if (!m_Views.contains(slot)) return;
    View& view = m_Views.at(slot);
    if (!view.wanted || !m_Loaded.contains(slot)) {
        if (const Ref<Panel> panel = std::exchange(view.panel, nullptr)) panel->Remove();
        return;
    }
    if (!view.panel) OpenView(slot, view);
    // The layout is in density-independent units with y downward, while the strip takes shares of
    // the screen with y upward. On a screen of 400 by 800 units, a banner anchored at (0.5, 1)
    // spans (40, 750) to (360, 800), which becomes (0.1, 0) to (0.9, 0.0625).
    const Vec2 screen = Screen::Size() / ScreenDensity();
    const Rect layout = ViewLayout(slot.first, slot.second);
    view.panel->PlaceStrip(
        {Vec2(layout.min.x, screen.y - layout.max.y) / screen, Vec2(layout.max.x, screen.y - layout.min.y) / screen},
        view.background);
}

void LocalAdMediation::OpenView(const Slot& slot, View& view) {
    AdEvents* events = &Events(slot.first);
    const AdInfo info = InfoFor(slot.first, slot.second);
    view.panel = Panel::ShowStrip(slot.first == AdFormat::Banner ? "AdBanner" : "AdRectangle", TitleOf(slot.first));
    view.panel->onClick.Add(nullptr, [=, this] { m_Dispatcher.Post([=] { events->clicked(info); }); });
    // Hiding and showing a view opens a new panel, but its revenue is reported only the first
    // time. The mark lasts until DestroyView.
    if (!std::exchange(view.paid, true)) m_Dispatcher.Post([=] { events->revenuePaid(info); });
}

bool LocalAdMediation::IsViewVisible(AdFormat format) const {
    return std::ranges::any_of(m_Views,
                               [&](const auto& view) { return view.first.first == format && view.second.panel; });
}

Rect LocalAdMediation::ViewLayout(AdFormat format, const std::string& unitId) const {
    const auto entry = m_Views.find({format, unitId});
    if (entry == m_Views.end()) return {};
    const Vec2 size = ViewSize(format);
    // Scaling the space left over, rather than the whole screen, keeps the view inside at anchors
    // 0 and 1.
    const Vec2 corner = (Screen::Size() / ScreenDensity() - size) * entry->second.anchor + entry->second.offset;
    return {corner, corner + size};
}

float LocalAdMediation::ScreenDensity() const {
    const Vec2 scale = Screen::Size() / kDesignSize;
    // The smaller scale wins: a screen twice as wide and three times as high as the design has
    // density 2.
    return density.value_or(std::min(scale.x, scale.y));
}

void LocalAppOpenAds::Initialize(std::function<void(const std::string&)> done) {
    ++initializeCount;
    m_Dispatcher.Post(done, std::string("Ready"));
}

void LocalAppOpenAds::Load(const std::string& unitId, LoadCompletion done) {
    loads.push_back(unitId);
    std::shared_ptr<AppOpenAd> ad;
    if (Fills(AdFormat::AppOpen) && !unitId.empty()) ad = std::make_shared<LocalAppOpenAd>(m_Dispatcher, m_Player);
    // A weak pointer, so that this record does not keep an ad alive after the game has dropped it.
    lastLoaded = ad;
    m_Dispatcher.Post(done, ad, std::string(ad ? "" : kNoFill));
}

bool LocalConsent::PrivacyOptionsRequired() const { return Settings().adConsentRequired; }

void LocalConsent::ShowPrivacyOptionsForm(std::function<void(const std::string&)> dismissed) {
    if (!PrivacyOptionsRequired()) return m_Dispatcher.Post(dismissed, std::string("No privacy options are required"));
    Panel& form = Panel::ShowDialog("PrivacyForm", Words().privacyTitle, Words().privacyMessage);
    // An empty text tells the game that the form was closed without an error.
    form.onClose.Add(nullptr, [this, dismissed] { m_Dispatcher.Post(dismissed, std::string()); });
}

}  // namespace scoop::platform
