/*
 * Checks how events, user properties and remote values pass through their facades, using the local
 * journal and SetRemoteValue as the far ends. Events are queued, so the helpers flush before they
 * read the journal. The remote value tests rely on one rule: a value that is missing, zero or
 * unreadable for its type gives way to the caller's default.
 */
#include "platform/platform.hpp"
#include "services/services_test.hpp"
#include "services/travin_firebase_remote_config.hpp"

namespace scoop {
namespace {

using AnalyticsFacade = ServicesTest;
using RemoteValues = ServicesTest;

TEST_F(AnalyticsFacade, SendsEachValueByItsTypeAndLeavesOutAMissingOne) {
    EventData data{{"whole", 3},    {"real", 1.5f}, {"text", "7"},
                   {"missing", {}}, {"flag", true}, {"kind", StaminaType::Unlimited}};
    TravinTracking::LogEvent("mixed", data);
    // Changes the data after the event was logged. The journal must still show whole=3, so an
    // event keeps the values it had at the call.
    data.Set("whole", 4);
    TravinTracking::FirebaseLogEvent("direct", {{"whole", 3}});
    TravinTracking::LogAdEvent("ad", "mine", {{"button_name", "theirs"}, {"extra", 1}});

    EXPECT_THAT(Lines("mixed"), ElementsAre("whole=3 real=1.5 text='7' flag='True' kind='Unlimited'"));
    // FirebaseLogEvent sends the number 3 as a text, while LogEvent keeps it a number. It also
    // leaves no trace in GetLastEvents.
    EXPECT_THAT(Lines("direct"), ElementsAre("whole='3'"));
    // The button name passed as an argument wins over the same key in the data.
    EXPECT_THAT(Lines("ad"), ElementsAre("button_name='mine' extra=1"));
    EXPECT_THAT(TravinTracking::GetLastEvents(), ElementsAre("mixed", "ad"));
}

TEST_F(AnalyticsFacade, PublishesTheNewestNamesThatFitOnceThePropertyIsEnabled) {
    TravinTracking::LogEvent("first");
    EXPECT_EQ(Property("last_event"), std::nullopt);

    UserProperty::ENABLE_PROPERTIES = {"last_event"};
    for (const char* name : {"level_start", "live_stream", "milktea", "asset_change", "decorate"})
        TravinTracking::LogEvent(name);
    // Oldest first. asset_change is newer than live_stream yet absent, so age alone does not
    // decide which names appear.
    EXPECT_EQ(Property("last_event"), "live_stream|milktea|decorate");

    TravinTracking::MAX_LAST_EVENT = 2;
    TravinTracking::LogEvent("pk");
    EXPECT_EQ(Property("last_event"), "decorate|pk");
    // This 35-character name does not fit. As it is the newest, the property becomes empty instead
    // of falling back on older, shorter names.
    TravinTracking::LogEvent(std::string(35, 'x'));
    EXPECT_EQ(Property("last_event"), "");
}

TEST_F(AnalyticsFacade, ABurstArrivesWholeAndInOrderByTheTimeTheGameHasQuit) {
    constexpr int kEvents = 300;
    for (int i = 0; i < kEvents; ++i) {
        TravinTracking::LogEvent("burst", {{"n", i}});
        // Changes the property settings between events, with limits from 0 to 4, to show that
        // neither loses nor reorders events still on their way.
        UserProperty::ENABLE_PROPERTIES = {i % 2 ? "last_event" : "level"};
        TravinTracking::MAX_LAST_EVENT = i % 5;
    }
    // No flush comes first: stopping the engine must itself deliver whatever is still queued.
    StopEngine();
    TravinTracking::LogEvent("burst");  // With no service this goes nowhere, harmlessly.
    StartEngine();

    const auto events = Local().journal.Events("burst");
    // Exactly 300 also proves that the event logged while the engine was stopped never arrived.
    ASSERT_EQ(events.size(), kEvents);
    for (int i = 0; i < kEvents; ++i) ASSERT_EQ(events[i].Text("n"), std::to_string(i));
}

TEST_F(RemoteValues, ZeroEmptyAndUnreadableValuesGiveTheDefault) {
    using Config = TravinFirebase_RemoteConfig;
    EXPECT_EQ(Config::GetConfigInt("n", 5), 5);
    EXPECT_TRUE(Config::GetConfigBool("flag", true));
    EXPECT_THAT(Config::GetEnableLanguages(), ElementsAre("en"));

    // "2.5" and "x" are no integers, so they give 5, as does "0". Large values keep their low 32
    // bits: 4294967296 is 2^32 and becomes 0, hence the default, while 4294967297 becomes 1.
    const std::pair<const char*, int> integers[] = {{"0", 5}, {"-1", -1},        {"2.5", 5},
                                                    {"x", 5}, {"4294967296", 5}, {"4294967297", 1}};
    for (const auto& [remote, expected] : integers) {
        SetRemoteValue("n", remote);
        EXPECT_EQ(Config::GetConfigInt("n", 5), expected) << remote;
    }
    // Negative zero equals zero, so it gives the default 2 as well.
    const std::pair<const char*, double> reals[] = {{"-0.0", 2}, {"0.25", 0.25}, {"x", 2}};
    for (const auto& [remote, expected] : reals) {
        SetRemoteValue("r", remote);
        EXPECT_EQ(Config::GetConfigDouble("r", 2), expected) << remote;
    }
    SetRemoteValue("text", "");
    EXPECT_EQ(Config::GetConfigString("text", "kept"), "kept");
    // Unlike a numeric zero, a readable "false" counts as a value and beats the default.
    SetRemoteValue("flag", "false");
    EXPECT_FALSE(Config::GetConfigBool("flag", true));
    SetRemoteValue("flag", "perhaps");
    EXPECT_TRUE(Config::GetConfigBool("flag", true));
    SetRemoteValue("languages_enable", ",en, vi");
    // The list is cut at commas only: the empty first entry and the space before "vi" are both
    // kept.
    EXPECT_THAT(Config::GetEnableLanguages(), ElementsAre("", "en", " vi"));
}

// Otherwise every later start would wait on the splash for an advertisement that never fills, and the players of a
// translation would not be offered it.
TEST_F(RemoteValues, TheShippedDefaultsSwitchAppOpenAdsOffAndNameEveryLanguage) {
    StartSdk();
    // The default passed here is 1, so -1 can only come from the shipped values. A shipped 0 would
    // count as missing and return 1.
    EXPECT_EQ(TravinFirebase_RemoteConfig::GetConfigInt("enable_ad_app_open", 1), -1);
    EXPECT_THAT(TravinFirebase_RemoteConfig::GetEnableLanguages(), ElementsAre("en", "pt"));
}

}  // namespace
}  // namespace scoop
