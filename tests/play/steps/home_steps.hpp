#pragma once

#include <functional>

#include "support/data/saves.hpp"
#include "support/player.hpp"

// Getting to the home screen, and back to it.
//
//     SaveAtLevel(7);
//     Play([](Player& player) {
//         ReachHome(player);
//         player.Tap("LunchButton");
//         ...
//         DismissPrompts(player);
//     });
//
// Its buttons are "StartButton", "CollabButton", "DecorBtn", and the feature's name with "Button": "PKButton".
namespace scoop {

// Writes the save of a player who is past the intro, the decoration tutorial and the offers' first showing, with that
// level's features unlocked.
void SaveAtLevel(int level, const std::function<void(DBGameData&)>& edit = {}, const TestOptions& options = {});

// From the launch, or from another scene, to a home screen on which nothing more is going to open.
void ReachHome(Player& player);
// Closes whatever comes, claiming nothing that it can decline, until the home screen is quiet. Gives the popups' names
// in the order in which they came.
std::vector<std::string> DismissPrompts(Player& player);
// One try at the prompt on top. Gives its name, or the empty text if there is none.
std::string DismissTopPrompt(Player& player);

// Raises the level and goes home as a play's end popup does, which announces the new level and its features.
void ComeHomeAtLevel(int level);
// The same after a third play whose awards bring the next rank, two awards and 300 followers: a player at level 8 with
// 400 followers hears of level 9, the rank of 500, "Sweet Tooth" and "On Air", and the next goal of 2,000.
void ComeHomeWithCareerNews();

// Sits through a new player's intro, up to the hand that points at the first thing to play.
void WatchIntro(Player& player);

}  // namespace scoop
