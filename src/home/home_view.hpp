#pragma once

// The views that the game scene is put together from.
namespace scoop {

class GameScene;
class Node;

// The whole scene but its camera.
void BuildGameScene(Node& root);

// Each binds its part to the scene.
void BuildRoom(Node& wallLayer, Node& parent, GameScene& scene);
void BuildMainHomePanel(Node& parent, GameScene& scene);
void BuildDecorationPanel(Node& parent, GameScene& scene);
void BuildForceTutPanel(Node& parent, GameScene& scene);

}  // namespace scoop
