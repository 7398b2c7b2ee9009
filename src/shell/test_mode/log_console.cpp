/*
 * Keeps the latest log lines in memory for the on-screen console. A listener adds each line at the
 * front, and the mutex guards the deque against readers on other threads.
 */
#include "shell/test_mode/log_console.hpp"

namespace scoop {

LogConsole::~LogConsole() {
    // The listener captures this, so it must go first. An instance that failed to claim its place
    // never had one.
    if (m_Listener) Log::RemoveListener(*m_Listener);
}

void LogConsole::SetVisible(bool visible) {
    if (instance) instance->SetActive(visible);
}

void LogConsole::Awake() {
    if (!ClaimInstance()) return;
    OverlayConsole::Awake();  // NOLINT(bugprone-parent-virtual-call): the instance is claimed above
    m_Listener = Log::AddListener([this](LogLevel level, const std::string& line) { Keep(level, line); });
}

void LogConsole::Keep(LogLevel level, const std::string& line) {
    constexpr std::size_t kLinesKept = 100;
    const char* color = level == LogLevel::Error ? "#ff6b6b" : "#ffe27a";
    const std::lock_guard lock(m_Mutex);
    m_Log.push_front(level == LogLevel::Info ? line : fmt::format("<color={}>{}</color>", color, line));
    if (m_Log.size() > kLinesKept) m_Log.pop_back();
}

std::vector<std::string> LogConsole::Lines() const {
    const std::lock_guard lock(m_Mutex);
    // Copies under the lock, so the caller can read without holding it.
    return {m_Log.begin(), m_Log.end()};
}

void LogConsole::ClearLines() {
    const std::lock_guard lock(m_Mutex);
    m_Log.clear();
}

}  // namespace scoop
