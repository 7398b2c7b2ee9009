#include "app/scene_camera.hpp"
#include "engine/core/node.hpp"
#include "engine/core/scenes.hpp"
#include "home/home_view.hpp"
#include "shell/startup/my_scene_manager.hpp"

namespace scoop {
namespace {

const RegisterScene kScene(MySceneManager::GAME_SCENE, [] {
    CreateSceneCamera();
    Node::Build(nullptr, "GameScene", BuildGameScene);
});

}  // namespace
}  // namespace scoop
