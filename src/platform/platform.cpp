/*
 * Starts and stops the platform layer and hands out its services. `Start` overlays the settings,
 * then claims the data folder, then creates `LocalServices`; `Stop` drops the services first and
 * the folder last. The two global pointers hold that state, and the service accessors at the end
 * go through `Local()`, which throws outside the span from `Start` to `Stop`. In the input phase
 * `UpdateServices` drives the services, and a relay component passes the application's pauses on
 * to them.
 */
#include "platform/platform.hpp"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>

#include "engine/core/engine.hpp"
#include "engine/core/node.hpp"
#include "engine/core/time.hpp"
#include "platform/local/descriptor.hpp"
#include "platform/local/local_services.hpp"

namespace scoop::platform {
namespace {

namespace fs = std::filesystem;

// The game's folder below one of the user's base folders; empty when the environment names neither that nor a home.
fs::path UserFolder(const char* variable, const char* belowHome) {
    // A relative value is ignored, as the XDG rules ask, and the home folder is used instead. With
    // XDG_DATA_HOME=/data the result is /data/scoopstream; with it unset and HOME=/home/player it
    // is /home/player/.local/share/scoopstream.
    const char* base = std::getenv(variable);
    if (base && *base == '/') return fs::path(base) / "scoopstream";
    const char* home = std::getenv("HOME");
    return home && *home ? fs::path(home) / belowHome / "scoopstream" : fs::path();
}

// A file that the caller names must exist, since `Overlay` throws when it cannot be found. The
// default file is optional.
void ReadSettings(const fs::path& chosenFile) {
    if (!chosenFile.empty()) return Settings().Overlay(chosenFile);
    const fs::path folder = UserFolder("XDG_CONFIG_HOME", ".config");
    // With an error code, `exists` answers false for a folder that cannot be searched, where the
    // other overload would throw.
    std::error_code unreachable;
    if (!folder.empty() && fs::exists(folder / "settings.json", unreachable)) {
        Settings().Overlay(folder / "settings.json");
    }
}

fs::path MakeDataFolder(const fs::path& chosen) {
    fs::path folder = chosen.empty() ? UserFolder("XDG_DATA_HOME", ".local/share") : fs::absolute(chosen);
    if (folder.empty()) throw std::runtime_error("There is no home folder to save in: name one with --data-dir");
    std::error_code error;
    // `create_directories` returns true only when it made the folder, so a folder that was already
    // there keeps its permissions. A failure of either call leaves `error` set.
    if (fs::create_directories(folder, error)) fs::permissions(folder, fs::perms::owner_all, error);
    if (error) throw std::system_error(error, "Cannot create the data folder " + folder.string());
    return folder;
}

// Holds the data folder against other games. The system lets go of the lock however the process ends.
struct ClaimedFolder {
    explicit ClaimedFolder(fs::path folder)
        : path(std::move(folder)), lock(open((path / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
        if (!lock || access(path.c_str(), W_OK) != 0) {
            // Copied at once, because building the message may change errno.
            const int error = errno;
            throw std::system_error(error, std::generic_category(), "Cannot write to the data folder " + path.string());
        }
        // LOCK_NB makes a second game fail at once instead of waiting for the first to end. Only
        // EWOULDBLOCK, a lock held elsewhere, refuses the start.
        if (flock(lock.Get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
            throw std::runtime_error(
                fmt::format("{} is already running with the data folder {}", Settings().appName, path.string()));
        }
    }

    // Has to stay above `lock`: members are initialised in the order of declaration, and opening
    // the lock file uses the path.
    fs::path path;
    Descriptor lock;
};

// Passes the application's life on to the services.
class LifecycleRelay : public Component {
public:
    void OnApplicationPause(bool paused) override {
        // The relay's node is kept across scenes and `Stop` does not remove it, so a pause may
        // arrive when `Local()` would throw.
        if (!IsStarted()) return;
        AppOpenAds().appStateChanged(paused ? AppState::Background : AppState::Foreground);
        // A paused game runs no frames and may never be resumed.
        if (paused) Local().prefs.SetSaveAtOnce(true);
    }
};

// Declared before the services because globals are destroyed in reverse order: at exit, too, the
// lock outlives them.
std::unique_ptr<ClaimedFolder> g_Folder;
std::unique_ptr<LocalServices> g_Services;
Ref<LifecycleRelay> g_Relay;

void UpdateServices() {
    if (!IsStarted()) return;
    if (!g_Relay) {
        g_Relay = Node::Create("Platform").Add<LifecycleRelay>();
        g_Relay->GetNode().KeepAcrossScenes();
    }
    LocalServices& services = Local();
    services.dispatcher.Update();
    services.http.Update();
    // Unscaled, because `AdsInstance::OnAdsShowed` sets the game's time scale to 0 and the ad must
    // still advance. The same holds for the preferences below.
    services.adPlayer.Update(Time::UnscaledDelta());
    services.ads.Update();
    services.notifications.Update();
    services.device.Update();
    // Set anew in each update, which also takes back what the relay switched on at a pause once
    // the engine runs again.
    services.prefs.SetSaveAtOnce(Engine::IsPaused());
    services.prefs.Update(Time::UnscaledDelta());
}

const RegisterSystem kUpdate(Phase::Input, UpdateServices);

}  // namespace

void Start(const StartOptions& options) {
    if (IsStarted()) throw std::logic_error("The platform is already started");
    ReadSettings(options.settingsFile);
    // Claimed before the services are made, so `DataFolder()` already answers while they are
    // constructed.
    g_Folder = std::make_unique<ClaimedFolder>(MakeDataFolder(options.dataFolder));
    try {
        g_Services = std::make_unique<LocalServices>();
    } catch (...) {
        // Gives the lock back, so that a failed start leaves nothing claimed and `Start` can be
        // tried again.
        g_Folder.reset();
        throw;
    }
}

void Stop() {
    // `reset` clears the pointer before it deletes, so `IsStarted()` is already false while the
    // services are destroyed. The folder follows, so its lock still covers what they write on the
    // way out.
    g_Services.reset();
    g_Folder.reset();
}

bool IsStarted() { return g_Services != nullptr; }

// The reference is good until `Stop`, which destroys the path with the folder.
const fs::path& DataFolder() {
    if (!g_Folder) throw std::logic_error("There is no data folder before platform::Start");
    return g_Folder->path;
}

LocalServices& Local() {
    if (!g_Services) throw std::logic_error("There are no services before platform::Start");
    return *g_Services;
}

Preferences& Prefs() { return Local().prefs; }
HttpClient& Http() { return Local().http; }
AnalyticsService& Analytics() { return Local().analytics; }
CrashReporter& CrashReports() { return Local().crashReports; }
AttributionService& Attribution() { return Local().attribution; }
RemoteConfigService& RemoteConfig() { return Local().remoteConfig; }
AdMediation& Ads() { return Local().ads; }
AppOpenAdNetwork& AppOpenAds() { return Local().appOpenAds; }
ConsentService& Consent() { return Local().consent; }
StoreService& Store() { return Local().store; }
SocialLogin& Social() { return Local().social; }
SignInService& SignIn() { return Local().signIn; }
NotificationScheduler& Notifications() { return Local().notifications; }
PushMessaging& Messaging() { return Local().messaging; }
DeviceService& Device() { return Local().device; }
AndroidBridge& Android() { return Local().android; }

}  // namespace scoop::platform
