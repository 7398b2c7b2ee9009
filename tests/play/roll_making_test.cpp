/*
 * Plays the making of a rolled ice cream by touch and checks what the session, the save and the
 * scene hold afterwards. Each test edits the save first where it needs to, then runs a session
 * inside Play, where step helpers drive the making and the test reads the outcome from the game
 * data singleton, its static star counters or the controller found in the scene. One test also
 * shares a global watch with a system of the draw phase, so it must set the watch before the
 * frames it measures and clear it when done.
 */
#include <gmock/gmock.h>

#include <optional>

#include "content/game_data_manager.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/frame_profile.hpp"
#include "engine/render/canvas.hpp"
#include "engine/render/gl/texture.hpp"
#include "engine/render/image.hpp"
#include "engine/render/picture_data.hpp"
#include "engine/render/renderer.hpp"
#include "engine/rig/rig.hpp"
#include "engine/world/animator.hpp"
#include "engine/world/camera.hpp"
#include "engine/world/sprite.hpp"
#include "foundation/text/localization.hpp"
#include "home/game_scene.hpp"
#include "icecream/roll/make_roll_ice_cream_controller.hpp"
#include "icecream/roll/roll_mixing_steps.hpp"
#include "icecream/roll/roll_part.hpp"
#include "steps/ad_steps.hpp"
#include "steps/home_steps.hpp"
#include "steps/making_stage.hpp"
#include "steps/roll_steps.hpp"
#include "support/data/saves.hpp"

