#pragma once

#include <functional>

#include "icecream/props/milk_tea_model.hpp"
#include "support/player.hpp"

namespace scoop {

// From the home screen to the count-in.
void StartMilktea(Player& player, const std::string& shots = {});
// Waits until a drink can be begun, and gives what the customer wants.
MilkTeaModel TakeMilkteaOrder(Player& player);
// Waits until the prop of that name can be used, and carries it into the cup.
void AddToMilktea(Player& player, const std::string& prop);
// The names of the props that make that drink, in the order of the steps.
std::vector<std::string> MilkteaProps(const MilkTeaModel& drink);
// All six steps, until the drink is handed in. Before each prop is carried, once it can be, `before` is told its name.
void MakeMilktea(Player& player, const MilkTeaModel& drink, const std::string& shots = {},
                 const std::function<void(const std::string&)>& before = {});
void ServeMilktea(Player& player, int customers);

}  // namespace scoop
