/*
 * Opens the two account popups over the home screen, once in each language: the choice of a
 * provider, then the choice of which game to keep. Both calls hand back a task, so the test taps a
 * button, waits for IsDone and then reads Result.
 */
#include "data/login/login_manager.hpp"
#include "foundation/text/localization.hpp"
#include "play/steps/home_steps.hpp"
#include "shell/login/popup_link_fb.hpp"

namespace scoop {
namespace {

// The account choices, over the home screen, in both languages.
TEST(AccountLogin, ThePlayerPicksAProviderAndWhichGameToKeep) {
    for (const char* language : {"en", "pt"}) {
        SaveAtLevel(5);
        Play([&](Player& player) {
            ReachHome(player);
            Localization::SetLanguage(language);

            const Task<LoginProvider> provider = LoginManager::ShowLoginSelect();
            player.WaitFor("PopupLoginSelect/GoogleButton");
            player.Wait(1s);
            player.Shot(fmt::format("login/home_select_{}", language));
            player.Tap("GoogleButton");
            player.WaitUntil([&] { return provider.IsDone(); }, "the choice");
            EXPECT_EQ(provider.Result(), LoginProvider::Google);
            player.WaitGone("PopupLoginSelect");

            // Level 12 differs from the saved level 5, so reading 12 on the card shows that it
            // takes the values passed here and not those of the save.
            const Task<LinkFBResult> kept = PopupLinkFB::getInstance().ShowAsync({.slevel = 12, .sruby = 340});
            player.WaitFor("OverrideServerButton");
            player.Wait(1s);
            EXPECT_EQ(player.Read("Account/Level"), "12");
            player.Shot(fmt::format("login/home_link_{}", language));
            player.Tap("OverrideServerButton");
            player.WaitUntil([&] { return kept.IsDone(); }, "the choice");
            EXPECT_EQ(kept.Result(), LinkFBResult::OverrideServer);
            player.WaitGone("PopupLinkFB");
        });
    }
}

}  // namespace
}  // namespace scoop
