/*
 * Tests the local side of the platform services: analytics and attribution, remote configuration,
 * the store, login, notifications, the device and the Android bridge. The tests call the same
 * accessors the game would, then look at the outcome through Local(), the callbacks or the files
 * in the test folder. Starting the engine again stands for a restart of the game, so whatever is
 * checked after it must have come from disk. Many answers arrive only with a later step, which is
 * why a Step() often sits between a call and its check.
 */
#include <sys/wait.h>

#include <fstream>
#include <thread>

#include "platform/local/local_services.hpp"
#include "support/engine_test.hpp"
#include "support/got.hpp"
#include "support/loopback_server.hpp"

namespace scoop::platform {
namespace {

namespace fs = std::filesystem;

class ServicesTest : public EngineTest {
protected:
    Outcome FetchRemote() {
        std::optional<Outcome> outcome;
        RemoteConfig().Fetch([&](Outcome result) { outcome = result; });
        // The answer must not come inside Fetch, but the single step below has to bring it.
        EXPECT_FALSE(outcome);
        Step();
        return Got(outcome);
    }

    static std::string Remote(const std::string& key) { return RemoteConfig().GetValue(key).text; }
};

TEST_F(ServicesTest, TheJournalKeepsOrderTypesAndDuplicatesPastATornLine) {
    // The key z appears twice, the order is not alphabetical and the number does not fit 32 bits.
    // All of it must come back unchanged after the restart.
    const AnalyticsParameters parameters = {{"z", "1"}, {"a", int64_t{1} << 40}, {"z", 2.0}};
    Analytics().LogEvent("level_up", parameters);
    StopEngine();
    // Half a record without a line end, as a game that died while writing would leave it. The next
    // record must not be lost by being joined to it.
    std::ofstream(TestFolder() / "analytics.jsonl", std::ios::app) << R"({"time":"20)";
    StartEngine();
    Analytics().SetUserProperty("level", "2");
    // This byte is not valid UTF-8, yet the event still has to be recorded.
    Attribution().SendEvent("level_up", {{"bad text", "\xff"}});
    Attribution().Stop(true);
    Attribution().SendEvent("dropped");

