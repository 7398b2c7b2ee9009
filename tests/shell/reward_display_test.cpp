/*
 * Checks how rewards are converted, drawn in cells and revealed to the player. A RewardShower
 * takes reward data and returns a task that ends when the player has closed the last popup it
 * leads to; the tests keep that task, tap through the popups and look at when it is done. Reveals
 * reuse the chest popup, so several tests make sure that nothing from an earlier reveal or a
 * repeated tap carries over.
 */
#include "foundation/notifications/game_event.hpp"
#include "foundation/notifications/ingame_notification_center.hpp"
#include "reward_test.hpp"
#include "shell/rewards/item_reward.hpp"
#include "shell/rewards/popup_chest_open.hpp"
#include "shell/rewards/reward_shower.hpp"

namespace scoop {
namespace {

using RewardDisplayTest = RewardTest;

// The amounts differ so that each line can be recognised; the reveals below present them as gold,
// experience, ruby.
ChestResultData ThreeLines() {
    ChestResultData reward;
    reward.gold = 1500;
    reward.exp = 20;
    reward.ruby = 5;
    return reward;
}

// Starts a second reveal as soon as the first has ended, with no frame given to the popup to close
// in between. Only the second answer is returned. Each temporary shower lives until its whole
// co_await expression is finished, thus across the suspension.
Task<OpenNextAction> RevealTwice() {
    co_await RewardShower(ThreeLines(), true).ShowReward(true);
    BaseRewardData second;
    second.gold = 7;
    co_return co_await RewardShower(second, true).ShowReward(false);
}

ItemRewardDataConfig Configured(std::string type, int amount) {
    ItemRewardDataConfig line;
    line.item_type = std::move(type);
    line.amount = amount;
    return line;
}

// Gold adds up to 100 + 50 + 7 = 157: kinds are matched with their case, so "Ruby" is unknown and
// its 7 are paid as gold, next to the 3 of "ruby". Stamina and skin are known kinds that pay
// nothing on this path, although a stamina ItemRewardData does convert to 5.
TEST(ConfiguredReward, PaysOnlyGoldExperienceAndRubyAndTakesAnUnknownKindForGold) {
    const OfferData paid = ItemRewardDataConfig::ConvertListRewardConfigToOfferData(
        {Configured("gold", 100), Configured("gold", 50), Configured("exp", 10), Configured("ruby", 3),
         Configured("stamina", 5), Configured("skin", 1), Configured("Ruby", 7)});
    EXPECT_EQ(std::tuple(paid.gold, paid.exp, paid.ruby, paid.stamina), std::tuple(157, 10, 3, 0));
    EXPECT_EQ(ItemRewardData(RewardType::stamina, 5).ConvertToOfferData().stamina, 5);

    // Cloning a special line lifts its rarity to at least 3: 0 and 2 both become 3, while 4 is
    // kept.
    for (const auto& [rarity, normalised] : {std::pair{0, 3}, {2, 3}, {4, 4}}) {
        ItemRewardDataConfig special = Configured("skin", 1);
        special.special = 1;
        special.rarity = rarity;
        EXPECT_EQ(special.Clone().rarity, normalised) << rarity;
    }
}

TEST_F(RewardDisplayTest, ACellDrawsEveryKindAndExplainsOnlyNamedOnes) {
    ItemRewardData skin(RewardType::skin, 1, "Minty");
    // The name code gives this cell something to explain, so a tap on it opens the tooltip,
    // whereas the gold cell has none.
    skin.e_name_code = "Minty";
    ItemReward::FillGrid(kit::Grid(canvas, "Grid", Center().Size(620, 620), ItemReward::kSize),
                         {skin,
                          {RewardType::gold, 150000},
                          {RewardType::stamina, 1},
                          {RewardType::remove_ads, 1},
                          {RewardType::ruby, 5},
                          {RewardType::exp, 20},
                          {RewardType::follower, 300},
                          {RewardType::daily_quest_token, 10},
                          {RewardType::pet, 1, "cat"},
                          {RewardType::wall, 1, "kitchen"},
                          {RewardType::table, 1, "marble"},
                          {RewardType::food, 1, "pancakes"}});
    EXPECT_EQ(player.Read("ItemReward_gold"), "150K");
    EXPECT_EQ(player.Read("ItemReward_stamina"), "∞");
    EXPECT_EQ(player.Read("ItemReward_remove_ads"), "");
    player.Tap("ItemReward_gold");
    EXPECT_FALSE(player.Sees("PopupTooltip"));

    player.Tap("ItemReward_skin");
    SettleAndShoot("reward_cells_and_tooltip");
    // The bubble of a cell at the left side is held 5 units inside the screen's edge.
    EXPECT_NEAR(player.WaitFor("PopupTooltip/Bubble").WorldRect().min.x, 5, 0.1);
    player.Tap(Vec2(320, 100));
    EXPECT_FALSE(player.Sees("PopupTooltip"));
}

TEST_F(RewardDisplayTest, AChestRevealsLineByLineAndThenAll) {
    RewardShower shower(ThreeLines(), true);
    shower.animChest = "ChestGold";
    const auto shown = shower.ShowReward(false);
    SettleAndShoot("chest_opening");
    // Taps on this bare spot move the reveal on by one line.
    player.Tap(Vec2(40, 500));
    EXPECT_EQ(player.Read("Left"), "3");
    EXPECT_EQ(player.Read("ItemReward_gold"), "1500");
    SettleAndShoot("chest_first_line");

    // A cell with nothing to tell leaves the reveal where it is.
    const std::string left = player.Read("Left");
    player.Tap("ItemReward_gold");
    EXPECT_EQ(player.Read("Left"), left);
    EXPECT_FALSE(player.Sees("PopupTooltip"));
    player.Tap(Vec2(40, 500));
    EXPECT_EQ(player.Read("PopupChestOpen2/Name"), "Experience");
    player.Tap(Vec2(40, 500));
    // At 0 the last line is out, but the OK button is still missing; one more tap is needed to lay
    // out all three rewards together.
    EXPECT_EQ(player.Read("Left"), "0");
    EXPECT_FALSE(player.Sees("OkButton"));
    player.Tap(Vec2(40, 500));
    SettleAndShoot("chest_all");
    EXPECT_EQ(player.Read("PopupChestOpen2/Rewards"), "1500 20 5");

    player.Tap("OkButton");
    // The repeated press must neither hold up the closing nor upset the finished task.
    player.Tap("OkButton");
    player.WaitGone("PopupChestOpen2");
    EXPECT_TRUE(shown.IsDone());
    Wait(0.5);
    EXPECT_EQ(player.Count("GoldCoin"), 20);
}

TEST_F(RewardDisplayTest, ARevealThatFollowsAtOnceStaysOpenWithOnlyItsOwnCells) {
    const auto shown = RevealTwice();
    player.Tap("OkButton");
    SettleAndShoot("reveal_one_line");
    // The popup stays open between the two reveals, so the three cells of the first have to be
    // cleared before the 7 is shown. A single line also needs no button for skipping.
    EXPECT_EQ(player.Read("PopupChestOpen2/Rewards"), "7");
    EXPECT_FALSE(player.Sees("SkipAllButton"));
    player.Tap("OkButton");
    player.WaitUntil([&] { return shown.IsDone(); });

    // An empty reward still has to be confirmed with OK, after which its task ends like the
    // others.
    const auto empty = RewardShower(BaseRewardData(), true).ShowReward(false);
    player.Tap("OkButton");
    EXPECT_TRUE(empty.IsDone());
}

TEST_F(RewardDisplayTest, ANewLevelFollowsTheRevealAndIsAnnouncedLast) {
    EditSave([](DBGameData& save) { save.level = 5; });
    int announced = 0;
    IngameNotificationCenter::DefaultCenter().AddObserver(GameEvent::EVENT_LEVEL_CHANGE, &canvas, [&] { ++announced; });
    BaseRewardData reward = ThreeLines();
    reward.is_next_level = true;
    // The player goes from level 3 to the saved level 5, so the unlocks counted below are those of
    // 4 and 5, starting one above the old level.
    reward.old_level = 3;
    const auto shown = RewardShower(reward, true).ShowReward(false);
    player.Tap("SkipAllButton");
    player.Tap("OkButton");
    EXPECT_EQ(player.Read("PopupPlayerLevelUp/Level"), "Level 5");
    Wait(1);
    SettleAndShoot("level_up");
    EXPECT_EQ(player.Count("ItemUnlockSlot"), GameResourceManager::getInstance().GetListUnlockByLevel(4, 5).size());
    // The level change is held back while the level popup is open, and is posted once when it
    // closes, at the same time as the task ends.
    EXPECT_EQ(announced, 0);
    player.Tap("PopupPlayerLevelUp/OkButton");
    EXPECT_TRUE(shown.IsDone());
    EXPECT_EQ(announced, 1);
}

TEST_F(RewardDisplayTest, WithoutTheChestOnlyNewDecorationsAreShown) {
    // With no reward at all, or with the chest disabled and no new decoration, there is nothing to
    // wait for and the task is done on return.
    EXPECT_TRUE(RewardShower(std::nullopt, true).ShowReward(true).IsDone());
    RewardShower shower(ThreeLines(), true);
    shower.disableChest = true;
    EXPECT_TRUE(shower.ShowReward(true).IsDone());

    const Completion<> closed;
    // The lambda holds a copy of the completion, yet completing the local one ends the task it
    // handed out, so the two share their state. This lets the test decide when the decoration
    // popup counts as closed.
    RewardShower::NewDecoPort = [closed](auto) { return closed.GetTask(); };
    if (!shower.data) FAIL() << "the shower lost its reward";
    shower.data->new_deco = {{DecoItemType::Pet, 1}};
    const auto shown = shower.ShowReward(true);
    EXPECT_FALSE(shown.IsDone());
    closed.Complete();
    EXPECT_TRUE(shown.IsDone());
}

TEST_F(RewardDisplayTest, ThePlainRevealAnswersWithTheButtonPressed) {
    ChestResultData reward = ThreeLines();
    reward.showBtnChange = true;
    const auto changed = PopupChestOpen::ShowAnimRevealAsync("", reward, 1200);
    player.WaitFor("ChangeButton");
    SettleAndShoot("chest_plain");
    player.Tap("ChangeButton");
    // The task's result tells the caller which button was pressed: ChangeItem here, and None when
    // the same reward is closed with OK.
    EXPECT_EQ(changed.Result(), OpenNextAction::ChangeItem);

    const auto closed = PopupChestOpen::ShowAnimRevealAsync("", reward, 1200);
    player.Tap("OkButton");
    player.WaitGone("PopupChestOpen");
    EXPECT_EQ(closed.Result(), OpenNextAction::None);
}

}  // namespace
}  // namespace scoop
