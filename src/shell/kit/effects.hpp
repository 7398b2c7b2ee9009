#pragma once

#include "engine/render/image.hpp"
#include "engine/render/particles.hpp"
#include "shell/effects/anim_show_ui.hpp"
#include "shell/kit/style.hpp"

// Decoration that moves. Particles run while the game is paused; change their `settings` to taste.
namespace scoop::kit {

// Twinkles over the placement's size for as long as it is active.
Particles& Sparkles(NodeArg parent, const std::string& name, const Placement& placement);
// Falls over the whole screen for as long as it is active.
Particles& ConfettiRain(NodeArg parent, const std::string& name);

enum class Fire { OnPlay, OnEnable };
// One burst at each Play, or at each activation.
Particles& SparkleBurst(NodeArg parent, const std::string& name, const Placement& placement, Fire fire = Fire::OnPlay);
Particles& HeartBurst(NodeArg parent, const std::string& name, const Placement& placement, Fire fire = Fire::OnPlay);
Particles& ConfettiBurst(NodeArg parent, const std::string& name, const Placement& placement, Fire fire = Fire::OnPlay);

// Slowly turning light, behind a reward. It floats over the layout: it may spill past the screen's edge.
Image& Rays(NodeArg parent, const Placement& placement, Color color = kButter);

// These add a motion to a node that exists.
AnimShowUI_Static& Appear(NodeArg node, AnimType type = AnimType::Scale, float delay = 0);
void Spin(NodeArg node, float degreesPerSecond);
void Bob(NodeArg node, float height = 8, float speed = 2.5f);

}  // namespace scoop::kit
