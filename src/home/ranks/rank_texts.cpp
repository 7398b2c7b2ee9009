/*
 * Looks up localized rank and profile texts and shortens follower counts for display.
 */
#include "home/ranks/rank_texts.hpp"

#include "foundation/text/language_utils.hpp"
#include "foundation/text/number_helper.hpp"
#include "foundation/text/string_utils.hpp"

namespace scoop {

std::string RankName(const std::string& rank) {
    return LanguageUtils::GetLocalizeShort(rank, LanguageCategory::Profile);
}

// A float holds whole numbers exactly up to 16,777,216; larger counts may be rounded before they
// are shortened.
std::string ShortFollowers(std::int64_t count) { return NumberHelper::ToStringScientific(static_cast<float>(count)); }

std::string ProfileText(const std::string& term, const std::string& value) {
    return StringUtils::Replace(LanguageUtils::GetLocalizeShort(term, LanguageCategory::Profile), "{value}", value);
}

}  // namespace scoop
