/*
 * Runs the application from start to quit and fixes the order of work inside a frame. Start resets
 * the shared status and the services, the host then calls RunFrame for each frame, and Stop tears
 * everything down. Systems register a function for a phase, and RunFrame and Stop run each phase
 * at its place. A quit request or a frame rate is only recorded in the status, for the host to
 * read and act on.
 */
#include "engine/core/engine.hpp"

#include <malloc.h>

#include "engine/core/frame_profile.hpp"
#include "engine/core/random.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/scenes.hpp"
#include "engine/core/scheduler.hpp"
#include "engine/core/screen.hpp"
#include "engine/core/stage.hpp"
#include "engine/core/time.hpp"
#include "engine/core/workers.hpp"

namespace scoop {
namespace {

constexpr int kHighestFrameRate = 60;
// In bytes: 256 << 10 is 262,144, or 256 KiB. Setting the threshold by hand also stops glibc from
// raising it by itself as large blocks are freed.
constexpr int kOwnMappingFrom = 256 << 10;

struct Status {
    bool running = false;
    bool focused = true;
    bool paused = false;
    bool quitRequested = false;
    int frameRate = kHighestFrameRate;
};

Status status;

// A local static is built on first use, so a RegisterSystem in another file may run before this
// file's own statics are initialised.
std::vector<std::pair<Phase, void (*)()>>& Systems() {
    static std::vector<std::pair<Phase, void (*)()>> systems;
    return systems;
}

// Systems of one phase run in the order they registered, which across files is unspecified, so
// none may rely on another of its phase having run first.
void RunSystems(Phase phase) {
    for (const auto& [when, run] : Systems())
        if (when == phase) RunCallback("an engine system", run);
}

}  // namespace

RegisterSystem::RegisterSystem(Phase phase, void (*run)()) { Systems().emplace_back(phase, run); }

void Engine::Start(const EngineOptions& options) {
#ifdef __GLIBC__
    // Pictures, and their GPU copies in a software renderer, come and go in blocks of megabytes. Mapped apart, such a
    // block goes back to the system when it is freed; the heap would keep it, and the game would only ever grow.
    mallopt(M_MMAP_THRESHOLD, kOwnMappingFrom);
#endif
    // Replaces the whole status, so a pause, a quit request or a frame rate set before Start is
    // lost.
    status = {.running = true};
    Resources::SetFolder(options.resourceFolder);
    Screen::Resize(options.width, options.height);
    Random::Seed(options.seed);
    Time::Reset();
    Workers::Start();
}

void Engine::Stop() {
    if (!status.running) return;
    Stage::Broadcast("OnApplicationQuit", &Component::OnApplicationQuit);
    Workers::Stop();
    // A dying object may ask for a manager and so make it again, so this takes a few rounds.
    constexpr int kMostRounds = 8;
    // Stops early once no root is left; the limit keeps objects that go on remaking each other
    // from blocking the quit forever.
    for (int round = 0; round < kMostRounds && !Stage::Roots().empty(); ++round) Stage::DestroyRoots(true);
    Workers::Stop();
    Scheduler::StopAll();
    Scenes::Reset();
    RunSystems(Phase::Shutdown);
    status.running = false;
}

bool Engine::IsRunning() { return status.running; }

void Engine::RunFrame(double realSeconds) {
    FrameProfile::BeginFrame();
    Time::BeginFrame(realSeconds);
    Scenes::UnloadPending();
    Workers::RunPosted();
    RunSystems(Phase::Input);
    Stage::RunPendingStarts();
    Scenes::CompleteStarted();
    // A frame may hold no fixed step or several, and the triggers follow each one so that they see
    // its result.
    while (Time::NextFixedStep()) {
        Stage::RunFixedSteps();
        RunSystems(Phase::Triggers);
    }
    Stage::RunFrameSteps();
    RunSystems(Phase::Tweens);
    Scheduler::ResumeDue();
    Stage::RunLateSteps();
    // Runs again for objects made during this frame's steps, so that they have started before
    // layout and drawing.
    Stage::RunPendingStarts();
    RunSystems(Phase::Layout);
    RunSystems(Phase::Draw);
    Scheduler::ResumeEndOfFrame();
    Stage::DestroyQueued();
    Scenes::BuildPending();
    FrameProfile::EndFrame();
}

void Engine::SetFocused(bool focused) {
    // Repeating the current value sends no callback, and a component that asks IsFocused during
    // the callback already gets the new value.
    if (std::exchange(status.focused, focused) == focused) return;
    Stage::Broadcast("OnApplicationFocus", [focused](Component& component) { component.OnApplicationFocus(focused); });
}

void Engine::SetPaused(bool paused) {
    if (std::exchange(status.paused, paused) == paused) return;
    Stage::Broadcast("OnApplicationPause", [paused](Component& component) { component.OnApplicationPause(paused); });
}

void Engine::SetTargetFrameRate(int framesPerSecond) {
    // Zero or less means the highest rate: 30 stays 30, while 144 and 0 both give 60.
    status.frameRate = framesPerSecond > 0 ? std::min(framesPerSecond, kHighestFrameRate) : kHighestFrameRate;
}

int Engine::TargetFrameRate() { return status.frameRate; }
bool Engine::IsFocused() { return status.focused; }
bool Engine::IsPaused() { return status.paused; }
void Engine::RequestQuit() { status.quitRequested = true; }
bool Engine::IsQuitRequested() { return status.quitRequested; }

}  // namespace scoop
