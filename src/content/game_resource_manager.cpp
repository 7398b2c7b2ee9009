/*
 * Looks up content records and turns names into templates or scene objects. Lookups by kind scan
 * lists of base pointers, those by name or type scan a typed table, and both hand out pointers to
 * the stored records, not copies. Names for pets, supermarket items and drinks pass through
 * FindIn, which refuses those that could leave their folder, and InstanceOf then creates an object
 * if a template was found. None of this loads the sets, so LoadSets has to run first.
 */
#include "content/game_resource_manager.hpp"

#include <algorithm>

#include "data/db_helper.hpp"
#include "engine/core/random.hpp"
#include "foundation/application_config.hpp"

namespace scoop {
namespace {

// A scan from the front for the record's own index field, which need not equal its position in the
// list.
template <class T>
const T* WithIndex(const std::vector<const T*>& records, int index) {
    const auto found = std::ranges::find(records, index, &T::index);
    return found == records.end() ? nullptr : *found;
}

template <class T>
const T* WithName(const ItemTable<T>& table, const std::string& name) {
    return table.FindIf([&](const T& item) { return item.NameCode() == name; });
}

template <class T>
const T* AnyOf(const ItemTable<T>& table) {
    // The empty case is handled first because there would be nothing to pick from. The result
    // points into the table itself.
    return table.empty() ? nullptr : &Random::Pick(table);
}

// A name code can come from the save, so it must not lead into another folder: no slash of either kind, no NUL and
// no "." or "..".
bool IsPlainName(const std::string& name) {
    // The length is given because the text contains a NUL, where a view built from the pointer
    // alone would end, leaving only the two slashes.
    constexpr std::string_view kBreaks("/\\\0", 3);
    return name.find_first_of(kBreaks) == std::string::npos && name != "." && name != "..";
}

Template FindIn(const std::string& folder, const std::string& name) {
    // A refused name gives the same empty template as a missing one, so callers have a single case
    // to handle. For a pet, "cat" looks up "Prefabs/Pet/cat", while "../cat" is refused for its
    // slash.
    return IsPlainName(name) ? Template::Find(folder + name) : Template();
}

Node* InstanceOf(const Template& found, Node* parent) { return found ? &found.Instantiate(parent) : nullptr; }

}  // namespace

GameResourceManager& GameResourceManager::getInstance() { return FindOrCreate("GameResourceManager"); }

const std::vector<const MaterialSO*>& GameResourceManager::Materials(IceCreamMaterialCategory category) const {
    // The subscript adds an empty list for a category that has none, which is why the map is
    // mutable. The reference stays good when other categories are added, as std::map does not move
    // its elements.
    return m_Materials[category];
}

const MaterialSO* GameResourceManager::GetMaterial(IceCreamMaterialCategory category, int index) const {
    return WithIndex(Materials(category), index);
}

const std::vector<const DecoItemSO*>& GameResourceManager::Decorations(DecoItemType type) const {
    return m_Decorations[type];
}

const DecoItemSO* GameResourceManager::GetDecoItem(DecoItemType type, int index) const {
    return WithIndex(Decorations(type), index);
}

const DecoItemSO* GameResourceManager::FindDecoItem(DecoItemType type, const std::string& nameCode) const {
    // Comparing with end() of a second call works only because Decorations returns a reference to
    // the same list both times.
    const auto found = std::ranges::find(Decorations(type), nameCode, &DecoItemSO::NameCode);
    return found == Decorations(type).end() ? nullptr : *found;
}

const PJIngredientSO* GameResourceManager::GetIngredientByNameCode(PJIngredient ingredient) const {
    // The table is keyed by index, so a search by type has to go through the records.
    return partTimeIngredientDatabase.FindIf([&](const PJIngredientSO& item) { return item.type == ingredient; });
}

const PJCookingMethodSO* GameResourceManager::GetCookingMethodByNameCode(PJCookingMethod cookingMethod) const {
    return partTimeCookingMethodDatabase.FindIf(
        [&](const PJCookingMethodSO& item) { return item.cookingType == cookingMethod; });
}

const SkinSO* GameResourceManager::FindSkinWithName(const std::string& name) const {
    return WithName(skinDatabase, name);
}
const PetSO* GameResourceManager::FindPetWithName(const std::string& name) const { return WithName(petDatabase, name); }
const WallDecoSO* GameResourceManager::FindWallWithName(const std::string& name) const {
    return WithName(wallDatabase, name);
}
const TableDecoSO* GameResourceManager::FindTableWithName(const std::string& name) const {
    return WithName(tableDatabase, name);
}
const FoodDecoSO* GameResourceManager::FindFoodWithName(const std::string& name) const {
    return WithName(foodDatabase, name);
}

const LunchFoodSO* GameResourceManager::GetLunchFoodFromChildFood(LunchFoodNamecode food1,
                                                                  LunchFoodNamecode food2) const {
    // The order of the two foods does not matter. If both are the same, a dish that lists it once
    // already matches.
    return lunchDatabase.FindIf([&](const LunchFoodSO& dish) {
        return std::ranges::count(dish.m_ChildFoods, food1) > 0 && std::ranges::count(dish.m_ChildFoods, food2) > 0;
    });
}

Picture GameResourceManager::GetRandomAvatar() const {
    return list_npc_avatar.empty() ? Picture() : Random::Pick(list_npc_avatar);
}
const SkinSO* GameResourceManager::GetRandomSkin() const { return AnyOf(skinDatabase); }
const WallDecoSO* GameResourceManager::GetRandomWall() const { return AnyOf(wallDatabase); }
const TableDecoSO* GameResourceManager::GetRandomTable() const { return AnyOf(tableDatabase); }

const SkinSO* GameResourceManager::GetRandomSkinExcludePlayerSkin() const {
    const std::string& chosen = DBHelper::Progress().current_skin;
    // An empty choice in the save stands for the default skin, so that one is left out for a
    // player who has not picked any.
    const std::string worn = chosen.empty() ? ApplicationConfig::DEFAULT_SKIN : chosen;
    std::vector<const SkinSO*> others;
    for (const SkinSO& skin : skinDatabase)
        if (skin.skinName != worn) others.push_back(&skin);
    // Null when the worn skin is the only one, or when no skins are loaded.
    return others.empty() ? nullptr : Random::Pick(others);
}

Node* GameResourceManager::GetPetObject(const std::string& namecode, Node* parent) {
    return InstanceOf(FindIn("Prefabs/Pet/", namecode), parent);
}

Node* GameResourceManager::GetFoodDecoObject(const FoodDecoSO& foodDeco, Node* parent) {
    // The record carries the full path of its prefab, so there is no folder to prepend and no name
    // to check.
    return foodDeco.prefab ? InstanceOf(Template::Find(foodDeco.prefab.path), parent) : nullptr;
}

Node* GameResourceManager::GetSupermarketImageItem(const std::string& namecode, Node* parent) {
    return InstanceOf(FindIn("Prefabs/SupermarketImageItem/", namecode), parent);
}

Template GameResourceManager::GetSupermarketMukbangItem(const std::string& namecode) {
    return FindIn("Prefabs/SupermarketMukbangItem/", namecode);
}

Template GameResourceManager::GetGachaBoxSMItem(const std::string& namecode) {
    return FindIn("Prefabs/SupermarketMukbangItem/Gacha/", namecode);
}

Template GameResourceManager::GetLunchDrinkMukbangItem(LunchFoodNamecode drinkName) {
    return FindIn("Prefabs/Lunch/DrinkItem/", EnumName(drinkName));
}

std::vector<ItemUnlockData> GameResourceManager::GetListUnlockByLevel(int min_level, int max_level) const {
    using enum IceCreamMaterialCategory;
    // This order is also the order of the result: basic, cone, then roll, and within each the
    // categories as written here, with their materials in loading order.
    const std::pair<ItemUnlockType, std::vector<IceCreamMaterialCategory>> kinds[] = {
        {ItemUnlockType::Basic, {Ingredient, Cup, Decoration, Siro, Topping}},
        {ItemUnlockType::Cone, {Cone, Cone_Decoration, Cone_Ingredient, Cone_Topping}},
        {ItemUnlockType::Roll, {Roll_Ingredient, Roll_Cup, Roll_Decoration, Roll_Topping}}};
    std::vector<ItemUnlockData> unlocked;
    for (const auto& [type, categories] : kinds)
        for (const IceCreamMaterialCategory category : categories)
            for (const MaterialSO* material : Materials(category)) {
                const int level = material->UnlockLevel();
                // For a range of 3 to 5, levels 3, 4 and 5 stay and 2 and 6 go. Price,
                // advertisement and ownership are not looked at, and a minimum above the maximum
                // gives an empty list.
                if (level < min_level || level > max_level) continue;
                unlocked.push_back({.m_SpriteIcon = material->Icon(),
                                    .isSiro = category == Siro,
                                    .isConeIngredient = category == Cone_Ingredient,
                                    .skinName = material->SwatchSkin(),
                                    .type = type});
            }
    return unlocked;
}

}  // namespace scoop
