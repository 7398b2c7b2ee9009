/*
 * Overlays the settings of a JSON file on the values in force. The members come from settings.def,
 * which is included with another meaning of `SETTING` for each use. For each key in the file
 * `Assign` finds the member and reads it with the `Read` overload of its type, then `Check`
 * applies the rules of particular keys. These helpers throw std::invalid_argument with the end of
 * a sentence, and `Overlay` puts the file, the line and the key before it.
 */
#include "platform/settings.hpp"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "platform/ad_format_names.hpp"
#include "platform/files.hpp"

namespace scoop::platform {
namespace {

using Json = nlohmann::ordered_json;

// The expectation completes a message such as `settings.json:3: "adFormats" must be a list of
// texts`.
void Require(bool condition, const char* expectation) {
    if (!condition) throw std::invalid_argument(fmt::format("must be {}", expectation));
}

// For an object this goes through its values, not its keys. An empty list or object passes.
bool HoldsOnlyTexts(const Json& json) { return std::ranges::all_of(json, &Json::is_string); }

void Read(const Json& json, std::string& value) {
    Require(json.is_string(), "a text");
    json.get_to(value);
}

void Read(const Json& json, bool& value) {
    Require(json.is_boolean(), "true or false");
    json.get_to(value);
}

void Read(const Json& json, int& value) {
    // Compared in 64 bits before the conversion, so 2147483648 is refused instead of wrapping. -1
    // and 3.0 are refused too, as neither is parsed as an unsigned number.
    Require(json.is_number_unsigned() && json.get<uint64_t>() <= std::numeric_limits<int>::max(),
            "a whole number from 0 to 2147483647");
    json.get_to(value);
}

void Read(const Json& json, double& value) {
    Require(json.is_number() && json >= 0, "a number, 0 or more");
    json.get_to(value);
}

void Read(const Json& json, TextList& value) {
    // The kind is tested as well as the elements, since an object of texts would pass
    // `HoldsOnlyTexts`. The list replaces the earlier one; nothing is merged.
    Require(json.is_array() && HoldsOnlyTexts(json), "a list of texts");
    value = json.get<TextList>();
}

void Read(const Json& json, TextMap& value) {
    Require(json.is_object() && HoldsOnlyTexts(json), "an object of texts");
    value = json.get<TextMap>();
}

void Read(const Json& json, Reachability& value) {
    Require(json == "none" || json == "carrier" || json == "local network", R"("none", "carrier" or "local network")");
    value = json == "none" ? Reachability::NotReachable
                           : (json == "carrier" ? Reachability::Carrier : Reachability::LocalNetwork);
}

// The macro expands to one comparison for each setting, and the member's type selects the overload
// of `Read`. A setting of a new type therefore needs an overload of its own. A key that matches
// none, such as a misspelt one, is an error.
void Assign(SettingValues& values, const std::string& key, const Json& json) {
#define SETTING(Type, name, shipped) \
    if (key == #name) return Read(json, values.name);
#include "platform/settings.def"
#undef SETTING
    throw std::invalid_argument("is not a setting");
}

// The rules that a type alone does not give.
void Check(const SettingValues& values, const std::string& key, const Json& json) {
    // `Assign` has already run, so the values hold the new entry in its proper type.
    if (key == "adFormats") {
        const auto known = [](const std::string& name) { return std::ranges::count(kAdFormatNames, name) > 0; };
        Require(std::ranges::all_of(values.adFormats, known),
                R"(a list of "rewarded", "interstitial", "app_open", "banner" and "mrec")");
    } else if (key == "remoteConfigSource") {
        const std::string& source = values.remoteConfigSource;
        // A source without "://" counts as a file path; with it, only https passes.
        Require(source.starts_with("https://") || source.find("://") == source.npos, "a file or an https address");
    } else if (key.ends_with("Url") && key != "launchUrl") {
        // Relies on such a setting being a text: for another type `get` would throw a JSON
        // exception, which the handler in `Overlay` does not catch.
        const auto url = json.get<std::string>();
        Require(url.empty() || url.starts_with("http://") || url.starts_with("https://"), "an http or https address");
        // Paths are appended with a slash of their own, as in `StorePageUrl`.
        Require(!url.ends_with('/'), "written without a slash at its end");
    }
}

// The line on which a key stands: the first place where its quoted name is followed by a colon.
ptrdiff_t LineOf(const std::string& text, const std::string& key) {
    const std::string quoted = Json(key).dump();
    for (size_t at = text.find(quoted); at != text.npos; at = text.find(quoted, at + 1)) {
        const size_t next = text.find_first_not_of(" \t\r\n", at + quoted.size());
        if (next != text.npos && text[next] == ':') return 1 + std::count(text.data(), text.data() + at, '\n');
    }
    return 1;
}

}  // namespace

void SettingValues::Overlay(const std::filesystem::path& file) {
    const std::optional<std::string> text = ReadFile(file);
    if (!text) throw std::runtime_error(fmt::format("{}: there is no such settings file", file.string()));
    Json json;
    try {
        json = Json::parse(*text, nullptr, true, /*ignore_comments=*/true);
    } catch (const Json::exception& error) {
        const std::string_view message = error.what();
        // Cuts the library's bracketed error code, which ends at the first space. Without a space,
        // npos + 1 is 0 and the message stays whole.
        throw std::runtime_error(fmt::format("{}: {}", file.string(), message.substr(message.find(' ') + 1)));
    }
    if (!json.is_object()) throw std::runtime_error(fmt::format("{}: settings must be a JSON object", file.string()));

    // The work is done on a copy, so a fault halfway leaves the settings as they were. Keys that
    // the file does not name keep their present values.
    SettingValues changed = *this;
    // The ordered JSON type keeps the order of the file, so the fault reported is the first one in
    // it.
    for (auto entry = json.begin(); entry != json.end(); ++entry) {
        try {
            Assign(changed, entry.key(), entry.value());
            Check(changed, entry.key(), entry.value());
        } catch (const std::invalid_argument& fault) {
            throw std::runtime_error(
                fmt::format("{}:{}: \"{}\" {}", file.string(), LineOf(*text, entry.key()), entry.key(), fault.what()));
        }
    }
    *this = std::move(changed);
}

TextList SettingValues::Keys() {
    return {
#define SETTING(Type, name, shipped) #name,
#include "platform/settings.def"
#undef SETTING
    };
}

// Built at the first call, so that it can also be used by code that runs before main.
SettingValues& Settings() {
    static SettingValues values;
    return values;
}

}  // namespace scoop::platform
