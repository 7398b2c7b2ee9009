/*
 * Exercises the coins that fly from a reward to their target and the amounts that float up beside
 * them. StartCountFX turns an amount into a limited number of pooled coins, each carrying a share
 * of it, and the coins go back to the pool after landing. The tests wait for chosen moments: early
 * to count the coins, later to see where they landed or that they are gone.
 */
#include "engine/core/time.hpp"
#include "reward_test.hpp"
#include "shell/rewards/coin_move_fx.hpp"
#include "shell/rewards/count_fx_manager.hpp"
#include "shell/rewards/game_prefab_manager.hpp"
#include "shell/rewards/item_reward.hpp"
#include "shell/rewards/text_fly.hpp"

namespace scoop {
namespace {

using CountType = CountFXManager::CountType;

class CountEffectsTest : public RewardTest {
protected:
    std::vector<CoinMoveFX*> Coins() const { return effects.GetNode().GetAllInChildren<CoinMoveFX>(); }

    CountFXManager& effects = CountFXManager::getInstance();
    Node& source = kit::Icon(canvas, "Source", Center(-100, -200), "gold_pile").GetNode();
};

TEST_F(CountEffectsTest, TheAmountDecidesTheCoinsWhichAllComeBackToThePool) {
    // The number of coins rises in steps: none for a negative amount, ten for 11 up to 499, twenty
    // for 500 up to 1999 and thirty for 2000.
    const std::pair<int, int> cases[] = {{-5, 0}, {1, 1}, {11, 10}, {499, 10}, {500, 20}, {1999, 20}, {2000, 30}};
    for (const auto& [value, count] : cases) {
        effects.StartCountFX(source, CountType::Gold, value);
        Wait(0.9);
        float shares = 0;
        for (const CoinMoveFX* coin : Coins()) shares += coin->m_Value;
        EXPECT_EQ(Coins().size(), count) << value;
        // The shares must add up to the whole amount even when it does not divide evenly, as with
        // 11 over ten coins. A negative amount counts as 0.
        EXPECT_EQ(shares, std::max(value, 0));
        Wait(3);
        // Thirty free coins after each row, whatever it used, shows that none was lost or added.
        EXPECT_EQ(SpawnPool::binFor(effects.m_PrefGold)->FreeCount(), 30);
    }
}

TEST_F(CountEffectsTest, CoinsLandOnTheHeadersGoldWhileTheGameIsPaused) {
    // Scaled time stands still from here, so the flight must run on unscaled time.
    Time::SetScale(0);
    effects.StartCountFX(source, CountType::Gold, 5000);
    SettleAndShoot("coins_flying");
    Wait(2);
    ASSERT_EQ(Coins().size(), 30);
    const Vec2 gold = UIHeader::getInstance().m_TransformGold->WorldRect().Center();
    for (const CoinMoveFX* coin : Coins()) EXPECT_LT(Distance(coin->GetNode().Position(), gold), 1);
}

TEST_F(CountEffectsTest, OnlyGoldCellsSendCoins) {
    EXPECT_FALSE(CountFXManager::ShowFXCountRewards(source));
    ItemReward::FillGrid(source, {{RewardType::gold, 300}, {RewardType::ruby, 5}});
    // The 300 gold falls in the range that sends ten coins; the ruby cell adds none to them.
    EXPECT_TRUE(CountFXManager::ShowFXCountRewards(source));
    Wait(0.5);
    EXPECT_EQ(Coins().size(), 10);
}

TEST_F(CountEffectsTest, APictureCoinWhoseLandingPointIsGoneFliesToTheInventory) {
    effects.InitPrebImage(CountType::EXP, "icon_exp", "Images/UI/");
    effects.SetTargetTransform(kit::Marker(canvas, "Gone", Center()), CountType::EXP);
    // The target is destroyed after it was registered, so the manager holds one that no longer
    // exists and has to fall back to the inventory's place.
    canvas.Find("Gone")->Destroy();
    Step();
    effects.StartCountFX(source, CountType::EXP, 1);
    Wait(1.5);
    ASSERT_EQ(Coins().size(), 1);
    EXPECT_EQ(Coins()[0]->GetNode().Require<CoinMoveFxImage>().imgIcon->picture.Name(), "icon_exp");
    EXPECT_LT(Distance(Coins()[0]->GetNode().Position(), effects.m_InventoryTransform->Position()), 1);
}

TEST_F(CountEffectsTest, FloatingAmountsRiseAndAreGoneAfterThreeSeconds) {
    GamePrefabManager::getInstance().LoadPrefabs();
    // An amount of zero shows nothing, so callers must expect a null result.
    EXPECT_EQ(TextGoldFly::Spawn({320, 500}, 0, 100, 0.3f), nullptr);
    const Ref<TextFly> loss = TextFly::Spawn({200, 500}, -50, 100, 0.3f);
    const Ref<TextFly> gain = TextGoldFly::Spawn({420, 500}, 1500, 100, 0.3f);
    Wait(0.5);
    player.Shot("shell/floating_amounts");
    // The plain text drops the minus sign, while the gold text adds a plus and shortens 1500 to
    // 1K, cutting the fraction.
    EXPECT_EQ(player.Read(loss), "50");
    EXPECT_EQ(player.Read(gain), "+1K");
    EXPECT_LT(Distance(gain->GetNode().Position(), {420, 600}), 1);
    Wait(2.6);
    // After 3.1 seconds the plain text has been destroyed, but the gold one still exists and is
    // only inactive. Code that holds a gold text has to ask IsActive, not just whether the
    // reference is set.
    EXPECT_FALSE(loss);
    EXPECT_FALSE(gain->IsActive());
}

}  // namespace
}  // namespace scoop
