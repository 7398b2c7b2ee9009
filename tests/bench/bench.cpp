// Plays the game as it is released, drawing every frame with the software renderer, and times it: each screen's
// frames, their worst, what is left of them without the drawing, the draw calls, the first frame and the memory. Each
// screen keeps its longest frames with where their time went and the page faults meanwhile, so that a slow one says
// why it was slow, and a slow drawing which of its draw calls was slowest. It plays a player's first session: the GL
// keeps the code that it builds in a cache of its own, empty at the start and removed at the end. Prints a table and
// writes build/bench.json. It is a measurement, not a test: no figure fails it, only a playthrough that cannot finish.
// `--cores N` (of the test programs' main) runs it on N processors.

#include <GLES3/gl3.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <malloc.h>
#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>

#include "app/game.hpp"
#include "bench/floor.hpp"
#include "content/game_data_manager.hpp"
#include "data/user_data.hpp"
#include "engine/core/frame_profile.hpp"
#include "engine/core/workers.hpp"
#include "engine/render/gl/texture.hpp"
#include "engine/render/renderer.hpp"
#include "home/game_scene.hpp"
#include "play/steps/collaboration_steps.hpp"
#include "play/steps/cone_steps.hpp"
#include "play/steps/home_steps.hpp"
#include "play/steps/live_steps.hpp"
#include "play/steps/lunch_steps.hpp"
#include "play/steps/making_steps.hpp"
#include "play/steps/milktea_steps.hpp"
#include "play/steps/parttime_steps.hpp"
#include "play/steps/roll_steps.hpp"
#include "play/steps/supermarket_steps.hpp"
#include "play/steps/versus_steps.hpp"
#include "support/sdk/remote_values.hpp"
#include "support/test_folder.hpp"

namespace scoop {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kWidth = 540;
constexpr int kHeight = 960;
// Rounds of a cheap loop, home to a live and back, between which the memory must not grow.
constexpr int kSettledRound = 10;
constexpr int kLastRound = 50;
constexpr const char* kPicturesFile = "bench_pictures.json";
// Of each screen, so many of its longest frames are kept with their parts.
constexpr std::size_t kWorstKept = 5;
// A worst frame whose drawing took longer than this names its slowest draw call.
constexpr double kSlowDrawingMs = 8;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// A figure of /proc/self/status, such as VmRSS or VmHWM, in megabytes.
double MemoryMb(const std::string& key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(key + ":")) return std::stod(line.substr(key.size() + 1)) / 1024;
    }
    return 0;
}

// Where the memory goes: the textures' GPU copies, which the software renderer keeps in the process, and the heap.
std::string Breakdown() {
    const struct mallinfo2 heap = mallinfo2();
    return fmt::format(
        "{:.1f} MB in textures, {:.1f} MB fetched ahead, {:.1f} MB in use on the heap and {:.1f} MB "
        "free there",
        static_cast<double>(Texture::LoadedBytes()) / (1 << 20),
        static_cast<double>(Texture::PreparedBytes()) / (1 << 20),
        static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20), static_cast<double>(heap.fordblks) / (1 << 20));
}

// The last drawing, which the draw phase makes in every frame, or in one of so many, while the bench runs.
struct Drawing {
    int every = 0;
    int frame = 0;
    double milliseconds = 0;
    int calls = 0;
};

Drawing g_Drawing;

// Where the real host draws and presents; glFinish waits for the software renderer as a swap would.
const RegisterSystem kDraw(Phase::Draw, [] {
    g_Drawing.milliseconds = 0;
    if (g_Drawing.every == 0 || ++g_Drawing.frame % g_Drawing.every != 0) return;
    const Clock::time_point start = Clock::now();
    Renderer::DrawFrame();
    {
        const FrameProfile::Scope swapping(FrameProfile::Part::Swap);
        glFinish();
    }
    g_Drawing.milliseconds = MillisecondsSince(start);
    g_Drawing.calls = Renderer::DrawCalls();
});

// The page faults of the whole process so far: a major one waits for the disk, as for code or a file that the system
// dropped to make room for others; a minor one has a fresh page cleared.
struct Faults {
    long major = 0;
    long minor = 0;

    static Faults Now() {
        struct rusage usage {};
        getrusage(RUSAGE_SELF, &usage);
        return {usage.ru_majflt, usage.ru_minflt};
    }
    Faults operator-(const Faults& before) const { return {major - before.major, minor - before.minor}; }
};

