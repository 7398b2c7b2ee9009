#pragma once

#include "shell/kit/style.hpp"

namespace scoop {

class MakeMilkTeaController;
class MilkteaObjectUI;

inline constexpr char kMilkteaCupRig[] = "Animation/Milktea/Cup_Rig";

// Everything in the milk-tea scene but its camera.
void BuildMilkteaScene(Node& root);
// The counter in the world, with the cup, the props, their steps and the guide. The caller adds the remake button.
MakeMilkTeaController& BuildMilkteaCounter(Node& parent);
// A finished drink around the placement, 210 x 360 at scale 1.
MilkteaObjectUI& BuildMilkteaDrink(kit::NodeArg parent, const std::string& name, const Placement& placement,
                                   float scale);

}  // namespace scoop
