/*
 * Provides device facts and actions on a desktop through SDL, the process table of the system and
 * the data folder. Several facts have an optional field that, when set, replaces the real reading.
 * Opened addresses and shared files are recorded before anything is attempted, so failed attempts
 * are listed too. OpenUrl leaves child processes behind that Update collects, so Update has to be
 * called regularly.
 */
#include "platform/local/local_device.hpp"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <random>

#include "engine/core/date_time.hpp"
#include "engine/core/log.hpp"
#include "engine/core/screen.hpp"
#include "platform/files.hpp"
#include "platform/local/json_file.hpp"
#include "platform/local/panel.hpp"

namespace scoop::platform {
namespace {

namespace fs = std::filesystem;

// ISO 639 codes, in the order of SystemLanguage.
constexpr std::array<std::string_view, 40> kLanguageCodes = {
    "af", "ar", "eu", "be", "bg", "ca", "zh", "cs", "da", "nl", "en", "et", "fo", "fi",
    "fr", "de", "el", "he", "hu", "is", "id", "it", "ja", "ko", "lv", "lt", "no", "pl",
    "pt", "ro", "ru", "sr", "sk", "sl", "es", "sv", "th", "tr", "uk", "vi"};

SystemLanguage LanguageOf(std::string_view code, std::string_view country) {
    // The special cases precede the table because it has one entry per language. Chinese without a
    // country falls through to the plain "zh" entry.
    if (code == "zh" && (country == "CN" || country == "SG")) return SystemLanguage::ChineseSimplified;
    if (code == "zh" && !country.empty()) return SystemLanguage::ChineseTraditional;
    if (code == "hi") return SystemLanguage::Hindi;
    if (code == "nb" || code == "nn") return SystemLanguage::Norwegian;
    if (code == "hr" || code == "bs") return SystemLanguage::SerboCroatian;
    const auto found = std::ranges::find(kLanguageCodes, code);
    if (found == kLanguageCodes.end()) return SystemLanguage::Unknown;
    // The position in the table is the enum value: "en" is at index 10 and becomes the language
    // with value 10. Reordering either one breaks this.
    return static_cast<SystemLanguage>(found - kLanguageCodes.begin());
}

bool HasWindowSystem() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }

// Addresses can come from a server, so nothing that names a local file or reads as an option gets through.
bool MayOpen(const std::string& url) {
    return url.starts_with("http://") || url.starts_with("https://") || url.starts_with("mailto:");
}

std::optional<pid_t> Launch(std::string program, std::string argument) {
    // The argument list needs writable characters, hence the strings taken by value. No shell is
    // involved, so the address arrives as one argument whatever characters it holds.
    char* const arguments[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    // posix_spawnp returns its error code instead of setting errno.
    if (const int error = posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ)) {
        Log::Warning("Cannot run {}: {}", program, std::strerror(error));
        return std::nullopt;
    }
    return child;
}

fs::path FreeNameFor(const fs::path& shared) {
    const std::string stamp = DateTime::Now().ToString("yyyy-MM-dd-HHmmss");
    // The number separates files shared within the same second: the first name ends in -1, the
    // next free one in -2.
    for (int number = 1;; ++number) {
        fs::path name = DataFolder() / "Shared" / fmt::format("{}-{}{}", stamp, number, shared.extension().string());
        if (!fs::exists(name)) return name;
    }
}

}  // namespace

SystemLanguage LocalDevice::Language() const {
    if (language) return *language;
    // SDL hands over one allocation, ordered by preference and ended by an entry without a
    // language. The first entry is used, and its country may be null.
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(SDL_GetPreferredLocales(), SDL_free);
    if (!locales || !locales->language) return SystemLanguage::English;
    return LanguageOf(locales->language, locales->country ? locales->country : "");
}

int LocalDevice::SystemMemoryMb() const { return systemMemoryMb ? *systemMemoryMb : SDL_GetSystemRAM(); }

