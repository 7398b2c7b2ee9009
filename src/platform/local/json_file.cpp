/*
 * Reads and writes JSON whose top level must be an object. LoadJsonFile passes the parsed object
 * to a callback and treats an exception from either the parser or the callback as damage, so
 * callers reject bad content by throwing. SaveJsonFile turns a failure into a log line and false,
 * while MembersAsTexts lets exceptions reach its caller.
 */
#include "platform/local/json_file.hpp"

#include <nlohmann/json.hpp>

#include "engine/core/log.hpp"
#include "platform/files.hpp"

namespace scoop::platform {
namespace {

// Writing JSON recurses, so a hostile depth would overflow the stack.
constexpr int kDeepestNesting = 100;

template <class Json>
Json ParseObject(const std::string& text) {
    Json json = Json::parse(text, [](int depth, auto, auto&) {
        // Runs during the parse, so level 101 stops it before the rest is read.
        if (depth > kDeepestNesting) throw std::invalid_argument("it is nested too deeply");
        return true;
    });
    if (!json.is_object()) throw std::invalid_argument("it is not a JSON object");
    return json;
}

}  // namespace

void LoadJsonFile(const std::filesystem::path& file, const std::function<void(const nlohmann::json&)>& read) {
    const std::optional<std::string> text = ReadFile(file);
    // Without a text the callback is not called, and the caller keeps what it had.
    if (!text) return;
    try {
        read(ParseObject<nlohmann::json>(*text));
    } catch (const std::exception& error) {
        Log::Error("{} is damaged ({}); it is kept as {}", file.string(), error.what(), SetAside(file).string());
    }
}

bool SaveJsonFile(const std::filesystem::path& file, const nlohmann::json& json) {
    try {
        WriteFileAtomically(file, json.dump(1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
        return true;
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return false;
    }
}

TextMap MembersAsTexts(const std::string& jsonText) {
    const auto json = ParseObject<nlohmann::ordered_json>(jsonText);
    TextMap texts;
    for (const auto& [key, value] : json.items()) {
        // {"a": "x", "b": [1, 2], "c": null} gives a as x without quotes and b as [1,2], and
        // leaves c out.
        if (!value.is_null()) texts[key] = value.is_string() ? value.get<std::string>() : value.dump();
    }
    return texts;
}

}  // namespace scoop::platform
