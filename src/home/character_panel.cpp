/*
 * Dresses the character's surroundings from the player's saved choices and can show other items in
 * their place for a while. While enabled, the panel answers a message for each part by reading the
 * saved value and passing the item to the matching Change method. Preview calls the same methods
 * with a given item but saves nothing, so ResetState brings the saved look back. SlideTo and
 * ResetToNormalState only move the table's node up and down.
 */
#include "home/character_panel.hpp"

#include "content/game_resource_manager.hpp"
#include "data/db_helper.hpp"
#include "engine/render/image.hpp"
#include "engine/tween/tween.hpp"
#include "foundation/notifications/notification_center.hpp"
#include "foundation/screen/my_aspect_ratio_scaler.hpp"
#include "live/streamer/home_character_avatar.hpp"

namespace scoop {
namespace {

// ResetState runs through this list too, so a part added here is both listened for and reloaded.
// The skin is not in it and goes through ResetCharacter.
constexpr std::pair<const char*, void (CharacterPanel::*)()> kMessages[] = {
    {NotificationKey::OnChangePet, &CharacterPanel::OnChangePet},
    {NotificationKey::OnChangeFood, &CharacterPanel::OnChangeFood},
    {NotificationKey::OnChangeTable, &CharacterPanel::OnChangeTable},
    {NotificationKey::OnChangeWall, &CharacterPanel::OnChangeWall},
};

GameResourceManager& Content() { return GameResourceManager::getInstance(); }

// A saved index that is not in the table falls back to item 1. The result is null only when that
// is missing too.
template <class Item>
const Item* SavedOrFirst(const ItemTable<Item>& table, int index) {
    const Item* saved = table.Find(index);
    return saved ? saved : table.Find(1);
}

// Also while the container is hidden.
void Empty(Node& container) {
    for (Node* child : container.Children()) child->Destroy();
}

}  // namespace

void CharacterPanel::OnEnable() {
    // Messages sent while the panel was disabled are missed; the ResetState below makes up for
    // them.
    for (const auto& [name, handler] : kMessages) NotificationCenter::DefaultCenter().AddObserver(name, this, handler);
    ResetState();
}

void CharacterPanel::OnDisable() {
    for (const auto& message : kMessages) NotificationCenter::DefaultCenter().RemoveObserver(message.first, this);
}

void CharacterPanel::ResetState() {
    ResetCharacter();
    for (const auto& message : kMessages) (this->*message.second)();
}

void CharacterPanel::ResetCharacter() { characterAvatar->ResetState(); }

// Unlike food, table and wall, the pet has no first item to fall back on. Null means no pet, and
// ChangePet then just empties the container.
void CharacterPanel::OnChangePet() { ChangePet(Content().FindPetWithName(DBHelper::Progress().current_pet)); }

void CharacterPanel::OnChangeFood() {
    ChangeFood(SavedOrFirst(Content().FoodDatabase(), DBHelper::Progress().current_food));
}

void CharacterPanel::OnChangeTable() {
    ChangeTable(SavedOrFirst(Content().TableDatabase(), DBHelper::Progress().current_table));
}

void CharacterPanel::OnChangeWall() {
    ChangeWall(SavedOrFirst(Content().WallDatabase(), DBHelper::Progress().current_wall));
}

void CharacterPanel::Preview(const DecoItemSO& item) {
    switch (item.type) {
        case DecoItemType::Skin: return ChangeSkin(Content().GetSkinItem(item.index));
        case DecoItemType::Pet: return ChangePet(Content().GetPetItem(item.index));
        case DecoItemType::Wall: return ChangeWall(Content().GetWallItem(item.index));
        case DecoItemType::Table: return ChangeTable(Content().GetTableItem(item.index));
        case DecoItemType::Food: return ChangeFood(Content().GetFoodItem(item.index));
    }
}

void CharacterPanel::ChangeSkin(const SkinSO* skinData) {
    if (skinData) characterAvatar->SetSkin(skinData->skinName);
}

void CharacterPanel::ChangePet(const PetSO* petData) {
    Empty(*m_PetContainer);
    if (petData) GameResourceManager::GetPetObject(petData->namecode, m_PetContainer.Get());
}

void CharacterPanel::ChangeFood(const FoodDecoSO* foodData) {
    Empty(*m_FoodDecoContainer);
    if (foodData) GameResourceManager::GetFoodDecoObject(*foodData, m_FoodDecoContainer.Get());
}

void CharacterPanel::ChangeWall(const WallDecoSO* wallData) {
    // Where a null pet or food clears its container, a null wall keeps the one in place.
    if (!wallData) return;
    Node& wall = m_Wall->GetNode();
    m_Wall->picture = wallData->image;
    if (auto* scaler = wall.Get<MyAspectRatioScaler>()) scaler->UpdateAspectRatioScaler();
    // Whatever hangs under the wall goes, so the last wall's animation does not play on over the
    // new picture.
    Empty(wall);
    if (wallData->hasAnimation && wallData->animationUI) wallData->animationUI.Instantiate(&wall);
}

void CharacterPanel::ChangeTable(const TableDecoSO* tableData) {
    if (tableData) m_Table->picture = tableData->image;
}

void CharacterPanel::ResetToNormalState() {
    // A slide still running would carry the table away again after this jump.
    tween::Kill(m_TablePos);
    m_TablePos->SetLocalPosition({m_TablePos->LocalPosition().x, originalPos->LocalPosition().y});
}

void CharacterPanel::SlideTo(const Node& marker) {
    // Two slides at once would pull the same y towards different markers.
    tween::Kill(m_TablePos);
    tween::LocalMoveY(m_TablePos, marker.LocalPosition().y, 0.5f);
}

}  // namespace scoop
