/*
 * Reads the command line into a CommandLine, then prints the help, prints the version or plays the
 * game. Parsing is finished before anything is opened, so a wrong option ends the run without a
 * window. Errors travel as exceptions to main, which turns a usage error into exit code 2 and
 * other standard exceptions into 1.
 */
#include <fmt/core.h>

#include <charconv>
#include <csignal>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "app/game.hpp"
#include "engine/host/build_info.hpp"
#include "engine/host/desktop_host.hpp"
#include "engine/render/picture.hpp"
#include "platform/platform.hpp"

namespace scoop {
namespace {

constexpr std::string_view kUsage =
    R"(usage: scoopstream [--data-dir DIR] [--settings FILE] [--size WxH] [--help] [--version]

  --data-dir DIR    where the save is kept (default: $XDG_DATA_HOME/scoopstream)
  --settings FILE   a JSON settings file (default: $XDG_CONFIG_HOME/scoopstream/settings.json, if it exists)
  --size WxH        the window's size (default: 540x960, smaller if the display is)

The mouse is the finger, and Escape is the back key.
)";

// A type of its own lets main tell a mistyped command from a failure at run time.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct CommandLine {
    platform::StartOptions platform;
    // Stays empty without --size, which leaves the choice to the host.
    std::optional<Vec2> size;
    bool help = false;
    bool version = false;
};

// "540x960" gives {540, 960}. The message quotes the whole text, whichever side is wrong.
Vec2 ParseSize(std::string_view text) {
    const auto side = [text](std::string_view digits) {
        int length = 0;
        const auto [end, error] = std::from_chars(digits.begin(), digits.end(), length);
        // from_chars stops at the first character that is not a digit without reporting an error,
        // so the check of end is what rejects "960px" or the "960x2" left over from "540x960x2".
        if (error != std::errc() || end != digits.end() || length < 100 || length > 8192) {
            throw UsageError(fmt::format("--size takes WxH, each from 100 to 8192, not '{}'", text));
        }
        return length;
    };
    const size_t cross = text.find('x');
    // Without an x the second side is empty, which from_chars reports as an error, so a plain
    // "540" is refused too.
    return {side(text.substr(0, cross)), side(cross == text.npos ? "" : text.substr(cross + 1))};
}

// An option given twice keeps its last value.
CommandLine Parse(const std::vector<std::string_view>& arguments) {
    CommandLine line;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view option = arguments[i];
        const auto value = [&] {
            // Moves the loop's own index on, so that the value is not read as the next option. The
            // bounds test has to come first, since it guards the access after it.
            if (++i == arguments.size() || arguments[i].empty())
                throw UsageError(fmt::format("{} needs a value", option));
            return arguments[i];
        };
        if (option == "--data-dir") {
            line.platform.dataFolder = value();
        } else if (option == "--settings") {
            line.platform.settingsFile = value();
        } else if (option == "--size") {
            line.size = ParseSize(value());
        } else if (option == "--help") {
            line.help = true;
        } else if (option == "--version") {
            line.version = true;
        } else {
            throw UsageError(fmt::format("unknown option '{}'", option));
        }
    }
    return line;
}

void Play(const CommandLine& line) {
    std::signal(SIGPIPE, SIG_IGN);  // A peer that hangs up is an error of one request, not the end of the game.
    DesktopHost host("Scoop Stream", line.size);
    host.SetIcon(Picture::Load("Images/Splash/Icon/window").ReadPixels());
    platform::Start(line.platform);
    StartGame();
    host.Run();
    platform::Stop();
}

}  // namespace
}  // namespace scoop

int main(int argc, char** argv) try {
    const scoop::CommandLine line = scoop::Parse({argv + 1, argv + argc});
    // Help wins when both flags are given.
    if (line.help) {
        fmt::print("{}", scoop::kUsage);
    } else if (line.version) {
        fmt::print("scoopstream {}\n", scoop::BuildInfo::Version());
    } else {
        scoop::Play(line);
    }
    return 0;
} catch (const scoop::UsageError& error) {
    fmt::print(stderr, "scoopstream: {} (see --help)\n", error.what());
    return 2;
} catch (const std::exception& error) {
    fmt::print(stderr, "scoopstream: {}\n", error.what());
    return 1;
}
