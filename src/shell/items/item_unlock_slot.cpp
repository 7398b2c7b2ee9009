/*
 * Shows one unlocked item as a picture, a bottle or the streamer, with a badge on top. BuildView
 * stacks all the views in the same area, and SetData hides them before it turns on the one that
 * the item calls for. Skeletons are loaded when first needed and then stay in their rigs, so a
 * slot that is filled again changes only the skin.
 */
#include "shell/items/item_unlock_slot.hpp"

#include "shell/items/item_rigs.hpp"
#include "shell/kit/kit.hpp"

namespace scoop {
namespace {

void ShowBottle(Rig& rig, const char* path, const std::string& skin) {
    // The path counts only for the first load, so each rig must be used with a single path.
    if (!rig.Data()) rig.SetData(RigData::Load(path));
    // The skin is looked up in the rig's data and would be ignored if this came before the load.
    WearSkin(rig, skin);
    rig.SetActive(true);
}

}  // namespace

void ItemUnlockSlot::BuildView(Node& root) {
    root.Place(Center().Size(140, 150));
    auto& slot = root.Add<ItemUnlockSlot>();
    kit::Card(root, "Card", Stretch());
    // The deeper inset of 24 keeps the picture clear of one edge of the card.
    const Placement picture = Stretch(Insets{14, 14, 14, 24});
    slot.m_SpriteIcon = kit::Icon(root, "Icon", picture);
    slot.m_SiroAnim = BuildFittedRig(root, "Syrup", picture, kBottleBounds);
    slot.m_ConeInAnim = BuildFittedRig(root, "ConeCream", picture, kBottleBounds);
    slot.m_Character = BuildStreamerBust(root, "Character", picture);
    // The three badges share one place, which works because SetType leaves at most one of them
    // active.
    const Placement badge = BottomRight(20, 20).Size(56);
    slot.m_IconBasic = kit::Icon(root, "Basic", badge, "Images/Rewards/kind_cup").GetNode();
    slot.m_IconCone = kit::Icon(root, "Cone", badge, "Images/Rewards/kind_cone").GetNode();
    slot.m_IconRoll = kit::Icon(root, "Roll", badge, "Images/Rewards/kind_roll").GetNode();
}

void ItemUnlockSlot::SetData(const ItemUnlockData& item) {
    ResetItem();
    SetType(item.type);
    // The first flag that is set decides: chara, then siro, then cone ingredient. An item with
    // none of them is shown by its picture.
    if (item.isChara) return SetCharacter(item.skinName);
    if (item.isSiro) return SetSiroItem(item.skinName);
    if (item.isConeIngredient) return SetConeIngredientItem(item.skinName);
    SetImage(item.m_SpriteIcon);
}

// Hides the four views but not the badges, which SetType sets both ways. The single setters do not
// call this, so a caller that uses them directly has to reset first.
void ItemUnlockSlot::ResetItem() {
    m_SpriteIcon->SetActive(false);
    for (const Ref<Rig>& rig : {m_SiroAnim, m_Character, m_ConeInAnim}) rig->SetActive(false);
}

// A type other than these three hides all the badges.
void ItemUnlockSlot::SetType(ItemUnlockType type) {
    m_IconBasic->SetActive(type == ItemUnlockType::Basic);
    m_IconCone->SetActive(type == ItemUnlockType::Cone);
    m_IconRoll->SetActive(type == ItemUnlockType::Roll);
}

void ItemUnlockSlot::SetImage(const Picture& sprite) {
    m_SpriteIcon->picture = sprite;
    m_SpriteIcon->SetActive(true);
}

void ItemUnlockSlot::SetCharacter(const std::string& skin) {
    // Must come before WearSkin, which does nothing on a rig without data.
    LoadSkeletonAssetData();
    WearSkin(*m_Character, skin);
    m_Character->SetActive(true);
}

void ItemUnlockSlot::SetSiroItem(const std::string& skin) { ShowBottle(*m_SiroAnim, kSyrupBottleRig, skin); }

void ItemUnlockSlot::SetConeIngredientItem(const std::string& skin) { ShowBottle(*m_ConeInAnim, kConeBottleRig, skin); }

void ItemUnlockSlot::LoadSkeletonAssetData() {
    if (!m_Character->Data()) m_Character->SetData(LoadStreamerRig());
}

}  // namespace scoop
