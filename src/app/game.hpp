#pragma once

namespace scoop {

// Wires the game together and opens its first scene. The engine and the platform are already running.
void StartGame();

}  // namespace scoop
