/*
 * Opens a real window on a virtual display and lets a shell script play the user with xdotool.
 * Witness writes each callback it gets as a line to the file "seen", and the script waits for the
 * expected line before its next action. The host runs on the test's thread until the script ends
 * and its exit trap sends SIGTERM to this process. The test then checks the script's exit code and
 * that quitting was the last thing noted.
 */
#include "engine/host/desktop_host.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <future>

#include "engine/core/node.hpp"
#include "engine/input/input.hpp"
#include "engine/render/canvas.hpp"
#include "engine/render/image.hpp"
#include "engine/ui/button.hpp"
#include "support/test_folder.hpp"
#include "support/virtual_display.hpp"

namespace scoop {
namespace {

// Appends what happens to a file, a line each, where the script that plays the user can wait for it.
struct Witness : Component {
    // The file is opened and closed for each line, so a line is on disk as soon as this returns
    // and the script can find it.
    static void Note(const std::string& line) { std::ofstream(TestFolder() / "seen", std::ios::app) << line << '\n'; }

    void Start() override { Note(fmt::format("start {}x{}", Screen::Width(), Screen::Height())); }
    void Update() override {
        if (!Input::TypedText().empty()) Note("typed " + Input::TypedText());
        if (Input::KeyWentDown(Key::Back)) Note("back down");
        if (Input::KeyWentUp(Key::Back)) Note("back up");
    }
    void OnScreenResize() override { Note(fmt::format("size {}x{}", Screen::Width(), Screen::Height())); }
    void OnApplicationPause(bool paused) override { Note(paused ? "paused" : "resumed"); }
    void OnApplicationQuit() override { Note("quit"); }
};

// Each await looks 600 times, 0.05 s apart, so it gives up after about 30 s. That exit also fires
// the trap, so the host is stopped when a step fails too. The window is found by its title, which
// must match the one given to DesktopHost. The expected 423x752 is a 9:16 window that fits the
// display's height of 800.
constexpr const char* kUser = R"(
    trap 'kill -TERM $game' EXIT
    await() { for i in $(seq 600); do grep -qsx "$1" seen && return; sleep 0.05; done; echo "no '$1'"; exit 1; }
    await 'start 423x752'
    window=$(xdotool search --name 'Host test')
    xdotool windowfocus $window mousemove --window $window 20 20 click 1; await click
    xdotool key q; await 'typed q'
    xdotool keydown Escape; await 'back down'; sleep 0.6; xdotool keyup Escape; await 'back up'
    xdotool windowsize $window 300 500; await 'size 300x500'
    xdotool windowunmap $window; await paused
    xdotool windowmap $window; await resumed
)";

TEST(DesktopHostTest, ARealWindowFitsTheDisplayTakesInputPausesAndQuitsOnASignal) {
    // The display has to exist and the audio driver has to be set before the host starts up.
    const VirtualDisplay display(1280, 800);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    DesktopHost host("Host test", std::nullopt);

    Node& canvas = Node::Create("Canvas");
    canvas.Add<Canvas>();
    canvas.Add<Witness>();
    Node& corner = canvas.AddChild("Corner", TopLeft(50, 50).Size(100));
    corner.Add<Image>(kBlack).raycastTarget = true;
    corner.Add<Button>().onClick.Add(nullptr, [] { Witness::Note("click"); });

    const std::string script = fmt::format("cd '{}'; game={}; {}", TestFolder().string(), getpid(), kUser);
    // Run blocks this thread, so the script needs a thread of its own. With a deferred launch it
    // would not begin until get(), which is reached after Run has returned.
    auto user = std::async(std::launch::async, RunCommand, script);
    host.Run();

    const CommandResult result = user.get();
    const std::string seen = RunCommand(fmt::format("cat '{}/seen'", TestFolder().string())).output;
    EXPECT_EQ(result.exitCode, 0) << result.output << seen;
    EXPECT_THAT(seen, testing::EndsWith("quit\n"));
}

}  // namespace
}  // namespace scoop
