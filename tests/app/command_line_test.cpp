/*
 * Runs the built program through the shell, as a player would, and judges it by its exit code, its
 * output and the folder it leaves. The first test goes through command lines that end before a
 * window opens; the second starts the game on a virtual display, finds its window and asks it to
 * stop.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/test_folder.hpp"
#include "support/virtual_display.hpp"

namespace scoop {
namespace {

using testing::HasSubstr;

std::string Program() { return fmt::format("'{}/scoopstream'", ProgramFolder().string()); }

TEST(CommandLineTest, AnswersOrRefusesWithoutADisplay) {
    const struct {
        const char* arguments;
        int exitCode;
        const char* says;
    } cases[] = {
        {"--help", 0, "--data-dir DIR"},
        {"--version", 0, "scoopstream 1."},
        {"--fullscreen", 2, "unknown option '--fullscreen'"},
        {"--data-dir", 2, "--data-dir needs a value"},
        {"--size 540", 2, "--size takes WxH"},
        {"--size 540x-960", 2, "--size takes WxH"},
        {"", 1, "no display"},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.arguments);
        // Taking these variables away makes the last case, with no arguments, fail for want of a
        // display even on a desktop.
        const CommandResult result = RunCommand(
            fmt::format("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER {} {}", Program(), expected.arguments));
        EXPECT_EQ(result.exitCode, expected.exitCode);
        EXPECT_THAT(result.output, HasSubstr(expected.says));
        // A refusal is exactly one line, with no usage text after it.
        if (expected.exitCode != 0) EXPECT_EQ(std::ranges::count(result.output, '\n'), 1);
    }
}

TEST(CommandLineTest, TheGameRunsFromAnyFolderWithoutSoundAndQuitsCleanly) {
    const VirtualDisplay display(800, 800);
    // The graphics driver stays loaded, as in a test, and SDL's D-Bus buffer is the one thing left behind.
    const CommandResult result = RunCommand(fmt::format(R"(
        cd '{}'
        echo leak:libdbus-1 > leaks
        LD_PRELOAD='{}' LSAN_OPTIONS=suppressions=leaks SDL_AUDIODRIVER=none {} --data-dir save --size 270x480 &
        timeout 60 xdotool search --sync --name 'Scoop Stream' getwindowgeometry
        sleep 2; kill -TERM $!; wait $!)",
                                                        TestFolder().string(), EarlyLibraries(), Program()));
    // The script ends with a wait for the game, so this is the game's own exit code after the TERM
    // signal.
    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_THAT(result.output, HasSubstr("270x480"));
    EXPECT_TRUE(std::filesystem::is_directory(TestFolder() / "save"));
}

}  // namespace
}  // namespace scoop
