/*
 * Holds the item records in typed tables and serves them by key, by name, at random, or through
 * lists of base pointers into the same tables. The getters load nothing themselves, so
 * InitResource or LoadSets has to come before them. Granting the free items leaves
 * unlockables_items behind, and the random requests use it together with priorityConfig to favour
 * materials the player lacks. Two flags keep loading and granting to one run each, even when
 * LoadSets is called first.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "content/config/config_tables.hpp"
#include "content/items/decorations.hpp"
#include "content/items/item_table.hpp"
#include "content/items/item_unlock_data.hpp"
#include "content/items/lunch_food_so.hpp"
#include "content/items/materials.hpp"
#include "content/items/part_time_items.hpp"
#include "content/items/sm_item_so.hpp"
#include "content/session/ice_cream_creation_model.hpp"
#include "foundation/single_instance.hpp"

namespace scoop {

// The content database. Each set is read once from the JSON lists in its folder below "content/ScriptableObjects/", in
// the order of their file names, and its records live as long as the game. Whatever finds nothing gives null or empty.
class GameResourceManager : public SingleInstance<GameResourceManager> {
public:
    static GameResourceManager& getInstance();

    // Loads every set and then grants what is free; later calls do nothing.
    void InitResource();
    // Only loads the sets, once. A file that cannot be read, or a repeated key, is logged and left out.
    void LoadSets();

    // Filled by LoadSets. Each recipe reads it afresh, so a change takes effect with the next
    // request.
    IceCreamPriorityConfig priorityConfig;
    // GetRandomAvatar draws from this and gives an empty picture while it is empty.
    std::vector<Picture> list_npc_avatar;
    // By category name, the indexes of the materials that had a price, an advertisement or a level lock at start-up.
    std::map<std::string, std::vector<int>> unlockables_items;

    // These give the table itself by const reference, with the records in their full type. Before
    // LoadSets the tables are empty.
    const auto& CupDatabase() const { return cupDatabase; }
    const auto& CreamDatabase() const { return creamDatabase; }
    const auto& DecorationDatabase() const { return decorationDatabase; }
    const auto& ToppingDatabase() const { return toppingDatabase; }
    const auto& SiroDatabase() const { return siroDatabase; }
    const auto& ConeDatabase() const { return coneDatabase; }
    const auto& ConeCreamDatabase() const { return coneCreamDatabase; }
    const auto& ConeDecoDatabase() const { return coneDecoDatabase; }
    const auto& ConeToppingDatabase() const { return coneToppingDatabase; }
    const auto& RollCupDatabase() const { return rollCupDatabase; }
    const auto& RollCreamDatabase() const { return rollCreamDatabase; }
    const auto& RollDecoDatabase() const { return rollDecoDatabase; }
    const auto& RollToppingDatabase() const { return rollToppingDatabase; }
    const auto& SMDatabase() const { return smDatabase; }
    const auto& SkinDatabase() const { return skinDatabase; }
    const auto& FoodDatabase() const { return foodDatabase; }
    const auto& PetDatabase() const { return petDatabase; }
    const auto& WallDatabase() const { return wallDatabase; }
    const auto& TableDatabase() const { return tableDatabase; }
    const auto& LunchDatabase() const { return lunchDatabase; }
    const auto& PartTimeIngredientDatabase() const { return partTimeIngredientDatabase; }
    const auto& PartTimeProductDatabase() const { return partTimeProductDatabase; }
    const auto& PartTimeCookingMethodDatabase() const { return partTimeCookingMethodDatabase; }

    // The same records for code that serves every category or type.
    const std::vector<const MaterialSO*>& Materials(IceCreamMaterialCategory category) const;
    // Finds the same record as the typed getter, such as GetCup for the cup category, but returns
    // it as its base type and searches the list one by one.
    const MaterialSO* GetMaterial(IceCreamMaterialCategory category, int index) const;
    const std::vector<const DecoItemSO*>& Decorations(DecoItemType type) const;
    // Indexes are unique only within one type: a skin and a pet may both have index 1, so the type
    // is needed to tell them apart.
    const DecoItemSO* GetDecoItem(DecoItemType type, int index) const;
    // Serves callers that know the type only at run time; with a fixed type, FindSkinWithName and
    // its siblings return the full record type.
    const DecoItemSO* FindDecoItem(DecoItemType type, const std::string& nameCode) const;

    // The index is the one written in the record, not a position: a third record with index 7 is
    // found by 7. The same holds for the other getters that take an index.
    const ICCupSO* GetCup(int index) const { return cupDatabase.Find(index); }
    const ICCreamSO* GetCream(int index) const { return creamDatabase.Find(index); }
    const ICDecorationSO* GetDeco(int index) const { return decorationDatabase.Find(index); }
    const ICToppingSO* GetTopping(int index) const { return toppingDatabase.Find(index); }
    const ICSiroSO* GetSiro(int index) const { return siroDatabase.Find(index); }
    const ICConeSO* GetConeData(int index) const { return coneDatabase.Find(index); }
    const ICConeCreamSO* GetConeIngredient(int index) const { return coneCreamDatabase.Find(index); }
    const ICConeDecoSO* GetConeDeco(int index) const { return coneDecoDatabase.Find(index); }
    const ICConeToppingSO* GetConeTopping(int index) const { return coneToppingDatabase.Find(index); }
    const ICRollCupSO* GetRollCupData(int index) const { return rollCupDatabase.Find(index); }
    const ICRollCreamSO* GetRollIngredient(int index) const { return rollCreamDatabase.Find(index); }
    const ICRollDecoSO* GetRollDeco(int index) const { return rollDecoDatabase.Find(index); }
    const ICRollToppingSO* GetRollTopping(int index) const { return rollToppingDatabase.Find(index); }
    const SkinSO* GetSkinItem(int index) const { return skinDatabase.Find(index); }
    const FoodDecoSO* GetFoodItem(int index) const { return foodDatabase.Find(index); }
    const PetSO* GetPetItem(int index) const { return petDatabase.Find(index); }
    const WallDecoSO* GetWallItem(int index) const { return wallDatabase.Find(index); }
    const TableDecoSO* GetTableItem(int index) const { return tableDatabase.Find(index); }
    // Takes the record's index; GetIngredientByNameCode below takes the ingredient's enum value
    // instead.
    const PJIngredientSO* GetIngredient(int index) const { return partTimeIngredientDatabase.Find(index); }
    // The key is the item's name_code, so this asks the table directly and needs no scan.
    const SMItemSO* GetSupermarketItem(const std::string& namecode) const { return smDatabase.Find(namecode); }
    const LunchFoodSO* GetLunchFoodSO(LunchFoodNamecode namecode) const { return lunchDatabase.Find(namecode); }

    const PJIngredientSO* GetIngredientByNameCode(PJIngredient ingredient) const;
    const PJCookingMethodSO* GetCookingMethodByNameCode(PJCookingMethod cookingMethod) const;
    // Names are not keys here. Loading reports a repeated index but not a repeated name, so
    // content has to keep names distinct for these searches to be unambiguous.
    const SkinSO* FindSkinWithName(const std::string& name) const;
    const PetSO* FindPetWithName(const std::string& name) const;
    const WallDecoSO* FindWallWithName(const std::string& name) const;
    const TableDecoSO* FindTableWithName(const std::string& name) const;
    const FoodDecoSO* FindFoodWithName(const std::string& name) const;
    // The dish that the two foods combine into.
    const LunchFoodSO* GetLunchFoodFromChildFood(LunchFoodNamecode food1, LunchFoodNamecode food2) const;

    Picture GetRandomAvatar() const;
    const SkinSO* GetRandomSkin() const;
    const WallDecoSO* GetRandomWall() const;
    const TableDecoSO* GetRandomTable() const;
    // Compares by skin name with what the player wears, and gives null if no other skin exists.
    const SkinSO* GetRandomSkinExcludePlayerSkin() const;

    // A viewer's request: within the player's level, and leaning toward what the player could still unlock.
    IceCreamCreationModel GetRandomRecommendations(IceCreamType kind) const;
    // This and the next two only fix the kind; the drawing is shared, so a change to it reaches
    // all three.
    IceCreamCreationModel GetRandomRecommendations_BasicIceCream() const {
        return GetRandomRecommendations(IceCreamType::Basic);
    }
    IceCreamCreationModel GetRandomRecommendations_ConeIceCream() const {
        return GetRandomRecommendations(IceCreamType::Cone);
    }
    IceCreamCreationModel GetRandomRecommendations_RollIceCream() const {
        return GetRandomRecommendations(IceCreamType::Roll);
    }
    // A basic cup of anything at all.
    IceCreamCreationModel GetRandomIceCreamModel() const;

    // New objects below the parent.
    static Node* GetPetObject(const std::string& namecode, Node* parent = nullptr);
    // Takes the record and not a name, because the prefab's path is stored in it. A record without
    // a prefab gives null.
    static Node* GetFoodDecoObject(const FoodDecoSO& foodDeco, Node* parent = nullptr);
    static Node* GetSupermarketImageItem(const std::string& namecode, Node* parent = nullptr);
    // Templates, not objects.
    static Template GetSupermarketMukbangItem(const std::string& namecode);
    // Its folder lies inside the one used by GetSupermarketMukbangItem, which cannot reach it with
    // a name such as "Gacha/x", since names with a slash are refused.
    static Template GetGachaBoxSMItem(const std::string& namecode);
    static Template GetLunchDrinkMukbangItem(LunchFoodNamecode drinkName);

    // The materials whose level lies in that range, both ends included.
    std::vector<ItemUnlockData> GetListUnlockByLevel(int min_level, int max_level) const;

private:
    // This template and the next are defined in the source file that does the loading, so they can
    // be called only from there.
    template <class T>
    void LoadMaterials(ItemTable<T>& table, IceCreamMaterialCategory category, const char* folder);
    // Besides filling the table, it sets the type on each record and adds the record to
    // m_Decorations, so a table filled in another way would be missing from the lookups by type.
    template <class T>
    void LoadDecorations(ItemTable<T>& table, DecoItemType type, const char* folder);
    // Works from m_Materials and m_Decorations. Run before the sets are loaded, it would grant
    // nothing and leave every list of locked materials empty.
    void CheckUnlockDefaultItem();

    // Set at the end of InitResource, after the grants, whereas m_Loaded is set as soon as
    // LoadSets begins.
    bool init = false;
    bool m_Loaded = false;
    // The tables own the records. The lists by kind and the pointers handed out refer into them,
    // so no record may be moved or removed while those are in use.
    ItemTable<ICCupSO> cupDatabase;
    ItemTable<ICCreamSO> creamDatabase;
    ItemTable<ICDecorationSO> decorationDatabase;
    ItemTable<ICToppingSO> toppingDatabase;
    ItemTable<ICSiroSO> siroDatabase;
    ItemTable<ICConeSO> coneDatabase;
    ItemTable<ICConeCreamSO> coneCreamDatabase;
    ItemTable<ICConeDecoSO> coneDecoDatabase;
    ItemTable<ICConeToppingSO> coneToppingDatabase;
    ItemTable<ICRollCupSO> rollCupDatabase;
    ItemTable<ICRollCreamSO> rollCreamDatabase;
    ItemTable<ICRollDecoSO> rollDecoDatabase;
    ItemTable<ICRollToppingSO> rollToppingDatabase;
    // Keyed by name_code, which is text, unlike the tables around it that use the record's index.
    ItemTable<SMItemSO, std::string> smDatabase;
    ItemTable<SkinSO> skinDatabase;
    ItemTable<FoodDecoSO> foodDatabase;
    ItemTable<PetSO> petDatabase;
    ItemTable<WallDecoSO> wallDatabase;
    ItemTable<TableDecoSO> tableDatabase;
    // Keyed by the food's enum value, which is also how a dish names the foods it is made of.
    ItemTable<LunchFoodSO, LunchFoodNamecode> lunchDatabase;
    ItemTable<PJIngredientSO> partTimeIngredientDatabase;
    ItemTable<PJProductSO> partTimeProductDatabase;
    ItemTable<PJCookingMethodSO> partTimeCookingMethodDatabase;
    // Mutable because the const lookups use the subscript, which inserts an empty list for a
    // missing key. Even a lookup can therefore change the map.
    mutable std::map<IceCreamMaterialCategory, std::vector<const MaterialSO*>> m_Materials;
    mutable std::map<DecoItemType, std::vector<const DecoItemSO*>> m_Decorations;
};

}  // namespace scoop
