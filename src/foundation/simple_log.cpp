/*
 * Shapes exceptions, JSON objects and events into lines for the templates in the header, which do
 * the writing.
 */
#include "foundation/simple_log.hpp"

#include <nlohmann/json.hpp>

#include "engine/core/call_stack.hpp"

namespace scoop {

void SimpleLog::LogCaught(const std::exception& error) {
    // Write checks this too, but testing it first saves gathering the stack while the log is off.
    if (!IsOn()) return;
    const std::string stack = CallStack();
    LogError(error.what());
    Write(LogLevel::Error, [&]() -> const std::string& { return stack; });
}

void SimpleLog::LogObject(const Json& object) {
    Write(LogLevel::Info, [&] { return object.is_null() ? "null" : "Object: obj - " + object.dump(); });
}

void SimpleLog::LogEvent(const std::string& name, const Json& parameters) {
    if (!IsOn()) return;
    std::vector<std::pair<std::string, Json>> pairs;
    for (const auto& item : parameters.items()) {
        // One null value drops the whole event: {"a": 1, "b": null} writes no line.
        if (item.value().is_null()) return;
        pairs.emplace_back(item.key(), item.value());
    }
    LogEvent(name, pairs);
}

std::string SimpleLog::Colored(LogColor color, const std::string& message) {
    return fmt::format("<color={0}>{1}</color>", EnumName(color), message);
}

}  // namespace scoop
