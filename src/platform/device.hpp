#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/event.hpp"
#include "engine/core/math.hpp"
#include "platform/settings.hpp"

namespace scoop::platform {

// clang-format off
// Tables are indexed by these numbers: `Afrikaans` is 0 and `Vietnamese` 39.
enum class SystemLanguage {
    Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch,
    English, Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic,
    Indonesian, Italian, Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian,
    Russian, SerboCroatian, Slovak, Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese,
    ChineseSimplified, ChineseTraditional, Hindi, Unknown
};
// clang-format on

enum class Vibration { Normal, Pop };

struct AdvertisingId {
    std::string id;
    bool trackingEnabled = false;
    std::string error;
};

// What the game asks of the machine that it runs on.
class DeviceService {
public:
    virtual ~DeviceService() = default;

    // A link into the game was followed while it runs.
    Event<const std::string&> linkActivated;
    Event<> lowMemory;

    virtual Reachability NetworkReachability() const = 0;
    bool IsOnline() const { return NetworkReachability() != Reachability::NotReachable; }
    virtual SystemLanguage Language() const = 0;
    virtual int SystemMemoryMb() const = 0;
    virtual int FreeMemoryMb() const = 0;
    // 0 to 1; -1 when the device cannot tell.
    virtual float BatteryLevel() const = 0;
    // The part of the screen that nothing covers, in pixels from the bottom left corner.
    virtual Rect SafeArea() const = 0;
    virtual float ScreenDpi() const = 0;
    // The link that the game was opened with, or "".
    virtual std::string LaunchUrl() const = 0;
    // Stays the same for an installation.
    virtual std::string UniqueId() = 0;
    virtual void RequestAdvertisingId(std::function<void(const AdvertisingId&)> done) = 0;

    virtual std::string Clipboard() const = 0;
    virtual void SetClipboard(const std::string& text) = 0;
    virtual void Vibrate(Vibration kind) = 0;
    // Hands an http, https or mailto address to the system. Anything else is refused with a warning.
    virtual bool OpenUrl(const std::string& url) = 0;
    // Opens the share sheet with one file.
    virtual void Share(const std::filesystem::path& file) = 0;
};

DeviceService& Device();

}  // namespace scoop::platform
