#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace scoop {

// The translations in assets/text/<language>/<Category>.txt and the current language, which is kept in the device's
// preferences. A line is `term = text`, with \n for a line break; a line that begins with # is a comment. The terms of
// _bare.txt have no category.
class Localization {
public:
    using Sheet = std::map<std::string, std::string>;

    // The codes that have texts, sorted.
    static std::vector<std::string> Languages();
    // "en" unless another language that has texts was chosen.
    static std::string CurrentLanguage();
    // Does not post the change; the caller does.
    static void SetLanguage(const std::string& code);
    // Empty for a missing term.
    static std::string Translate(const std::string& term);

    // Every term of a language. Faulty lines are logged as errors.
    static const Sheet& SheetOf(const std::string& language);
    // Reads the good lines, then throws DataError naming those without "=" or with a second, different text for a term.
    static void ParseInto(Sheet& sheet, const std::string& category, std::string_view fileText);
};

}  // namespace scoop
