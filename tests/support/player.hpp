#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>

#include "engine/input/input.hpp"
#include "support/stepped_engine.hpp"
#include "support/target.hpp"

namespace scoop {

using namespace std::chrono_literals;

// Plays through pointer and key events alone, so a control that is covered, off the screen or switched off cannot be
// used. Like a person it waits for what it wants to touch; when its patience runs out it ends the test, saying why and
// what is on the screen. All times are on the stepped clock, and nothing is drawn except for Shot.
//
// A playthrough gets one from Play, below. In an EngineTest, write `Player player{*this};`.
class Player {
public:
    using Duration = std::chrono::duration<double>;
    static constexpr Duration kPatience = 30s;

    explicit Player(SteppedEngine& engine) : m_Engine(engine) {}

    void Tap(const Target& target);
    void Hold(const Target& target, Duration time);
    void Drag(const Target& from, const Target& to, Duration time = 0.3s);
    // The pieces of a longer gesture.
    void Press(const Target& target);
    void MoveTo(const Target& target, Duration time = 0.3s);
    void MoveBy(Vec2 pixels, Duration time = 0.3s);
    void Release();

    // Drags the scroll view around the target until that is in view.
    void ScrollTo(const Target& target);
    // The same in a recycling list, where the target may not exist yet: it is looked for further down or right.
    void ScrollTo(const Target& target, const Target& list);
    // Drags a scroll view's content by that many pixels and lets go without a fling.
    void Scroll(const Target& view, Vec2 pixels);

    // Taps a text field and replaces what it holds.
    void Type(const Target& field, const std::string& text);
    // Down in one frame and up in the next.
    void PressKey(Key key);
    void Back() { PressKey(Key::Back); }

    Node& WaitFor(const Target& target, Duration patience = kPatience);
    void WaitGone(const Target& target, Duration patience = kPatience);
    void WaitUntil(const std::function<bool()>& condition, const std::string& what = "the condition",
                   Duration patience = kPatience);
    void Wait(Duration time) { m_Engine.Wait(time); }
    void Step(int frames = 1) { m_Engine.Step(frames); }
    // For Skip, Background, ExpectError and Logged.
    SteppedEngine& GetEngine() const { return m_Engine; }

    // These three answer at once.
    bool Sees(const Target& target) const { return !target.Matches().empty(); }
    int Count(const Target& target) const { return static_cast<int>(target.Matches().size()); }
    bool CanTap(const Target& target) const;
    // These wait for the target. Read joins the shown texts on and below it with spaces.
    std::string Read(const Target& target);
    Vec2 PositionOf(const Target& target);
    // The first shown component of a class, for checking what the screen does not say.
    template <class T>
    T& Find() {
        WaitUntil([] { return Node::FindAnywhere<T>() != nullptr; }, testing::internal::GetTypeName<T>());
        return *Node::FindAnywhere<T>();
    }

    // Writes build/shots/<name>.png. In a launch of the game it also checks the layout (support/layout_check.hpp).
    void Shot(const std::string& name);
    // Inside Play: ends the game as a power cut would, with no quit callbacks.
    [[noreturn]] void PullThePlug();

private:
    Vec2 WaitToTouch(const Target& target);
    [[noreturn]] void GiveUp(const std::string& why) const;

    SteppedEngine& m_Engine;
};

// One launch of the game, in a process of its own, on the test's data folder; the game quits when the session returns.
// A further call is a restart, with the wall clock a minute on unless its options say later. Failures reach the test,
// but changes to captured variables do not. A text without a translation fails it. For a plain TEST, not an EngineTest.
void Play(const std::function<void(Player&)>& session, TestOptions options = {});
// The same launch, killed with SIGKILL from outside as soon as `killNow` holds; that is asked every millisecond or so
// of real time while the game runs, unless it is empty. True if the kill came before the session was over.
bool PlayUntilKilled(const std::function<void(Player&)>& session, const std::function<bool()>& killNow,
                     TestOptions options = {});

// What Play calls to start the game, in the test programs that link it.
struct RegisterGameStart {
    explicit RegisterGameStart(void (*start)());
};

}  // namespace scoop
