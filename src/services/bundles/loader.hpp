#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.hpp"

namespace scoop {

class AssetBundle;

// A developer's probe of the bundle format, for a packaged file and for the development host. No scene holds one.
class Loader : public Component {
public:
    // Loads the packaged bundle "level_1" and then opens the scene "Level_1".
    void LoadPackagedLevel();
    void DownloadLevelDesigns();

    std::vector<std::shared_ptr<const AssetBundle>> m_Bundles;
};

}  // namespace scoop
