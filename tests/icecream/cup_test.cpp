/*
 * Covers cup ice cream from the material tables to the reward for a request. The fixture loads the
 * materials, creates the spawn pool and puts one recipe into the shared session as the recommended
 * ice cream. Some tests work on a finished cup or on the reward panel alone, others build the
 * whole making screen with a controller that has no request. Animations and pours run on simulated
 * time, so the waits between calls are part of what is tested.
 */
#include "content/game_data_manager.hpp"
#include "content/game_resource_manager.hpp"
#include "engine/render/canvas.hpp"
#include "foundation/pooling/spawn_pool.hpp"
#include "icecream/cup/base_make_ice_cream_controller.hpp"
#include "icecream/cup/cup_making_view.hpp"
#include "icecream/cup/ice_cream_live.hpp"
#include "icecream/making/making_view.hpp"
#include "icecream/making/pour_topping_controller.hpp"
#include "icecream/request/request_views.hpp"
#include "shell/items/material_lists.hpp"
#include "support/data/saves.hpp"
#include "support/interface_test.hpp"

namespace scoop {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class CupTest : public InterfaceTest {
protected:
    // The members below are initialised before this body runs, so content, session and recipe can
    // be used here although they are declared later.
    CupTest() {
        EditSave();
        content.LoadSets();
        Node::Create("Pool").Add<SpawnPool>();
        session.m_RecommendedIceCreamData.iceCreamModel = recipe;
    }

