#pragma once

#include "data/db_helper.hpp"
#include "support/shell/game_screen_test.hpp"

namespace scoop {

// A new player with 10000 gold, and the packaged boxes.
class ShopTest : public GameScreenTest {
protected:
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
