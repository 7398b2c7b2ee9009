#pragma once

#include <string>

#include "engine/world/sprite.hpp"
#include "icecream/props/milktea_props.hpp"
#include "shell/kit/style.hpp"

// Pieces for views in the world. Places and sizes are world units, each a hundred units of a picture; whatever has the
// same sorting order is drawn in the order in which it was built.
namespace scoop::props {

Sprite& AddSprite(kit::NodeArg parent, const std::string& name, Vec2 at, const kit::Art& art = {});
// A box that only touches other boxes, and lets the pointer through.
Node& AddTrigger(kit::NodeArg parent, const std::string& name, Vec2 at, Vec2 size, const std::string& tag = {});

// Gives the prop its touch area, m_TutPos, and an empty m_IdleState and m_Spoon for the view to fill. The carried look
// gets a trigger of that size and tag around the finger.
void BuildProp(CarriedProp& prop, Vec2 touchSize, Vec2 triggerSize, const std::string& triggerTag = {});

// A whole milk bottle, 1.3 wide and 2.7 tall around its middle, which the finger tips to the left.
MilkteaMilkBottle& BuildMilkBottle(kit::NodeArg parent, const std::string& name, Vec2 at);

}  // namespace scoop::props
