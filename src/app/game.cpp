#include "app/game.hpp"

#include "engine/core/scenes.hpp"

namespace scoop {

void StartGame() {
    if (Scenes::Exists("SplashScene")) Scenes::LoadAsync("SplashScene");
}

}  // namespace scoop
