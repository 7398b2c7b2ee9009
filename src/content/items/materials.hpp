#pragma once

#include <string>
#include <vector>

#include "content/items/ice_cream_enums.hpp"
#include "content/items/template_path.hpp"
#include "engine/core/record.hpp"

// The records of what an ice cream is made from.

namespace scoop {

// What the thirteen kinds of material share: a number within the category, a name and three locks.
struct MaterialSO {
    virtual ~MaterialSO() = default;

    IceCreamMaterialCategory category{};  // Set by the table that loads it.
    int index = 0;
    std::string namecode;
    int level_unlocked = 0;
    bool adLock = false;
    int buy_price = 0;
    RECORD_FIELDS(index, namecode, level_unlocked, adLock, buy_price)

    // The three locks with their remote overrides.
    int Price() const;
    int UnlockLevel() const;
    bool NeedsAd() const;

    // How a list shows it: by a picture, or for syrups and cone creams by a skin of their bottle.
    virtual Picture Icon() const { return {}; }
    virtual std::string SwatchSkin() const { return {}; }
};

struct CupMaterialSO : MaterialSO {
    Picture icon;
    TemplatePath m_IceCreamStructurePrefab;
    DERIVED_RECORD_FIELDS(MaterialSO, icon, m_IceCreamStructurePrefab)

    Picture Icon() const override { return icon; }
};

struct DecorationMaterialSO : MaterialSO {
    TemplatePath deco;
    Picture icon;
    DecorationPos position = DecorationPos::Left;
    DERIVED_RECORD_FIELDS(MaterialSO, deco, icon, position)

    Picture Icon() const override { return icon; }
};

struct ToppingMaterialSO : MaterialSO {
    TemplatePath m_ToppingIceCream;
    Picture m_ToppingIcon;
    TemplatePath m_ToppingParticle;
    DERIVED_RECORD_FIELDS(MaterialSO, m_ToppingIceCream, m_ToppingIcon, m_ToppingParticle)

    Picture Icon() const override { return m_ToppingIcon; }
};

struct ICCupSO : CupMaterialSO {
    Picture cupFront;
    Picture cupBack;
    DERIVED_RECORD_FIELDS(CupMaterialSO, cupFront, cupBack)
};

struct ICCreamSO : MaterialSO {
    // Stands for the name code in advertisement placements and purchase reasons.
    std::string name;
    std::string blendAnimationName;
    Picture iceCreamSprite;
    Picture iceCreamIngredient;
    Picture iceCreamIngredientChopped;
    Picture iceCreamBite;
    DERIVED_RECORD_FIELDS(MaterialSO, name, blendAnimationName, iceCreamSprite, iceCreamIngredient,
                          iceCreamIngredientChopped, iceCreamBite)

    Picture Icon() const override { return iceCreamIngredient; }
};

struct ICDecorationSO : DecorationMaterialSO {};

struct ICSiroSO : MaterialSO {
    std::string skin;
    std::string cream_skin;
    Picture siroBite;
    DERIVED_RECORD_FIELDS(MaterialSO, skin, cream_skin, siroBite)

    std::string SwatchSkin() const override { return skin; }
};

// One template for each scoop.
struct ICToppingSO : ToppingMaterialSO {
    TemplatePath m_ToppingIceCream2;
    TemplatePath m_ToppingIceCream3;
    TemplatePath m_ToppingIceCream4;
    DERIVED_RECORD_FIELDS(ToppingMaterialSO, m_ToppingIceCream2, m_ToppingIceCream3, m_ToppingIceCream4)
};

struct ICConeSO : CupMaterialSO {
    std::string anim_namecode;
    DERIVED_RECORD_FIELDS(CupMaterialSO, anim_namecode)
};

struct ICConeCreamSO : MaterialSO {
    std::string anim_namecode;
    std::vector<Picture> iceCreamSprites;
    DERIVED_RECORD_FIELDS(MaterialSO, anim_namecode, iceCreamSprites)

    std::string SwatchSkin() const override { return anim_namecode; }
};

struct ICConeDecoSO : DecorationMaterialSO {};

struct ICConeToppingSO : ToppingMaterialSO {
    TemplatePath m_EatingTopping;
    DERIVED_RECORD_FIELDS(ToppingMaterialSO, m_EatingTopping)
};

struct ICRollCreamSO : MaterialSO {
    std::string anim_namecode;
    Picture ingredientIcon;
    TemplatePath ingredientItem;
    std::vector<Picture> ingredientMake;
    std::vector<Picture> rollSprites;
    Picture iceCreamSprite;
    Picture iceCreamBite;
    DERIVED_RECORD_FIELDS(MaterialSO, anim_namecode, ingredientIcon, ingredientItem, ingredientMake, rollSprites,
                          iceCreamSprite, iceCreamBite)

    Picture Icon() const override { return ingredientIcon; }
};

struct ICRollCupSO : CupMaterialSO {};
struct ICRollDecoSO : DecorationMaterialSO {};
struct ICRollToppingSO : ToppingMaterialSO {};

// The categories that one kind of ice cream is made from. Only the basic cup has a syrup besides.
struct KindMaterials {
    IceCreamMaterialCategory cream;
    IceCreamMaterialCategory cup;
    IceCreamMaterialCategory decoration;
    IceCreamMaterialCategory topping;

    static KindMaterials Of(IceCreamType kind);
};

}  // namespace scoop