    // The level_up event, the user property and the attribution event. The torn line does not
    // count, nor does what was sent after Stop.
    EXPECT_EQ(Local().journal.Records().size(), 3u);
    EXPECT_EQ(Local().journal.Events("level_up").at(0).parameters, parameters);
    EXPECT_EQ(Local().journal.Property("level"), "2");
}

TEST_F(ServicesTest, TheJournalTakesManyThreadsAndStaysWithinItsLimit) {
    std::vector<std::thread> threads(4);
    for (std::thread& thread : threads) {
        thread = std::thread([] {
            for (int i = 0; i < 100; ++i) Analytics().LogEvent("tick");
        });
    }
    for (std::thread& thread : threads) thread.join();
    // Four threads with 100 events each, none lost or run together.
    EXPECT_EQ(Local().journal.Records().size(), 400u);

    // The file is already larger than this, so the next event must trim it.
    Settings().analyticsMaxKilobytes = 2;
    for (int64_t i = 1; i <= 50; ++i) {
        Analytics().LogEvent("count", {{"n", i}});
        ASSERT_LE(fs::file_size(TestFolder() / "analytics.jsonl"), 2048u);
    }
    EXPECT_EQ(Local().journal.Records().back().Text("n"), "50");
    // Trimming drops old records but must leave more than a handful, with the newest among them.
    EXPECT_GT(Local().journal.Records().size(), 4u);
}

TEST_F(ServicesTest, RemoteValuesCountOnceActivatedAndOutliveAFailedFetch) {
    EXPECT_EQ(FetchRemote(), Outcome::Completed);
    // Without a source a fetch succeeds and brings nothing.
    EXPECT_TRUE(RemoteConfig().AllValues().empty());

    const fs::path source = TestFolder() / "source.json";
    Settings().remoteConfigSource = source;
    WriteFileAtomically(source, R"({"gap": 30, "name": "x", "table": {"b": 1, "a": true}, "rate": null})");
    RemoteConfig().SetDefaults({{"gap", int64_t{5}}, {"rate", 0.1}, {"on", true}});
    EXPECT_EQ(FetchRemote(), Outcome::Completed);
    // The fetched 30 waits for Activate(); until then the default holds.
    EXPECT_EQ(Remote("gap"), "5");
    RemoteConfig().Activate();
    EXPECT_EQ(Remote("gap"), "30");
    EXPECT_EQ(Remote("name"), "x");
    // A nested object is given as compact JSON with its keys in their original order.
    EXPECT_EQ(Remote("table"), R"({"b":1,"a":true})");
    // A null in the source does not hide the default.
    EXPECT_EQ(Remote("rate"), "0.1");
    EXPECT_EQ(Remote("on"), "true");

    StartEngine();
    // A list where an object belongs, a cut-off text, and nesting 100,000 deep, which could
    // exhaust the stack of a parser that recurses.
    for (const std::string& damage : {std::string("[1]"), std::string("{"), "{\"a\":" + std::string(100'000, '[')}) {
        WriteFileAtomically(source, damage);
        EXPECT_EQ(FetchRemote(), Outcome::Faulted);
        EXPECT_EQ(RemoteConfig().Info().lastFetchStatus, LastFetchStatus::Failure);
        RemoteConfig().Activate();
        // The value activated before the restart stays, even though Activate() was called after a
        // failed fetch.
        EXPECT_EQ(Remote("gap"), "30");
    }
}

TEST_F(ServicesTest, RemoteValuesComeOverHttps) {
    LoopbackServer server(LoopbackServer::Scheme::Https);
    server.On("/config", R"({"gap": "7"})");
    Settings().remoteConfigSource = server.Url("/config");
    // The server's certificate is not accepted until its authority is set below.
    EXPECT_EQ(FetchRemote(), Outcome::Faulted);
    Settings().certificateAuthorityFile = TestFolder() / "authority.pem";
    server.WriteCertificate(Settings().certificateAuthorityFile);
    EXPECT_EQ(FetchRemote(), Outcome::Completed);
    RemoteConfig().Activate();
    EXPECT_EQ(Remote("gap"), "7");
}

TEST(RemoteValue, ConvertsOnlyWholeTexts) {
    // Spaces around the number are allowed; other text beside it is not.
    EXPECT_EQ(RemoteValue{" -12 "}.AsLong(), -12);
    EXPECT_EQ(RemoteValue{"1.5e1"}.AsDouble(), 15);
    EXPECT_EQ(RemoteValue{"True"}.AsBool(), true);
    EXPECT_EQ(RemoteValue{"off"}.AsBool(), false);
    EXPECT_FALSE(RemoteValue{"1.5"}.AsLong());
    for (const char* text : {"", "3x", "nan"}) {
        const RemoteValue value{text};
        // Asks whether any conversion gave a result at all, so even a 0 or a false would fail
        // here.
        EXPECT_FALSE(value.AsLong() || value.AsDouble() || value.AsBool()) << text;
    }
}

TEST_F(ServicesTest, OnlyTheTestStoreSellsAndOnlyWhatItLists) {
    const auto buy = [&](const char* product) {
        std::optional<PurchaseResult> result;
        Store().Purchase(product, [&](const PurchaseResult& answer) { result = answer; });
        Step();
        // value() throws if one step brought no answer. Success and an error text exclude each
        // other.
        EXPECT_EQ(result.value().success, result->error.empty());
        return result->success;
    };
    // No prices are set yet, so there is no store and each purchase fails.
    EXPECT_FALSE(Store().IsAvailable());
    EXPECT_FALSE(buy("remove_ads"));
    StartEngine({.settings = R"({"testStorePrices": {"remove_ads": "$2.99"}})"});
    EXPECT_EQ(Store().Price("remove_ads"), "$2.99");
    EXPECT_TRUE(buy("remove_ads"));
    EXPECT_FALSE(buy("gold"));
}

TEST_F(ServicesTest, ALoginIsCancelledUnlessScripted) {
    std::vector<std::pair<bool, bool>> answers;
    const auto note = [&](const SocialResult& result) {
        answers.emplace_back(result.cancelled, Social().IsLoggedIn());
    };
    Social().Initialize([] { EXPECT_TRUE(Social().IsInitialized()); }, nullptr);
    Social().LogIn({"email"}, note);
    // Counts only for the login that follows. The first is answered as cancelled with nobody
    // logged in, the second as a success.
    Local().social.account = {"token", "42"};
    Social().LogIn({"email"}, note);
    Step();
    EXPECT_THAT(answers, testing::ElementsAre(std::pair(true, false), std::pair(false, true)));
}

TEST_F(ServicesTest, TheScheduleOutlivesTheGame) {
    Notifications().Schedule(1002, {"Old", "", DateTime::Now().AddHours(1)}, "game");
    // The same number replaces the earlier entry. After two hours the old one would have been
    // delivered, while the new one is still a day off.
    Notifications().Schedule(1002, {"New", "", DateTime::Now().AddDays(1)}, "game");
    const int welcome = Notifications().Send({"Welcome", "", DateTime::Now()}, "game");
    StartEngine();
    Skip(2h);
    EXPECT_EQ(Notifications().Status(welcome), NotificationStatus::Delivered);
    EXPECT_EQ(Notifications().Status(1002), NotificationStatus::Scheduled);
    EXPECT_EQ(Notifications().Status(1003), NotificationStatus::Unknown);
    EXPECT_EQ(Local().notifications.Entries().at(1002).title, "New");
}

TEST_F(ServicesTest, AnAddressReachesTheOpenerAsOneArgument) {
    const fs::path opener = TestFolder() / "opener";
    // Writes the number of arguments and the first of them, then renames the result, so the .out
    // file is complete as soon as it exists.
    WriteFileAtomically(opener, "#!/bin/sh\nprintf '%s|%s' $# \"$1\" >\"$0.part\" && mv \"$0.part\" \"$0.out\"\n");
    fs::permissions(opener, fs::perms::owner_all);
    Settings().urlOpener = opener;
    // A local file, something an opener would read as an option, and a path without a scheme.
    for (const char* refused : {"file:///etc/passwd", "--help", "/store/apps/details?id=x"}) {
        EXPECT_FALSE(Device().OpenUrl(refused));
    }
    // A shell would run, split or cut this at the $(), the space and the semicolon. The opener
    // must get it whole, as one argument.
    const std::string url = "https://example.org/?a=$(id) b; c";
    ASSERT_TRUE(Device().OpenUrl(url));
    const fs::path output = TestFolder() / "opener.out";
    for (int tries = 0; tries < 2000 && !fs::exists(output); ++tries) std::this_thread::sleep_for(5ms);
    EXPECT_EQ(ReadFile(output), "1|" + url);
    const auto noChildLeft = [] {
        siginfo_t ended{};
        // Fails with ECHILD only when no child is left, running or ended. WNOWAIT leaves an ended
        // child in place, so this check does not reap it in the engine's stead.
        return waitid(P_ALL, 0, &ended, WEXITED | WNOHANG | WNOWAIT) != 0 && errno == ECHILD;
    };
    // The shell may still be on its way out after writing, and a loaded machine lets it take a while: steps alone
    // would pass too little real time for it.
    bool reaped = noChildLeft();
    for (int tries = 0; tries < 2000 && !reaped; ++tries) {
        Step();
        std::this_thread::sleep_for(5ms);
        reaped = noChildLeft();
    }
    EXPECT_TRUE(reaped) << "The ended opener is left a zombie";
}

TEST_F(ServicesTest, SharingKeepsEveryPictureAndSaysWhere) {
    for (const char* picture : {"first", "second"}) {
        // The same file name both times, so the second picture would replace the first if the name
        // alone decided where it is kept.
        WriteFileAtomically(TestFolder() / "shot.png", picture);
        Device().Share(TestFolder() / "shot.png");
    }
    std::set<std::string> kept;
    for (const fs::path& file : fs::directory_iterator(TestFolder() / "Shared")) {
        EXPECT_TRUE(Logged(file.string()));
        kept.insert(ReadFile(file).value());
    }
    EXPECT_THAT(kept, testing::ElementsAre("first", "second"));
}

TEST_F(ServicesTest, TheDeviceFollowsTheSystemsLanguageAndKeepsItsIdentifier) {
    // A language set on the device would win over the environment, so it is cleared first.
    Local().device.language.reset();
    for (const auto& [locale, language] : {std::pair{"vi_VN.UTF-8", SystemLanguage::Vietnamese},
                                           {"fr_CA", SystemLanguage::French},
                                           {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
                                           {"sw_KE", SystemLanguage::Unknown}}) {
        setenv("LANG", locale, 1);
        EXPECT_EQ(Device().Language(), language) << locale;
    }
    const std::string id = Device().UniqueId();
    StartEngine();
    EXPECT_EQ(Device().UniqueId(), id);
}

TEST_F(ServicesTest, TheBridgeAnswersFromItsTableAndThrowsForTheRest) {
    const auto manager = Android().Call(Android().CurrentActivity(), "getPackageManager").As<AndroidObject>();
    // Calls hand back objects that serve as the target of the next call: activity, package
    // manager, package.
    const auto package = Android().Call(manager, "getPackageInfo", {Settings().appId, 0}).As<AndroidObject>();
    EXPECT_EQ(Android().Field(package, "versionCode").As<int>(), 1);
    // The field exists but holds a number, and asking for the wrong type throws just as a missing
    // field does.
    EXPECT_THROW(Android().Field(package, "versionCode").As<std::string>(), AndroidError);
    EXPECT_THROW(Android().Field(package, "absent"), AndroidError);
    EXPECT_THROW(Android().Call({"a.Library"}, "name"), AndroidError);
    // The same call that threw above now finds its entry.
    Local().android.Set("a.Library", "name", "text");
    EXPECT_EQ(Android().Call({"a.Library"}, "name").As<std::string>(), "text");
}

}  // namespace
}  // namespace scoop::platform
