/*
 * Drives the engine frame by frame with a fixed time step. Starting hooks into the log, then
 * starts the engine and the registered layers; stopping takes the engine down before the layers
 * and then settles which expected errors came. Waits are turned into frames and go through Step,
 * which lets the workers finish first.
 */
#include "support/stepped_engine.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/scenes.hpp"
#include "engine/core/time.hpp"
#include "engine/core/workers.hpp"
#include "engine/host/window.hpp"
#include "support/test_folder.hpp"

namespace scoop {
namespace {

struct Layer {
    void (*start)(const TestOptions&);
    void (*stop)();
};

// Built on first use, so registrations from static objects in other source files find it ready
// whatever their order.
std::vector<Layer>& Layers() {
    static std::vector<Layer> layers;
    return layers;
}

// The small slack keeps rounding errors from adding a frame: 0.5 s is 30 frames even if the
// division gives 30.0000001, while 0.03 s, or 1.8 frames, becomes 2.
int FramesIn(double seconds) { return static_cast<int>(std::ceil(seconds / SteppedEngine::kFrame - 1e-3)); }

}  // namespace

RegisterTestLayer::RegisterTestLayer(void (*start)(const TestOptions&), void (*stop)()) {
    Layers().push_back({start, stop});
}

void SteppedEngine::StartEngine(const TestOptions& options) {
    StopEngine();
    m_Running = true;
    // Listening begins, and expected errors are known, before the engine starts, so what it logs
    // on starting is judged too.
    m_Listener = Log::AddListener([this](LogLevel level, const std::string& line) { Hear(level, line); });
    for (const std::string& text : options.expectedErrors) ExpectError(text);
    Window::DrawOffscreen();
    Engine::Start({BuildFolder() / "assets", options.width, options.height, options.seed});
    Time::SetWall(options.wall);
    for (const Layer& layer : Layers()) layer.start(options);
}

void SteppedEngine::StopEngine() {
    // Makes a second call do nothing, as when the destructor follows a test's own stop.
    if (!std::exchange(m_Running, false)) return;
    if (Engine::IsRunning()) Engine::Stop();
    for (const Layer& layer : Layers()) layer.stop();
    Log::RemoveListener(m_Listener);
    for (const Expectation& expected : std::exchange(m_Expected, {})) {
        if (!expected.met) ADD_FAILURE() << "No error was logged that contains: " << expected.text;
    }
}

void SteppedEngine::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        Workers::WaitUntilIdle();
        Engine::RunFrame(kFrame);
    }
}

void SteppedEngine::Wait(double seconds) { Step(FramesIn(seconds)); }

// The condition is asked before the first step and again after the last: one second allows 60
// steps and 61 looks.
bool SteppedEngine::StepUntil(const std::function<bool()>& condition, double seconds) {
    for (int frames = FramesIn(seconds); !condition(); --frames) {
        if (frames <= 0) return false;
        Step();
    }
    return true;
}

void SteppedEngine::LoadScene(const std::string& name) {
    const Task<> load = Scenes::LoadAsync(name);
    constexpr double kMostSeconds = 1;
    if (!StepUntil([&load] { return load.IsDone(); }, kMostSeconds))
        ADD_FAILURE() << "the scene " << name << " did not load";
}

void SteppedEngine::Skip(std::chrono::duration<double> time) { Time::SkipReal(time.count()); }

void SteppedEngine::Background(std::chrono::duration<double> time) {
    Engine::SetFocused(false);
    Engine::SetPaused(true);
    Skip(time);
    Engine::SetPaused(false);
    Engine::SetFocused(true);
    Step();
}

void SteppedEngine::ExpectError(std::string text) {
    const std::lock_guard lock(m_LogMutex);
    m_Expected.push_back({std::move(text)});
}

bool SteppedEngine::Logged(std::string_view text) const {
    const std::lock_guard lock(m_LogMutex);
    return std::ranges::any_of(m_Log, [&](const std::string& line) { return line.find(text) != line.npos; });
}

void SteppedEngine::Hear(LogLevel level, const std::string& line) {
    const std::lock_guard lock(m_LogMutex);
    m_Log.push_back(line);
    if (level != LogLevel::Error) return;
    bool expected = false;
    for (Expectation& expectation : m_Expected) {
        // One line can meet several expectations, so the loop goes on after a match.
        if (line.find(expectation.text) != line.npos) expected = expectation.met = true;
    }
    if (!expected) ADD_FAILURE() << "Logged error: " << line;
}

}  // namespace scoop