// A frame, when it started, where its time went, the page faults of all threads meanwhile, and its longest draw call.
struct Profiled {
    double ms = 0;
    double atS = 0;
    FrameProfile::Milliseconds parts{};
    Faults faults;
    std::optional<Renderer::SlowDraw> slowestDraw;

    FrameProfile::Part LargestPart() const {
        return static_cast<FrameProfile::Part>(std::ranges::max_element(parts) - parts.begin());
    }
    // Its slowest draw call, if its drawing was slow.
    const Renderer::SlowDraw* SlowDrawing() const {
        const bool slow = parts[static_cast<std::size_t>(FrameProfile::Part::Drawing)] > kSlowDrawingMs;
        return slow && slowestDraw ? &*slowestDraw : nullptr;
    }
};

struct Frames {
    std::vector<double> whole;
    std::vector<double> update;
    int drawCalls = 0;
    // The longest first.
    std::vector<Profiled> worst;

    void KeepIfWorst(const Profiled& frame) {
        if (worst.size() == kWorstKept && worst.back().ms >= frame.ms) return;
        if (worst.size() == kWorstKept) worst.pop_back();
        worst.insert(std::ranges::upper_bound(worst, frame.ms, std::greater{}, &Profiled::ms), frame);
    }

    static double Mean(const std::vector<double>& values) {
        double sum = 0;
        for (const double value : values) sum += value;
        return values.empty() ? 0 : sum / static_cast<double>(values.size());
    }

    // Of the whole frames, by the nearest rank: the frame that so many in a hundred do not exceed.
    double Percentile(double percent) const {
        if (whole.empty()) return 0;
        std::vector<double> sorted = whole;
        std::ranges::sort(sorted);
        const auto rank = static_cast<std::size_t>(std::ceil(percent / 100 * static_cast<double>(sorted.size())));
        return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
    }
    double Longest() const { return whole.empty() ? 0 : std::ranges::max(whole); }
};

// The stepped engine, which times each frame and puts it down to the screen that is being played. As on the real
// host, a frame starts no sooner than a sixtieth of a second after the last one started: the workers have until then,
// and a frame that needs what they have not finished waits for it, as a player would.
class TimedEngine final : public SteppedEngine {
public:
    void Step(int frames = 1) override {
        for (int i = 0; i < frames; ++i) {
            Workers::WaitUntilIdle(m_NextFrame);
            const Faults faultsBefore = Faults::Now();
            const Clock::time_point start = Clock::now();
            m_NextFrame = start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kFrame));
            Engine::RunFrame(kFrame);
            const double whole = MillisecondsSince(start);
            std::optional<Renderer::SlowDraw> slowestDraw = Renderer::TakeSlowestDraw();
            if (!firstFrameEnd) firstFrameEnd = Clock::now();
            if (screen.empty()) continue;
            Frames& record = screens[screen];
            record.whole.push_back(whole);
            record.update.push_back(whole - g_Drawing.milliseconds);
            record.drawCalls = std::max(record.drawCalls, g_Drawing.calls);
            record.KeepIfWorst({.ms = whole,
                                .atS = std::chrono::duration<double>(start - launched).count(),
                                .parts = FrameProfile::Last(),
                                .faults = Faults::Now() - faultsBefore,
                                .slowestDraw = std::move(slowestDraw)});
        }
    }

    // The screen to which the frames from now on belong; none for the empty name.
    void Playing(const std::string& name) {
        if (!name.empty() && name != screen) fmt::print("playing {}\n", name);
        std::fflush(stdout);
        screen = name;
    }

    std::string screen;
    std::map<std::string, Frames> screens;
    // The pictures that each screen draws.
    std::map<std::string, std::set<std::string>> pictures;
    std::optional<Clock::time_point> firstFrameEnd;
    Clock::time_point launched = Clock::now();

private:
    Clock::time_point m_NextFrame;
};

struct Figures {
    int cores = 0;
    // The floor is measured after each part of the play, so that it sees the same load on the machine as the game.
    std::vector<double> floors;
    double floorMs = 0;
    double firstFrameS = 0;
    double homeRssMb = 0;
    double peakRssMb = 0;
    double settledRssMb = 0;
    double lastRoundRssMb = 0;
    int roundsPlayed = 0;
};

