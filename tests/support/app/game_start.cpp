#include "app/game.hpp"
#include "support/player.hpp"

namespace scoop {
namespace {

const RegisterGameStart kGame(StartGame);

}  // namespace
}  // namespace scoop
