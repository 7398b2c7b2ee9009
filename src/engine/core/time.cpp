/*
 * Keeps game, unscaled, real and wall time. BeginFrame advances the first three from one measured
 * duration, and NextFixedStep then pays out the scaled time in equal steps. The wall clock is the
 * system's until SetWall ties it to real time.
 */
#include "engine/core/time.hpp"

#include <algorithm>
#include <atomic>

namespace scoop {
namespace {

using WallClock = std::chrono::system_clock;

struct FrameClocks {
    double game = 0;
    double unscaled = 0;
    double fixedBacklog = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    std::int64_t frame = 0;
    bool inFixedStep = false;
};

FrameClocks clocks;
// Workers read the real and the wall clock too.
std::atomic<double> real = 0;
std::atomic<bool> wallDetached = false;
std::atomic<WallClock::time_point> wallAtStart;

WallClock::duration RealDuration() {
    return std::chrono::duration_cast<WallClock::duration>(std::chrono::duration<double>(real.load()));
}

}  // namespace

float Time::Now() { return static_cast<float>(clocks.game); }
double Time::PreciseNow() { return clocks.game; }
float Time::Delta() { return clocks.inFixedStep ? kFixedStep : clocks.delta; }
float Time::Unscaled() { return static_cast<float>(clocks.unscaled); }
float Time::UnscaledDelta() { return clocks.unscaledDelta; }
double Time::Real() { return real; }
std::int64_t Time::FrameCount() { return clocks.frame; }
float Time::Scale() { return clocks.scale; }
void Time::SetScale(float scale) { clocks.scale = std::max(scale, 0.0f); }

WallClock::time_point Time::Wall() { return wallDetached ? wallAtStart.load() + RealDuration() : WallClock::now(); }

void Time::SetWall(WallClock::time_point moment) {
    // Real time is taken off because Wall adds it back: with 5 seconds passed, 12:00:00 is stored
    // as 11:59:55. The flag is set last, so a worker that sees it finds the start already stored.
    wallAtStart = moment - RealDuration();
    wallDetached = true;
}

void Time::SkipReal(double seconds) { real = real + seconds; }

void Time::Reset() {
    clocks = {};
    // Moves the elapsed time into the start before real is zeroed, so a detached wall clock does
    // not jump back.
    wallAtStart = wallAtStart.load() + RealDuration();
    real = 0;
}

void Time::BeginFrame(double realSeconds) {
    SkipReal(realSeconds);
    // One second at scale 0.5 adds 1 to real time, 0.333 to unscaled and 0.167 to game time.
    const double counted = std::min<double>(realSeconds, kLongestFrame);
    const double scaled = counted * clocks.scale;
    clocks.unscaledDelta = static_cast<float>(counted);
    clocks.delta = static_cast<float>(scaled);
    clocks.unscaled += counted;
    clocks.game += scaled;
    clocks.fixedBacklog += scaled;
    ++clocks.frame;
}

bool Time::NextFixedStep() {
    // To be called until it gives false, which also returns Delta to the frame's length. A backlog
    // of 0.05 gives two steps and leaves 0.01 for later frames. The tolerance can leave it
    // slightly below zero.
    clocks.inFixedStep = clocks.fixedBacklog + kTolerance >= kFixedStep;
    if (clocks.inFixedStep) clocks.fixedBacklog -= kFixedStep;
    return clocks.inFixedStep;
}

}  // namespace scoop
