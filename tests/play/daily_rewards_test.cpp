/*
 * Plays the daily login calendar, the daily quests and the lucky wheel through the buttons on the
 * screen and checks what they pay. A test prepares a save with SaveAtLevel, drives the game inside
 * Play and compares the outcome with the screen or with Saved(). Days pass by skipping the
 * engine's clock, so the place of each skip decides which day a claim belongs to. Where a test
 * reaches into a popup or manager directly, it does so inside Play, once the game is running.
 */
#include "content/game_resource_manager.hpp"
#include "data/db_helper.hpp"
#include "data/quests/daily_quest_manager.hpp"
#include "home/daily_login/popup_daily_login.hpp"
#include "home/lucky_wheel/lucky_wheel_item.hpp"
#include "home/lucky_wheel/popup_lucky_wheel.hpp"
#include "play/steps/home_steps.hpp"
#include "play/steps/reward_steps.hpp"

namespace scoop {
namespace {

using testing::HasSubstr;

void OpenQuests(Player& player) {
    player.Tap("DailyQuestButton");
    player.Wait(0.6s);
}

TEST(DailyLogin, SevenGiftsAreGivenOnceEachAndThenTheCalendarIsOver) {
    SaveAtLevel(2);
    Play([](Player& player) {
        ReachHome(player);
        player.Tap("DailyLoginButton");
        for (int day = 1; day <= 7; ++day) {
            // Even days (2, 4, 6) give a decoration and odd days give gold. Only gold can be
            // doubled, so the DoubleButton must be missing on even days.
            const bool decoration = day % 2 == 0;
            player.Wait(0.6s);
            if (day == 3) player.Shot("home/daily_login");
            EXPECT_EQ(player.Sees("DoubleButton"), !decoration) << day;
            player.Tap(day == 3 ? "DoubleButton" : "PopupDailyLogin/ClaimButton");
            // The save is polled rather than the screen, so that one line serves both the plain
            // claim and the doubled one of day 3.
            player.WaitUntil([&] { return Saved().data.daily_login_count == day; }, "the claim");
            if (decoration) AcceptDecoration(player);
            player.Wait(1s);
            EXPECT_FALSE(player.CanTap("PopupDailyLogin/ClaimButton")) << day;
            player.Tap("PopupDailyLogin/CloseButton");
            // Three days pass after the fourth claim. The next round still expects the count to
            // reach 5, so days without a visit neither skip a gift nor restart the calendar.
            player.GetEngine().Skip(day == 4 ? 72h : 24h);
            player.Wait(1s);
            player.Tap("DailyLoginButton");
        }
        player.Wait(0.6s);
        // It is already a new day here: the last round skipped 24 hours after the seventh claim
        // and opened the calendar again. A claim that cannot be tapped therefore means that the
        // calendar is over, not that today's gift is taken.
        EXPECT_EQ(player.Count("PopupDailyLogin/Stamp"), 7);
        EXPECT_FALSE(player.CanTap("PopupDailyLogin/ClaimButton"));
        player.PullThePlug();
    });
    const DBGameData save = Saved();
    // The starting 10000 plus the gifts of days 1, 3, 5 and 7, with day 3 counted twice for its
    // DoubleButton: 34000 in all.
    EXPECT_EQ(save.gold, 10000 + 1000 + 2 * 2000 + 4000 + 15000);
    EXPECT_EQ(save.data.current_skin, "Berry");
    EXPECT_EQ(save.data.current_pet, "bunny");
    EXPECT_EQ(save.data.current_table, 4);
}

TEST(DailyLogin, OpensByItselfAndAClaimDuringTheAdvertisementIsTheOnlyOne) {
    SaveAtLevel(2, [](DBGameData& save) { save.data.daily_quest_reward_claimed = true; });
    Play([](Player& player) {
        // Nothing taps DailyLoginButton before this, so the tap can only succeed if the popup has
        // opened by itself.
        player.Tap("PopupDailyLogin/DoubleButton");
        // Calls the handler directly, just after the doubled claim has begun, to make two claims
        // overlap. The wait that follows gives both of them time to pay.
        PopupDailyLogin::instance->OnClickClaim();
        player.Wait(10s);
    });
    // One plain gift for day 1: 10000 + 1000. Paying both claims, or the doubled one, would give
    // more.
    EXPECT_EQ(Saved().gold, 11000);
    EXPECT_EQ(Saved().data.daily_login_count, 1);
}

TEST(DailyLogin, AGiftThatNamesNoItemIsLoggedAndTheDayStillCounts) {
    SaveAtLevel(2, [](DBGameData& save) { save.data.daily_login_count = 1; });
    Play([](Player& player) {
        ReachHome(player);
        player.Tap("DailyLoginButton");
        // One day is already counted, so the next claim is day 2, which is index 1 and a
        // decoration. The entry is changed after the calendar opens and before the claim reads it.
        PopupDailyLogin::instance->dailyLoginConfig.dailyLogins[1].decorNameCode = "mahogany";
        player.GetEngine().ExpectError("mahogany");
        player.Tap("PopupDailyLogin/ClaimButton");
        player.Wait(1s);
        EXPECT_EQ(player.Count("PopupDailyLogin/Stamp"), 2);
    });
    const DBGameData save = Saved();
    EXPECT_EQ(std::tuple(save.gold, save.data.current_table, save.data.daily_login_count), std::tuple(10000, 1, 2));
}

TEST(DailyQuests, GoFromProgressToEveryRewardAndAreRenewedNextDay) {
    SaveAtLevel(7, [](DBGameData& save) {
        save.data.daily_quest_time = DateTime::Now();
        // Four quests are saved, but the test expects no Quest4: "retired" is dropped and the
        // others move up, so Quest1 is lunch, Quest2 is versus and Quest3 is collab.
        save.data.daily_quest = {{"lunch", {}}, {"retired", {}}, {"versus", {}}, {"collab", {}}};
        save.data.current_accumulated_quest = "macarons";
        save.data.daily_quest_accumulated = {{"macarons", {1, false}}};
    });
    Play([](Player& player) {
        ReachHome(player);
        OpenQuests(player);
        EXPECT_FALSE(player.Sees("Quest4"));
        // The expected text only holds while the game clock is between 12:00 and 13:00, counting
        // down to midnight. At 12:05 and some seconds it reads 11h54m; the 59 leaves out the
        // minute already begun.
        EXPECT_EQ(player.Read("Countdown"), "New quests in: 11h" + std::to_string(59 - DateTime::Now().Minute()) + "m");
        player.Tap("Quest3/GoButton");
        player.WaitFor("CollabHand");
        // Progress is reported straight to the manager instead of playing both modes. Versus gets
        // none, which keeps the reward for finishing all quests out of reach until Quest2 is
        // skipped.
        DailyQuestManager::getInstance().RecordAddQuest(DailyQuestType::PlayLunch, 1);
        DailyQuestManager::getInstance().RecordAddQuest(DailyQuestType::PlayCollab, 1);

        OpenQuests(player);
        player.Tap("Quest1/ClaimButton");
        player.Wait(3s);
        player.Shot("home/daily_quest");
        EXPECT_EQ(Saved().gold, 10500);
        EXPECT_FALSE(player.CanTap("AllDone/ClaimButton"));
        player.Tap("Quest2/SkipButton");
        player.Tap("AllDone/ClaimButton");
        // The skip and the claim for all quests together add 10000 to the 10500 from before.
        EXPECT_EQ(Saved().gold, 20500);
        player.Tap("Stage/ClaimButton");
        AcceptDecoration(player);
        EXPECT_EQ(Saved().data.current_food, GameResourceManager::getInstance().FindFoodWithName("macarons")->index);

        player.Tap("Stage/InfoButton");
        player.Wait(0.6s);
        player.Shot("home/quest_stage");
        // The second press on PreviousButton has to stay on the first stage. If it moved on or
        // wrapped round, the following NextButton could not land on the stage in progress,
        // directly after the completed one.
        for (const auto& [button, status] : {std::pair{"PreviousButton", "Completed"},
                                             {"PreviousButton", "Completed"},
                                             {"NextButton", "In progress"},
                                             {"NextButton", "Still to come"}}) {
            player.Tap(button);
            EXPECT_EQ(player.Read("PopupAccumulatedQuestInfo/Status"), status);
        }
        DismissPrompts(player);

        player.GetEngine().Skip(24h);
        OpenQuests(player);
        player.Shot("home/daily_quest_renewed");
        EXPECT_EQ(player.Count("PopupDailyQuest/GoButton"), 4);
        EXPECT_FALSE(player.Sees("Quest4/SkipButton"));
        EXPECT_FALSE(player.Sees("PopupDailyQuest/Stamp"));
    });
}

TEST(DailyQuests, TheCraneQuestLeadsIntoTheSupermarket) {
    SaveAtLevel(7);
    Play([](Player& player) {
        ReachHome(player);
        const auto& quests = DailyQuestManager::getInstance().DailyQuestConfig().dailyQuests;
        // Today's quests are replaced by a single one before the popup opens, so it is bound to be
        // Quest1. The id is looked up by type, and the config must contain a PlayCrane quest
        // because the result of the search is dereferenced unchecked.
        DBHelper::Progress().daily_quest = {
            {std::ranges::find(quests, DailyQuestType::PlayCrane, &DailyQuestData::type)->questId, {}}};
        OpenQuests(player);
        player.Tap("Quest1/GoButton");
        player.WaitFor("PopupSupermarket");
        player.Wait(4s);
        player.Shot("home/quest_crane");
        EXPECT_FALSE(player.Sees("PopupDailyQuest"));
    });
}

// Finds the prize from what the wheel shows: the segment with the greatest y is on top, and its
// place among the children is used as the index into the config. This needs the segments to be in
// the same order as the config rows. The returned reference points into the config, so later
// changes to a row show through it.
const LuckyWheelData& SegmentOnTop() {
    const auto segments = PopupLuckyWheel::instance->GetNode().GetAllInChildren<LuckyWheelItem>();
    const auto top =
        std::ranges::max_element(segments, {}, [](auto* segment) { return segment->GetNode().Position().y; });
    return LuckyWheelManager::getInstance().LuckyWheelConfig().data.at(top - segments.begin());
}

TEST(LuckyWheel, PaysTheSegmentThatItStopsOnFourTimesADay) {
    SaveAtLevel(7);
    Play([](Player& player) {
        ReachHome(player);
        player.Tap("LuckyWheelButton");
        player.Wait(0.8s);
        player.Shot("home/lucky_wheel");
        for (int spin = 1; spin <= 4; ++spin) {
            // The first spin of the day is free of the badge; spins 2 to 4 carry it.
            EXPECT_EQ(player.Sees("SpinButton/AdBadge"), spin > 1);
            const auto gold = Saved().gold;
            player.Tap("SpinButton");
            player.WaitGone("SpinButton");
            // Back is pressed while the wheel turns. The wait for SpinButton would fail if that
            // press closed the popup.
            player.Back();
            player.WaitFor("SpinButton");
            const LuckyWheelData& prize = SegmentOnTop();
            // The stop is not fixed in advance, so the gain is compared with whichever segment
            // came up. The gold is read again before each spin, which keeps earlier prizes out of
            // the difference.
            EXPECT_EQ(Saved().gold - gold, prize.gold) << prize.itemId;
            if (!prize.isDecorReward) continue;
            EXPECT_TRUE(DBHelper::IsUnlockDecoration(Saved(), prize.decorType, prize.decorNameCode));
            AcceptDecoration(player);
        }
        player.Tap("SpinButton");
        EXPECT_THAT(player.Read("Toast"), HasSubstr("No spins left"));
        player.Tap("PopupLuckyWheel/CloseButton");

        player.GetEngine().Skip(24h);
        player.Tap("LuckyWheelButton");
        EXPECT_EQ(player.Read("PopupLuckyWheel/Spins"), "0/4");
    });
}

TEST(LuckyWheel, ADecorationIsWornAtOnceAndPaidAsGoldTheSecondTime) {
    SaveAtLevel(7);
    Play([](Player& player) {
        ReachHome(player);
        auto& config = const_cast<LuckyWheelConfigSO&>(LuckyWheelManager::getInstance().LuckyWheelConfig());
        // With a ratio of 1 for Luna and 0 for every other row, each spin must stop on Luna. The
        // config is handed out as const, hence the cast above.
        for (LuckyWheelData& row : config.data) row.ratio = row.decorNameCode == "Luna" ? 1 : 0;
        player.Tap("LuckyWheelButton");
        player.Tap("SpinButton");
        AcceptDecoration(player);
        EXPECT_EQ(Saved().data.current_skin, "Luna");
        player.Tap("SpinButton");
        player.WaitUntil([] { return Saved().data.lucky_wheel_spin_count == 2; }, "the second prize");
        EXPECT_EQ(SegmentOnTop().decorNameCode, "Luna");

        // A segment whose skin has gone from the content pays nothing and leaves the wheel free to close.
        for (LuckyWheelData& row : config.data)
            if (row.decorNameCode == "Luna") row.decorNameCode = "Vanished";
        // Renaming the row leaves its ratio at 1, so the third spin stops on the same segment, now
        // under a name that cannot be found.
        player.GetEngine().ExpectError("Vanished");
        player.Tap("SpinButton");
        player.WaitUntil([] { return Saved().data.lucky_wheel_spin_count == 3; }, "the third spin");
        player.WaitFor("SpinButton");
        player.Tap("PopupLuckyWheel/CloseButton");
        player.WaitGone("PopupLuckyWheel");
    });
    // Only the second spin paid gold: 10000 + 10000. The first gave the skin and the third
    // nothing.
    EXPECT_EQ(std::tuple(Saved().gold, Saved().data.current_skin), std::tuple(20000, "Luna"));
}

}  // namespace
}  // namespace scoop
