#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/core/record_json.hpp"
#include "sdk/core/base_service.hpp"

namespace scoop::sdk {

// The remote value remote_level_data.
struct LevelRemoteConfigData {
    std::string url;
    int order = 0;
    RECORD_FIELDS(url, order)

    // From the address, which ends in "/name_<first>_<last>" or "/name_alllevel".
    std::string id;
    int levelStart = 0;
    int levelEnd = 0;

    // Throws DataError if the address does not end so.
    void ParseData();
};

template <class T>
using DefaultLoadDataRaw = std::function<T(const std::string& fileName)>;

// Downloads the pack of levels that the remote configuration names, and keeps it for later runs. A pack is one JSON
// object from file name to that file's JSON text. A player who is already past a new pack's first level does not switch
// to it. However it ends, the service becomes Initialized.
class DownloadLevelManager : public BaseService {
public:
    // The pack that answered the last GetData; empty if the built-in data did.
    static inline std::string mapId;

    std::optional<LevelRemoteConfigData> levelRemoteConfigData;
    // No pack is used in this run.
    bool outOfSegment = false;

    void Start() override;
    // A negative level stands for the stored one.
    void GetRemoteData(int currentLevel);
    // Reports until the first success of each remote value.
    static void LogDownLoadPhase(const std::string& phase, const std::string& packId);

    // The pack's file; none if that is JSON's null. For one that is missing, empty or does not parse, the built-in
    // data.
    template <class T>
    std::optional<T> GetData(const std::string& fileName, const DefaultLoadDataRaw<T>& builtIn = {}) {
        std::optional<T> level;
        if (ReadFromPack(fileName, [&](const Json& json) { FromJson(json, level); })) return level;
        return builtIn ? std::optional(builtIn(fileName)) : std::nullopt;
    }

private:
    bool ReadFromPack(const std::string& fileName, const std::function<void(const Json&)>& read);
    bool ChoosePack(int currentLevel);
    bool LoadPack(const std::string& bytes);
    Routine Download(LevelRemoteConfigData pack);

    std::map<std::string, std::string> m_Files;
};

}  // namespace scoop::sdk
