#pragma once

namespace scoop {

// Gives the scene that is being built its main camera, fitted to the screen.
void CreateSceneCamera();

}  // namespace scoop
