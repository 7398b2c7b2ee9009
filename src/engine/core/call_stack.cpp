/*
 * Captures the current call chain as text with the execinfo functions, giving each frame a
 * readable C++ name where it can.
 */
#include "engine/core/call_stack.hpp"

#include <cxxabi.h>
#include <execinfo.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <string_view>

namespace scoop {
namespace {

// A frame's text is "file(symbol+offset) [address]"; the symbol, when there is one, reads better demangled.
std::string Readable(std::string_view frame) {
    const auto open = frame.find('(');
    const auto plus = frame.find('+', open);
    if (open == frame.npos || plus == frame.npos || plus == open + 1) return std::string(frame);
    const std::string mangled(frame.substr(open + 1, plus - open - 1));
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status), &std::free);
    // A plain C name is not mangled, so demangling fails and the raw text stays. A C++ one such as
    // "game(_Z3runv+0x1a)" becomes "game(run()+0x1a)".
    if (status != 0 || !name) return std::string(frame);
    return std::string(frame.substr(0, open + 1)) + name.get() + std::string(frame.substr(plus));
}

}  // namespace

std::string CallStack() {
    constexpr int kDeepest = 64;
    constexpr int kOwn = 1;  // This function.
    std::array<void*, kDeepest> addresses{};
    const int depth = backtrace(addresses.data(), kDeepest);
    // The array and its strings are one allocation, so a single free releases both. It is null if
    // that allocation failed, and the text then stays empty.
    const std::unique_ptr<char*, decltype(&std::free)> frames(backtrace_symbols(addresses.data(), depth), &std::free);
    std::string text;
    for (int i = kOwn; frames && i < depth; ++i) {
        if (!text.empty()) text += '\n';
        text += "  at " + Readable(frames.get()[i]);
    }
    return text;
}

}  // namespace scoop
