#pragma once

namespace scoop {

// Which of the keys 'a' to 'z' are down, for desktop test toys. Typing goes through Input.
struct LetterKeys {
    static bool IsHeld(char letter);
    // For the host and the tests. Any other key code is ignored.
    static void Feed(int code, bool down);
};

}  // namespace scoop
