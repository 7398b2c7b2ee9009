/*
 * Drives the prompt dialogs one by one and checks what the player can read and tap, what answer
 * comes back, and what reaches the save or the device. Saves and remote values are set before the
 * dialog that reads them is opened. Answers arrive in two ways: the ruby confirmations return a
 * task whose result is read after the tap, while the gift and the rating call a function.
 */
#include "engine/core/screen.hpp"
#include "foundation/text/localization.hpp"
#include "reward_test.hpp"
#include "shell/popup/popup_manager.hpp"
#include "shell/prompts/popup_confirm_ruby.hpp"
#include "shell/prompts/popup_inter_rewards.hpp"
#include "shell/prompts/popup_not_enough_gold.hpp"
#include "shell/prompts/popup_player_level_up.hpp"
#include "shell/prompts/popup_rate.hpp"
#include "shell/rewards/chest_animation.hpp"
#include "support/sdk/remote_values.hpp"

namespace scoop {
namespace {

using PromptsTest = RewardTest;

TEST_F(PromptsTest, ALevelThatUnlocksNothingHasNoList) {
    Localization::SetLanguage("pt");
    Screen::Resize(852, 1136);
    PopupPlayerLevelUp::OpenAsync(900, 899);
    SettleAndShoot("level_up_nothing_new");
    // With nothing to unlock the heading has to be absent too, not left above an empty list.
    EXPECT_FALSE(player.Sees("Unlocks"));
}

TEST_F(PromptsTest, TheRubyConfirmationShowsTheItemOrAMessageAndAnswersOnce) {
    const Template chest(
        "Chest", [](Node& root) { ChestAnimation::Build(root, "Art", Center().Size(240)).ShowAnim("ChestSilver"); });
    const auto refused = PopupConfirmRuby::ShowAsync(chest, {.ruby = 80, .bgColor = "c9b3ff"});
    SettleAndShoot("confirm_ruby");
    EXPECT_FALSE(player.Sees("Quantity"));
    player.Back();
    Wait(0.1);
    // Back counts as a refusal, so the task ends with false instead of staying open.
    EXPECT_FALSE(refused.Result());

    // An empty template makes the dialog describe the item in words, from the quantity and the
    // text code. No ads are left, so the ad button cannot be tapped, and the ruby button answers
    // with the pair (true, false).
    const auto paid =
        PopupConfirmRubyOrAd::ShowAsync({}, {.showConfirmAd = true, .quantity = 1500, .ruby = 20, .text_code = "gold"});
    SettleAndShoot("confirm_ruby_or_ad");
    EXPECT_EQ(player.Read("Item"), "Buy 1500 gold? 1,500");
    EXPECT_EQ(player.Read("AdsLeft"), "Ads left : 0");
    EXPECT_FALSE(player.CanTap("AdButton"));
    player.Tap("RubyButton");
    EXPECT_EQ(paid.Result(), std::pair(true, false));
}

TEST_F(PromptsTest, TheGiftAfterAnInterstitialIsSaved) {
    const auto before = Saved().ruby;
    int continued = 0;
    PopupInterRewards::getInstance().ShowReward("home", [&](bool) { ++continued; });
    SettleAndShoot("inter_rewards");
    player.Tap("ReceiveButton");
    Wait(1);
    EXPECT_EQ(Saved().ruby, before + 5);
    EXPECT_EQ(continued, 1);
}

TEST_F(PromptsTest, FourStarsOpenAMailThatARemoteAddressCannotTamperWith) {
    // Three game starts are enough for the rating to be due; after it has been given, the check at
    // the end must say no.
    EditSave([](DBGameData& save) { save.data.game_start_count = 3; });
    EXPECT_TRUE(PopupRate::CheckShouldShow());
    // The question mark and equals sign of the remote value come out as %3F and %3D. They stay
    // part of the address, and the subject remains the only field of the mail.
    SetRemoteValue("mail_feedback", "us@example.org?bcc=x");
    bool closed = false;
    PopupRate::getInstance().ShowRate([&] { closed = true; });
    Wait(1);
    player.Tap("Star_4");
    SettleAndShoot("rate");
    player.Tap("RateButton");
    EXPECT_THAT(platform::Local().device.openedUrls,
                testing::ElementsAre("mailto:us@example.org%3Fbcc%3Dx?subject=Feedback%20game%20Scoop%20Stream"));
    EXPECT_TRUE(closed);
    EXPECT_FALSE(PopupRate::CheckShouldShow());
}

TEST_F(PromptsTest, FiveStarsAskForAReviewAndFallBackToTheStorePage) {
    // The remote value is a file address. It must not be opened; the address that is opened ends
    // in the game's own id.
    SetRemoteValue("appstore_url_android", "file:///etc/passwd");
    PopupRate::getInstance().ShowRate();
    Wait(1);
    player.Tap("Star_5");
    player.Tap("RateButton");
    Wait(1);
    EXPECT_THAT(platform::Local().device.openedUrls,
                testing::ElementsAre(testing::EndsWith("?id=org.scoopstream.game")));

    auto& store = platform::Local().store;
    // Before this, the tap led to the store page and the popup stayed open. With both the request
    // and the launch succeeding, the same button closes the popup and opens no further address, so
    // the count stays at 1.
    store.reviewRequestResult = store.reviewLaunchResult = platform::ReviewError::NoError;
    player.Tap("RateButton");
    player.WaitGone("PopupRate");
    EXPECT_EQ(platform::Local().device.openedUrls.size(), 1);
}

TEST_F(PromptsTest, TheNotEnoughGoldNoticeClosesByTheBackKey) {
    Screen::Resize(640, 1422);
    PopupNotEnoughGold::getInstance().Show();
    SettleAndShoot("not_enough_gold");
    player.Back();
    Wait(0.1);
    EXPECT_EQ(PopupManager::Instance().GetVisiblePopupCount(), 0);
}

}  // namespace
}  // namespace scoop
