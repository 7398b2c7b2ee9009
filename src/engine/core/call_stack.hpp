#pragma once

#include <string>

namespace scoop {

// The calls that led here, innermost first, one "at ..." line each, below the caller of CallStack. A frame is named by
// its function where the program exports that name, else by its file and offset, which a symbolizer turns into a line.
std::string CallStack();

}  // namespace scoop
