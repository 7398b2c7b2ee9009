#pragma once

#include "content/items/item_unlock_data.hpp"
#include "engine/core/component.hpp"

namespace scoop {

class Image;
class Rig;

// One thing that a new level brings, with a badge for the kind of ice cream that it belongs to.
class ItemUnlockSlot : public Component {
public:
    static void BuildView(Node& root);

    Ref<Image> m_SpriteIcon;
    Ref<Rig> m_SiroAnim, m_Character, m_ConeInAnim;
    Ref<Node> m_IconBasic, m_IconCone, m_IconRoll;

    void SetData(const ItemUnlockData& item);

    void ResetItem();
    void SetType(ItemUnlockType type);
    void SetImage(const Picture& sprite);
    void SetCharacter(const std::string& skin);
    void SetSiroItem(const std::string& skin);
    void SetConeIngredientItem(const std::string& skin);
    void LoadSkeletonAssetData();
};

}  // namespace scoop
