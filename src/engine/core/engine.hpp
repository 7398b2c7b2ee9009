#pragma once

#include <cstdint>
#include <filesystem>

#include "engine/core/event.hpp"

namespace scoop {

struct EngineOptions {
    std::filesystem::path resourceFolder;
    int width = 540;
    int height = 960;
    std::uint64_t seed = 1;
};

// The places in a frame where the engine's own systems run.
enum class Phase {
    Input,     // First of all.
    Triggers,  // After each fixed step.
    Tweens,    // After the per-frame steps, before routines.
    Layout,    // After the late steps.
    Draw,      // Before the end-of-frame routines.
    Shutdown,  // Once, in Stop, after every object is gone.
};

// Runs a function in a phase of every frame, from the file that defines the system.
struct RegisterSystem {
    RegisterSystem(Phase phase, void (*run)());
};

// The frame and the application's life. The host, a window or a test, owns the loop and says how much time has passed.
class Engine {
public:
    static void Start(const EngineOptions& options);
    // Sends the quit callbacks, finishes the workers' jobs and destroys every object.
    static void Stop();
    static bool IsRunning();

    // The old scene's destruction and workers' completions, input, first-frame steps (and a load's completion once
    // they are the new scene's), fixed steps and triggers, per-frame steps, tweens, routines, late steps, layout, draw,
    // end-of-frame routines, destruction, and the new scene's building.
    static void RunFrame(double realSeconds);

    static void SetFocused(bool focused);
    static void SetPaused(bool paused);
    static bool IsFocused();
    static bool IsPaused();
    // The host runs no more frames a second than this, and never more than 60.
    static void SetTargetFrameRate(int framesPerSecond);
    static int TargetFrameRate();
    // Asks the host to end its loop.
    static void RequestQuit();
    static bool IsQuitRequested();
};

}  // namespace scoop
