/*
 * Loads bundles from the packaged files or over HTTP and keeps them in m_Bundles. A failure to
 * read or download is logged and leaves the list as it was.
 */
#include "services/bundles/loader.hpp"

#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/scenes.hpp"
#include "platform/http.hpp"
#include "platform/settings.hpp"
#include "services/bundles/asset_bundle.hpp"

namespace scoop {

void Loader::LoadPackagedLevel() {
    const std::optional<std::string> bytes = Resources::ReadText("streaming/level_1");
    if (!bytes) return Log::Warning("Failed to load AssetBundle!");
    m_Bundles.push_back(std::make_shared<AssetBundle>("level_1", *bytes));
    Scenes::LoadAsync("Level_1");
}

void Loader::DownloadLevelDesigns() {
    for (const std::string name : {"leveldesign_1", "leveldesign_2"}) {
        // Neither request waits for the other, so the bundles are kept in order of arrival. The
        // name is copied because the loop may have ended by then.
        platform::Http().Get(platform::Settings().contentDevUrl + "/" + name,
                             Guard([this, name](const platform::HttpResponse& response) {
                                 if (!response.Ok()) return Log::Warning("{}: {}", name, response.error);
                                 m_Bundles.push_back(std::make_shared<AssetBundle>(name, response.body));
                             }));
    }
}

}  // namespace scoop