// A request of whichever kind the game chooses, its making and its live. The game offers each kind in turn.
void PlayRequest(TimedEngine& engine, Player& player) {
    engine.Playing("home");
    TakeRequest(player);
    const IceCreamType kind = GameDataManager::getInstance().m_MakeIceCreamMode;
    switch (kind) {
        case IceCreamType::Basic:
            engine.Playing("making_cup");
            MakeCup(player, PlainCup());
            break;
        case IceCreamType::Cone:
            engine.Playing("making_cone");
            MakeCone(player, PlainCone());
            break;
        case IceCreamType::Roll:
            engine.Playing("making_roll");
            MakeRoll(player, PlainRoll());
            break;
    }
    WaitOutDoneScreen(player);
    engine.Playing("live");
    EatIceCreams(player);
    ClaimLiveReward(player);
    engine.Playing("home");
    DismissPrompts(player);
}

// Through whatever the mode leaves open on the way out, up to a quiet home screen.
void ReturnHome(Player& player) {
    const auto home = [&] {
        if (GameScene::IsOnHome()) return true;
        if (DismissTopPrompt(player).empty()) {
            for (const char* button : {"ClaimButton", "HomeButton"}) {
                if (!player.CanTap(button)) continue;
                player.Tap(button);
                break;
            }
        }
        return GameScene::IsOnHome();
    };
    player.WaitUntil(home, "the home screen", 60s);
    DismissPrompts(player);
}

// Each mode from the home screen back to it, by the shortest way that a player has.
const std::pair<const char*, void (*)(Player&)> kModes[] = {
    {"supermarket",
     [](Player& player) {
         ShopAndEat(player);
         ClaimLiveReward(player);
     }},
    {"lunch",
     [](Player& player) {
         EnterLunch(player);
         ServeLightMeal(player);
         TakeDrink(player, "Milk");
         EatLunch(player);
         ClaimLiveReward(player);
         // A food that the meal unlocked is announced over the menu.
         player.WaitFor("PopupLunch/Menu", 60s);
         player.Wait(1.5s);
         while (player.Sees("ContinueButton")) player.Tap("ContinueButton");
         QuitLunch(player);
     }},
    {"milktea",
     [](Player& player) {
         SetRemoteValue("mt_total_customer_serve_require", "2");
         StartMilktea(player);
         ServeMilktea(player, 2);
         player.WaitFor("DoubleButton");
         player.Tap("ClaimButton");
     }},
    {"parttime",
     [](Player& player) {
         SetRemoteValue("pj_total_customer_serve_require", "2");
         EnterPartTimeJob(player);
         WorkPartTimeShift(player);
         player.WaitFor("DoubleButton");
         player.Tap("ClaimButton");
     }},
    {"versus",
     [](Player& player) {
         OpenVersus(player);
         ReachMatch(player);
         TapThroughMatch(player);
         player.WaitFor("PopupEndLivePK");
         ClaimLiveReward(player);
     }},
    {"collaboration",
     [](Player& player) {
         FindPartner(player);
         MakeBesidePartner(player);
         WatchComparison(player);
         FeedBothStreamers(player);
         player.WaitFor("PopupEndLiveCollab");
         ClaimLiveReward(player);
     }},
};

// Draws one frame in four, which loads and releases the same pictures at a quarter of the cost.
void PlayRounds(TimedEngine& engine, Player& player, Figures& figures) {
    engine.Playing({});
    g_Drawing.every = 4;
    fmt::print("playing {} rounds of a live\n", kLastRound);
    for (int round = 1; round <= kLastRound; ++round) {
        SkipToLive(player, IceCreamType::Basic, PlainCup());
        EatIceCreams(player);
        ClaimLiveReward(player);
        DismissPrompts(player);
        figures.roundsPlayed = round;
        const double resident = MemoryMb("VmRSS");
        if (round == kSettledRound) figures.settledRssMb = resident;
        if (round == kLastRound) figures.lastRoundRssMb = resident;
        if (round % kSettledRound == 0) fmt::print("round {}: {:.1f} MB resident, {}\n", round, resident, Breakdown());
        std::fflush(stdout);
    }
}

// Runs one part of the play, and says whether it got to its end.
bool PlayPart(const std::string& what, const std::function<void()>& play) {
    try {
        play();
        return true;
    } catch (const std::exception& error) {
        ADD_FAILURE() << what << ": " << error.what();
        return false;
    }
}

