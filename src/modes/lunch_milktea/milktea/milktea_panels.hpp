#pragma once

#include "modes/serving/serving_done_controller.hpp"
#include "modes/serving/serving_panels.hpp"

// The serving games' panels, under the names by which the milk-tea game reports and is configured.
namespace scoop {

class MilkteaStartPlayController : public ServingStartPanel {};

class MilkteaConfirmEndController : public ServingConfirmPanel {
public:
    MilkteaConfirmEndController() : ServingConfirmPanel("MilkteaConfirmEndController") {}
};

class MilkteaDoneController : public ServingDoneController {
public:
    MilkteaDoneController()
        : ServingDoneController(GameEnums::GameMode::Milktea, GameAchievementVariable::PlayMilktea) {}
};

}  // namespace scoop
