#pragma once

#include "content/game_resource_manager.hpp"
#include "foundation/pooling/spawn_pool.hpp"
#include "shell/kit/roots.hpp"
#include "support/data/saves.hpp"
#include "support/interface_test.hpp"

namespace scoop {

// An InterfaceTest for the game's own pieces: a new player's save, the content, a pool, and a backdrop to draw on.
class GameScreenTest : public InterfaceTest {
protected:
    GameScreenTest() {
        EditSave();
        GameResourceManager::getInstance().LoadSets();
        Node::Create("Pool").Add<SpawnPool>();
        kit::Backdrop(canvas);
    }
};

}  // namespace scoop
