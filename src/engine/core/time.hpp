#pragma once

#include <chrono>
#include <cstdint>

namespace scoop {

// The clocks. They move only when the host or a test moves them, so the same inputs give the same run.
class Time {
public:
    static constexpr float kFixedStep = 0.02f;
    // Two moments closer than this are the same, whatever rounding has done to them.
    static constexpr float kTolerance = 1e-4f;
    // A longer frame counts as this long on the game clock, so that a stall does not skip play.
    static constexpr float kLongestFrame = 1.0f / 3;

    // Game time: seconds from start-up to the start of this frame, scaled by the time scale.
    static float Now();
    static double PreciseNow();
    // The length of this frame in game time; kFixedStep during a fixed step.
    static float Delta();
    static float Unscaled();
    static float UnscaledDelta();
    // Seconds since start-up, including those spent in the background.
    static double Real();
    static std::chrono::system_clock::time_point Wall();
    static std::int64_t FrameCount();

    static float Scale();
    static void SetScale(float scale);

    // Detaches the wall clock from the system's: from now on it is this moment plus the real time that passes.
    static void SetWall(std::chrono::system_clock::time_point moment);
    // Lets real time pass without a frame, as it does while the application is paused.
    static void SkipReal(double seconds);

private:
    friend class Engine;
    static void Reset();
    static void BeginFrame(double realSeconds);
    // Takes one fixed step off the frame's time, if one is left.
    static bool NextFixedStep();
};

}  // namespace scoop
