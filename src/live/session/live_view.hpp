#pragma once

#include "data/game_enums.hpp"
#include "shell/kit/style.hpp"

// The pieces that the lives' views are made of.
namespace scoop {

class Image;
class LiveChat;
class LiveRoom;
class Mouth;
class MukbangCharacter;
class MukbangLive;
class Particles;

// Where a full-screen live has the back edge of its table: 378 above the bottom of the design screen.
inline Placement TableEdge() { return Center(0, -190); }

// The origin of all these nodes is the middle of the table's back edge. Move the room's node to move them all.
struct RoomParts {
    LiveRoom& room;
    Node& seats;  // Between the wall and the table, for streamers.
    Node& table;  // Over the table, for food: 640 wide and 378 deep on the smallest screen.
};
// A wall and a table that cover the parent wherever the edge is put. The rules choose their pictures.
RoomParts BuildRoom(kit::NodeArg parent, const Placement& edge = TableEdge());

MukbangCharacter& BuildStreamer(kit::NodeArg seats, const std::string& name, float x = 0, float scale = 1);
// Her mouth, in a node of that name; build it after the food. The finger is at the mouth anywhere in the area.
Mouth& BuildMouth(kit::NodeArg table, const std::string& name, MukbangCharacter& character, Vec2 area = {320, 340});
// Hearts and smiles that float up from the placement, four a second.
Particles& BuildReactions(kit::NodeArg parent, const Placement& placement);
// The "LIVE" sign, 132 x 44.
Node& BuildLiveSign(kit::NodeArg parent, const Placement& placement);

struct SpoonParts {
    Node& spoon;  // Its pivot is where it is held.
    Node& bowl;
    Image& cream;
    Image& syrup;
};
SpoonParts BuildSpoon(kit::NodeArg parent);

struct LiveLayout {
    GameEnums::LiveLocation location = GameEnums::LiveLocation::MakeIceCream;
    float streamerX = 0;
    float streamerScale = 1;
    Vec2 mouthArea{320, 340};
    // Builds another kind of chat with BuildChat.
    std::function<LiveChat&(Node& parent, const Placement& placement)> chat;
};

struct LiveParts {
    Node& room;
    Node& seats;
    Node& food;     // On the table, under the mouth.
    Node& mouths;   // Over the food, with the same origin.
    Node& ui;       // The whole screen; left out of the photo.
    Node& request;  // The right size and place for a request panel at its centre.
    Node& cursor;   // The whole screen, over the interface.
};
// Builds everything but the food on the live's own node, which fills the screen, and binds it.
LiveParts BuildLive(MukbangLive& live, const LiveLayout& layout);

}  // namespace scoop