nlohmann::ordered_json ToJson(const Figures& figures, const std::map<std::string, Frames>& screens) {
    const auto rounded = [](double value) { return std::round(value * 1000) / 1000; };
    nlohmann::ordered_json json = {{"gl_cache", "empty"},
                                   {"cores", figures.cores},
                                   {"floor_ms", rounded(figures.floorMs)},
                                   {"first_frame_s", rounded(figures.firstFrameS)},
                                   {"home_rss_mb", rounded(figures.homeRssMb)},
                                   {"peak_rss_mb", rounded(figures.peakRssMb)},
                                   {"screens", nlohmann::ordered_json::object()}};
    for (const auto& [name, frames] : screens) {
        json["screens"][name] = {
            {"update_ms", rounded(Frames::Mean(frames.update))}, {"frame_ms", rounded(Frames::Mean(frames.whole))},
            {"frame_p99_ms", rounded(frames.Percentile(99))},    {"frame_p999_ms", rounded(frames.Percentile(99.9))},
            {"frame_max_ms", rounded(frames.Longest())},         {"draw_calls", frames.drawCalls},
            {"worst_frames", nlohmann::ordered_json::array()}};
        for (const Profiled& frame : frames.worst) {
            nlohmann::ordered_json parts = nlohmann::ordered_json::object();
            for (std::size_t part = 0; part < FrameProfile::kParts; ++part)
                parts[FrameProfile::NameOf(static_cast<FrameProfile::Part>(part))] = rounded(frame.parts[part]);
            nlohmann::ordered_json worst = {{"ms", rounded(frame.ms)},
                                            {"at_s", rounded(frame.atS)},
                                            {"parts", parts},
                                            {"faults", {{"major", frame.faults.major}, {"minor", frame.faults.minor}}}};
            if (const auto* draw = frame.SlowDrawing())
                worst["slowest_draw"] = {
                    {"ms", rounded(draw->milliseconds)}, {"kind", draw->kind}, {"node", draw->node}};
            json["screens"][name]["worst_frames"].push_back(worst);
        }
    }
    return json;
}

// The figures beside what they should reach; a star marks each one that misses.
void PrintTable(const Figures& figures, const std::map<std::string, Frames>& screens) {
    const auto mark = [](bool missed) { return missed ? "*" : " "; };
    fmt::print("\n{} cores\n{:<15}{:>8}{:>12}{:>11}{:>12}{:>13}{:>12}{:>13}  {}\n", figures.cores, "screen", "frames",
               "update_ms", "frame_ms", "frame_p99", "frame_p999", "frame_max", "draw_calls",
               "the longest's worst part");
    for (const auto& [name, frames] : screens) {
        const double update = Frames::Mean(frames.update);
        const double whole = Frames::Mean(frames.whole);
        const double p99 = frames.Percentile(99);
        const double p999 = frames.Percentile(99.9);
        const double longest = frames.Longest();
        std::string worstPart;
        if (!frames.worst.empty()) {
            const Profiled& frame = frames.worst.front();
            const FrameProfile::Part part = frame.LargestPart();
            worstPart = fmt::format("{} {:.1f} ms at {:.1f} s, {} major faults", FrameProfile::NameOf(part),
                                    frame.parts[static_cast<std::size_t>(part)], frame.atS, frame.faults.major);
            if (const auto* draw = frame.SlowDrawing())
                worstPart +=
                    fmt::format("; slowest draw {:.1f} ms: {} ({})", draw->milliseconds, draw->kind, draw->node);
        }
        fmt::print("{:<15}{:>8}{:>11.3f}{}{:>10.2f}{}{:>11.2f}{}{:>11.2f}{}{:>11.2f}{}{:>12}{}  {}\n", name,
                   frames.whole.size(), update, mark(update > 0.5), whole, mark(whole > 2 * figures.floorMs), p99,
                   mark(p99 > 16.7), p999, mark(p999 > 20), longest, mark(longest > 33), frames.drawCalls,
                   mark(frames.drawCalls > 40), worstPart);
    }
    fmt::print("(frame_p999 at most 20 ms, frame_max at most 33: no more than one frame missed at 60 a second)\n");
    fmt::print(
        "\nfloor          {:8.2f} ms   (frame_ms may be twice that: {:.2f}; the median of {}, {:.2f} to {:.2f})\n",
        figures.floorMs, 2 * figures.floorMs, figures.floors.size(),
        figures.floors.empty() ? 0 : figures.floors.front(), figures.floors.empty() ? 0 : figures.floors.back());
    fmt::print("first frame    {:8.3f} s {}  (at most 0.3)\n", figures.firstFrameS, mark(figures.firstFrameS > 0.3));
    fmt::print("home resident  {:8.1f} MB{}  (at most 200)\n", figures.homeRssMb, mark(figures.homeRssMb > 200));
    fmt::print("peak resident  {:8.1f} MB{}  (at most 300, after every mode)\n", figures.peakRssMb,
               mark(figures.peakRssMb > 300));
    if (figures.roundsPlayed >= kLastRound) {
        const double growth = figures.lastRoundRssMb - figures.settledRssMb;
        fmt::print("round {:>2} / {:>2}  {:8.1f} / {:.1f} MB resident, {:+.1f} MB{}  (no growth)\n", kSettledRound,
                   kLastRound, figures.settledRssMb, figures.lastRoundRssMb, growth, mark(growth > 1));
    } else {
        fmt::print("rounds         {} of {} played: no figure for the growth\n", figures.roundsPlayed, kLastRound);
    }
}

