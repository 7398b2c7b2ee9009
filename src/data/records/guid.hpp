#pragma once

#include <string>

namespace scoop {

// A random id in the form 8-4-4-4-12. It does not come from the game's seeded generator: two devices must differ.
std::string NewGuid();

}  // namespace scoop
