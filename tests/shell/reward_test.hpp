#pragma once

#include "content/game_resource_manager.hpp"
#include "foundation/pooling/spawn_pool.hpp"
#include "shell/kit/kit.hpp"
#include "shell/overlay/ui_header.hpp"
#include "support/data/saves.hpp"
#include "support/interface_test.hpp"

namespace scoop {

// A new player's save, the content, a pool, and the header over a backdrop.
class RewardTest : public InterfaceTest {
protected:
    RewardTest() {
        EditSave();
        GameResourceManager::getInstance().LoadSets();
        Node::Create("Pool").Add<SpawnPool>();
        kit::Backdrop(canvas);
        UIHeader::getInstance().Show();
    }

    void SettleAndShoot(const std::string& name) {
        Wait(1);
        player.Shot("shell/" + name);
    }
};

}  // namespace scoop