namespace scoop {
namespace {

using testing::ElementsAre;

// Counting starts at 1, so kKiwi is 2 and kOrange is 6. The values serve as cream indexes in a
// recipe, as the material to tap and as the ids stored among the unlocked ingredients. Reordering
// them would change all three at once.
enum Cream { kStrawberry = 1, kKiwi, kChocolate, kBlueberry, kBanana, kOrange };

// The first test reads these indexes back as names: cream 1 as strawberry, cup 2 as waffle,
// decorations 1, 2 and 3 as wafer, strawberry and chocolate, topping 1 as sprinkles. The topping's
// state is not given here and keeps the model's default.
const IceCreamCreationModel kRequest{.creamIndexs = {kStrawberry},
                                     .leftDecoIndex = 1,
                                     .middleDecoIndex = 2,
                                     .rightDecoIndex = 3,
                                     .cupIndex = 2,
                                     .toppingIndex = 1};

// Returns a reference, so that what a test writes through it, such as the mode and the request in
// the game scene test, lands in the singleton itself.
GameDataManager& Session() { return GameDataManager::getInstance(); }

TEST(RollMaking, TheRequestedRollEarnsEveryStarAndTheNextMakingStartsAfresh) {
    Play([](Player& player) {
        StartMaking(player, IceCreamType::Roll, kRequest);
        MakeRoll(player, kRequest, "making/roll");
        EXPECT_TRUE(Session().m_RecommendedIceCreamData.isFulfilled);
        EXPECT_TRUE(GameDataManager::PERFECT_TOPPING);
        // The request holds six choices: one cream, three decorations, a cup and a topping.
        // Matching them all brings 6 of 6.
        EXPECT_EQ(GameDataManager::CURRENT_RECOMMEND_STAR, 6);
        EXPECT_EQ(GameDataManager::MAX_RECOMMEND_STAR, 6);
        WaitOutDoneScreen(player);
        // Steps that offer no choice record their number and a space, so that space belongs to the
        // expected text. The three decorations share step 9, joined by bars in the order left,
        // middle, right.
        EXPECT_THAT(StepRecords(), ElementsAre("1 ", "2 strawberry", "3 ", "4 ", "5 ", "6 ", "7 waffle", "8 ",
                                               "9 wafer | strawberry | chocolate", "10 sprinkles", "11 "));

        // Only the wafer is as asked.
        const IceCreamCreationModel other{.creamIndexs = {kKiwi},
                                          .leftDecoIndex = 1,
                                          .cupIndex = 1,
                                          .toppingIndex = 2,
                                          .toppingState = ToppingState::Low};
        // The same request is made again in the same session, so stars left over from the first
        // roll would show. Against the request, cream 2 replaces 1, cup 1 replaces 2 and topping 2
        // replaces 1, while the middle and right decorations are not set. Only the left decoration
        // matches, hence the single star expected below.
        StartMaking(player, IceCreamType::Roll, kRequest);
        MakeRoll(player, other);
        EXPECT_TRUE(IceCreamCreationModel::CompareIceCream(Session().m_MyIceCreamData, other));
        // The amount of topping gets its own check, which holds whether or not CompareIceCream
        // weighs it.
        EXPECT_EQ(Session().m_MyIceCreamData.toppingState, ToppingState::Low);
        EXPECT_FALSE(Session().m_RecommendedIceCreamData.isFulfilled);
        EXPECT_EQ(GameDataManager::CURRENT_RECOMMEND_STAR, 1);
    });
}

TEST(RollMaking, TooMuchToppingStillMeetsTheRequestOnATallScreenInPortuguese) {
    EditSave([](DBGameData& save) { save.data.current_wall = 3; });
    Play(
        [](Player& player) {
            IceCreamCreationModel recipe = PlainRoll();
            recipe.creamIndexs = {kChocolate};
            recipe.toppingState = ToppingState::More;
            StartMaking(player, IceCreamType::Roll, recipe);
            Localization::SetLanguage("pt");
            MakeRoll(player, recipe, "making/roll_tall");
            EXPECT_TRUE(Session().m_RecommendedIceCreamData.isFulfilled);
            // Two flags tell the result apart: the amount of topping spoils PERFECT_TOPPING but
            // leaves isFulfilled true, which rests on the choices.
            EXPECT_FALSE(GameDataManager::PERFECT_TOPPING);
        },
        {.width = 540, .height = 1200});
}

// Where the bottom panel of a choice would stand over some of them, the tools on the counter make way while it shows;
// where they fit above it, they stay. The steps by hand show them.
TEST(RollMaking, TheToolsOnTheCounterShowWholeOrNotAtAll) {
    struct Case {
        int width, height;
        bool fitAboveTheList;
    };
    for (const Case& shape : {Case{540, 1200, true}, Case{640, 1136, false}, Case{852, 1136, false}}) {
        // The width is enough to name the failing case, since no two cases share one, while two
        // share the height of 1136.
        SCOPED_TRACE(shape.width);
        Play(
            [&shape](Player& player) {
                StartMaking(player, IceCreamType::Roll, PlainRoll());
                const auto& making = player.Find<MakeRollIceCreamController>();
                const auto& tools = player.WaitFor("Room/Tools").Require<Sprite>();
                // Finds the screen height of the picture's lowest edge. The bound is scaled by
                // 0.01 into the node's units, so -150 becomes -1.5, then goes through the node's
                // transform and the camera. It is computed anew at each call, as the tools may
                // have moved between the list and the step by hand.
                const auto foot = [&] {
                    const Vec2 lowest(0, tools.picture.Bounds().min.y * 0.01f);
                    return Camera::Main()->WorldToScreen(tools.GetNode().WorldTransform().Apply(lowest)).y;
                };
                player.WaitUntil([&] { return making.m_ListTray->IsActive() && making.m_BottomGroup->interactable; },
                                 "the list");
                // Lets the movement and the fade come to rest, because the opacity is compared
                // with exactly 0 or 1 and the list's top edge is measured where it stops.
                player.Wait(0.7s);
                const float list = making.m_BottomGroup->GetNode().WorldRect().max.y;
                // Checks the geometry itself against the table first. Without this, a changed
                // layout could make the opacity below right for a shape that no longer stands for
                // its case.
                EXPECT_EQ(foot() >= list, shape.fitAboveTheList)
                    << "their foot at " << foot() << ", the list at " << list;
                EXPECT_EQ(tools.color.a, shape.fitAboveTheList ? 1 : 0);

                ChooseAndConfirm(player, {kKiwi});
                player.WaitFor("Spatulas");
                player.Wait(0.7s);
                EXPECT_EQ(tools.color.a, 1);
                // Above the guide of a step by hand, which reaches 76 up.
                const float pixelsPerUnit = std::min(shape.width / 640.0f, shape.height / 1136.0f);
                // The scale is the smaller of the two ratios: 540 by 1200 gives min(0.84, 1.06),
                // so the foot must lie above about 64 pixels. The other two shapes give 1, so
                // there the limit is 76.
                EXPECT_GT(foot(), 76 * pixelsPerUnit);
            },
            {.width = shape.width, .height = shape.height});
    }
}

// Draws every frame, as the game's window does, and watches the tools on the counter come back from making way for a
// list: whether their picture was loaded when the frame that shows them again began to draw, and how long that frame
// waited for workers and sent pixels.
struct ToolsWatch {
    // One entry for each time the tools come back from full transparency.
    struct Return {
        bool loaded = false;
        // Below zero means not measured yet; the next pass of the draw system fills it in.
        double fetchingMs = -1;
    };
    Ref<Sprite> tools;
    // The opacity seen in the previous pass. It starts at 1, so that tools visible from the
    // beginning do not count as a return.
    float alpha = 1;
    std::vector<Return> returns;
};
// Empty except while the test that measures is running. The system below checks it first and then
// neither watches nor draws.
std::optional<ToolsWatch> g_ToolsWatch;
const RegisterSystem kDrawAndWatchTheTools(Phase::Draw, [] {
    if (!g_ToolsWatch) return;
    ToolsWatch& watch = *g_ToolsWatch;
    // The cost of a frame is known only once it is over. A return noted in one pass is therefore
    // completed at the start of the next, when Last() describes the frame that showed the tools.
    if (!watch.returns.empty() && watch.returns.back().fetchingMs < 0) {
        using Part = FrameProfile::Part;
        // Setting zero first removes the mark of an unmeasured entry, so each return is measured
        // once. The four parts are then added up: 1, 0, 2 and 0.5 would give 3.5.
        double& spent = watch.returns.back().fetchingMs = 0;
        for (const Part part : {Part::Waiting, Part::Decoding, Part::Uploading, Part::Room})
            spent += FrameProfile::Last()[static_cast<std::size_t>(part)];
    }
    if (const Sprite* tools = watch.tools.Get()) {
        // Only a step from exactly 0 to something above it is a return; going from 0.4 to 0.6
        // within a fade is not. The picture is asked about before DrawFrame below, so the answer
        // tells what was at hand before drawing began.
        if (watch.alpha == 0 && tools->color.a > 0)
            watch.returns.push_back({.loaded = tools->picture.Data()->Shown().texture->IsLoaded(false)});
        watch.alpha = tools->color.a;
    }
    Renderer::DrawFrame();
});

// Faded out, the tools draw nothing, while the frames draw all that a choice shows; they come back as its list goes,
// in a frame that has their picture at hand, as it would not had it made way for the others.
TEST(RollMaking, TheToolsComeBackFromMakingWayWithNothingToFetch) {
    Play([](Player& player) {
        // The watch exists before the making starts, with no sprite yet. Until the tools are
        // assigned, the system finds none through the reference and simply draws.
        g_ToolsWatch.emplace();
        StartMaking(player, IceCreamType::Roll, PlainRoll());
        Sprite& tools = player.WaitFor("Room/Tools").Require<Sprite>();
        g_ToolsWatch->tools = tools;
        // Waits for full opacity, so the fade has ended before the next step goes on.
        const auto shownAgain = [&] { player.WaitUntil([&] { return tools.color.a == 1; }, "the tools"); };
        ChooseAndConfirm(player, {kKiwi});
        shownAgain();
        ChopFruit(player);
        PourMilk(player);
        SpreadCream(player);
        CutStrips(player);
        ChooseAndConfirm(player, {PlainRoll().cupIndex});
        shownAgain();
        // Copies the list, because the reset on the next line destroys the watch that owns it.
        // Resetting before the checks also matters: a failed ASSERT leaves the lambda at once and
        // would otherwise leave the watch on for later tests.
        const std::vector<ToolsWatch::Return> returns = g_ToolsWatch->returns;
        g_ToolsWatch.reset();

        // After the cream and after the cup.
        ASSERT_EQ(returns.size(), 2);
        for (const ToolsWatch::Return& back : returns) {
            EXPECT_TRUE(back.loaded);
            EXPECT_LT(back.fetchingMs, 5) << "milliseconds of waiting for workers and sending pixels";
        }
    });
}

TEST(RollMaking, InTheGameSceneItShowsThePlayersWallAndLeadsToTheLive) {
    SaveAtLevel(3, [](DBGameData& save) { save.data.current_wall = 6; });
    Play([](Player& player) {
        ReachHome(player);
        auto& scene = player.Find<GameScene>();
        // This test enters through the scene's own button handler and not through StartMaking, so
        // the mode, the kind and the request must all be in the session before the click.
        Session().m_GameMode = GameEnums::GameMode::MakeIceCream;
        Session().m_MakeIceCreamMode = IceCreamType::Roll;
        Session().m_RecommendedIceCreamData.iceCreamModel = kRequest;
        scene.OnClickMakingIceCream();
        MakeRoll(player, kRequest, "making/roll_home");
        player.WaitUntil([&] { return scene.m_CurrentSubScreen == HomeSubScreen::Live; }, "the live", 60s);
        // The kitchen has to be gone and the camera back at the origin, or the live would be seen
        // from the wrong place.
        EXPECT_FALSE(player.Sees("RollKitchen/Room"));
        EXPECT_EQ(Camera::Main()->GetNode().Position(), Vec2(0));
    });
}

TEST(RollMaking, LocksLiftByLevelGoldAndVideo) {
    EditSave([](DBGameData& save) { save.level = 3; });
    Play([](Player& player) {
        StartMaking(player, IceCreamType::Roll, PlainRoll());
        auto& making = player.Find<MakeRollIceCreamController>();
        // A copy of the amount, taken before anything is bought, so it keeps its value when the
        // save changes.
        const auto gold = Saved().gold;
        TapMaterial(player, kOrange);
        // The tap on a cream that is still locked chooses nothing, and -1 stands for no choice.
        EXPECT_EQ(making.creamIndex, -1);
        TapMaterial(player, kBanana);
        EXPECT_EQ(Saved().gold, gold - 2500);
        TapMaterial(player, kBlueberry);
        WatchVideo(player);
        // The cream is chosen only after the video has ended, so the test waits for the index
        // before it presses done.
        player.WaitUntil([&] { return making.creamIndex == kBlueberry; }, "the video's end");
        PressDone(player);
        EXPECT_THAT(making.m_MakeAnimation->Skins(), testing::Contains("blueberry"));
    });
    // Read after the session is over, so the unlocks must have reached the save. A superset is
    // asked for, since other creams may be unlocked already.
    EXPECT_THAT(Saved().data.item_unlocked.Get("Roll_Ingredient"), testing::IsSupersetOf({kBanana, kBlueberry}));
}

TEST(RollMaking, SpreadingAndCurlingWaitForTheHandAndARestartEndsThem) {
    Play(
        [](Player& player) {
            StartMaking(player, IceCreamType::Roll, PlainRoll());
            auto& making = player.Find<MakeRollIceCreamController>();
            ChooseAndConfirm(player, {kKiwi}, "making/roll_wide", "ingredient");
            ChopFruit(player);
            PourMilk(player);

            auto& spread = player.Find<RollMixMilkStepController>();
            player.Press("Spreader");
            player.MoveTo("Room/Tray");
            player.MoveBy({80, 0});
            EXPECT_TRUE(spread.m_CreamSound->IsPlaying());
            // The spreader is held still for five seconds. Progress must stay between 0.1 and 0.3,
            // which it would leave if time alone moved it on.
            player.Wait(5s);
            EXPECT_THAT(spread.m_ProgressImage->fillAmount, testing::AllOf(testing::Gt(0.1), testing::Lt(0.3)));
            player.MoveBy({-80, 0});
            player.Release();
            EXPECT_FALSE(spread.m_CreamSound->IsPlaying());
            // Takes up the spreading again from the part already done, after the release has
            // stopped its sound.
            SpreadCream(player, "making/roll_wide");
            CutStrips(player);
            ChooseAndConfirm(player, {1}, "making/roll_wide", "cup");

            // Only upward drags curl, and a leap counts as three pixels.
            const Animator& curl = *making.m_RawCreamList.back()->m_Animator;
            player.Press("Scraper");
            player.MoveTo("Strips/Strip[3]/Edge");
            // Goes left and down, so nothing of this drag may count.
            player.MoveBy({-100, -40});
            EXPECT_EQ(curl.Progress(), 0);
            // The whole 200 goes by in one sixtieth of a second. Counted as three pixels it gives
            // 0.02, and at that rate a full curl takes 150 pixels.
            player.MoveBy({0, 200}, 1s / 60.0);
            EXPECT_NEAR(curl.Progress(), 0.02, 0.001);

            // Restarts while the finger still holds the scraper. The release then falls into the
            // new making, which must go through to its end regardless.
            StartMaking(player, IceCreamType::Roll, PlainRoll());
            player.Release();
            MakeRoll(player, PlainRoll());
            EXPECT_TRUE(Session().m_RecommendedIceCreamData.isFulfilled);

            // Switching the making off must give the camera back, even before its node is
            // destroyed.
            making.SetActive(false);
            EXPECT_EQ(Camera::Main()->GetNode().Position(), Vec2(0));
            making.GetNode().Destroy();
            player.WaitGone("RollKitchen");
        },
        {.width = 852, .height = 1136});
}

}  // namespace
}  // namespace scoop
