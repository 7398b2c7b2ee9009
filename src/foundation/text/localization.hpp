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

    // Every term of a language. A file with a fault is logged as an error and keeps the lines before it.
    static const Sheet& SheetOf(const std::string& language);
    // Throws DataError, naming the line, for one without "=" and for a term that is given two different texts.
    static void ParseInto(Sheet& sheet, const std::string& category, std::string_view fileText);
};

}  // namespace scoop
