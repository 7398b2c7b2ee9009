#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/math.hpp"

namespace scoop::platform {

enum class AdFormat { Rewarded, Interstitial, AppOpen, Banner, Mrec };

enum class AdPosition {
    TopLeft,
    TopCenter,
    TopRight,
    CenterLeft,
    Centered,
    CenterRight,
    BottomLeft,
    BottomCenter,
    BottomRight
};

struct AdInfo {
    std::string unitId;
    // "rewarded", "interstitial", "app_open", "banner" or "mrec".
    std::string format;
    std::string networkName;
    // In US dollars.
    double revenue = 0;
    std::string revenuePrecision;
};

struct AdReward {
    std::string label;
    int amount = 0;
};

// What happens to the ads of one format. The text of a failure is its error message.
struct AdEvents {
    Event<const AdInfo&> loaded;
    Event<const AdInfo&, const std::string&> loadFailed;
    Event<const AdInfo&> displayed;
    Event<const AdInfo&, const std::string&> displayFailed;
    Event<const AdInfo&> revenuePaid;
    Event<const AdInfo&> clicked;
    Event<const AdInfo&, const AdReward&> rewarded;
    Event<const AdInfo&> hidden;
};

// Serves ads of five formats, by unit identifier. Events come on the main thread in a later frame, whatever the time
// scale. Repeated loads are harmless. Every full-screen show ends in `hidden` or `displayFailed`, and a reward comes
// before `hidden`.
class AdMediation {
public:
    virtual ~AdMediation() = default;

    Event<> initialized;
    virtual AdEvents& Events(AdFormat format) = 0;

    virtual void SetSdkKey(const std::string& key) = 0;
    virtual void SetUserId(const std::string& id) = 0;
    virtual void SetTestDevices(const std::vector<std::string>& advertisingIds) = 0;
    virtual void SetUserConsent(bool given) = 0;
    virtual bool HasUserConsent() const = 0;
    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;
    virtual void ShowDebugger() = 0;

    // The full-screen formats. Showing uses the loaded ad up.
    virtual void Load(AdFormat format, const std::string& unitId) = 0;
    virtual bool IsReady(AdFormat format, const std::string& unitId) const = 0;
    virtual void Show(AdFormat format, const std::string& unitId) = 0;

    // The banner and the medium rectangle. Creating one loads it, hidden. Places and sizes are in
    // density-independent units from the top left corner of the safe area.
    virtual void CreateView(AdFormat format, const std::string& unitId, AdPosition position) = 0;
    virtual void CreateViewAt(AdFormat format, const std::string& unitId, float x, float y) = 0;
    virtual void SetViewBackground(AdFormat format, const std::string& unitId, Color colour) = 0;
    virtual void ShowView(AdFormat format, const std::string& unitId) = 0;
    virtual void HideView(AdFormat format, const std::string& unitId) = 0;
    virtual void DestroyView(AdFormat format, const std::string& unitId) = 0;
    // Empty when there is no such view.
    virtual Rect ViewLayout(AdFormat format, const std::string& unitId) const = 0;

    // Pixels per density-independent unit.
    virtual float ScreenDensity() const = 0;
    virtual bool IsTablet() const = 0;
};

struct AdValue {
    int64_t micros = 0;
    std::string currencyCode;
    std::string precision;
};

// One loaded app-open ad, good for one showing. It may be let go from inside its own events.
class AppOpenAd {
public:
    virtual ~AppOpenAd() = default;

    Event<const AdValue&> paid;
    Event<> impressionRecorded;
    Event<> clicked;
    Event<> opened;
    Event<> closed;
    Event<const std::string&> failedToOpen;

    virtual bool CanShow() const = 0;
    // Ends in `closed` or `failedToOpen`, in a later frame.
    virtual void Show() = 0;
    virtual void Destroy() = 0;
    virtual std::string ResponseInfo() const = 0;
    virtual std::string AdapterName() const = 0;
};

enum class AppState { Background, Foreground };

// The network that serves app-open ads outside the mediation.
class AppOpenAdNetwork {
public:
    // Gets an ad, or null and an error message.
    using LoadCompletion = std::function<void(std::shared_ptr<AppOpenAd> ad, const std::string& error)>;

    virtual ~AppOpenAdNetwork() = default;

    Event<AppState> appStateChanged;

    virtual void Initialize(std::function<void(const std::string& status)> done) = 0;
    virtual void Load(const std::string& unitId, LoadCompletion done) = 0;
};

// The player's privacy choices for ads.
class ConsentService {
public:
    virtual ~ConsentService() = default;

    virtual bool PrivacyOptionsRequired() const = 0;
    // The error is empty when the form was shown and closed.
    virtual void ShowPrivacyOptionsForm(std::function<void(const std::string& error)> dismissed) = 0;
};

AdMediation& Ads();
AppOpenAdNetwork& AppOpenAds();
ConsentService& Consent();

}  // namespace scoop::platform
