#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"

namespace scoop {

struct TestOptions {
    int width = 640;
    int height = 1136;
    std::uint64_t seed = 1;
    // A Wednesday noon, far from every midnight, week's end and holiday. Tests run in UTC.
    std::chrono::system_clock::time_point wall =
        std::chrono::sys_days(std::chrono::year(2025) / 3 / 12) + std::chrono::hours(12);
    // The text of the settings file; empty for none.
    std::string settings;
    // Errors that the launch may log before a test could announce them; as ExpectError, each must come.
    std::vector<std::string> expectedErrors;
};

// Lets a layer above the engine start and stop with it, in the test programs that link that layer.
struct RegisterTestLayer {
    RegisterTestLayer(void (*start)(const TestOptions&), void (*stop)());
};

// The engine without a window or a sound device, on a clock that moves only when the test steps it. Workers finish
// between frames, so a run is repeatable. An error in the log fails the test unless it was expected.
class SteppedEngine {
public:
    static constexpr double kFrame = 1.0 / 60;

    SteppedEngine() = default;
    SteppedEngine(const SteppedEngine&) = delete;
    virtual ~SteppedEngine() { StopEngine(); }

    void StartEngine(const TestOptions& options = {});
    // Quits as the application does. Harmless when it is not running.
    void StopEngine();

    virtual void Step(int frames = 1);
    void Wait(double seconds);
    void Wait(std::chrono::duration<double> time) { Wait(time.count()); }
    // Steps until the condition holds; false if it still does not after that many seconds.
    bool StepUntil(const std::function<bool()>& condition, double seconds = 30);
    // Loads the scene and steps until the load is done: its objects are built and started, and not yet drawn.
    void LoadScene(const std::string& name);
    // Moves the real and wall clocks without running a frame.
    void Skip(std::chrono::duration<double> time);
    // Pauses the application, lets the time pass and resumes it.
    void Background(std::chrono::duration<double> time);

    // Errors that contain the text are fine from now on, and the test fails if there is none.
    void ExpectError(std::string text);
    // Whether a line of any level has contained the text.
    bool Logged(std::string_view text) const;

private:
    struct Expectation {
        std::string text;
        bool met = false;
    };

    void Hear(LogLevel level, const std::string& line);

    bool m_Running = false;
    int m_Listener = 0;
    mutable std::mutex m_LogMutex;
    std::vector<std::string> m_Log;
    std::vector<Expectation> m_Expected;
};

}  // namespace scoop
