/*
 * Chooses a pack of levels from a remote value, loads it from the cache or the network, and then
 * hands out single levels from memory. Start leads through GetRemoteData and ChoosePack to
 * Download, which fills m_Files by way of LoadPack. Having no suitable pack and failing to
 * download one also end in SetInitialized(true), so a wait for this service does not hang on them.
 * ReadFromPack then tells its caller to fall back by returning false.
 */
#include "sdk/core/remote/download_level_manager.hpp"

#include "engine/core/log.hpp"
#include "engine/core/task.hpp"
#include "engine/core/time.hpp"
#include "platform/files.hpp"
#include "platform/http.hpp"
#include "platform/preferences.hpp"
#include "sdk/ads_analytics/events/event_catalogue.hpp"
#include "sdk/core/fire_base_controller.hpp"
#include "sdk/core/kernel.hpp"
#include "sdk/core/remote/remote_config_helper.hpp"
#include "sdk/core/sdk_extensions.hpp"

namespace scoop::sdk {
namespace {

using platform::Prefs;

constexpr float kRemoteWaitSeconds = 3;
constexpr int kLastOfAllLevels = 999999;
// Present once a pack has loaded and its phases were reported; a changed remote value removes it.
constexpr const char* kPhasesReported = "DOWN_LOAD_LEVEL_LOG";
constexpr std::string_view kSource = "remote_level_data";

const PlayerPrefString kLastId("LAST_REMOTE_LEVEL_DATA_ID");
const PlayerPrefString kCachedRemoteValue("CACHED_REMOTE_VALUE");

// The id comes from outside, so only its digest names the file.
std::filesystem::path CacheFile(const std::string& id) { return platform::DataFolder() / "level_packs" / Md5Hex(id); }

std::optional<std::string> ReadCache(const std::string& id) {
    std::optional<std::string> bytes;
    RunCallback("level pack cache", [&] { bytes = platform::ReadFile(CacheFile(id)); });
    return bytes;
}

// Turns the callback into something a coroutine can await. The callback keeps its own copy of
// reply because Fetch may return before the response arrives.
Task<platform::HttpResponse> Fetch(const std::string& url) {
    const Completion<platform::HttpResponse> reply;
    platform::Http().Get(url, [reply](const platform::HttpResponse& response) { reply.Complete(response); });
    return reply.GetTask();
}

}  // namespace

// The last part of the url is the id, and its ending gives the range: "pack_11_20" covers levels
// 11 to 20, and "pack_AllLevel" 1 to 999999 in any letter case. A file extension would make the
// last number unreadable and throw.
void LevelRemoteConfigData::ParseData() {
    id = Split(url, '/').back();
    const std::vector<std::string> parts = Split(id, '_');
    if (ToLower(parts.back()) == "alllevel") {
        levelStart = 1;
        levelEnd = kLastOfAllLevels;
        return;
    }
    const std::optional<int> first = parts.size() > 1 ? ParseWhole<int>(parts[parts.size() - 2]) : std::nullopt;
    const std::optional<int> last = ParseWhole<int>(parts.back());
    if (!first || !last) throw DataError(fmt::format("{}: the url does not end in a range of levels", kSource));
    levelStart = *first;
    levelEnd = *last;
}

// Goes ahead when the remote values are ready or after three seconds, whichever comes first. The
// -1 asks for the level held in the user property.
void DownloadLevelManager::Start() {
    const float deadline = Time::Now() + kRemoteWaitSeconds;
    After(Until([deadline] { return FireBaseController::FireBaseRemoteReady || Time::Now() >= deadline; }),
          [this] { GetRemoteData(-1); });
}

void DownloadLevelManager::GetRemoteData(int currentLevel) {
    outOfSegment = !ChoosePack(currentLevel < 0 ? FireBaseController::UserPropertyLevel() : currentLevel);
    if (outOfSegment)
        SetInitialized(true);
    else
        StartRoutine(Download(*levelRemoteConfigData));  // NOLINT(bugprone-unchecked-optional-access): chosen
}

// The cached text stands in when the remote one is empty and there is no connection. An empty
// value while online means that there is no pack.
bool DownloadLevelManager::ChoosePack(int currentLevel) {
    std::string text = RemoteConfigHelper::GetValueString(RemoteConfigKey::remote_level_data);
    if (text.empty() && !Kernel::IsInternetConnection()) text = kCachedRemoteValue.Value();
    if (text.empty()) return false;
    try {
        auto pack = ReadJsonAs<LevelRemoteConfigData>(ParseJson(text, kSource), kSource);
        pack.ParseData();
        // Assigned after ParseData has succeeded, so a malformed text leaves the earlier choice in
        // place.
        levelRemoteConfigData = pack;
    } catch (const DataError& error) {
        Log::Error("{}", error.what());
        return false;
    }
    // A different text starts a new round of reports, so the flag of the previous one is removed.
    if (text != kCachedRemoteValue.Value()) {
        kCachedRemoteValue.SetValue(text);
        Prefs().DeleteKey(kPhasesReported);
    }
    // A pack that was loaded before stays valid while the player moves through it. Another must
    // start at or beyond the current level: one for 11 to 20 is taken at level 5, but at level 15
    // only if it is the last one loaded.
    return levelRemoteConfigData->id == kLastId.Value() || levelRemoteConfigData->levelStart >= currentLevel;
}

// The pack is a copy, so a later choice cannot change it while this routine is suspended.
Routine DownloadLevelManager::Download(LevelRemoteConfigData pack) {
    Log::Info("DownloadLevelManager: start load remote level data");
    LogDownLoadPhase("start", pack.id);
    // A cached file that does not load counts as missing and is downloaded again.
    if (const auto cached = ReadCache(pack.id); !cached || !LoadPack(*cached)) {
        const platform::HttpResponse response = co_await Fetch(pack.url);
        if (!response.Ok() || !LoadPack(response.body)) {
            Log::Info("DownloadLevelManager: request fail!!");
            LogDownLoadPhase("failed", pack.id);
            SetInitialized(true);
            co_return;
        }
        // Written after LoadPack has accepted the body, so an unusable response does not replace
        // the cached file.
        RunCallback("level pack cache", [&] { platform::WriteFileAtomically(CacheFile(pack.id), response.body); });
    }
    Log::Info("DownloadLevelManager: download success!");
    // Stored before the service reports itself ready, because ReadFromPack takes mapId from it.
    kLastId.SetValue(pack.id);
    co_await Seconds(0.1);
    SetInitialized(true);
    LogDownLoadPhase("success", pack.id);
    // Set after the success event, which it would otherwise suppress. A failure leaves it unset,
    // so the next attempt is reported too.
    Prefs().SetInt(kPhasesReported, 1);
}

// Bytes that do not parse throw before the assignment and leave the earlier files in place. An
// empty pack does replace them, yet still counts as a failure.
bool DownloadLevelManager::LoadPack(const std::string& bytes) try {
    m_Files = ReadJsonAs<decltype(m_Files)>(ParseJson(bytes, "level pack"), "level pack");
    return !m_Files.empty();
} catch (const DataError& error) {
    Log::Warning("{}", error.what());
    return false;
}

void DownloadLevelManager::LogDownLoadPhase(const std::string& phase, const std::string& packId) {
    if (Prefs().HasKey(kPhasesReported)) return;
    KelvoLogDownloadLevelData event;
    event.phase = phase;
    event.map_id = packId;
    event.Post();
}

// True means that the reader accepted the level from the pack; on false the caller has to use its
// own. If the reader throws, it may already have taken over part of the data.
bool DownloadLevelManager::ReadFromPack(const std::string& fileName, const std::function<void(const Json&)>& read) {
    mapId.clear();
    if (const auto file = m_Files.find(fileName); !outOfSegment && file != m_Files.end() && !file->second.empty()) {
        try {
            const Json json = ParseJson(file->second, fileName);
            read(json);
            // Set after the read, so mapId stays empty when the reader throws. A JSON null also
            // leaves it empty, although the result is true.
            if (!json.is_null()) mapId = kLastId.Value();
            return true;
        } catch (const std::exception& error) {
            Log::Warning("The level {} of the pack is not used: {}", fileName, error.what());
        }
    }
    Log::Info("DownloadLevelManager: default!!");
    return false;
}

}  // namespace scoop::sdk
