#pragma once

#include "shell/kit/kit.hpp"
#include "shell/overlay/ui_header.hpp"
#include "support/shell/game_screen_test.hpp"

namespace scoop {

// A new player's save, the content, a pool, and the header over a backdrop.
class RewardTest : public GameScreenTest {
protected:
    RewardTest() { UIHeader::getInstance().Show(); }

    void SettleAndShoot(const std::string& name) {
        Wait(1);
        player.Shot("shell/" + name);
    }
};

}  // namespace scoop
