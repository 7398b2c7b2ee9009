#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/items/part_time_items.hpp"

namespace scoop {

struct DBGameData;
class PJProductModel;

// How much of an order the customer reveals.
NAMED_ENUM(PJOrderHintStep, None, Hint1, Hint2, Hint3);

// Shared, because two orders of one product are still two orders.
using PJOrder = std::shared_ptr<const PJProductModel>;

// What one customer asks for. It never changes once it is made.
class PJProductModel {
public:
    explicit PJProductModel(const PJProductSO& record);

    // Null when the content has no record of the product.
    static PJOrder GetProductModel(PJProduct product);
    // The order of last resort: vanilla ice cream the first time ever, then any product that has a record.
    static PJOrder GetRandomProductModel();

    PJProduct Product() const { return _product; }
    const std::vector<PJIngredient>& Ingredients() const { return _ingredients; }
    PJCookingMethod CookingMethod() const { return _cookingMethod; }
    // What the product pays when it is eaten in the supermarket.
    int Reward() const { return _reward; }
    const Picture& ProductSprite() const { return _sprite; }

    const PJProductSO* ConvertToProductSo() const;
    PJOrder Clone() const { return std::make_shared<PJProductModel>(*this); }
    // The trays count in any order, and empty ones not at all.
    bool IsMadeBy(std::vector<PJIngredient> trays, PJCookingMethod method) const;

private:
    PJProduct _product;
    std::vector<PJIngredient> _ingredients;
    PJCookingMethod _cookingMethod;
    int _reward;
    Picture _sprite;
};

struct PartTimeConstant {
    // Set by the test tools: the picker then opens the debug recipe book.
    static inline bool ENABLE_DEBUG_RECIPE = false;
};

struct PartTimeUtils {
    // Null stands for the current game data. The caller saves.
    static void UnlockAllPartTimeRecipe(DBGameData* gameData = nullptr);

    // The part-time job's text of that term, or of the one that a member's name completes: Localize("hint_", product).
    static std::string Localize(const std::string& term);
    template <NamedEnum Kind>
    static std::string Localize(const std::string& prefix, Kind member) {
        return Localize(prefix + EnumName(member));
    }
};

}  // namespace scoop
