/*
 * Fills the content tables from JSON and then gives the player whatever costs nothing. LoadSets
 * goes through the folders, and each file's records are keyed and moved into a typed table.
 * Materials and decorations are also stamped with their kind and listed by it.
 * CheckUnlockDefaultItem walks those lists, so it has to come after the loading. It sorts
 * materials into granted and locked, grants free decorations, and saves once if anything was new.
 */
#include <algorithm>

#include "content/game_resource_manager.hpp"
#include "data/db_helper.hpp"
#include "engine/core/log.hpp"
#include "engine/core/record_json.hpp"

namespace scoop {
namespace {

// keyOf may also finish the record.
template <class T, class Key, class KeyOf>
void LoadSet(ItemTable<T, Key>& table, const std::string& folder, KeyOf keyOf) {
    for (const std::string& file : Resources::List("content/ScriptableObjects/" + folder)) {
        // The try sits inside the loop over the files, so a bad file costs only its own records
        // and the next one is still read.
        try {
            for (T& record : ReadJsonAs<std::vector<T>>(Resources::ReadJson(file), file)) {
                // A copy taken before the record is moved away, since the error message below
                // still needs the key.
                const Key key = std::invoke(keyOf, record);
                if (!table.Add(key, std::move(record)))
                    Log::Error("{}: the key {} is used twice", file, ToJson(key).dump());
            }
        } catch (const DataError& error) {
            Log::Error("{}", error.what());
        }
    }
}

// A set whose records learn their kind from the table, and are then listed under that kind as well.
template <class T, class Base, class Kind>
void LoadKindSet(ItemTable<T>& table, const char* folder, Kind Base::*kindField, Kind kind,
                 std::vector<const Base*>& ofKind) {
    LoadSet(table, folder, [kindField, kind](T& record) {
        // The kind is written before LoadSet moves the record into the table, so no record is
        // stored without it.
        record.*kindField = kind;
        return record.index;
    });
    // The pointers are collected only after the whole set is in, so they do not depend on how the
    // table keeps its records while it grows. Running this twice would list every record twice,
    // which the m_Loaded check in LoadSets prevents.
    for (const T& record : table) ofKind.push_back(&record);
}

// Tells whether the index was new.
bool Grant(DBUserProperty& progress, const std::string& listName, int index) {
    // Creates an empty list for a name not seen before. With {1, 3} owned, index 3 changes nothing
    // and gives false, while 5 makes {1, 3, 5} and gives true.
    std::vector<int>& owned = progress.item_unlocked[listName];
    if (std::ranges::count(owned, index) > 0) return false;
    owned.push_back(index);
    return true;
}

}  // namespace

template <class T>
void GameResourceManager::LoadMaterials(ItemTable<T>& table, IceCreamMaterialCategory category, const char* folder) {
    LoadKindSet(table, folder, &MaterialSO::category, category, m_Materials[category]);
}

template <class T>
void GameResourceManager::LoadDecorations(ItemTable<T>& table, DecoItemType type, const char* folder) {
    LoadKindSet(table, folder, &DecoItemSO::type, type, m_Decorations[type]);
}

void GameResourceManager::LoadSets() {
    // The flag is set before the work starts, so a call made during the loading returns at once,
    // and files that failed are not tried again.
    if (std::exchange(m_Loaded, true)) return;
    using enum IceCreamMaterialCategory;
    LoadMaterials(cupDatabase, Cup, "BasicIceCream/Cup");
    LoadMaterials(creamDatabase, Ingredient, "BasicIceCream/Cream");
    LoadMaterials(decorationDatabase, Decoration, "BasicIceCream/Decoration");
    LoadMaterials(toppingDatabase, Topping, "BasicIceCream/Topping");
    LoadMaterials(siroDatabase, Siro, "BasicIceCream/Siro");
    LoadMaterials(coneDatabase, Cone, "ConeIceCream/Cone");
    LoadMaterials(coneCreamDatabase, Cone_Ingredient, "ConeIceCream/Cream");
    LoadMaterials(coneDecoDatabase, Cone_Decoration, "ConeIceCream/Decoration");
    LoadMaterials(coneToppingDatabase, Cone_Topping, "ConeIceCream/Topping");
    LoadMaterials(rollCupDatabase, Roll_Cup, "RollIceCream/Cup");
    LoadMaterials(rollCreamDatabase, Roll_Ingredient, "RollIceCream/Cream");
    LoadMaterials(rollDecoDatabase, Roll_Decoration, "RollIceCream/Decoration");
    LoadMaterials(rollToppingDatabase, Roll_Topping, "RollIceCream/Topping");
    LoadSet(smDatabase, "SupermarketItem", &SMItemSO::name_code);
    LoadDecorations(skinDatabase, DecoItemType::Skin, "Skin");
    LoadDecorations(foodDatabase, DecoItemType::Food, "FoodDeco");
    LoadDecorations(petDatabase, DecoItemType::Pet, "Pet");
    LoadDecorations(wallDatabase, DecoItemType::Wall, "WallDeco");
    LoadDecorations(tableDatabase, DecoItemType::Table, "TableDeco");
    RunCallback("loading the request priorities", [this] {
        priorityConfig = LoadContent<IceCreamPriorityConfig>("ScriptableObjects/DataConfig/IceCreamPrioritySO");
    });
    list_npc_avatar = Picture::LoadAll("Images/Avatar");
    LoadSet(partTimeIngredientDatabase, "PartTime/Ingredient", &PJIngredientSO::index);
    LoadSet(partTimeProductDatabase, "PartTime/Product", &PJProductSO::index);
    LoadSet(partTimeCookingMethodDatabase, "PartTime/CookingMethod", &PJCookingMethodSO::index);
    LoadSet(lunchDatabase, "Lunch/Food", &LunchFoodSO::namecode_enum);
}

void GameResourceManager::InitResource() {
    if (init) return;
    LoadSets();
    // LoadSets may already have run on its own. The separate init flag makes sure that the grants
    // still happen then.
    CheckUnlockDefaultItem();
    init = true;
}

void GameResourceManager::CheckUnlockDefaultItem() {
    using enum IceCreamMaterialCategory;
    DBGameData& gameData = DBHelper::GameData();
    // Gathered with |= and not with ||, which would skip the remaining Grant calls after the first
    // new item.
    bool changed = false;
    for (const auto category : {Cup, Decoration, Ingredient, Siro, Topping, Cone, Cone_Ingredient, Cone_Decoration,
                                Cone_Topping, Roll_Cup, Roll_Ingredient, Roll_Decoration, Roll_Topping}) {
        std::vector<int> locked;
        for (const MaterialSO* material : Materials(category)) {
            // One obstacle is enough to keep a material locked. A free one of level 5 is locked
            // for a player of level 3 and is granted at a start-up where the player has reached 5.
            if (material->NeedsAd() || material->Price() > 0 || gameData.level < material->UnlockLevel())
                locked.push_back(material->index);
            else
                changed |= Grant(gameData.data, EnumName(category), material->index);
        }
        // Replaces the list even when it is empty. Materials the player already bought stay in it,
        // so readers have to subtract what is owned.
        unlockables_items[EnumName(category)] = std::move(locked);
    }
    for (const DecoItemType type : EnumValues<DecoItemType>())
        for (const DecoItemSO* item : Decorations(type))
            if (item->Price() < 1 && !item->IsLimited()) changed |= Grant(gameData.data, EnumName(type), item->index);
    if (changed) DBHelper::SaveGameData();
}

}  // namespace scoop
