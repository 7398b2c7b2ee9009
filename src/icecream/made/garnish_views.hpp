#pragma once

#include <string>
#include <vector>

#include "engine/render/picture.hpp"

namespace scoop {

// The single grains of a topping, such as "sprinkles"; empty for one that has no pictures.
std::vector<Picture> ToppingBits(const std::string& name);

}  // namespace scoop
