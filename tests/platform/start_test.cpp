/*
 * Tests how settings are read and how the platform claims its data folder. These are plain tests
 * without the engine fixture, because they call Start() themselves, and those that succeed must
 * call Stop() at the end. Two of them set environment variables first, so that no file of the real
 * user is read.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include "platform/files.hpp"
#include "platform/platform.hpp"
#include "platform/settings.hpp"
#include "support/got.hpp"
#include "support/test_folder.hpp"

namespace scoop::platform {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Settings, AFaultIsNamedWithItsPlaceAndChangesNothing) {
    const auto file = TestFolder() / "mine.json";
    const std::pair<const char*, const char*> cases[] = {
        {R"("adSecond": 1)", R"(mine.json:3: "adSecond" is not a setting)"},
        {R"("adSeconds": "long")", R"(mine.json:3: "adSeconds" must be a number)"},
        {R"("androidApiLevel": 9999999999)", R"("androidApiLevel" must be a whole number)"},
        {R"("adFormats": ["video"])", R"("adFormats" must be a list of "rewarded")"},
        {R"("reachability": "wifi")", R"("reachability" must be "none")"},
        {R"("gameServerUrl": "example.org")", "must be an http or https address"},
        {R"("remoteConfigSource": "http://example.org/a")", "must be a file or an https address"},
        {"oops", "mine.json: parse error at line 3"}};
    for (const auto& [line, message] : cases) {
        WriteFileAtomically(file, std::string("{\n\"testerCode\": \"adSecond\",\n") + line + "\n}");
        EXPECT_THAT([&] { Settings().Overlay(file); }, ThrowsMessage<std::runtime_error>(HasSubstr(message)));
        // The tester code was valid and came first, yet one fault must keep the whole file from
        // being applied.
        EXPECT_EQ(Settings().testerCode, "");
    }
    EXPECT_THAT(
        [] {
            // A settings file that is asked for by name has to exist.
            Start({TestFolder(), "absent.json"});
        },
        ThrowsMessage<std::runtime_error>(HasSubstr("absent.json")));
}

TEST(Settings, EveryKeyIsDocumented) {
    const std::string document = Got(ReadFile(BuildFolder() / "../docs/settings.md"));
    // Each key must stand between backticks in the document, so a new setting needs its entry
    // there.
    for (const std::string& key : SettingValues::Keys()) {
        EXPECT_TRUE(document.find("`" + key + "`") != document.npos) << key << " is missing from docs/settings.md";
    }
}

TEST(Start, UsesTheUsersFoldersByDefault) {
    setenv("XDG_CONFIG_HOME", (TestFolder() / "config").c_str(), 1);
    unsetenv("XDG_DATA_HOME");
    setenv("HOME", TestFolder().c_str(), 1);
    // A comment after the JSON is accepted.
    WriteFileAtomically(TestFolder() / "config/scoopstream/settings.json", R"({"reachability": "carrier"} // mine)");
    Start();
    EXPECT_EQ(Settings().reachability, Reachability::Carrier);
    EXPECT_EQ(Settings().adFormats, TextList{"rewarded"});
    // With XDG_DATA_HOME unset, the folder is derived from HOME.
    EXPECT_EQ(DataFolder(), TestFolder() / ".local/share/scoopstream");
    Stop();
}

TEST(Start, RefusesAFolderThatAnotherGameUsesOrThatCannotBeMade) {
    setenv("XDG_CONFIG_HOME", TestFolder().c_str(), 1);
    int started[2];
    ASSERT_EQ(pipe(started), 0);
    // The folder has to be held by a real second process, which starts before this one tries.
    const pid_t other = fork();
    if (other == 0) {
        Start({TestFolder()});
        close(started[1]);
        while (true) pause();
    }
    close(started[1]);
    char nothing;
    // Returns 0 once the child has started and closed its end, so the folder is surely taken from
    // here on.
    ASSERT_EQ(read(started[0], &nothing, 1), 0);
    EXPECT_THAT([] { Start({TestFolder()}); }, ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
    EXPECT_THAT([] { Start({TestFolder() / "lock/below"}); }, ThrowsMessage<std::runtime_error>(HasSubstr("below")));
    EXPECT_FALSE(IsStarted());

    kill(other, SIGKILL);
    // A killed process cannot tidy up, so its claim must end with it. Waiting makes sure it is
    // gone before the next start.
    waitpid(other, nullptr, 0);
    EXPECT_NO_THROW(Start({TestFolder()}));
    Stop();
}

}  // namespace
}  // namespace scoop::platform
