#pragma once

#include <string>

#include "shell/kit/style.hpp"

// The pieces of the part-time job's screen that are built in one file and used in another.
namespace scoop {

class PJCookingMethodController;
class PJCustomerController;
class PJIngredientHintController;
class PJRecipeController;
class PJSelectIngredientsController;
class PJTrayController;
class Rig;
struct RecipeSequence;

namespace parttime {

inline kit::Art Drawing(const std::string& name) { return "Images/PartTime/" + name; }
// The bouncing star that marks a right choice.
Rig& Highlight(kit::NodeArg parent, const Placement& placement);

// The figure, its feet on the placement. Its bubble and its timer are added apart, since they may stand over a counter.
PJCustomerController& BuildCustomer(kit::NodeArg parent, const Placement& feet, float scale);
// 390 wide, hanging from the placement.
void BuildOrderBubble(PJCustomerController& customer, kit::NodeArg parent, const Placement& top);
RecipeSequence BuildRecipeSequence(kit::NodeArg parent, const Placement& placement);

PJTrayController& BuildTrays(kit::NodeArg parent, const Placement& placement);
PJCookingMethodController& BuildCookingMethods(kit::NodeArg parent, const Placement& placement);
// These fill the screen, and begin hidden.
PJSelectIngredientsController& BuildPicker(kit::NodeArg parent);
PJIngredientHintController& BuildIngredientGuide(kit::NodeArg parent);
PJRecipeController& BuildRecipeBook(kit::NodeArg parent, const std::string& name);

}  // namespace parttime
}  // namespace scoop
