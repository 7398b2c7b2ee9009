#pragma once

namespace scoop {

class Camera;

// The state of the current play, which every mode writes and the end screens and analytics read, with the main camera
// and the vibrations. Times are game time in seconds.
struct InGameManager {
    static inline float TIME_START_PLAY = 0;
    static inline bool IS_PLAYING = false;
    // The current play has reached its end screen.
    static inline bool PLAY_DONE = false;
    static inline float TIME_START_LIVE = 0;
    // The part-time job unlocked a product that the supermarket has yet to show.
    static inline bool HAVE_NEW_RECIPE = false;
    static inline bool IS_FIRST_JOURNEY = false;
    // The ice-cream kind of the first journey: 0 cup, 1 cone, 2 roll.
    static inline int FIRST_JOURNEY_MODE = 0;
    static inline float TIME_DONE_ICE_CREAM = 0;
    static inline float TIME_BEGIN_MUKBANG = 0;
    static inline float TIME_END_MUKBANG = 0;
    static inline bool HAVE_LUNCH_GOAL = false;

    // Sets IS_PLAYING, clears PLAY_DONE and notes the time.
    static void MarkPlayStarted();
    // Clears IS_PLAYING and sets PLAY_DONE.
    static void MarkPlayDone();

    // Null in a scene without one.
    static Camera* MainCamera();
    static void ResetCameraPos();
    // Both honour the player's vibration switch.
    static void VibrateDevice();
    static void VibrateDevice_Pop();
};

}  // namespace scoop
