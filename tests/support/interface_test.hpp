#pragma once

#include "engine/render/canvas.hpp"
#include "engine/render/graphic.hpp"
#include "support/engine_test.hpp"
#include "support/player.hpp"

namespace scoop {

// An EngineTest with an empty canvas, on which a unit is a pixel, and a player to touch it.
class InterfaceTest : public EngineTest {
protected:
    InterfaceTest() { canvas.Add<Canvas>(); }

    // A node that takes the pointer.
    static Node& AddArea(Node& parent, std::string name, const Placement& placement) {
        Node& node = parent.AddChild(std::move(name), placement);
        node.Add<TouchArea>();
        return node;
    }

    Node& canvas = Node::Create("Canvas");
    Player player{*this};
};

}  // namespace scoop
