/*
 * Follows a supermarket food from its template to the reward and the price. Serve puts a product
 * on the canvas ready to eat, and the tests then press, eat and release it while ShownState tells
 * which stage is visible. Lifting and eating are separate: a press takes a bite up, Eat consumes
 * it, and a release without Eat puts it back. The remaining tests draw the products page by page
 * and work out prices from remote values.
 */
#include "data/db_helper.hpp"
#include "live/food/food_view.hpp"
#include "live/food/supermarket_mukbang_item.hpp"
#include "live/live_test.hpp"
#include "support/sdk/remote_values.hpp"

namespace scoop {
namespace {

class FoodTest : public LiveTest {
protected:
    SupermarketMukbangItem& Serve(const std::string& code) {
        auto& food = GameResourceManager::GetSupermarketMukbangItem(code).Instantiate<SupermarketMukbangItem>(&canvas);
        food.SetCursorLayer(1);
        // Brings the new instance to its starting stage; without it a test would depend on how the
        // template was saved.
        food.ResetFood();
        return food;
    }

    // Counts stages from 1 and returns the first active one. A result of 0 means that no stage
    // shows, as with food still in its wrapper.
    static int ShownState(const SupermarketMukbangItem& food) {
        for (int i = 0; i < std::ssize(food.m_FoodStates); ++i)
            if (food.m_FoodStates[i]->IsActive()) return i + 1;
        return 0;
    }
};

TEST_F(FoodTest, EveryProductHasItsTemplates) {
    constexpr int kRows = 9;
    int count = 0;
    Ref<Node> page;
    const auto& products = GameResourceManager::getInstance().SMDatabase();
    for (const SMItemSO& product : products) {
        SCOPED_TRACE(product.name_code);
        // Relies on the reference becoming empty once the page has been destroyed and a step has
        // passed. The next product then opens a new page.
        if (!page) page = kit::Group(canvas, "Page");
        const float down = 120.0f + 124 * (count % kRows);
        Node* picture = GameResourceManager::GetSupermarketImageItem(product.name_code, page.Get());
        ASSERT_TRUE(picture);
        picture->Place(TopLeft(56, down - 50).Size(200));
        picture->SetScale(0.48f);
        if (product.is_gacha_box) {
            EXPECT_TRUE(GameResourceManager::GetGachaBoxSMItem(product.name_code));
        } else {
            ASSERT_TRUE(GameResourceManager::GetSupermarketMukbangItem(product.name_code));
            const FoodLook& look = *FoodLook::Find(product.name_code);
            // Runs up to and including the bite count, so food with 3 bites gets 4 pictures: the
            // whole one and one after each bite.
            for (int taken = 0; taken <= look.BiteCount(); ++taken) {
                Node& state = DrawBittenFood(page, "State", look, taken);
                state.Place(TopLeft(164 + 104 * taken, down));
                state.SetScale(0.42f);
            }
        }
        // A page is shot when its nine rows are full or the products run out. Here count already
        // includes the current product, so 9 gives page 1 and 10 gives page 2, and an exact
        // multiple leaves no empty page behind.
        if (++count % kRows != 0 && count < std::ssize(products)) continue;
        player.Shot("live/foods_" + std::to_string((count - 1) / kRows + 1));
        page->Destroy();
        Step();
    }
}

TEST_F(FoodTest, AToolLiftsABiteAndOnlyTheLastOnePays) {
    SupermarketMukbangItem& sushi = Serve("sushi_boat");
    // The press alone shows the next stage, and the release without Eat brings the first one back.
    player.Press(sushi);
    EXPECT_EQ(ShownState(sushi), 2);
    player.Release();
    EXPECT_EQ(ShownState(sushi), 1);

    const std::int64_t gold = Saved().gold;
    for (int bite = 1; bite <= 4; ++bite) {
        // Checked before each bite, which proves that the first three pay nothing; the reward
        // arrives with the fourth.
        EXPECT_EQ(Saved().gold, gold);
        player.Press(sushi);
        sushi.Eat();
        player.Release();
        EXPECT_EQ(ShownState(sushi), bite + 1);
    }
    EXPECT_TRUE(sushi.is_eaten);
    EXPECT_EQ(Saved().gold, gold + sushi.item_data->gold_reward);
}

TEST_F(FoodTest, WrappedFoodIsUnlockedThenUnwrappedThenCarried) {
    SupermarketMukbangItem& bar = Serve("golden_chocolate");
    int taken = 0;
    bar.onPointerDownFood.Add(nullptr, [&](const PointerEvent&, int) { ++taken; });
    // With videos removed, the unlock comes while the finger is still down.
    bar.onClickToWatchAds.Add(nullptr, [&] {
        // The reset runs inside the tap that asked for the unlock. That same tap must not unwrap
        // the bar as well, so no stage shows afterwards.
        bar.SetAdsLocked(false);
        bar.ResetFood();
    });
    bar.SetAdsLocked(true);
    player.Tap(bar);
    EXPECT_EQ(ShownState(bar), 0);
    // Holding removes the wrapper but does not yet pick the food up, so taken stays 0 until the
    // press and move that follow.
    player.Hold(bar, 0.5s);
    EXPECT_EQ(ShownState(bar), 1);
    EXPECT_EQ(taken, 0);

    player.Press(bar);
    player.MoveBy({100, 200});
    EXPECT_EQ(taken, 1);
    EXPECT_NE(bar.m_Container->LocalPosition(), Vec2(0));
    while (!bar.is_eaten) bar.Eat();
    player.Release();
    EXPECT_EQ(bar.m_Container->LocalPosition(), Vec2(0)) << "the wrapper goes back to the table";
}

// A shadow lies on the table only while something stands there: the food, its plate or what it leaves over.
TEST_F(FoodTest, TheShadowStaysWhileSomethingStandsOnTheTable) {
    struct Case {
        const char* code;
        bool whileLifted, whenFinished;
    };
    constexpr Case kCases[] = {
        {"croissant", false, false},    // carried whole, and nothing is left
        {"cotton_candy", false, true},  // carried whole, and its stick is left
        {"rainbow_cake", true, true},   // eaten with a fork from its plate
    };
    for (const Case& food : kCases) {
        SCOPED_TRACE(food.code);
        SupermarketMukbangItem& item = Serve(food.code);
        const Node& shadow = *item.GetNode().Find("Foot/Shadow");
        EXPECT_TRUE(shadow.IsActive());
        player.Press(item);
        // The lifted state is checked before eating and the final one after the release, since the
        // shadow may return with what is left over.
        EXPECT_EQ(shadow.IsActive(), food.whileLifted);
        while (!item.is_eaten) item.Eat();
        player.Release();
        EXPECT_EQ(shadow.IsActive(), food.whenFinished);
        // The step lets the destruction finish before the next food is served. The shadow
        // reference belongs to this item and must not be used beyond this point.
        item.GetNode().Destroy();
        Step();
    }
}

TEST_F(FoodTest, AProductIsPricedByItsRemoteKey) {
    SMItemSO product{.name_code = "test_bun", .gold_buy = 45};
    // The key is built from the name_code, between "sm_item_" and "_price". A positive remote
    // value replaces gold_buy.
    SetRemoteValue("sm_item_test_bun_price", "0");
    EXPECT_EQ(product.BasketPrice(), 45) << "a remote 0 is unset";
    SetRemoteValue("sm_item_test_bun_price", "60");
    EXPECT_EQ(product.BasketPrice(), 60);
    // Paying with a video makes the basket price 0, while the list price keeps the 60.
    product.need_watch_ads = true;
    EXPECT_EQ(product.BasketPrice(), 0);
    EXPECT_EQ(product.ListPrice(), 60);

    // Halves go to the even neighbour.
    constexpr std::tuple<int, float, int> kDiscounts[] = {
        {25, 0.2f, 20}, {25, 0.1f, 22}, {45, 0.1f, 40}, {35, 0.1f, 32}, {7, 0.0f, 7}};
    // The table needs halves in both directions: 22.5 goes down to 22 and 31.5 goes up to 32, so
    // rounding halves one way would fail one of them.
    for (const auto& [price, discount, paid] : kDiscounts)
        EXPECT_EQ(SMItemSO::DiscountedPrice(price, discount), paid) << price << " less " << discount;
}

}  // namespace
}  // namespace scoop
