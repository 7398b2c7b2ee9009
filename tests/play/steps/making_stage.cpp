/*
 * Sets up a stage that holds just the ice cream making, and reads back what the making has
 * recorded. StartMaking registers BuildStage as the game scene when no making screen exists yet,
 * waits for the screen, fills the session and starts the chosen kind. Later calls find the same
 * screen and only do the last two parts.
 */
#include "making_stage.hpp"

#include "app/scene_camera.hpp"
#include "content/game_data_manager.hpp"
#include "content/game_resource_manager.hpp"
#include "engine/core/scenes.hpp"
#include "icecream/making/make_ice_cream_screen.hpp"
#include "platform/local/local_services.hpp"
#include "shell/kit/kit.hpp"
#include "shell/overlay/ui_header.hpp"
#include "shell/startup/my_scene_manager.hpp"

namespace scoop {
namespace {

void BuildStage() {
    CreateSceneCamera();
    Node::Build(nullptr, "Wall", [](Node& root) {
        // A canvas order of -1 puts the wall behind the making screen.
        root.Add<Canvas>(-1);
        kit::Cover(root, "Picture", GameResourceManager::getInstance().GetWallItem(1)->image);
    });
    Node::Build(nullptr, "Stage", [](Node& root) {
        kit::OverlayRoot(root, PopupOrder::FullScreen);
        Template::Load(MakeIceCreamScreen::kTemplate).Instantiate(&root);
    });
    UIHeader::getInstance().Show();
}

}  // namespace

void StartMaking(Player& player, IceCreamType kind, const IceCreamCreationModel& request) {
    // This has to come before the game loads its scene, since the stage takes the place of the one
    // registered under that name.
    if (!Node::FindAnywhere<MakeIceCreamScreen>()) RegisterScene(MySceneManager::GAME_SCENE, BuildStage);
    auto& screen = player.Find<MakeIceCreamScreen>();
    player.WaitGone("PopupScreenTransition/Van");

    auto& session = GameDataManager::getInstance();
    // The session is filled before ToMakeIceCreamMode, so that the making starts with this request
    // and not with one left from an earlier call.
    session.m_GameMode = GameEnums::GameMode::MakeIceCream;
    session.m_MakeIceCreamMode = kind;
    session.m_RecommendedIceCreamData = {request, GameResourceManager::getInstance().GetRandomAvatar()};
    screen.ToMakeIceCreamMode(kind);
}

std::vector<std::string> StepRecords() {
    std::vector<std::string> records;
    // Keeps the journal's order. An event with step_number 2 and material 5 becomes "2 5".
    for (const auto& event : platform::Local().journal.Events("live_stream"))
        records.push_back(event.Text("step_number") + " " + event.Text("material"));
    return records;
}

}  // namespace scoop
