#pragma once

namespace scoop {

// What the current OpenGL context needs for the least that a screen of the game draws: one picture over the whole
// framebuffer and 200 blended 80 × 80 sprites above it, all in one draw call, finished before the next frame. Gives
// the mean milliseconds of a frame. It may run between the engine's frames, whose state it leaves as it was.
double MeasureFloor(int width, int height);

}  // namespace scoop