int LocalDevice::FreeMemoryMb() const {
    if (freeMemoryMb) return *freeMemoryMb;
    std::ifstream table("/proc/meminfo");
    for (std::string word; table >> word;) {
        int64_t kilobytes = 0;
        // The file is read word by word, and the number after the label is in kilobytes: 2048000
        // gives 2000 MB. Without that label the total memory is returned instead.
        if (word == "MemAvailable:" && table >> kilobytes) return static_cast<int>(kilobytes / 1024);
    }
    return SystemMemoryMb();
}

float LocalDevice::BatteryLevel() const {
    if (batteryLevel) return *batteryLevel;
    int percent = -1;
    SDL_GetPowerInfo(nullptr, &percent);
    // SDL leaves or sets -1 when the charge is unknown, and that is passed on; 85 percent becomes
    // 0.85.
    return percent < 0 ? -1 : static_cast<float>(percent) / 100;
}

Rect LocalDevice::SafeArea() const { return safeArea.value_or(Screen::Bounds()); }

std::string LocalDevice::UniqueId() {
    if (!m_UniqueId.empty()) return m_UniqueId;
    const fs::path file = DataFolder() / "device_id.json";
    // A file without a usable "id" throws inside the reader and is set aside, which leaves the id
    // empty and leads to a new one. If the file cannot be read at all, the exception leaves this
    // method and no new id replaces the stored one.
    LoadJsonFile(file, [this](const nlohmann::json& json) { m_UniqueId = json.at("id"); });
    if (m_UniqueId.empty()) {
        std::random_device random;
        m_UniqueId = fmt::format("{:08x}{:08x}", random(), random());
        // If saving fails, the id still holds for this run, but the next run makes another.
        SaveJsonFile(file, {{"id", m_UniqueId}});
    }
    return m_UniqueId;
}

void LocalDevice::RequestAdvertisingId(std::function<void(const AdvertisingId&)> done) {
    // What a phone answers when its owner has refused tracking.
    m_Dispatcher.Post(done, AdvertisingId{"00000000-0000-0000-0000-000000000000"});
}

std::string LocalDevice::Clipboard() const {
    // SDL's clipboard needs its video part, so without it the text from SetClipboard is returned.
    if (!HasWindowSystem()) return m_Clipboard;
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void LocalDevice::SetClipboard(const std::string& text) {
    m_Clipboard = text;
    if (HasWindowSystem()) SDL_SetClipboardText(text.c_str());
}

bool LocalDevice::OpenUrl(const std::string& url) {
    openedUrls.push_back(url);
    if (!MayOpen(url)) {
        Log::Warning("\"{}\" is not opened: its host is unset, or it is not http, https or mailto", url);
        return false;
    }
    // With no opener set, the address is only recorded and counts as opened.
    if (Settings().urlOpener.empty()) return true;
    const std::optional<pid_t> opener = Launch(Settings().urlOpener, url);
    if (opener) m_Openers.push_back(*opener);
    return opener.has_value();
}

// The opener may live as long as the browser that it starts, so nothing waits for it.
void LocalDevice::Update() {
    // waitpid returns 0 while the child runs. Otherwise it has been collected, or cannot be, and
    // its entry goes; without this call, finished openers would remain as zombies.
    std::erase_if(m_Openers, [](pid_t opener) { return waitpid(opener, nullptr, WNOHANG) != 0; });
}

void LocalDevice::Share(const fs::path& file) {
    sharedFiles.push_back(file);
    std::string report;
    try {
        const std::optional<std::string> bytes = ReadFile(file);
        // Thrown to reach the handler below, so that a missing file is reported in the same dialog
        // as a failed write.
        if (!bytes) throw std::runtime_error("There is no file " + file.string());
        const fs::path copy = FreeNameFor(file);
        WriteFileAtomically(copy, *bytes);
        report = "The picture is saved as\n" + copy.string();
        Log::Info("{}", report);
    } catch (const std::exception& error) {
        report = fmt::format("The picture could not be saved.\n{}", error.what());
        Log::Error("{}", report);
    }
    Panel::ShowDialog("ShareSheet", "Share", report);
}

}  // namespace scoop::platform
