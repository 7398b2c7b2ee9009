#pragma once

#include "content/game_resource_manager.hpp"

namespace scoop {

// Null if the category has no such index.
template <class Record = MaterialSO>
const Record* FindMaterial(IceCreamMaterialCategory category, int index) {
    return dynamic_cast<const Record*>(GameResourceManager::getInstance().GetMaterial(category, index));
}

}  // namespace scoop
