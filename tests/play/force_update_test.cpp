/*
 * Starts the game with a remote config that demands a far newer version and checks that the update
 * popup appears in the player's language and leads to the store. The config is a file in the test
 * folder, handed to the game through the settings, so everything must be in place before Play
 * begins.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "foundation/text/localization.hpp"
#include "platform/local/local_services.hpp"
#include "support/data/saves.hpp"
#include "support/player.hpp"
#include "support/test_folder.hpp"

namespace scoop {
namespace {

using testing::Contains;
using testing::HasSubstr;

TEST(ForceUpdate, AnOlderGameAsksForTheUpdateInThePlayersLanguage) {
    const std::filesystem::path remote = TestFolder() / "remote.json";
    // The stream is a temporary, so the file is flushed and closed before the game reads it.
    std::ofstream(remote) << R"({"force_update": {"set": true, "interval": 1, "version": "99.0", "canClose": true}})";
    // The language is stored before the launch, because the popup appears during it and must
    // already be in Portuguese.
    EditSave([](DBGameData&) { Localization::SetLanguage("pt"); });
    const TestOptions options{
        .settings =
            fmt::format(R"({{"remoteConfigSource": "{}", "storeUrl": "https://store.example"}})", remote.string())};
    Play(
        [](Player& player) {
            player.WaitFor("ForceUpdatePopup");
            player.WaitGone("PopupScreenTransition/Van");
            player.Wait(2.5s);
            player.Shot("sdk/force_update_pt");
            EXPECT_EQ(player.Read("ForceUpdatePopup/Title"), "Hora de atualizar");
            EXPECT_EQ(player.Read("SdkUpdate"), "Atualizar");
            player.Tap("SdkUpdate");
            player.WaitGone("ForceUpdatePopup");
            // The opened address is only recorded by the local device service, where the test
            // looks for it.
            EXPECT_THAT(platform::Local().device.openedUrls, Contains(HasSubstr("https://store.example/store/apps")));
        },
        options);
}

}  // namespace
}  // namespace scoop
