/*
 * Builds the orders that customers place and checks finished dishes against them. An order copies
 * its ingredients, method, picture and reward from the product's record when it is made, so it can
 * be compared and paid without another lookup. The helpers at the end unlock recipes in bulk and
 * fetch the job's texts.
 */
#include "modes/supermarket_parttime/parttime/pj_product_model.hpp"

#include <algorithm>

#include "content/game_resource_manager.hpp"
#include "data/db_helper.hpp"
#include "data/user_data.hpp"
#include "engine/core/random.hpp"
#include "foundation/text/language_utils.hpp"
#include "modes/supermarket_parttime/part_time_job_config_so.hpp"
#include "modes/supermarket_parttime/supermarket/products.hpp"
#include "services/travin_firebase_remote_config.hpp"

namespace scoop {
namespace {

constexpr char kFirstOrderKey[] = "pj_first_order";

// The reward comes from the supermarket's listing of the same product. The remote value under the
// item's key wins and the listed gold is its default; a product that the supermarket does not list
// pays 0.
int RewardOf(PJProduct product) {
    const SMItemSO* item = FindListedProduct(SupermarketCodeOf(product));
    return item ? TravinFirebase_RemoteConfig::GetConfigInt("sm_item_" + item->name_code + "_reward", item->gold_reward)
                : 0;
}

}  // namespace

PJProductModel::PJProductModel(const PJProductSO& record)
    : _product(record.product),
      _ingredients(record.ingredients),
      _cookingMethod(record.cookingMethod),
      _reward(RewardOf(record.product)),
      _sprite(record.sprite) {}

PJOrder PJProductModel::GetProductModel(PJProduct product) {
    const PJProductSO* record = FindPartTimeProduct(product);
    return record ? std::make_shared<PJProductModel>(*record) : nullptr;
}

PJOrder PJProductModel::GetRandomProductModel() {
    // The flag is stored before the lookup, so the first-order case is used up even if vanilla has
    // no record. The call then falls through to the random pick.
    if (UserData::GetDataInt(kFirstOrderKey) == 0) {
        UserData::SetDataInt(kFirstOrderKey, 1);
        if (PJOrder first = GetProductModel(PJProduct::VanillaIceCream)) return first;
    }
    return std::make_shared<PJProductModel>(Random::Pick(GameResourceManager::getInstance().PartTimeProductDatabase()));
}

const PJProductSO* PJProductModel::ConvertToProductSo() const { return FindPartTimeProduct(_product); }

// The trays come by value, so dropping the empty ones leaves the caller's row as it was. After
// that the counts must match too: with a recipe of A and B, the trays B, none, A fit, while A, A,
// B do not.
bool PJProductModel::IsMadeBy(std::vector<PJIngredient> trays, PJCookingMethod method) const {
    std::erase(trays, PJIngredient::None);
    return method == _cookingMethod && std::ranges::is_permutation(trays, _ingredients);
}

void PartTimeUtils::UnlockAllPartTimeRecipe(DBGameData* gameData) {
    // Bound by reference, so that the unlocks land in the given game data or in the current
    // progress and not in a copy.
    DBUserProperty& progress = gameData ? gameData->data : DBHelper::Progress();
    for (const PJProductSO& record : GameResourceManager::getInstance().PartTimeProductDatabase())
        progress.SetUnlockPJRecipe(record.product);
}

std::string PartTimeUtils::Localize(const std::string& term) {
    return LanguageUtils::GetLocalizeShort(term, LanguageCategory::PartTimeJob);
}

}  // namespace scoop
