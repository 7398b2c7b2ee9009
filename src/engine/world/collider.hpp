#pragma once

#include "engine/core/component.hpp"
#include "engine/core/instances.hpp"
#include "engine/core/math.hpp"

namespace scoop {

// A box that follows its node's transform. After each fixed step the components of two nodes whose colliders overlap
// hear OnTriggerEnter2D, OnTriggerStay2D and OnTriggerExit2D; tell them apart by the node's tag. In the world it also
// takes the pointer, where the interface does not.
// Disabling a collider ends its overlaps at the next step; an inactive node hears nothing.
class Collider2D : public Component, public Instances<Collider2D> {
public:
    explicit Collider2D(Vec2 boxSize = Vec2(1), Vec2 boxOffset = Vec2(0)) : size(boxSize), offset(boxOffset) {}

    Vec2 size;
    Vec2 offset;
    bool raycastTarget = true;
    // Of the colliders under the pointer the highest gets it.
    int sortingOrder = 0;

    Rect WorldBounds() const;
    bool Contains(Vec2 worldPoint) const;
    bool Overlaps(const Collider2D& other) const;
};

}  // namespace scoop
