#include "play/steps/home_steps.hpp"

namespace scoop {
namespace {

TEST(Home, ShowsTheButtonsOfItsLevel) {
    for (const int level : {1, 2, 7}) {
        SaveAtLevel(level, [&](DBGameData& save) { save.data.current_pet = level == 7 ? "cat" : ""; });
        Play([&](Player& player) {
            ReachHome(player);
            player.Shot("home/level_" + std::to_string(level));
        });
    }
}

}  // namespace
}  // namespace scoop
