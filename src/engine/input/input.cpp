/*
 * Queues what the host feeds and hands it out one frame at a time. In the input phase RunInput
 * takes this frame's share of the keyboard, then of the pointer, and calls the router; the queries
 * read that share, so their answers hold still until the next input phase. A press or release is
 * found by comparing the button's state with the frame before.
 */
#include "engine/input/input.hpp"

#include <deque>
#include <variant>

#include "engine/core/engine.hpp"
#include "engine/input/pointer_router.hpp"

namespace scoop {
namespace {

// What has been fed, and this frame's share of it. A frame takes at most one change of the button and one change of a
// key, so a click or a key press that is quicker than a frame is not lost and typing keeps its order.
struct InputState {
    struct ButtonChange {
        Vec2 position;
        bool down;
    };
    struct KeyChange {
        Key key;
        bool down;
    };

    Vec2 fedPosition{0};
    bool fedDown = false;
    float fedWheel = 0;
    std::deque<ButtonChange> buttonChanges;
    std::deque<std::variant<KeyChange, std::string>> keyboard;

    Vec2 position{0};
    bool held = false;
    bool wasHeld = false;
    std::optional<KeyChange> key;
    std::string text;
    PointerRouter router;
};

InputState g_Input;

void ReadKeyboard() {
    g_Input.key.reset();
    g_Input.text.clear();
    // Text is gathered up to and including the next key change. With "ab", Enter and "c" in the
    // queue, this frame gets "ab" and Enter, the next one "c".
    for (; !g_Input.keyboard.empty() && !g_Input.key; g_Input.keyboard.pop_front()) {
        if (const auto* text = std::get_if<std::string>(&g_Input.keyboard.front())) {
            g_Input.text += *text;
        } else {
            g_Input.key = std::get<InputState::KeyChange>(g_Input.keyboard.front());
        }
    }
}

void ReadPointer() {
    g_Input.wasHeld = g_Input.held;
    g_Input.position = g_Input.fedPosition;
    // Without a button change the latest fed position counts. With one, the place where the button
    // changed does, so a click followed by a quick move still lands where it was made.
    if (g_Input.buttonChanges.empty()) return;
    g_Input.position = g_Input.buttonChanges.front().position;
    g_Input.held = g_Input.buttonChanges.front().down;
    g_Input.buttonChanges.pop_front();
}

void RunInput() {
    ReadKeyboard();
    if (g_Input.key && !Input::KeyCapture().Empty()) {
        const auto [key, down] = *g_Input.key;
        // Cleared before the handler runs, so that the handler too sees no key through KeyWentDown
        // and KeyWentUp. Typed text is not held back.
        g_Input.key.reset();
        Input::KeyCapture()(key, down);
    }
    ReadPointer();
    if (Input::PointerWentDown()) g_Input.router.Press(g_Input.position);
    // Hold tests the previous frame's state: it skips the frame of the press and still runs in the
    // frame of the release, which gives the router the final position before Release. A click fed
    // within one frame thus becomes Press now, then Hold and Release in the next frame.
    if (g_Input.wasHeld) g_Input.router.Hold(g_Input.position);
    if (Input::PointerWentUp()) g_Input.router.Release();
    if (const float notches = std::exchange(g_Input.fedWheel, 0)) PointerRouter::Wheel(g_Input.position, notches);
}

const RegisterSystem kRun(Phase::Input, RunInput);
const RegisterSystem kReset(Phase::Shutdown, [] { g_Input = {}; });

}  // namespace

Vec2 Input::PointerPosition() { return g_Input.position; }
bool Input::PointerHeld() { return g_Input.held; }
bool Input::PointerWentDown() { return g_Input.held && !g_Input.wasHeld; }
bool Input::PointerWentUp() { return !g_Input.held && g_Input.wasHeld; }
bool Input::KeyWentDown(Key key) { return g_Input.key && g_Input.key->key == key && g_Input.key->down; }
bool Input::KeyWentUp(Key key) { return g_Input.key && g_Input.key->key == key && !g_Input.key->down; }
const std::string& Input::TypedText() { return g_Input.text; }

void Input::FeedPointerMove(Vec2 position) { g_Input.fedPosition = position; }

void Input::FeedPointerButton(bool down) {
    // A repeated state queues nothing, so queued changes alternate between down and up.
    if (std::exchange(g_Input.fedDown, down) != down) g_Input.buttonChanges.push_back({g_Input.fedPosition, down});
}

void Input::FeedWheel(float notches) { g_Input.fedWheel += notches; }
Event<Key, bool>& Input::KeyCapture() {
    static Event<Key, bool> capture;
    return capture;
}

void Input::FeedKey(Key key) { g_Input.keyboard.emplace_back(InputState::KeyChange{key, true}); }
void Input::FeedKeyUp(Key key) { g_Input.keyboard.emplace_back(InputState::KeyChange{key, false}); }
void Input::FeedText(const std::string& text) { g_Input.keyboard.emplace_back(text); }

}  // namespace scoop
