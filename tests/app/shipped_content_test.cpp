// Loads all the content that ships with the game and follows every reference in it to its picture, template, skin,
// text or record. It links the whole game, since the screens register the templates that the content names.

#include <set>

#include "content/game_data_manager.hpp"
#include "content/game_resource_manager.hpp"
#include "data/db_helper.hpp"
#include "engine/core/record_json.hpp"
#include "engine/rig/rig_data.hpp"
#include "foundation/text/language_utils.hpp"
#include "foundation/text/localization.hpp"
#include "modes/supermarket_parttime/part_time_job_config_so.hpp"
#include "modes/supermarket_parttime/parttime/pj_game_controller.hpp"
#include "support/engine_test.hpp"

namespace scoop {
namespace {

using testing::IsEmpty;

// Gathers faults instead of stopping at the first: the Expect helpers add lines to one list, and
// each test ends by demanding that the list is empty. A test that left out that last check would
// pass whatever the helpers had found. The test framework makes a new fixture for each test, so
// the list starts empty every time.
class ShippedContent : public EngineTest {
protected:
    // The reference to the content manager is declared further down but is already bound here,
    // since members are initialised before the constructor's body runs.
    ShippedContent() { content.LoadSets(); }

    // Every fault found, one line each, so that one run names them all.
    std::vector<std::string> faults;

    // The message is put together before the call, even when the check holds, so it must not reach
    // through a pointer that the check tests for null.
    void Expect(bool holds, const std::string& what) {
        if (!holds) faults.push_back(what);
    }
    void ExpectTemplate(const std::string& path, const std::string& owner) {
        Expect(static_cast<bool>(Template::Find(path)), owner + ": no template " + path);
    }
    // An empty path passes. Where a template is required, the caller has to check for that
    // separately, as is done for toppings and food.
    void ExpectTemplate(const TemplatePath& path, const std::string& owner) {
        if (path) ExpectTemplate(path.path, owner);
    }
    // An empty skin name passes, as a record may go without one. The test is on the whole name, so
    // a name with a prefix is never empty.
    void ExpectSkin(const RigData& rig, const std::string& skin, const std::string& owner) {
        Expect(skin.empty() || rig.HasSkin(skin), owner + ": no skin \"" + skin + "\" in " + rig.Path());
    }
    // Looks in the language that is set at the moment, so a caller that cares about several
    // languages has to switch before each round.
    void ExpectTerm(const std::string& term, LanguageCategory category) {
        Expect(LanguageUtils::Find(term, category).has_value(),
               "no term " + EnumName(category) + "/" + term + " in " + Localization::CurrentLanguage());
    }

