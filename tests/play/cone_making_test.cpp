/*
 * Plays the making of a cone, from the choice of a cream through stirring, cooling and pouring to
 * the decorations, and checks stars, charges and progress bars. StartMaking sets the request,
 * which need not be what is then made; MakeCone goes the whole way, while the smaller steps stop
 * in the middle. Several tests start another cone in the same run, since that is where anything
 * left over from the last one would show.
 */
#include "content/game_data_manager.hpp"
#include "engine/render/canvas.hpp"
#include "engine/render/image.hpp"
#include "engine/rig/rig.hpp"
#include "foundation/text/localization.hpp"
#include "icecream/cone/make_ice_cream_cone_controller.hpp"
#include "icecream/cone/pour_cream_controller.hpp"
#include "icecream/cone/stirring_state_controller.hpp"
#include "steps/ad_steps.hpp"
#include "steps/cone_steps.hpp"
#include "steps/making_stage.hpp"
#include "support/data/saves.hpp"
#include "support/sdk/remote_values.hpp"

namespace scoop {
namespace {

using testing::ElementsAre;

// Five picks for five stars. The step records checked below name them: cream 2 is strawberry, cup
// 1 waffle, decorations 1 and 2 wafer and chocolate, topping 1 sprinkles.
const IceCreamCreationModel kRequest{
    .creamIndexs = {2}, .leftDecoIndex = 1, .rightDecoIndex = 2, .cupIndex = 1, .toppingIndex = 1};

TEST(ConeMaking, TheRequestedConeEarnsEveryStarAndTheNextOneStartsClean) {
    Play([](Player& player) {
        StartMaking(player, IceCreamType::Cone, kRequest);
        MakeCone(player, kRequest, "making/cone");
        const auto& session = GameDataManager::getInstance();
        EXPECT_TRUE(session.m_RecommendedIceCreamData.isFulfilled);
        EXPECT_TRUE(GameDataManager::PERFECT_TOPPING);
        EXPECT_EQ(GameDataManager::CURRENT_RECOMMEND_STAR, 5);
        EXPECT_EQ(GameDataManager::MAX_RECOMMEND_STAR, 5);
        WaitOutDoneScreen(player);
        EXPECT_THAT(StepRecords(), ElementsAre("1 ", "2 strawberry", "3 ", "4 ", "5 waffle", "6 ",
                                               "7 wafer | chocolate", "8 sprinkles", "9 "));

        // Of the request only the right decoration, 2, is met, which leaves one star out of five.
        const IceCreamCreationModel other{.creamIndexs = {1},
                                          .rightDecoIndex = 2,
                                          .cupIndex = 2,
                                          .toppingIndex = 2,
                                          .toppingState = ToppingState::More};
        StartMaking(player, IceCreamType::Cone, kRequest);
        MakeCone(player, other);
        EXPECT_TRUE(IceCreamCreationModel::CompareIceCream(session.m_MyIceCreamData, other));
        EXPECT_EQ(session.m_MyIceCreamData.toppingState, ToppingState::More);
        // The first cone left this flag and PERFECT_TOPPING true, so false here shows that both
        // are worked out anew for each cone.
        EXPECT_FALSE(session.m_RecommendedIceCreamData.isFulfilled);
        EXPECT_FALSE(GameDataManager::PERFECT_TOPPING);
        EXPECT_EQ(GameDataManager::CURRENT_RECOMMEND_STAR, 1);
    });
}

TEST(ConeMaking, ABoughtCreamIsChargedOnceAndOnlyAMovingSpoonStirs) {
    EditSave([](DBGameData& save) { save.level = 3; });
    Play([](Player& player) {
        StartMaking(player, IceCreamType::Cone, kRequest);
        auto& making = player.Find<MakingController>();
        // Matcha asks for a video and for gold: the video lifts both.
        SetRemoteValue("Cone_Ingredient_matcha_price", "40");
        TapMaterial(player, 4);
        WatchVideo(player);
        player.WaitUntil([&] { return making.creamIndex == 4; }, "the video's end");
        // Cream 3 is tapped three times, and 4 once more after its video. A second charge for
        // either would leave less than the 7500 gold checked after the run.
        ChooseAndConfirm(player, {3, 3, 6, 4, 3});
        EXPECT_EQ(making.creamIndex, 3);

        player.Tap("CookButton");
        const Image& bar = *player.Find<StirringStateController>().m_ProgressImage;
        player.Press("StirArea");
        StirOnce(player);
        EXPECT_FALSE(player.Sees("Stirring/Hand"));
        // The finger stays down but does not move for six seconds. The bar must still stand near
        // the 0.23 that one stir gave, and the hand comes back as a hint.
        player.Wait(6s);
        EXPECT_NEAR(bar.fillAmount, 0.23f, 0.03f);
        EXPECT_TRUE(player.Sees("Stirring/Hand"));
        player.Release();

        // Starting again in the middle leaves nothing of the cooking.
        StartMaking(player, IceCreamType::Cone, kRequest);
        EXPECT_FALSE(player.Sees("Stirring"));
        // Track 1 of the kitchen plays nothing, so no cooking animation has survived. The whole
        // cone made next shows that the restarted making still works to its end.
        EXPECT_EQ(player.Find<MakeIceCreamConeController>().m_Kitchen->CurrentName(1), "");
        MakeCone(player, PlainCone());
    });
    EXPECT_EQ(Saved().gold, 7500);
    EXPECT_THAT(Saved().data.item_unlocked.Get("Cone_Ingredient"), testing::IsSupersetOf({3, 4}));
}

TEST(ConeMaking, TheLeverFillsOnlyWhileItIsHeldAndALateGripDoesNotReachTheNextCone) {
    Play([](Player& player) {
        for (int cone = 0; cone < 2; ++cone) {
            StartMaking(player, IceCreamType::Cone, kRequest);
            ChooseAndConfirm(player, {1});
            CookAndStir(player);
            // Cooling is done in two holds with a pause between them, so it has to go on from
            // where the first hold stopped.
            player.Hold("Cooling/FanArea", 2s);
            player.Wait(6s);
            player.Hold("Cooling/FanArea", 3.1s);
            ChooseAndConfirm(player, {1});

            auto& pour = player.Find<PourCreamController>();
            player.Wait(1s);
            EXPECT_EQ(pour.m_ProgressImage->fillAmount, 0);
            player.Hold("CreamPour/Lever", 2s);
            player.Wait(3s);
            // Two seconds of holding fill half, so a full pour takes about four; the three idle
            // seconds add nothing. The swirl on track 1 must be half played as well, keeping the
            // cream in step with the bar.
            EXPECT_NEAR(pour.m_ProgressImage->fillAmount, 0.5f, 0.02f);
            const TrackEntry& swirl = *pour.m_MachineCream->Current(1);
            EXPECT_NEAR(swirl.trackTime / swirl.Length(), 0.5f, 0.02f);
            // 2 and 2.2 seconds together pass the four that a pour takes, so the next hold grips a
            // lever with nothing left to pour. On the second round, the check for an empty bar
            // shows that this grip was not carried over.
            player.Hold("CreamPour/Lever", 2.2s);
            player.Hold("CreamPour/Lever", 2s);
            player.WaitFor("BottomPanel/Items");
        }
    });
}

TEST(ConeMaking, FitsATallPhoneAndATabletInPortuguese) {
    for (const auto& [name, width, height] : {std::tuple("tall", 640, 1422), std::tuple("wide", 852, 1136)}) {
        Play(
            [name = std::string(name)](Player& player) {
                StartMaking(player, IceCreamType::Cone, kRequest);
                // The making is started again after the switch, so that its texts are laid out in
                // Portuguese from the beginning.
                Localization::SetLanguage("pt");
                StartMaking(player, IceCreamType::Cone, kRequest);
                // The guide reaches under the Done button and stands as low as it does, so that on no width does the
                // kitchen show between them.
                const auto& making = player.Find<MakeIceCreamConeController>();
                const Rect guide = making.m_SelectionGuideCanvasGroup->GetNode().WorldRect();
                const Rect done = making.m_DoneBtn->WorldRect();
                // The two have to overlap by more than 20 units; merely touching could leave a
                // gap.
                EXPECT_GT(guide.max.x, done.min.x + 20);
                EXPECT_LE(guide.min.y, done.min.y);
                MakeCone(player, PlainCone(), "making/" + name + "/cone");
            },
            {.width = width, .height = height});
    }
}

}  // namespace
}  // namespace scoop
