// What the item records work out for themselves, chiefly their remote overrides.

#include "content/items/decorations.hpp"
#include "content/items/materials.hpp"
#include "content/items/sm_item_so.hpp"
#include "services/travin_firebase_remote_config.hpp"

namespace scoop {
namespace {

using Remote = TravinFirebase_RemoteConfig;

// Joins category, name code and ending with underscores: a cup with the name code "mint" and the
// ending "_price" gives "Cup_mint_price". Renaming a category member or a name code therefore cuts
// the item off from its remote values.
std::string KeyOf(const MaterialSO& material, const char* suffix) {
    return EnumName(material.category) + "_" + material.namecode + suffix;
}

}  // namespace

int MaterialSO::Price() const { return Remote::GetConfigInt(KeyOf(*this, "_price"), buy_price); }
int MaterialSO::UnlockLevel() const { return Remote::GetConfigInt(KeyOf(*this, "_level"), level_unlocked); }
bool MaterialSO::NeedsAd() const { return Remote::GetConfigBool(KeyOf(*this, "_ads"), adLock); }

KindMaterials KindMaterials::Of(IceCreamType kind) {
    using enum IceCreamMaterialCategory;
    // The braces fill the fields in their declared order: cream, cup, decoration, topping. For a
    // cone the cone itself takes the cup's place.
    switch (kind) {
        case IceCreamType::Cone: return {Cone_Ingredient, Cone, Cone_Decoration, Cone_Topping};
        case IceCreamType::Roll: return {Roll_Ingredient, Roll_Cup, Roll_Decoration, Roll_Topping};
        default: return {Ingredient, Cup, Decoration, Topping};
    }
}

// The middle part comes from the virtual NameCode(), so a skin is keyed by its skinName. The table
// must have set `type` before this is called, as it is the first word of the key.
std::string DecoItemSO::RemoteKey(const std::string& suffix) const {
    return EnumName(type) + "_" + NameCode() + suffix;
}
int DecoItemSO::Price() const { return Remote::GetConfigInt(RemoteKey("_price"), buy_price); }
bool DecoItemSO::IsLimited() const { return Remote::GetConfigBool(RemoteKey("_limited"), is_limited); }

int SMItemSO::ListPrice() const { return Remote::GetConfigInt("sm_item_" + name_code + "_price", gold_buy); }

int SMItemSO::DiscountedPrice(int price, float discount) {
    // For a price of 25 and a discount of 0.5, 0.5 * 25 = 12.5 becomes 12.
    return RoundToInt((1 - discount) * static_cast<float>(price));
}

}  // namespace scoop
