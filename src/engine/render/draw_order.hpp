#pragma once

#include <vector>

#include "engine/core/math.hpp"

namespace scoop {

class Component;
class Graphic;
class Node;

// Everything that is to be drawn, from back to front, with what each graphic inherits from the nodes above it.
class DrawOrder {
public:
    enum class Space { BehindWorld, World, Interface };

    struct Inherited {
        Affine toScreen;
        float alpha = 1;
        // An index into `scopes`, or -1.
        int scope = -1;
        Space space = Space::World;
        int order = 0;
    };
    struct Item : Inherited {
        Graphic* graphic;
    };
    // The subtree of a node with a RectMask, or with a Mask and the image that gives its shape.
    struct Scope : Inherited {
        const Node* node;
        Graphic* shape;
        bool inverted;
    };

    enum class Purpose {
        // No transforms, and nothing is left out for being invisible.
        Listing,
        Drawing,
    };

    explicit DrawOrder(Purpose purpose);

    std::vector<Item> items;
    std::vector<Scope> scopes;

private:
    void Visit(const Node& node, Inherited state);

    bool m_Drawing;
    bool m_HasCamera = false;
};

}  // namespace scoop
