#pragma once

#include <string>
#include <string_view>

namespace scoop {

// Counting and cutting UTF-8 text by the characters that a reader sees, for typewriters and length limits.
int VisibleLength(std::string_view markedUp);
// The first count visible characters, with every open tag closed.
std::string VisiblePrefix(std::string_view markedUp, int count);
std::string StripMarkup(std::string_view markedUp);

}  // namespace scoop
