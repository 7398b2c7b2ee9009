/*
 * Turns targets into pointer and key events, and runs whole game sessions in child processes. A
 * touch looks for a point where the hit test reaches the target, waits until that point holds
 * still, then feeds the events and steps the engine so that the game takes them in. What cannot be
 * reached in time throws an exception that describes the screen. A session's exit status tells the
 * parent whether it passed, and the wall clock passes to the next launch through a file.
 */
#include "support/player.hpp"

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <thread>

#include "engine/core/screen.hpp"
#include "engine/core/time.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/text.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/text_input.hpp"
#include "engine/world/collider.hpp"
#include "support/layout_check.hpp"
#include "support/test_folder.hpp"

namespace scoop {
namespace {

// Pixels a frame: anything faster is still sliding into place.
constexpr float kCatchableSpeed = 6;
constexpr int kMostScrolls = 60;

void (*g_StartGame)() = nullptr;
// Whether this process is a launch of the game, whose shots are checked for their layout.
bool g_InLaunch = false;

// Where a touch gets through to a target, or why none does.
struct Reach {
    // Empty when no touch gets through; the obstacle has a meaning only then, and its default
    // stands when a target matches no node.
    std::optional<Vec2> point;
    std::string obstacle = "it is not shown";
};

bool TakesPointer(const Node& node) {
    const auto isTarget = [](const auto* part) { return part->raycastTarget; };
    return HandlesPointer(node) || std::ranges::any_of(node.GetAllInChildren<Graphic>(), isTarget) ||
           std::ranges::any_of(node.GetAllInChildren<Collider2D>(), isTarget);
}

// A caption or an icon is touched through the control that it belongs to.
const Node& TouchedThrough(const Node& node) {
    if (TakesPointer(node)) return node;
    for (const Node* parent = node.Parent(); parent; parent = parent->Parent()) {
        if (HandlesPointer(*parent)) return *parent;
    }
    return node;
}

// The centre first, then the rest of the rectangle, then the centres of the parts that take the pointer.
std::vector<Vec2> PointsToTry(const Node& node) {
    const Rect rect = ScreenRectOf(node);
    std::vector<Vec2> points;
    // Offsets are shares of the size: in a control 100 pixels wide, 0.35 lies 35 from the centre
    // and 15 inside the edge, which gets round something small over the middle.
    for (const float y : {0.0f, 0.35f, -0.35f}) {
        for (const float x : {0.0f, -0.35f, 0.35f}) points.push_back(rect.Center() + rect.Size() * Vec2(x, y));
    }
    for (const Component* part : node.GetAllInChildren<Component>()) {
        const auto* graphic = dynamic_cast<const Graphic*>(part);
        const bool takesPointer = graphic ? graphic->raycastTarget : dynamic_cast<const Collider2D*>(part) != nullptr;
        if (takesPointer) points.push_back(ScreenRectOf(part->GetNode()).Center());
    }
    return points;
}

// Points are taken from the node itself, but a hit counts anywhere within the control it is
// touched through, so a caption passes when its button takes the touch. If every point fails, the
// reason given is that of the centre.
Reach ReachOf(const Node& node) {
    const Node& touched = TouchedThrough(node);
    const auto* control = touched.Get<Control>();
    if (control && !(control->IsEnabled() && control->IsInteractable())) return {{}, "it is not interactable"};
    const std::vector<Vec2> points = PointsToTry(node);
    for (const Vec2 point : points) {
        if (const Node* hit = Input::HitTest(point); hit && hit->IsWithin(touched)) return {point};
    }
    if (!Screen::Bounds().Contains(points.front())) return {{}, "it is off the screen"};
    const Node* hit = Input::HitTest(points.front());
    return {{}, hit ? fmt::format("a touch there goes to \"{}\"", hit->Path()) : "nothing there takes the pointer"};
}

// Takes the first match that can be touched, so a covered copy does not hide a free one; if none
// can, the last match's obstacle is reported. A target that is itself a point is accepted without
// a hit test.
Reach ReachOf(const Target& target) {
    Reach reach{target.Point()};
    for (const Node* node : target.Matches()) {
        if (!reach.point) reach = ReachOf(*node);
    }
    return reach;
}

// The wall clock is handed from one launch to the next through a file.
std::filesystem::path ClockFile() { return TestFolder().parent_path() / "clock"; }

void SaveClock() { std::ofstream(ClockFile()) << std::chrono::system_clock::to_time_t(Time::Wall()); }

[[noreturn]] void RunSession(const std::function<void(Player&)>& session, TestOptions options) {
    // A first launch finds no file, so its options stand. After one that ended at 12:05 the next
    // starts at 12:06, or later if its options say so.
    if (std::time_t last = 0; std::ifstream(ClockFile()) >> last) {
        options.wall = std::max(options.wall, std::chrono::system_clock::from_time_t(last) + 1min);
    }
    Log::AddListener([](LogLevel, const std::string& line) {
        if (line.starts_with("Missing term ")) ADD_FAILURE() << line << ": add it under assets/text/";
    });
    g_InLaunch = true;
    // The engine lives inside this block because std::exit does not unwind the stack: its
    // destructor must run first, so that expected errors that never came still count in the exit
    // status.
    try {
        SteppedEngine engine;
        engine.StartEngine(options);
        if (g_StartGame) g_StartGame();
        Player player(engine);
        session(player);
        // The frame that first draws one of these waits tens of milliseconds for the GL to build its code.
        for (const std::string& kind : Renderer::UnwarmedKinds())
            ADD_FAILURE() << "Drew a kind of drawing that the warm-up does not build: " << kind;
        SaveClock();
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
        std::exit(1);
    }
    std::exit(testing::Test::HasFailure());
}

}  // namespace

void Player::Tap(const Target& target) { Hold(target, 0.03s); }

void Player::Hold(const Target& target, Duration time) {
    Press(target);
    Wait(time);
    Release();
}

void Player::Drag(const Target& from, const Target& to, Duration time) {
    Press(from);
    MoveTo(to, time);
    Step(2);
    Release();
}

void Player::Press(const Target& target) {
    if (Input::PointerHeld()) Release();
    Input::FeedPointerMove(WaitToTouch(target));
    Input::FeedPointerButton(true);
    Step();
}

void Player::MoveTo(const Target& target, Duration time) {
    MoveBy(PositionOf(target) - Input::PointerPosition(), time);
}

// Each position is reckoned from the start, so rounding does not add up and the last frame lands
// on the full distance. 0.3 s gives 18 frames; 0 s still gives one.
void Player::MoveBy(Vec2 pixels, Duration time) {
    const Vec2 start = Input::PointerPosition();
    const int frames = std::max(1, RoundToInt(time.count() / SteppedEngine::kFrame));
    for (int frame = 1; frame <= frames; ++frame) {
        Input::FeedPointerMove(start + pixels * (static_cast<float>(frame) / frames));
        Step();
    }
}

void Player::Release() {
    Input::FeedPointerButton(false);
    Step();
}

void Player::ScrollTo(const Target& target) {
    const auto* view = WaitFor(target).GetInParent<ScrollView>();
    if (!view) GiveUp(target.Describe() + " is in no scroll view");
    ScrollTo(target, *view);
}

void Player::ScrollTo(const Target& target, const Target& list) {
    const Ref<ScrollView> view = WaitFor(list).GetInChildren<ScrollView>();
    if (!view) GiveUp(list.Describe() + " is no scroll view");
    const int along = IndexOf(view->axis);
    for (int i = 0; i < kMostScrolls; ++i) {
        const Rect window = ScreenRectOf(view->GetNode());
        const float stride = window.Size()[along] * 0.4f;
        const float onward = view->axis == Axis::Vertical ? stride : -stride;
        Vec2 pixels(0);
        // A target in sight is pulled towards the middle. In a window 500 high the stride is 200:
        // a target 350 below the centre is first moved by 200, and at 150 the loop is content once
        // it can be tapped.
        pixels[along] = Sees(target) ? (window.Center() - PositionOf(target))[along] : onward;
        if (std::abs(pixels[along]) < stride && CanTap(target)) return;

        // Never so short a move that it would be a tap.
        pixels[along] =
            std::copysign(std::clamp(std::abs(pixels[along]), 20.0f, std::max(stride, 20.0f)), pixels[along]);
        const float before = view->content->AnchoredPosition()[along];
        Scroll(*view, pixels);
        // Content that hardly moved has come to its end. A target in sight there is accepted
        // although it could not be brought nearer the middle.
        if (std::abs(view->content->AnchoredPosition()[along] - before) < 2) break;
    }
    if (!Sees(target)) GiveUp(fmt::format("Scrolling {} did not bring up {}", list.Describe(), target.Describe()));
}

void Player::Scroll(const Target& view, Vec2 pixels) {
    constexpr float kSlack = 8;  // Starts the drag, which the content follows from there on.
    Press(view);
    MoveBy(Normalized(pixels) * kSlack, 0s);
    MoveBy(pixels, 0.2s);
    // Holding still before letting go lets the drag's speed die down, so the content does not fly
    // on; the wait after the release lets it settle.
    Wait(0.7s);
    Release();
    Wait(0.5s);
}

void Player::Type(const Target& field, const std::string& text) {
    Tap(field);
    const Ref<TextInput> input = WaitFor(field).GetInChildren<TextInput>();
    if (!input || !input->IsFocused()) GiveUp(field.Describe() + " did not take the keyboard");
    PressKey(Key::End);
    for (size_t left = input->GetText().size(); left > 0; --left) PressKey(Key::Backspace);
    Input::FeedText(text);
    Step();
}

void Player::PressKey(Key key) {
    Input::FeedKey(key);
    Input::FeedKeyUp(key);
    Step(2);
}

Node& Player::WaitFor(const Target& target, Duration patience) {
    WaitUntil([&] { return Sees(target); }, target.Describe(), patience);
    return *target.Matches().front();
}

void Player::WaitGone(const Target& target, Duration patience) {
    WaitUntil([&] { return !Sees(target); }, target.Describe() + " to go", patience);
}

void Player::WaitUntil(const std::function<bool()>& condition, const std::string& what, Duration patience) {
    if (!m_Engine.StepUntil(condition, patience.count())) {
        GiveUp(fmt::format("Waited {} s in vain for {}", patience.count(), what));
    }
}

bool Player::CanTap(const Target& target) const { return ReachOf(target).point.has_value(); }

std::string Player::Read(const Target& target) {
    std::string words;
    for (const Text* text : WaitFor(target).GetAllInChildren<Text>()) {
        if (!text->IsEnabled() || text->GetText().empty() || !IsShown(text->GetNode())) continue;
        words += (words.empty() ? "" : " ") + text->GetText();
    }
    return words;
}

Vec2 Player::PositionOf(const Target& target) {
    const std::optional<Vec2>& point = target.Point();
    return point ? *point : ScreenRectOf(WaitFor(target)).Center();
}

void Player::Shot(const std::string& name) {
    const auto file = BuildFolder() / "shots" / (name + ".png");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << Renderer::ReadScreen().EncodePng();
    if (!g_InLaunch) return;
    const std::vector<LayoutFault> faults = CheckLayout();
    WriteLayoutFindings(name, faults);
    for (const LayoutFault& fault : faults)
        ADD_FAILURE() << fmt::format("Layout of {}: {}: {}", name, fault.node, fault.what);
}

// _exit runs no destructors or exit handlers and flushes no buffers, so the clock and the printed
// failures are written out first.
void Player::PullThePlug() {
    SaveClock();
    std::fflush(stdout);
    _exit(testing::Test::HasFailure());
}

Vec2 Player::WaitToTouch(const Target& target) {
    if (const std::optional<Vec2>& point = target.Point()) return *point;
    Reach reach;
    // Compares this frame's point with the one before, so it holds at the second look at the
    // earliest. Something sliding at 600 pixels a second moves 10 a frame and is waited for; 5 a
    // frame passes.
    const auto isSteady = [&] {
        const std::optional<Vec2> before = std::exchange(reach, ReachOf(target)).point;
        return before && reach.point && Distance(*before, *reach.point) < kCatchableSpeed;
    };
    if (!m_Engine.StepUntil(isSteady, kPatience.count()) || !reach.point) {
        GiveUp(fmt::format("Cannot touch {}: {}", target.Describe(), reach.point ? "it keeps moving" : reach.obstacle));
    }
    return *reach.point;
}

void Player::GiveUp(const std::string& why) const { throw std::runtime_error(why + ".\n" + DescribeScreen()); }

void Play(const std::function<void(Player&)>& session, TestOptions options) {
    PlayUntilKilled(session, {}, std::move(options));
}

bool PlayUntilKilled(const std::function<void(Player&)>& session, const std::function<bool()>& killNow,
                     TestOptions options) {
    if (Engine::IsRunning()) throw std::logic_error("Play starts its own engine: use it in a plain TEST");
    if (testing::Test::HasFailure()) return false;  // A restart after a failed launch would only add noise.
    // Text left in the buffers would be copied by fork and printed by both processes.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) RunSession(session, std::move(options));
    int status = -1;
    bool killed = false;
    // Without a condition, or after the kill, this blocks until the child has ended; otherwise it
    // returns 0 at once while the child runs. The condition is asked in this process, so it can
    // see the game's files but not its memory.
    while (waitpid(child, &status, killed || !killNow ? 0 : WNOHANG) == 0) {
        if (killNow()) {
            kill(child, SIGKILL);
            killed = true;
        } else {
            std::this_thread::sleep_for(1ms);
        }
    }
    // The child may have ended by itself just before the signal, so its status decides and not the
    // attempt.
    if (killed && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) return true;
    // Failures recorded in the child stay in its memory; its exit status is what makes the test
    // fail here.
    if (status != 0) ADD_FAILURE() << "The launch above " << (WIFSIGNALED(status) ? "crashed" : "failed");
    return false;
}

// g_StartGame gets its null before any constructor runs, so a static registration in another
// source file is not overwritten.
RegisterGameStart::RegisterGameStart(void (*start)()) { g_StartGame = start; }

}  // namespace scoop
