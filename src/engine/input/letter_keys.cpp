/*
 * Keeps one bit for each letter, emptied at shutdown. The range is checked before the bitset is
 * indexed: 'c' uses bit 2, while 'A' is ignored.
 */
#include "engine/input/letter_keys.hpp"

#include <bitset>

#include "engine/core/engine.hpp"

namespace scoop {
namespace {

std::bitset<26> g_Held;

bool IsLetter(int code) { return code >= 'a' && code <= 'z'; }

const RegisterSystem kReset(Phase::Shutdown, [] { g_Held.reset(); });

}  // namespace

bool LetterKeys::IsHeld(char letter) { return IsLetter(letter) && g_Held[letter - 'a']; }

void LetterKeys::Feed(int code, bool down) {
    if (IsLetter(code)) g_Held[code - 'a'] = down;
}

}  // namespace scoop