    GameResourceManager& content = GameResourceManager::getInstance();
};

TEST_F(ShippedContent, EveryMaterialSetOffersSomethingFreeAndNamesWhatExists) {
    using enum IceCreamMaterialCategory;
    // The category picks the records; the text beside it serves just to name the set in a fault. A
    // new category is not covered until it is added here.
    const std::pair<IceCreamMaterialCategory, const char*> sets[] = {{Cup, "BasicIceCream/Cup"},
                                                                     {Ingredient, "BasicIceCream/Cream"},
                                                                     {Decoration, "BasicIceCream/Decoration"},
                                                                     {Topping, "BasicIceCream/Topping"},
                                                                     {Siro, "BasicIceCream/Siro"},
                                                                     {Cone, "ConeIceCream/Cone"},
                                                                     {Cone_Ingredient, "ConeIceCream/Cream"},
                                                                     {Cone_Decoration, "ConeIceCream/Decoration"},
                                                                     {Cone_Topping, "ConeIceCream/Topping"},
                                                                     {Roll_Cup, "RollIceCream/Cup"},
                                                                     {Roll_Ingredient, "RollIceCream/Cream"},
                                                                     {Roll_Decoration, "RollIceCream/Decoration"},
                                                                     {Roll_Topping, "RollIceCream/Topping"}};
    for (const auto& [category, set] : sets) {
        const auto& materials = content.Materials(category);
        // A single record has to be free, need no advertisement and be open at level 1. An empty
        // set has no such record and so is a fault too.
        Expect(std::ranges::any_of(materials,
                                   [](const MaterialSO* material) {
                                       return material->Price() == 0 && !material->NeedsAd() &&
                                              material->UnlockLevel() <= 1;
                                   }),
               std::string(set) + ": nothing is free at level 1");
        for (const MaterialSO* material : materials) {
            Expect(material->index != -1, std::string(set) + ": index -1");
            // One of the two is enough: a record without a picture can still be shown by its
            // swatch skin.
            Expect(material->Icon() || !material->SwatchSkin().empty(),
                   std::string(set) + " " + material->namecode + ": neither a picture nor a skin");
        }
    }

    // Decorations stand at their own places: one free one for each.
    const auto freeAt = [](const auto& table, DecorationPos position) {
        // One decoration must meet every condition at once. The check on the whole set above is
        // not enough: with a free one on the left and priced ones in the middle and on the right
        // it would pass, yet two places would have nothing free.
        return std::ranges::any_of(table, [&](const auto& deco) {
            return deco.position == position && deco.Price() == 0 && !deco.NeedsAd() && deco.UnlockLevel() <= 1;
        });
    };
    for (const DecorationPos position : {DecorationPos::Left, DecorationPos::Middle, DecorationPos::Right}) {
        Expect(freeAt(content.DecorationDatabase(), position),
               "BasicIceCream/Decoration: nothing free " + EnumName(position));
        Expect(freeAt(content.RollDecoDatabase(), position),
               "RollIceCream/Decoration: nothing free " + EnumName(position));
    }
    // Cones are asked for a free decoration on the left and on the right, but not in the middle.
    for (const DecorationPos position : {DecorationPos::Left, DecorationPos::Right})
        Expect(freeAt(content.ConeDecoDatabase(), position),
               "ConeIceCream/Decoration: nothing free " + EnumName(position));

    // Templates are found when they are used, so a wrong one shows only then.
    for (const auto& cup : content.CupDatabase()) ExpectTemplate(cup.m_IceCreamStructurePrefab, "cup " + cup.namecode);
    for (const auto& cone : content.ConeDatabase())
        ExpectTemplate(cone.m_IceCreamStructurePrefab, "cone " + cone.namecode);
    for (const auto& cup : content.RollCupDatabase())
        ExpectTemplate(cup.m_IceCreamStructurePrefab, "roll cup " + cup.namecode);
    for (const auto& deco : content.DecorationDatabase()) ExpectTemplate(deco.deco, "decoration " + deco.namecode);
    for (const auto& deco : content.ConeDecoDatabase()) ExpectTemplate(deco.deco, "cone decoration " + deco.namecode);
    for (const auto& deco : content.RollDecoDatabase()) ExpectTemplate(deco.deco, "roll decoration " + deco.namecode);
    for (const auto& topping : content.ToppingDatabase()) {
        const std::string owner = "topping " + topping.namecode;
        // The loop below lets empty paths pass, so this line is what demands all four. The
        // particle is left out of it and may be empty, but if it is named it must exist.
        Expect(topping.m_ToppingIceCream && topping.m_ToppingIceCream2 && topping.m_ToppingIceCream3 &&
                   topping.m_ToppingIceCream4,
               owner + ": not four templates");
        for (const TemplatePath* path :
             {&topping.m_ToppingIceCream, &topping.m_ToppingIceCream2, &topping.m_ToppingIceCream3,
              &topping.m_ToppingIceCream4, &topping.m_ToppingParticle})
            ExpectTemplate(*path, owner);
    }
    for (const auto& topping : content.ConeToppingDatabase()) {
        const std::string owner = "cone topping " + topping.namecode;
        // As with the toppings above, the two templates are required and the particle is optional.
        Expect(topping.m_ToppingIceCream && topping.m_EatingTopping, owner + ": not two templates");
        for (const TemplatePath* path :
             {&topping.m_ToppingIceCream, &topping.m_EatingTopping, &topping.m_ToppingParticle})
            ExpectTemplate(*path, owner);
    }
    for (const auto& topping : content.RollToppingDatabase()) {
        ExpectTemplate(topping.m_ToppingIceCream, "roll topping " + topping.namecode);
        ExpectTemplate(topping.m_ToppingParticle, "roll topping " + topping.namecode);
    }
    for (const auto& cream : content.RollCreamDatabase())
        ExpectTemplate(cream.ingredientItem, "roll cream " + cream.namecode);

    // The rigs that the making screens put these on.
    const RigData blender = RigData::Load("Animation/IceCream/Blender");
    // The animation's name is made from the record: "mango" would need "add_mango_puree". An empty
    // name is not passed over here, since it would ask for "add__puree".
    for (const auto& cream : content.CreamDatabase())
        Expect(blender.HasAnimation("add_" + cream.blendAnimationName + "_puree"),
               "cream " + cream.namecode + ": the blender has no \"add_" + cream.blendAnimationName + "_puree\"");
    const RigData bottle = RigData::Load("Animation/IceCream/Syrup_Bottle");
    const RigData drip = RigData::Load("Animation/IceCream/Syrup_Drip");
    // Each syrup has two skins on two rigs: one for the bottle and one for what runs out of it.
    for (const auto& siro : content.SiroDatabase()) {
        ExpectSkin(bottle, siro.skin, "syrup " + siro.namecode);
        ExpectSkin(drip, siro.cream_skin, "syrup " + siro.namecode);
    }
    const RigData machine = RigData::Load("Animation/IceCream/Cone_Machine");
    // The prefix would turn an empty name into "Cone/", which ExpectSkin would no longer take as
    // empty and would report as missing. Hence the test before the call.
    for (const auto& cone : content.ConeDatabase())
        if (!cone.anim_namecode.empty()) ExpectSkin(machine, "Cone/" + cone.anim_namecode, "cone " + cone.namecode);
    const RigData coneBottle = RigData::Load("Animation/IceCream/Cone_Bottle");
    for (const auto& cream : content.ConeCreamDatabase())
        ExpectSkin(coneBottle, cream.anim_namecode, "cone cream " + cream.namecode);
    const RigData tray = RigData::Load("Animation/IceCream/Roll_Tray");
    for (const auto& cream : content.RollCreamDatabase())
        ExpectSkin(tray, cream.anim_namecode, "roll cream " + cream.namecode);

    EXPECT_THAT(faults, IsEmpty());
}

TEST_F(ShippedContent, TheRoomHasItsFreeDefaultsAndEveryDecorationItsLook) {
    const RigData streamer = RigData::Load("Animation/Main_Char/Vovuruze/Main_Char_Rig");
    const SkinSO* own = content.FindSkinWithName("Davada");
    // The pointer is tested first, so a missing skin becomes a fault in the list and not a crash.
    Expect(own && own->Price() < 1 && !own->IsLimited(), "the skin Davada is missing or not free");
    // Two at least, so that one is left for rivals besides the player's own.
    Expect(content.SkinDatabase().size() >= 2, "no skin for rivals");
    for (const auto& skin : content.SkinDatabase()) ExpectSkin(streamer, skin.skinName, "skin " + skin.skinName);

    for (const DecoItemType type : {DecoItemType::Wall, DecoItemType::Table, DecoItemType::Food}) {
        // Walls, tables and food each need their item 1 to be free and not limited.
        const DecoItemSO* first = content.GetDecoItem(type, 1);
        Expect(first && first->Price() < 1 && !first->IsLimited(), EnumName(type) + " 1 is missing or not free");
    }
    // The path is made from the record's code, so renaming a pet means renaming its template as
    // well.
    for (const auto& pet : content.PetDatabase()) ExpectTemplate("Prefabs/Pet/" + pet.namecode, "pet " + pet.namecode);
    for (const auto& wall : content.WallDatabase()) {
        // A wall without animation passes here. One with animation needs both templates, since the
        // two calls that follow would let an empty path through.
        Expect(!wall.hasAnimation || (wall.animationUI && wall.animationInGame),
               "wall " + wall.namecode + ": animated without both templates");
        ExpectTemplate(wall.animationUI, "wall " + wall.namecode);
        ExpectTemplate(wall.animationInGame, "wall " + wall.namecode);
    }
    for (const auto& food : content.FoodDatabase()) {
        // Comes before the look-up because that one accepts an empty path.
        Expect(static_cast<bool>(food.prefab), "food " + food.namecode + ": no template");
        ExpectTemplate(food.prefab, "food " + food.namecode);
    }
    Expect(!content.list_npc_avatar.empty(), "no picture in Images/Avatar");
    // Price below 1 grants an item at the start, so one that advertisements unlock needs a price too.
    for (const DecoItemType type : EnumValues<DecoItemType>())
        for (const DecoItemSO* item : content.Decorations(type))
            Expect(item->ad_count_require <= 0 || item->buy_price >= 1 || item->is_limited,
                   EnumName(type) + " " + item->NameCode() + ": unlocked by advertisements but free");

    // Decoration rewards anywhere in the tables name items that exist.
    for (const std::string& file : Resources::List("content/ScriptableObjects/DataConfig")) {
        // Visits the whole JSON tree, whatever the table's layout. It is a std::function because
        // it has to call itself by name, which a lambda held in an auto variable cannot do.
        const std::function<void(const Json&)> walk = [&](const Json& json) {
            // A missing "isDecorReward" counts as true, so an entry is skipped just when it says
            // false outright.
            if (json.is_object() && json.contains("decorType") && json.value("isDecorReward", true)) {
                const auto type = ParseEnum<DecoItemType>(json.at("decorType").get<std::string>());
                const std::string code = json.value("decorNameCode", "");
                // An unknown type name leaves the type empty, and the check then stops before
                // reading it, so a misspelt type is reported like a missing item.
                Expect(type && content.FindDecoItem(*type, code), file + ": no decoration " + json.dump());
            }
            // Going through an object yields its values, and through an array its elements. A
            // plain value would yield itself and the walk would never end, so it must stop here.
            if (json.is_structured())
                for (const Json& member : json) walk(member);
        };
        walk(Resources::ReadJson(file));
    }
    EXPECT_THAT(faults, IsEmpty());
}

TEST_F(ShippedContent, ProductsAndDishesHaveTheirViews) {
    for (const auto& product : content.SMDatabase()) {
        const std::string& code = product.name_code;
        ExpectTemplate("Prefabs/SupermarketImageItem/" + code, "product " + code);
        // A product needs two views, and for a gacha box the second lies one folder deeper: the
        // code "box" would need SupermarketImageItem/box and SupermarketMukbangItem/Gacha/box.
        ExpectTemplate(product.is_gacha_box ? "Prefabs/SupermarketMukbangItem/Gacha/" + code
                                            : "Prefabs/SupermarketMukbangItem/" + code,
                       "product " + code);
    }
    // Both tables have the same shape and are read as the same type. An empty list is a fault, and
    // each code in it must lead to a product.
    for (const char* list : {"PremiumFoodConfigSO", "SMGachaConfigSO"}) {
        const auto config = LoadContent<PremiumFoodConfig>(std::string("ScriptableObjects/DataConfig/") + list);
        Expect(!config.listItems.empty(), std::string(list) + " is empty");
        for (const std::string& code : config.listItems)
            Expect(content.GetSupermarketItem(code) != nullptr, std::string(list) + ": no product " + code);
    }

    // Filled by the loop below, then used to compare the records with the enum and with the unlock
    // table.
    std::set<LunchFoodNamecode> dishes;
    for (const auto& food : content.LunchDatabase()) {
        dishes.insert(food.namecode_enum);
        const std::string owner = "lunch " + food.namecode;
        for (const TemplatePath* path : {&food.m_FoodUnlockObject, &food.smallState, &food.bigState})
            ExpectTemplate(*path, owner);
        // The parts of a dish are lunch foods themselves and need records of their own.
        for (const LunchFoodNamecode part : food.m_ChildFoods)
            Expect(content.GetLunchFoodSO(part) != nullptr, owner + ": no part " + EnumName(part));
    }
    // The set holds each dish once, so two records of one dish cannot make up for another that has
    // none.
    Expect(dishes.size() == EnumValues<LunchFoodNamecode>().size(), "not every lunch food has a record");
    for (const auto& unlock : GameDataManager::GetLunchUnlockDataModels())
        Expect(dishes.contains(unlock.foodNamecode),
               "LunchUnlockDataConfigSO: no food " + EnumName(unlock.foodNamecode));

    // A recipe must fit the trays and the picker, or no customer can ever be served; the supermarket sells each one.
    const PartTimeJobConfigSO& job = PartTimeJobConfigSO::Get();
    const std::set<PJIngredient> offered(job.availableIngredients.begin(), job.availableIngredients.end());
    // An ingredient without a record counts as needing no video; the loop over the recipes reports
    // it as missing.
    const auto needsVideo = [&](PJIngredient type) {
        const PJIngredientSO* ingredient = content.GetIngredientByNameCode(type);
        return ingredient && ingredient->canUnlockByWatchingAd;
    };
    // The products that have records; the checks on the job's list, the hints and the enum below
    // all rely on it.
    std::set<PJProduct> products;
    int vipOnly = 0;
    for (const auto& product : content.PartTimeProductDatabase()) {
        const std::string owner = "part-time " + EnumName(product.product);
        products.insert(product.product);
        // The upper limit is MAX_TRAY; the 3 in the message is plain text and does not follow it.
        Expect(!product.ingredients.empty() && std::ssize(product.ingredients) <= PJGameController::MAX_TRAY,
               owner + ": not 1 to 3 ingredients");
        Expect(content.GetCookingMethodByNameCode(product.cookingMethod) != nullptr, owner + ": no cooking method");
        Expect(content.GetSupermarketItem(SupermarketCodeOf(product.product)) != nullptr,
               owner + ": not sold as " + SupermarketCodeOf(product.product));
        for (const PJIngredient ingredient : product.ingredients) {
            Expect(content.GetIngredientByNameCode(ingredient) != nullptr,
                   owner + ": no ingredient " + EnumName(ingredient));
            Expect(offered.contains(ingredient), owner + ": the picker does not offer " + EnumName(ingredient));
        }
        // Adds 1 for a product if at least one ingredient needs a video, however many of them do.
        vipOnly += std::ranges::any_of(product.ingredients, needsVideo);
    }
    // At least two products need a video and at least five do not. With 10 products, 2 to 5 such
    // products pass, while 6 fail because 6 + 5 is more than 10.
    Expect(vipOnly >= 2 && vipOnly + 5 <= std::ssize(products), "too few VIP or normal part-time products");
    // A set drops repeats: a list of A, B, A has three entries but its set has two, and the sizes
    // differ.
    Expect(std::set(job.availableProducts.begin(), job.availableProducts.end()).size() == job.availableProducts.size(),
           "PartTimeJobConfigSO offers a product twice");
    for (const PJProduct product : job.availableProducts)
        Expect(products.contains(product), "PartTimeJobConfigSO: no record of " + EnumName(product));
    // An ingredient may be unlocked in one of these ways or in neither, but not in both.
    for (const auto& ingredient : content.PartTimeIngredientDatabase())
        Expect(!(ingredient.canUnlockByPurchase && ingredient.canUnlockByWatchingAd),
               "part-time " + EnumName(ingredient.type) + ": both for gold and for a video");
    // ExpectTerm reads the current language, so the same terms are looked up once in each of the
    // two. Each product needs two hints, and each ingredient on offer a name and a hint.
    for (const char* language : {"en", "pt"}) {
        Localization::SetLanguage(language);
        for (const PJProduct product : products)
            for (const char* prefix : {"hint_", "hint2_"})
                ExpectTerm(prefix + EnumName(product), LanguageCategory::PartTimeJob);
        for (const PJIngredient ingredient : offered)
            for (const char* prefix : {"ingredient_", "ingredient_hint_"})
                ExpectTerm(prefix + EnumName(ingredient), LanguageCategory::PartTimeJob);
    }
    // The other way round from the checks above: a value added to either enum needs a record, and
    // None is the one exception.
    for (const PJProduct product : EnumValues<PJProduct>())
        Expect(product == PJProduct::None || products.contains(product), "no part-time product " + EnumName(product));
    for (const PJIngredient ingredient : EnumValues<PJIngredient>())
        Expect(ingredient == PJIngredient::None || content.GetIngredientByNameCode(ingredient),
               "no part-time ingredient " + EnumName(ingredient));
    EXPECT_THAT(faults, IsEmpty());
}

TEST_F(ShippedContent, TablesAreWholeAndTheirTermsExist) {
    const auto& levels = LoadContent<PlayerLevelConfig>("ScriptableObjects/DataConfig/PlayerLevelSO").m_LevelTable;
    EXPECT_EQ(levels.size(), 30u);
    // Row 0 must be level 1, row 1 level 2 and so on, so a gap or a swap shows at the first row
    // that is out of step.
    for (std::size_t i = 0; i < levels.size(); ++i)
        Expect(levels[i].level == static_cast<int>(i) + 1 && levels[i].exp_need > 0,
               "PlayerLevelSO: row " + std::to_string(i + 1));

    const auto& ranks = GameDataManager::GetFollowAchievementList();
    // Stops the test here if the list is empty, because front() on the next line needs a first
    // row.
    ASSERT_FALSE(ranks.empty());
    Expect(ranks.front().id == 1 && ranks.front().follower_need == 0, "a new player has no rank");
    for (std::size_t i = 0; i < ranks.size(); ++i) {
        ExpectTerm(ranks[i].rank, LanguageCategory::Profile);
        // The first row has none before it to compare with. Ids must rise strictly, while the
        // followers needed may stay level: 100 after 100 passes, 50 after 100 does not.
        if (i > 0)
            Expect(ranks[i].id > ranks[i - 1].id && ranks[i].follower_need >= ranks[i - 1].follower_need,
                   "PlayerFollowAchivementSO: row " + std::to_string(ranks[i].id) + " is out of order");
    }
    for (const auto& award : GameDataManager::GetAwardDataModels())
        ExpectTerm("require_" + award.namecode, LanguageCategory::Award);
    // The order of this list matters: the basic mode has to come first.
    EXPECT_EQ(GameDataManager::GetListIceCreamMode().front(), IceCreamType::Basic);
    const IceCreamPriorityConfig& priorities = content.priorityConfig;
    // Both ends are allowed, so a priority of exactly 0 or 1 passes.
    for (const float priority : {priorities.ingredientPriority, priorities.cupPriority, priorities.decoPriority,
                                 priorities.siroPriority, priorities.toppingPriority})
        Expect(priority >= 0 && priority <= 1, "IceCreamPrioritySO: " + std::to_string(priority));
    // The result is dropped: the line asks for the table but checks nothing in it.
    DBHelper::GetTutorialConfigSO();

    // Each feature but None needs two terms and an icon, all named after its enum value, so a new
    // value needs the three of them.
    for (const GameFeature feature : EnumValues<GameFeature>()) {
        if (feature == GameFeature::None) continue;
        ExpectTerm(EnumName(feature), LanguageCategory::GameFeatures);
        ExpectTerm("unlock_new_" + EnumName(feature), LanguageCategory::GameFeatures);
        Expect(static_cast<bool>(Picture::Find("Images/GameFeatureIcon/icFeature_" + EnumName(feature))),
               "no icon for " + EnumName(feature));
    }
    // Listed by hand, unlike the loop above, so a new feature's animation is checked once its name
    // is added here.
    for (const char* feature : {"Supermarket", "PartTimeJob", "LuckyWheel", "PK", "Milktea", "Lunch"})
        ExpectTemplate(std::string("Prefabs/GameFeatureAnim/anim_") + feature, feature);
    for (int rival = 1; rival <= 10; ++rival)
        ExpectTerm("rival_name_" + std::to_string(rival), LanguageCategory::NPC_Name);
    ExpectTerm("feature_not_unlock", LanguageCategory::Tutorial);
    ExpectTerm("notice", LanguageCategory::Default);
    for (const char* code : {"-1", "501", "507"}) ExpectTerm(code, LanguageCategory::ErrorCode);
    EXPECT_THAT(faults, IsEmpty());
}

}  // namespace
}  // namespace scoop