TEST(Bench, TheWholeGameWhileDrawingEveryFrame) {
    SaveAtLevel(7, [](DBGameData&) {
        UserData::SetDataInt("show_tut_mukbang", 1);
        UserData::SetDataInt("mt_is_first_time", 0);
        UserData::SetDataInt("pj_is_first_time", 0);
    });

    // A player's first session finds none of the GL's code built, and the player's own cache is left as it was. A
    // folder of this run's own, so that another run meanwhile neither fills nor removes it.
    const std::filesystem::path glCache = BuildFolder() / fmt::format("bench_gl_cache.{}", getpid());
    std::filesystem::remove_all(glCache);
    std::filesystem::create_directories(glCache);
    setenv("MESA_SHADER_CACHE_DIR", glCache.c_str(), 1);

    Figures figures;
    cpu_set_t processors;
    if (sched_getaffinity(0, sizeof processors, &processors) == 0) figures.cores = CPU_COUNT(&processors);
    TimedEngine engine;
    Picture::OnDrawn([&engine](const Picture& picture) {
        if (!engine.screen.empty() && !picture.Path().empty()) engine.pictures[engine.screen].insert(picture.Path());
    });
    {
        const Clock::time_point launch = Clock::now();
        engine.launched = launch;
        engine.StartEngine({.width = kWidth, .height = kHeight});
        Renderer::TimeDraws(true);
        g_Drawing.every = 1;
        StartGame();
        engine.Step();
        figures.firstFrameS = std::chrono::duration<double>(*engine.firstFrameEnd - launch).count();
    }

    Player player(engine);
    const auto playPart = [&](const std::string& what, const std::function<void()>& play) {
        const bool finished = PlayPart(what, play);
        figures.floors.push_back(MeasureFloor(kWidth, kHeight));
        return finished;
    };
    bool playing = playPart("the home screen", [&] {
        player.WaitUntil(GameScene::IsOnHome, "the home screen");
        engine.Playing("home");
        ReachHome(player);
        player.Wait(3s);
        figures.homeRssMb = MemoryMb("VmRSS");
        fmt::print("home: {:.1f} MB resident, {}\n", figures.homeRssMb, Breakdown());
    });
    for (int kind = 0; playing && kind < 3; ++kind)
        playing = playPart("a request", [&] { PlayRequest(engine, player); });
    // A mode that fails is measured no further, but the next one is played if the way home is still open.
    for (const auto& [name, play] : kModes) {
        if (!playing) break;
        engine.Playing(name);
        // NOLINTNEXTLINE(clang-analyzer-core.NullDereference): the analyzer loses `play`, a binding the lambda captures
        engine.Playing(playPart(name, [&] { play(player); }) ? "home" : "");
        playing = PlayPart("the way home", [&] { ReturnHome(player); });
    }
    figures.peakRssMb = MemoryMb("VmHWM");
    fmt::print("after the modes: {:.1f} MB resident, {}\n", MemoryMb("VmRSS"), Breakdown());
    // What the baker needs to give each screen textures of its own; assets/art/screens.json is such a list.
    std::ofstream(BuildFolder() / kPicturesFile) << nlohmann::ordered_json(engine.pictures).dump(1) << '\n';
    if (playing) PlayPart("the rounds", [&] { PlayRounds(engine, player, figures); });
    engine.StopEngine();
    Picture::OnDrawn({});
    std::filesystem::remove_all(glCache);

    std::ranges::sort(figures.floors);
    figures.floorMs = figures.floors.empty() ? 0 : figures.floors[figures.floors.size() / 2];
    PrintTable(figures, engine.screens);
    const auto file = BuildFolder() / "bench.json";
    std::ofstream(file) << ToJson(figures, engine.screens).dump(2) << '\n';
    fmt::print("\nwrote {} and {}\n", file.string(), (BuildFolder() / kPicturesFile).string());
}

}  // namespace
}  // namespace scoop
