#pragma once

#include <fmt/format.h>

#include <exception>
#include <optional>
#include <string>

#include "engine/core/log.hpp"
#include "engine/core/named_enum.hpp"
#include "engine/core/resources.hpp"
#include "foundation/application_config.hpp"

namespace scoop {

NAMED_ENUM(LogColor, aqua, black, blue, brown, cyan, darkblue, fuchsia, green, grey, lightblue, lime, magenta, maroon,
           navy, olive, purple, red, silver, teal, white, yellow);

// The game's debug log. It writes only while TEST_MODE and SHOW_LOG are both on, and never throws. It takes values, not
// a format: a list is joined with a blank after each.
class SimpleLog {
public:
    static bool IsOn() { return ApplicationConfig::TEST_MODE && ApplicationConfig::SHOW_LOG; }

    template <class Value>
    static void Log(const Value& value) {
        Write(LogLevel::Info, [&] { return TextOf(value); });
    }
    template <class... Values>
    static void Log(const Values&... values) {
        WriteList(LogLevel::Info, values...);
    }
    template <class... Values>
    static void LogWarning(const Values&... values) {
        WriteList(LogLevel::Warning, values...);
    }
    template <class... Values>
    static void LogError(const Values&... values) {
        WriteList(LogLevel::Error, values...);
    }
    // The error's message, then the calls that led to where it was caught: two error lines.
    static void LogCaught(const std::exception& error);
    static void LogObject(const Json& object);
    // The parameters are a JSON object, or any sequence of name and value pairs.
    static void LogEvent(const std::string& name, const Json& parameters);
    template <class Table>
    static void LogEvent(const std::string& name, const Table& parameters) {
        Write(LogLevel::Info, [&] {
            std::string line = "TRACKING: Log event:" + name + " ----> Params: ";
            for (const auto& [key, value] : parameters) line += TextOf(key) + ":" + TextOf(value) + "  -  ";
            return line;
        });
    }

    static std::string Colored(LogColor color, const std::string& message);

private:
    template <class Value>
    static std::string TextOf(const Value& value) {
        if constexpr (std::is_null_pointer_v<Value>)
            return "null";
        else if constexpr (std::is_same_v<Value, Json>)
            return value.is_string() ? value.template get<std::string>() : value.dump();
        else if constexpr (NamedEnum<Value>)
            return EnumName(value);
        else if constexpr (requires { value.has_value(); })
            return value.has_value() ? TextOf(*value) : "null";
        else
            return fmt::format("{}", value);
    }
    template <class... Values>
    static void WriteList(LogLevel level, const Values&... values) {
        Write(level, [&] { return (std::string() + ... + (TextOf(values) + " ")); });
    }
    template <class MakeLine>
    static void Write(LogLevel level, const MakeLine& makeLine) {
        if (!IsOn()) return;
        try {
            scoop::Log::Write(level, makeLine());
        } catch (const std::exception&) {
            // A debug line is not worth disturbing its caller.
        }
    }
};

}  // namespace scoop
