/*
 * Passes each line to standard error if its level is high enough, then to the listeners whatever
 * its level. One mutex guards the listeners and the printed level, and is held while listeners
 * run.
 */
#include "engine/core/log.hpp"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>

namespace scoop {
namespace {

struct LogState {
    // Recursive, so that a listener may itself log or change the listeners without deadlocking its
    // own thread.
    std::recursive_mutex mutex;
    std::map<int, Log::Listener> listeners;
    int lastId = 0;
    LogLevel printed = std::getenv("SCOOPSTREAM_LOG") ? LogLevel::Info : LogLevel::Warning;
};

// Never destroyed, so that destructors of other statics may still log.
LogState& State() {
    static auto* state = new LogState;
    return *state;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view line) {
    static constexpr const char* kPrefixes[] = {"", "warning: ", "error: "};
    const std::string text(line);
    const std::lock_guard lock(State().mutex);
    if (level >= State().printed) std::fprintf(stderr, "%s%s\n", kPrefixes[static_cast<int>(level)], text.c_str());
    // Iterates over a copy, since a listener may remove itself; one removed during a line can
    // still hear that line.
    const auto listeners = State().listeners;
    for (const auto& [id, listener] : listeners) listener(level, text);
}

int Log::AddListener(Listener listener) {
    const std::lock_guard lock(State().mutex);
    State().listeners[++State().lastId] = std::move(listener);
    return State().lastId;
}

void Log::RemoveListener(int id) {
    const std::lock_guard lock(State().mutex);
    State().listeners.erase(id);
}

void Log::SetPrintedLevel(LogLevel level) {
    const std::lock_guard lock(State().mutex);
    State().printed = level;
}

}  // namespace scoop
