/*
 * Assembles the home room from the wall, the rising hearts, the streamer and the table with its
 * props, and hands the parts to a CharacterPanel that it stores in the scene. The wall goes into a
 * layer of its own, while the rest hangs from the CharacterPanel node. Streamer, table, props and
 * the food and pet holders are children of one stage, so they move together and their coordinates
 * count from its origin.
 */
#include "foundation/images/remote_image.hpp"
#include "foundation/screen/my_aspect_ratio_scaler.hpp"
#include "home/character_panel.hpp"
#include "home/game_scene.hpp"
#include "home/home_pictures.hpp"
#include "home/home_view.hpp"
#include "live/streamer/home_character_avatar.hpp"
#include "shell/kit/kit.hpp"

namespace scoop {
namespace {

// The wall reaches this far below the screen's middle, which is as low as any table goes.
constexpr float kWallDepth = 360;

Particles& BuildRisingHearts(Node& parent) {
    ParticleSettings settings;
    settings.pictures = {kit::Art("confetti_heart").picture, kit::Art("sparkle").picture};
    settings.colors = {kWhite, kWhite, kit::kButter, kit::kPink};
    settings.rate = 2.2f;
    settings.area = {620, 300};
    settings.life = {4, 6};
    settings.speed = {40, 70};
    settings.direction = {80, 100};
    settings.size = {20, 36};
    settings.rotation = {-20, 20};
    settings.fadeIn = 0.2f;
    return parent.AddChild("Hearts", Center(0, -40)).Add<Particles>(std::move(settings));
}

Image& BuildWall(Node& wallLayer) {
    Node& area = kit::Group(wallLayer, "WallArea");
    area.SetAnchors({0, 0.5f}, {1, 1});
    // The area runs from 360 below the middle to the top edge: in a layer 1280 high that is 640 +
    // 360 = 1000.
    area.SetOffsets({0, -kWallDepth}, {0, 0});
    Image& wall = kit::Panel(area, "Wall", Center(), "Images/Room/wall_parlour");
    wall.GetNode().Add<MyAspectRatioScaler>();
    wall.GetNode().Add<RemoteImage>();
    return wall;
}

HomeCharacterAvatar& BuildStreamer(Node& stage) {
    Rig& rig = kit::Skeleton(stage, "Streamer", Center(), {}, {}, 0.88f);
    auto& avatar = rig.GetNode().Add<HomeCharacterAvatar>();
    avatar.m_Character = rig;
    // Centred at 280 with a height of 540, the touch area spans 10 to 550 above the rig's origin,
    // clear of the table below it.
    kit::Touchable(rig, "Figure", Center(0, 280).Size(340, 540));
    return avatar;
}

}  // namespace

void BuildRoom(Node& wallLayer, Node& parent, GameScene& scene) {
    Node& root = kit::Group(parent, "CharacterPanel");
    auto& panel = root.Add<CharacterPanel>();
    scene.m_CharacterPanel = panel;
    panel.m_Wall = BuildWall(wallLayer);
    // HomeBg sits on the wall, but the hearts belong to the panel's root, so it is given a
    // reference to them.
    panel.m_Wall->GetNode().Add<HomeBg>().m_HomeFX = BuildRisingHearts(root);

    // The stage's origin is the middle of the table's back edge.
    panel.originalPos = kit::Marker(root, "OriginalPos", Bottom(kHomeTableHeight));
    // Above the decoration tray, which also hangs from the middle.
    panel.decoPos = kit::Marker(root, "DecoPos", Center(0, 16));
    Node& stage = kit::Group(root, "Stage", panel.originalPos->GetPlacement());
    panel.m_TablePos = stage;
    panel.characterAvatar = BuildStreamer(stage);
    // The pivot at the top middle makes the table hang 600 down from the stage's origin.
    panel.m_Table = kit::Panel(stage, "Table", Center().Size(900, 600).Pivot(0.5f, 1), {});

    // The heights of the props are negative because the table top lies below that origin.
    kit::Piece(stage, "Microphone", Center(-72, -96), "Images/Home/microphone").GetNode().SetScale(0.78f);
    kit::Piece(stage, "Mug", Center(252, -156), "Images/Home/mug").GetNode().SetScale(0.8f);
    panel.m_FoodDecoContainer = kit::Group(stage, "FoodDeco", Center(104, -150));
    panel.m_FoodDecoContainer->SetScale(0.86f);
    panel.m_PetContainer = kit::Group(stage, "Pet", Center(-178, -166));
    panel.m_PetContainer->SetScale(0.9f);
}

}  // namespace scoop
