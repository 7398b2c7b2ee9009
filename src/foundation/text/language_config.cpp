/*
 * Looks up texts by key and device language in a JSON table, read at the start or at the first
 * lookup if that comes sooner.
 */
#include "foundation/text/language_config.hpp"

#include <nlohmann/json.hpp>

#include "foundation/simple_log.hpp"
#include "foundation/utils/device_utils.hpp"

namespace scoop {

LanguageConfig& LanguageConfig::getInstance() { return FindOrCreate("LanguageConfig"); }

void LanguageConfig::LoadLanguage() {
    try {
        jLanguage = std::make_shared<Json>(Resources::ReadJson("content/Data/language_table.json"));
    } catch (const DataError& error) {
        SimpleLog::LogError(error.what());
        Log::Error("File not found: language_table");
        // An empty object still counts as loaded, so later lookups do not try the file again.
        jLanguage = std::make_shared<Json>(Json::object());
    }
}

std::string LanguageConfig::FindTextByLanguage(const std::string& key) {
    if (!jLanguage) LoadLanguage();
    try {
        // A missing key, a missing language and a value that is no string all throw, and end in
        // the catch below.
        return jLanguage->at(key).at(MyUtils::GetLanguageCode()).get<std::string>();
    } catch (const Json::exception& error) {
        SimpleLog::LogError(error.what());
        return "";
    }
}

}  // namespace scoop