    GameResourceManager& content = GameResourceManager::getInstance();
    GameDataManager& session = GameDataManager::getInstance();
    IceCreamCreationModel recipe{
        .creamIndexs = {1, 2, 3, 4}, .leftDecoIndex = 1, .cupIndex = 1, .siroIndex = 2, .toppingIndex = 1};
};

TEST_F(CupTest, EveryMaterialCanBeShown) {
    kit::Backdrop(canvas);
    // Wraps the index around, so a table shorter than the gallery starts again: with five entries,
    // n = 7 gives entry 2. The table must not be empty.
    const auto nth = [](const auto& table, int n) -> auto& { return table[n % table.size()]; };
    for (int i = 0; i < 9; ++i) {
        IceCreamCreationModel model{.cupIndex = nth(content.CupDatabase(), i).index,
                                    .siroIndex = nth(content.SiroDatabase(), i + 1).index,
                                    .toppingIndex = nth(content.ToppingDatabase(), i).index};
        for (int k = 0; k < kCupSlots; ++k) {
            model.creamIndexs.push_back(nth(content.CreamDatabase(), i + k).index);
            const ICDecorationSO& deco = nth(content.DecorationDatabase(), i + k);
            // A decoration goes to the slot its own position names. When two of them share a
            // position, the later one replaces the earlier.
            model.DecoIndex(deco.position) = deco.index;
        }
        const int column = i % 3, row = i / 3;
        Node& holder = canvas.AddChild("Holder", Center(210 * (column - 1), 220 - 370 * row));
        holder.SetScale(0.54f);
        IceCreamController* cup = IceCreamController::GetIceCreamControllerFromModel(model, &holder);
        ASSERT_NE(cup, nullptr);
        // The first six cups stay in state 1, and the last three show states 2, 3 and 4.
        cup->SetState(std::max(1, i - 4));
        nth(content.ToppingDatabase(), i).m_ToppingParticle.Instantiate(&holder);
    }
    player.Shot("making/cup_gallery");
    EXPECT_EQ(IceCreamController::GetIceCreamControllerFromModel({.cupIndex = 99}), nullptr);
}

TEST_F(CupTest, ABiteGoesBackUnlessItIsEatenAndTheLastScoopGoesFirst) {
    auto& live = AddArea(canvas, "Place", Center().Size(300)).Add<IceCreamLive>();
    live.m_IceCreamContainer = live.GetNode();
    live.SetIceCream(recipe);
    live.Cup().SetState(1);
    live.ResetData();
    std::vector<int> bites;
    // Notes the cream of each bite as it is lifted, eaten or not, which is why the bite that goes
    // back appears in the list too.
    live.onPointerDownIceCream.Add(nullptr, [&](const PointerEvent&, int, int cream, int siro, bool) {
        bites.push_back(cream);
        EXPECT_EQ(siro, 2);
    });

    player.Tap(live);
    EXPECT_TRUE(player.Sees("State2"));
    // Without Eat, putting the spoon down returns the bite, and the cup goes back from state 2 to
    // state 1.
    live.PutDownSpoon();
    EXPECT_TRUE(player.Sees("State1"));
    for (int i = 0; i < kCupSlots; ++i) {
        player.Tap(live);
        live.Eat();
        live.PutDownSpoon();
        EXPECT_EQ(player.Count("Scoop"), kCupSlots - 1 - i);
    }
    // Nothing is left to lift, so this tap adds no bite. The list holds cream 4 twice, once
    // returned and once eaten, then 3, 2 and 1 from the top scoop down.
    player.Tap(live);
    EXPECT_THAT(bites, ElementsAre(4, 4, 3, 2, 1));
    EXPECT_TRUE(live.Cup().Is_Eaten());
}

TEST_F(CupTest, ARequestPaysItsShareOfStarsOrInFullAndOnlyOnce) {
    RecommendIceCreamComplete& panel = BuildRequestPanel(canvas, "Request", Center());
    std::vector<int> paid;
    panel.m_OnReceiveReward.Add(nullptr, [&](int gold) { paid.push_back(gold); });
    GameDataManager::MAX_RECOMMEND_STAR = 3;

    struct Case {
        int stars;
        bool fulfilled;
        const char* label;
    };
    // The full reward is 500. Two stars of three give 500 * 2 / 3 = 333, and seven stars are
    // capped at the full amount. The fulfilled row still shows its 333 but pays nothing.
    for (const Case& row : {Case{2, false, "333"}, Case{2, true, "333"}, Case{7, false, "500"}}) {
        GameDataManager::CURRENT_RECOMMEND_STAR = row.stars;
        session.m_RecommendedIceCreamData.isFulfilled = row.fulfilled;
        panel.ShowPanel(true);
        Wait(0.5);
        // Showing the panel again half a second later must not pay a second time.
        panel.ShowPanel(true);
        Wait(1.5);
        EXPECT_EQ(player.Read(panel), row.label);
        Wait(3);
        EXPECT_FALSE(panel.IsActive());
    }
    panel.ShowPanel(false);
    Wait(5);
    // The first and third rows pay 333 and 500, and the showing with false adds another 500.
    // Together that is the 1333 on top of the starting 10000.
    EXPECT_THAT(paid, ElementsAre(333, 500, 500));
    EXPECT_EQ(Saved().gold, 10000 + 1333);
}

// As in versus.
struct CupWithoutRequest : BaseMakeIceCreamController {
    CupWithoutRequest() : BaseMakeIceCreamController(GameEnums::LiveLocation::PK) {}
};

TEST_F(CupTest, WithoutARequestTheListIsPlain) {
    // The session still asks for cream 8 in all four slots. The list must ignore that: it starts
    // with index 1, and its last entry carries no recommendation.
    session.m_RecommendedIceCreamData.iceCreamModel.creamIndexs = {8, 8, 8, 8};
    auto& making = making::AddController<CupWithoutRequest>(canvas, "Making", BuildCupMaking);
    making.SetActive(true);
    making.StartMakingIceCream();
    Wait(1);
    EXPECT_EQ(making.m_DecorItemAdapter->Data().front().index, 1);
    EXPECT_FALSE(making.m_DecorItemAdapter->Data().back().recommend);
    EXPECT_FALSE(player.Sees("ListHand"));
    EXPECT_FALSE(player.Sees("RequestCard"));
}

// The using declarations make both calls public, so that the test can hide and show the bottom
// group directly.
struct CupWithPanel : CupWithoutRequest {
    using MakingController::HideBottomGroup;
    using MakingController::ShowBottomGroup;
};

TEST_F(CupTest, APanelShownAgainWhileItFadesOutStaysInPlay) {
    auto& making = making::AddController<CupWithPanel>(canvas, "Making", BuildCupMaking);
    making.SetActive(true);
    making.StartMakingIceCream();
    Wait(1);
    CanvasGroup& panel = *making.m_BottomGroup;
    making.HideBottomGroup();
    // Short enough to catch the panel in the middle of fading out, while the end of the hide is
    // still pending.
    Wait(0.4);
    making.ShowBottomGroup();
    // Looks at each frame of a full second, because a leftover end of the hide could switch the
    // panel off at any moment after it was shown again.
    for (int frame = 0; frame < 60; ++frame) {
        Wait(1 / 60.0);
        ASSERT_TRUE(panel.IsActive()) << "frame " << frame;
    }
    EXPECT_TRUE(panel.interactable);
    EXPECT_FLOAT_EQ(panel.alpha, 1);
}

TEST_F(CupTest, APourCountsMovementOnlyAndEndsOnceAtAFullBar) {
    auto& making = making::AddController<CupWithoutRequest>(canvas, "Making", BuildCupMaking);
    making.SetActive(true);
    // StartMakingIceCream is not called here, so the ice cream is made by hand and handed to both
    // the screen and the pour controller before pouring starts.
    making.m_IceCream = BaseIceCream::FromModel(IceCreamType::Basic, recipe, making.m_IceCreamContainer.Get());
    PourToppingController& pour = *making.m_PourToppingController;
    std::vector<ToppingState> results;
    pour.m_OnDonePouring.Add(nullptr, [&](ToppingState state) { results.push_back(state); });
    pour.m_IceCream = making.m_IceCream;
    pour.StartPouring();
    pour.SetTopping(content.GetTopping(1));

    player.Press(pour.m_ToppingAnimationTransform);
    player.MoveBy({200, 0}, 0.7s);
    // Five seconds with a still finger add nothing to the bar. The hint shows instead, and letting
    // go gives no result.
    player.Wait(5s);
    EXPECT_TRUE(player.Sees(pour.m_Tut));
    player.Release();
    EXPECT_THAT(results, IsEmpty());
    // The drag stops at maxPos, however far the finger went.
    EXPECT_FLOAT_EQ(pour.m_ToppingAnimationTransform->Position().x, pour.maxPos->Position().x);

    player.Press(pour.m_ToppingAnimationTransform);
    player.MoveBy({-400, 0}, 2.6s);
    // The bar fills during this drag, so the result is there while the finger is still down. The
    // release that follows must not report it again.
    EXPECT_THAT(results, ElementsAre(ToppingState::More));
    player.Release();
    EXPECT_EQ(results.size(), 1);
}

}  // namespace
}  // namespace scoop
