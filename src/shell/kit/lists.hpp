#pragma once

#include "engine/ui/layout.hpp"
#include "engine/ui/scroll_view.hpp"
#include "shell/kit/style.hpp"

namespace scoop::kit {

// These centre their active children, each at its own size; give the children a size and no position.
Node& Row(NodeArg parent, const std::string& name, const Placement& placement, float spacing = 16);
Node& Column(NodeArg parent, const std::string& name, const Placement& placement, float spacing = 16);
// Equal cells from the top; with no column count, as many as fit.
Node& Grid(NodeArg parent, const std::string& name, const Placement& placement, Vec2 cellSize, int columns = 0,
           float spacing = 12);

// Clips what is in it and takes the pointer: the node for a RecyclingView or a ScrollView of your own.
Node& Viewport(NodeArg parent, const std::string& name, const Placement& placement);
// Add the items to the view's `content`, which grows with them.
ScrollView& ScrollList(NodeArg parent, const std::string& name, const Placement& placement, Axis axis = Axis::Vertical,
                       float spacing = 12);
ScrollView& ScrollGrid(NodeArg parent, const std::string& name, const Placement& placement, Vec2 cellSize,
                       int columns = 0, float spacing = 12);

}  // namespace scoop::kit
