#pragma once

#include <string>

#include "engine/render/picture.hpp"

namespace scoop {

enum class ItemUnlockType { None, Basic, Cone, Roll };

// Something that a new level brings. The three flagged kinds are drawn by a rig's skin instead of the icon.
struct ItemUnlockData {
    Picture m_SpriteIcon;
    bool isSiro = false;
    bool isConeIngredient = false;
    bool isChara = false;
    std::string skinName;
    ItemUnlockType type = ItemUnlockType::None;
};

}  // namespace scoop
