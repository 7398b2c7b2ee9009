#pragma once

#include <cstdint>
#include <string>

namespace scoop {

// A rank's name in the current language.
std::string RankName(const std::string& rank);
// "12K".
std::string ShortFollowers(std::int64_t count);
// A text of the profile with its "{value}" filled.
std::string ProfileText(const std::string& term, const std::string& value);

}  // namespace scoop
