#include "foundation/text/localization.hpp"

#include <set>

#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"
#include "foundation/settings/game_player_prefs.hpp"
#include "foundation/text/string_utils.hpp"
#include "platform/platform.hpp"

namespace scoop {

namespace {

constexpr const char* kDefaultLanguage = "en";

Localization::Sheet LoadSheet(const std::string& language) {
    Localization::Sheet sheet;
    for (const std::filesystem::path file : Resources::List("text/" + language)) {
        const std::string category = file.stem() == "_bare" ? "" : file.stem().string();
        try {
            Localization::ParseInto(sheet, category, Resources::ReadText(file.string()).value_or(""));
        } catch (const DataError& error) {
            Log::Error("{}: {}", file.string(), error.what());
        }
    }
    return sheet;
}

}  // namespace

std::vector<std::string> Localization::Languages() {
    std::set<std::string> codes;
    for (const std::filesystem::path file : Resources::List("text")) codes.insert(file.parent_path().filename());
    return {codes.begin(), codes.end()};
}

std::string Localization::CurrentLanguage() {
    if (!platform::IsStarted()) return kDefaultLanguage;
    const std::string chosen = GamePlayerPrefs::GetLocalize();
    return chosen.empty() || SheetOf(chosen).empty() ? kDefaultLanguage : chosen;
}

void Localization::SetLanguage(const std::string& code) { GamePlayerPrefs::SaveLocalize(code); }

std::string Localization::Translate(const std::string& term) {
    const Sheet& sheet = SheetOf(CurrentLanguage());
    const auto found = sheet.find(term);
    return found == sheet.end() ? "" : found->second;
}

const Localization::Sheet& Localization::SheetOf(const std::string& language) {
    static std::map<std::string, Sheet> sheets;
    if (!sheets.contains(language)) sheets[language] = LoadSheet(language);
    return sheets[language];
}

void Localization::ParseInto(Sheet& sheet, const std::string& category, std::string_view fileText) {
    std::vector<std::string> faults;
    int number = 0;
    for (const std::string& rawLine : StringUtils::Split(fileText, '\n')) {
        ++number;
        const std::string line = StringUtils::Trim(rawLine);
        if (line.empty() || line.starts_with('#')) continue;
        const size_t equals = line.find('=');
        if (equals == line.npos || equals == 0) {
            faults.push_back(fmt::format("line {} is not \"term = text\"", number));
            continue;
        }

        const std::string term = (category.empty() ? "" : category + "/") + StringUtils::Trim(line.substr(0, equals));
        const std::string text = StringUtils::Replace(StringUtils::Trim(line.substr(equals + 1)), "\\n", "\n");
        if (sheet.try_emplace(term, text).first->second != text)
            faults.push_back(fmt::format("line {} gives {} a second, different text", number, term));
    }
    if (!faults.empty()) throw DataError(StringUtils::Join(faults, "; "));
}

}  // namespace scoop
