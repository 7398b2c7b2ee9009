#pragma once

#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/math.hpp"

namespace scoop {

class Node;

enum class Key { Back, Enter, Backspace, Delete, Left, Right, Home, End };

// The pointer and the keys as they are in this frame. The host and the tests feed it; the start of the next frame
// turns what they fed into events.
class Input {
public:
    static Vec2 PointerPosition();
    static bool PointerHeld();
    static bool PointerWentDown();
    static bool PointerWentUp();
    static bool KeyWentDown(Key key);
    static bool KeyWentUp(Key key);
    static const std::string& TypedText();
    // For what covers the whole game: while this has a handler, keys go to it, with whether they went down, and
    // KeyWentDown and KeyWentUp report none.
    static Event<Key, bool>& KeyCapture();

    // The topmost node that takes the pointer at a screen position, or null.
    static Node* HitTest(Vec2 position);
    // Where a tap would land on something now, in screen pixels: the rectangle of each node of the interface whose
    // click handler takes clicks and which the pointer reaches at the rectangle's middle. What lies beneath a modal
    // layer, or is hidden or switched off, is not among them.
    static std::vector<Rect> TapTargets();

    static void FeedPointerMove(Vec2 position);
    static void FeedPointerButton(bool down);
    static void FeedWheel(float notches);
    // A key goes down; a held key that repeats goes down again.
    static void FeedKey(Key key);
    static void FeedKeyUp(Key key);
    static void FeedText(const std::string& text);
};

}  // namespace scoop
