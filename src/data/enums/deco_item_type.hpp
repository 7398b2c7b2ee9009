#pragma once

#include "engine/core/named_enum.hpp"

namespace scoop {

// The kinds of decoration. The member name is the key of the owned indexes in the save.
NAMED_ENUM(DecoItemType, Skin, Pet, Wall, Table, Food);

}  // namespace scoop
