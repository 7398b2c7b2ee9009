#include "app/game.hpp"

#include "engine/core/scenes.hpp"
#include "shell/startup/my_scene_manager.hpp"

namespace scoop {

void StartGame() { Scenes::LoadAsync(MySceneManager::SCENE_SPLASH); }

}  // namespace scoop
