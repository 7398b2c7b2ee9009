#pragma once

#include <map>
#include <optional>
#include <set>

#include "platform/ads.hpp"
#include "platform/local/dispatcher.hpp"

namespace scoop::platform {

class Panel;

// Plays one full-screen ad at a time on a plain panel, for the setting `adSeconds` of real time. The panel is the
// node "AdPanel": a tap on "AdContent" is a click and "AdClose" closes it early.
class AdPlayer {
public:
    struct Showing {
        AdFormat format;
        Action displayed;
        std::function<void(const std::string& error)> failed;
        Action clicked;
        std::function<void(bool watchedToEnd)> ended;
    };

    explicit AdPlayer(Dispatcher& dispatcher) : m_Dispatcher(dispatcher) {}
    ~AdPlayer();

    // While this is not empty, every show fails with it.
    std::string displayError;
    // Every ad that was displayed, in order.
    std::vector<AdFormat> shown;

    void Play(Showing showing);
    bool IsPlaying() const { return m_Showing.has_value(); }
    // What the player can do. Both do nothing when no ad is playing.
    void Click();
    void Close() { End(false); }
    void Update(float realSeconds);

private:
    void ShowCountdown();
    void End(bool watchedToEnd);

    Dispatcher& m_Dispatcher;
    std::optional<Showing> m_Showing;
    double m_SecondsLeft = 0;
    Ref<Panel> m_Panel;
};

// A mediation without networks: the formats in the setting `adFormats` always fill, the others never.
class LocalAdMediation final : public AdMediation {
public:
    LocalAdMediation(Dispatcher& dispatcher, AdPlayer& player) : m_Dispatcher(dispatcher), m_Player(player) {}
    ~LocalAdMediation() override;

    // With false, `Initialize` never reports.
    bool initializes = true;
    // By default a unit is one of the design screen, so that popups know how much room a view takes.
    std::optional<float> density;
    bool tablet = false;
    // What the game passed in; `loads` has every load and every created view, in order.
    std::string sdkKey;
    std::string userId;
    std::vector<std::string> testDevices;
    std::vector<std::pair<AdFormat, std::string>> loads;
    bool IsViewVisible(AdFormat format) const;

    AdEvents& Events(AdFormat format) override { return m_Events[format]; }
    void SetSdkKey(const std::string& key) override { sdkKey = key; }
    void SetUserId(const std::string& id) override { userId = id; }
    void SetTestDevices(const std::vector<std::string>& advertisingIds) override { testDevices = advertisingIds; }
    void SetUserConsent(bool given) override { m_Consent = given; }
    bool HasUserConsent() const override { return m_Consent; }
    void Initialize() override;
    bool IsInitialized() const override { return m_Initialized; }
    // The panel "AdDebugger".
    void ShowDebugger() override;
    void Load(AdFormat format, const std::string& unitId) override;
    bool IsReady(AdFormat format, const std::string& unitId) const override;
    void Show(AdFormat format, const std::string& unitId) override;
    void CreateView(AdFormat format, const std::string& unitId, AdPosition position) override;
    void CreateViewAt(AdFormat format, const std::string& unitId, float x, float y) override;
    void SetViewBackground(AdFormat format, const std::string& unitId, Color colour) override;
    void ShowView(AdFormat format, const std::string& unitId) override;
    void HideView(AdFormat format, const std::string& unitId) override;
    void DestroyView(AdFormat format, const std::string& unitId) override;
    Rect ViewLayout(AdFormat format, const std::string& unitId) const override;
    float ScreenDensity() const override;
    bool IsTablet() const override { return tablet; }

    // Keeps the views in their places when the window changes.
    void Update();

private:
    using Slot = std::pair<AdFormat, std::string>;

    struct View {
        // The view's own point `anchor` lies at that share of the screen plus `offset`; y grows downward.
        Vec2 anchor{0};
        Vec2 offset{0};
        std::optional<Color> background;
        bool wanted = false;
        bool paid = false;
        Ref<Panel> panel;
    };

    void PlaceView(const Slot& slot, Vec2 anchor, Vec2 offset);
    void FinishLoad(const Slot& slot);
    void ChangeView(const Slot& slot, const std::function<void(View&)>& change);
    void RefreshView(const Slot& slot);
    void OpenView(const Slot& slot, View& view);

    Dispatcher& m_Dispatcher;
    AdPlayer& m_Player;
    std::map<AdFormat, AdEvents> m_Events;
    std::set<Slot> m_Loading;
    std::set<Slot> m_Loaded;
    std::map<Slot, View> m_Views;
    bool m_Consent = false;
    bool m_Initialized = false;
};

// App-open ads on the same panel; they fill when `adFormats` holds "app_open".
class LocalAppOpenAds final : public AppOpenAdNetwork {
public:
    LocalAppOpenAds(Dispatcher& dispatcher, AdPlayer& player) : m_Dispatcher(dispatcher), m_Player(player) {}

    int initializeCount = 0;
    std::vector<std::string> loads;
    std::weak_ptr<AppOpenAd> lastLoaded;

    void Initialize(std::function<void(const std::string&)> done) override;
    void Load(const std::string& unitId, LoadCompletion done) override;

private:
    Dispatcher& m_Dispatcher;
    AdPlayer& m_Player;
};

// Follows the setting `adConsentRequired`. The form is the panel "PrivacyForm", closed by "PanelClose".
class LocalConsent final : public ConsentService {
public:
    explicit LocalConsent(Dispatcher& dispatcher) : m_Dispatcher(dispatcher) {}

    bool PrivacyOptionsRequired() const override;
    void ShowPrivacyOptionsForm(std::function<void(const std::string&)> dismissed) override;

private:
    Dispatcher& m_Dispatcher;
};

}  // namespace scoop::platform
