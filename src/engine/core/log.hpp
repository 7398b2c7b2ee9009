#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>

namespace scoop {

enum class LogLevel { Info, Warning, Error };

// The engine's log, usable from any thread. Warnings and errors go to standard error; with SCOOPSTREAM_LOG set in the
// environment every line does.
class Log {
public:
    using Listener = std::function<void(LogLevel, const std::string&)>;

    static void Write(LogLevel level, std::string_view line);
    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... arguments) {
        Write(LogLevel::Info, fmt::format(format, std::forward<Args>(arguments)...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... arguments) {
        Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(arguments)...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... arguments) {
        Write(LogLevel::Error, fmt::format(format, std::forward<Args>(arguments)...));
    }

    // A listener hears every line, on the thread that wrote it, one line at a time.
    static int AddListener(Listener listener);
    static void RemoveListener(int id);
    // The lowest level that is printed.
    static void SetPrintedLevel(LogLevel level);
};

}  // namespace scoop
