/*
 * Builds the node tree of the game scene and stores its parts in the fields of GameScene, which
 * the scene's own methods then use. The wall gets a canvas of its own behind the world, and
 * everything else goes on a second canvas before it. The order of the builders matters:
 * m_CharacterPanel has to be bound before the play screens are built, because the live screen
 * takes its avatar from there.
 */
#include "foundation/screen/my_safe_area_detector.hpp"
#include "home/character_panel.hpp"
#include "home/game_scene.hpp"
#include "home/home_view.hpp"
#include "home/profile/player_info_panel.hpp"
#include "home/ranks/player_achievement_panel.hpp"
#include "icecream/making/make_ice_cream_screen.hpp"
#include "live/begin/begin_live_controller.hpp"
#include "live/begin/begin_live_view.hpp"
#include "live/ice_cream/ice_cream_live_view.hpp"
#include "live/ice_cream/live_ice_cream_mukbang_screen.hpp"
#include "shell/kit/kit.hpp"

namespace scoop {
namespace {

// The wall lies behind the world, the rest before it and below every popup.
constexpr int kWallOrder = -100;
constexpr int kHomeOrder = 10;

// The card lies between the header's settings button and its gold, and the rank below it.
void BuildPlayerPanels(Node& parent, GameScene& scene) {
    // One group holds both panels, so a single safe-area detector serves them and they can be
    // shown or hidden together.
    scene.m_PlayerPanels = kit::Group(parent, "PlayerPanels");
    scene.m_PlayerPanels->Add<MySafeAreaDetector>();

    scene.m_PlayerInfoPanel = kit::Group(scene.m_PlayerPanels, "PlayerInfoPanel", TopLeft(256, 52).Size(300, 88));
    PlayerInfoPanel::Build(*scene.m_PlayerInfoPanel);

    scene.m_PlayerAchievementPanel = kit::Group(scene.m_PlayerPanels, "PlayerAchievementPanel", Top(142).Size(370, 72));
    PlayerAchievementPanel::Build(*scene.m_PlayerAchievementPanel);
}

void BuildPlayScreens(Node& parent, GameScene& scene) {
    scene.m_BeginLivePanel =
        BuildBeginLive(parent, *scene.m_CharacterPanel->characterAvatar, {scene, &GameScene::OnClickMakingIceCream});
    // Created with the scene but hidden, so it exists from the start and only has to be switched
    // on.
    scene.m_MakingIceCreamPanel =
        kit::Hidden(Template::Load(MakeIceCreamScreen::kTemplate).Instantiate<MakeIceCreamScreen>(&parent));
    scene.m_LiveMukbangPanel = BuildLiveScreen(parent);
}

}  // namespace

void BuildGameScene(Node& root) {
    // Added before anything is built, since the builders write their parts into it.
    auto& scene = root.Add<GameScene>();
    Node& wallLayer = root.AddChild("Background").Add<Canvas>(kWallOrder).GetNode();
    Node& canvas = root.AddChild("Canvas").Add<Canvas>(kHomeOrder).GetNode();
    Node& home = kit::Group(canvas, "UIHome");
    scene.m_UIHome = home;

    BuildRoom(wallLayer, home, scene);
    BuildMainHomePanel(home, scene);
    BuildPlayScreens(home, scene);
    BuildPlayerPanels(home, scene);
    BuildDecorationPanel(home, scene);
    // It hangs on the canvas, not under UIHome, so switching UIHome off does not take it along.
    BuildForceTutPanel(canvas, scene);
}

}  // namespace scoop
