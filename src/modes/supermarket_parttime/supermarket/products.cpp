/*
 * Finds products by name code, builds the keys of their localized names, and fits their pictures
 * into holders.
 */
#include "modes/supermarket_parttime/supermarket/products.hpp"

#include "content/game_resource_manager.hpp"
#include "engine/core/log.hpp"
#include "foundation/text/language_utils.hpp"
#include "icecream/made/holders.hpp"

namespace scoop {

const SMItemSO* FindProduct(const std::string& namecode) {
    return GameResourceManager::getInstance().GetSupermarketItem(namecode);
}

const SMItemSO* FindListedProduct(const std::string& namecode) {
    const SMItemSO* product = FindProduct(namecode);
    if (!product) Log::Error("The supermarket lists \"{}\", which is not a product", namecode);
    return product;
}

std::string ProductName(const std::string& namecode) {
    return LanguageUtils::GetLocalizeShort("item_sm_" + namecode, LanguageCategory::Supermarket);
}

std::string ComboName(const std::string& comboId) {
    return LanguageUtils::GetLocalizeString("combo_sm_" + comboId, "", LanguageCategory::Supermarket);
}

Node* ShowProduct(Node& holder, const std::string& namecode) {
    // Emptied before the lookup, so a code without a picture leaves the holder empty, not with the
    // previous product.
    EmptyHolder(holder);
    Node* picture = GameResourceManager::GetSupermarketImageItem(namecode, &holder);
    if (!picture) return nullptr;

    // The smaller ratio keeps the proportions: a 200 by 50 picture in a 100 by 100 holder gives
    // 0.5 and 2, so it shows at 100 by 25.
    const Vec2 fit = holder.Size() / picture->Size();
    picture->SetScale(std::min(fit.x, fit.y));
    // A holder's origin need not be its centre; ProductStand's is at the bottom edge.
    picture->SetLocalPosition(holder.LocalRect().Center());
    return picture;
}

}  // namespace scoop
