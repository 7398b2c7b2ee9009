#pragma once

#include <string>

#include "content/items/template_path.hpp"
#include "data/enums/deco_item_type.hpp"
#include "data/enums/game_feature.hpp"
#include "engine/core/record.hpp"

// The records of what the streamer wears and furnishes the room with.

namespace scoop {

// A price below 1 means free. A limited item is never free: it comes from the feature that it names.
struct DecoItemSO {
    virtual ~DecoItemSO() = default;

    DecoItemType type{};  // Set by the table that loads it.
    int index = 0;
    int buy_price = 0;
    int ad_count_require = 0;
    bool is_limited = false;
    GameFeature target_feature_to_get = GameFeature::None;
    RECORD_FIELDS(index, buy_price, ad_count_require, is_limited, target_feature_to_get)

    virtual const std::string& NameCode() const = 0;
    // Empty for skins and pets, which are shown by their rigs.
    virtual Picture Icon() const { return {}; }

    // The item's remote key with that ending, such as "_price".
    std::string RemoteKey(const std::string& suffix) const;
    // With their remote overrides.
    int Price() const;
    bool IsLimited() const;
};

struct SkinSO : DecoItemSO {
    std::string skinName;
    DERIVED_RECORD_FIELDS(DecoItemSO, skinName)

    const std::string& NameCode() const override { return skinName; }
};

struct NamedDecoSO : DecoItemSO {
    std::string namecode;
    DERIVED_RECORD_FIELDS(DecoItemSO, namecode)

    const std::string& NameCode() const override { return namecode; }
};

struct PetSO : NamedDecoSO {};

struct PictureDecoSO : NamedDecoSO {
    Picture image;
    DERIVED_RECORD_FIELDS(NamedDecoSO, image)

    Picture Icon() const override { return image; }
};

struct WallDecoSO : PictureDecoSO {
    bool hasAnimation = false;
    TemplatePath animationUI;
    TemplatePath animationInGame;
    DERIVED_RECORD_FIELDS(PictureDecoSO, hasAnimation, animationUI, animationInGame)
};

struct TableDecoSO : PictureDecoSO {};

struct FoodDecoSO : PictureDecoSO {
    TemplatePath prefab;
    DERIVED_RECORD_FIELDS(PictureDecoSO, prefab)
};

}  // namespace scoop
