#pragma once

#include "content/game_resource_manager.hpp"
#include "data/db_helper.hpp"
#include "foundation/pooling/spawn_pool.hpp"
#include "shell/kit/roots.hpp"
#include "support/data/saves.hpp"
#include "support/interface_test.hpp"

namespace scoop {

// A new player with 10000 gold, and the packaged boxes.
class ShopTest : public InterfaceTest {
protected:
    ShopTest() {
        EditSave();
        GameResourceManager::getInstance().LoadSets();
        Node::Create("Pool").Add<SpawnPool>();
        kit::Backdrop(canvas);
    }

    static DBGameData& Save() { return DBHelper::GameData(); }

    // A row that gives 1000 gold.
    static DBShopItem Row(std::string code, std::string category, ShopItemData data = {}) {
        static int id = 0;
        return {.id = ++id,
                .name_code = code,
                .category = category,
                .prefab = "ShopItem",
                .box = "GoldSmall",
                .data = data};
    }
};

}  // namespace scoop
