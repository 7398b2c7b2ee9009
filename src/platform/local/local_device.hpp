#pragma once

#include <sys/types.h>

#include <optional>

#include "platform/device.hpp"
#include "platform/local/dispatcher.hpp"

namespace scoop::platform {

// The desktop, through SDL and the system. Reachability and the launch address are settings.
class LocalDevice final : public DeviceService {
public:
    explicit LocalDevice(Dispatcher& dispatcher) : m_Dispatcher(dispatcher) {}

    // A value here is answered in place of the machine's.
    std::optional<SystemLanguage> language;
    std::optional<int> systemMemoryMb;
    std::optional<int> freeMemoryMb;
    std::optional<float> batteryLevel;
    std::optional<Rect> safeArea;
    // What the game asked for; refused addresses are listed too.
    std::vector<std::string> openedUrls;
    std::vector<std::filesystem::path> sharedFiles;
    std::map<Vibration, int> vibrations;

    Reachability NetworkReachability() const override { return Settings().reachability; }
    SystemLanguage Language() const override;
    int SystemMemoryMb() const override;
    int FreeMemoryMb() const override;
    float BatteryLevel() const override;
    Rect SafeArea() const override;
    // A desktop's nominal density.
    float ScreenDpi() const override { return 96; }
    std::string LaunchUrl() const override { return Settings().launchUrl; }
    std::string UniqueId() override;
    void RequestAdvertisingId(std::function<void(const AdvertisingId&)> done) override;
    std::string Clipboard() const override;
    void SetClipboard(const std::string& text) override;
    void Vibrate(Vibration kind) override { ++vibrations[kind]; }
    bool OpenUrl(const std::string& url) override;
    // Copies the file into the data folder's "Shared" and says so on the panel "ShareSheet".
    void Share(const std::filesystem::path& file) override;
    // Collects the openers that have ended. One that outlives the game is left to the system.
    void Update();

private:
    Dispatcher& m_Dispatcher;
    std::string m_UniqueId;
    // Stands in for the system's while there is no window.
    std::string m_Clipboard;
    std::vector<pid_t> m_Openers;
};

}  // namespace scoop::platform
