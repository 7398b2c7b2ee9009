#pragma once

#include "content/game_resource_manager.hpp"
#include "foundation/pooling/spawn_pool.hpp"
#include "shell/kit/kit.hpp"
#include "shell/overlay/ui_header.hpp"
#include "support/data/saves.hpp"
#include "support/interface_test.hpp"

namespace scoop {

// A new player's save, the content and the header, for the pieces of a live on their own.
class LiveTest : public InterfaceTest {
protected:
    LiveTest() {
        EditSave();
        GameResourceManager::getInstance().LoadSets();
        Node::Create("Pool").Add<SpawnPool>();
        kit::Backdrop(canvas);
    }
};

}  // namespace scoop
