/*
 * Two static objects register the builders of the game scene and the milk tea scene under their
 * names. Each builder makes the camera first and then the scene's root node.
 */
#include "app/scene_camera.hpp"
#include "engine/core/node.hpp"
#include "engine/core/scenes.hpp"
#include "home/decoration/deco_popups.hpp"
#include "home/home_view.hpp"
#include "modes/lunch_milktea/milktea/milktea_scene.hpp"
#include "modes/lunch_milktea/milktea/milktea_view.hpp"
#include "shell/rewards/reward_shower.hpp"
#include "shell/startup/my_scene_manager.hpp"

namespace scoop {
namespace {

const RegisterScene kScene(MySceneManager::GAME_SCENE, [] {
    // Assigned before the view is built, so the hook is ready for any reward shown from it.
    RewardShower::NewDecoPort = [](std::vector<DecoRewardShowItem> items) {
        return PopupGetRewardDeco::ShowAsync(std::move(items));
    };
    CreateSceneCamera();
    Node::Build(nullptr, "GameScene", BuildGameScene);
});

const RegisterScene kMilkteaScene(MilkteaScene::kName, [] {
    CreateSceneCamera();
    Node::Build(nullptr, MilkteaScene::kName, BuildMilkteaScene);
});

}  // namespace
}  // namespace scoop
