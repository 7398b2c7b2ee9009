/*
 * Checks where a remote setting comes from when several sources could supply it, and what happens
 * when a value is missing, damaged or of the wrong kind. Reading by RemoteConfigKey goes through
 * the defaults registered with the controller, while reading by text does not, and several tests
 * compare the two. The later tests cover level tables, preferences that follow a remote value, and
 * databases overridden by remote text. SetRemoteValue changes a value directly, whereas served
 * values arrive only with a fetch, so the waits matter.
 */
#include "sdk/core/remote/remote_config_helper.hpp"
#include "sdk/core/remote/remote_database.hpp"
#include "sdk_test.hpp"
#include "support/sdk/remote_values.hpp"

namespace scoop::sdk {
namespace {

using Key = RemoteConfigKey;
using Read = RemoteConfigHelper;

class RemoteConfigTest : public SdkTest {
protected:
    void StartWithDefaults() {
        BuildKernel([this](Node&, RemoteConfigController& remote) {
            remote.defaultConfigs = {{Key::difficulty, 5}, {Key::policy_url, "registered"}, {Key::no_banner, false}};
            // Added while the kernel is being built, so the handler is in place before the first
            // fetch can finish.
            remote.Ready.Add(nullptr, [this](bool) { ++readyCalls; });
        });
    }

    int readyCalls = 0;
};

TEST_F(RemoteConfigTest, FallsBackFromRemoteToStoredCopyToRegisteredToTheCallers) {
    EXPECT_EQ(Read::GetValueInt(Key::difficulty, 9), 9);
    StartWithDefaults();
    Local().remoteConfig.served = {{"difficulty", "7"}, {"policy_url", ""}};
    // The fetch has not finished yet, so the registered 5 beats the caller's 9. The read by text
    // below ignores the registered false and returns the caller's true.
    EXPECT_EQ(Read::GetValueInt(Key::difficulty, 9), 5);
    EXPECT_TRUE(Read::GetValueBoolean("no_banner", true));
    Wait(2);
    EXPECT_EQ(Read::GetValueInt(Key::difficulty, 9), 7);
    // An empty remote text counts as no value, and the registered default stands.
    EXPECT_EQ(Read::GetValueString(Key::policy_url), "registered");
    EXPECT_EQ(readyCalls, 1);

    Restart();
    // With no kernel built yet, the key gives only the caller's 9, while the text already finds
    // the stored 7. Once the defaults are registered, the key returns 7 as well, ahead of the
    // registered 5.
    EXPECT_EQ(Read::GetValueInt(Key::difficulty, 9), 9);
    EXPECT_EQ(Read::GetValueInt("difficulty", 9), 7);
    StartWithDefaults();
    EXPECT_EQ(Read::GetValueInt(Key::difficulty, 9), 7);
}

TEST_F(RemoteConfigTest, AFailedFetchIsReadyTooAndIsTriedAgainOnALaterPause) {
    Local().remoteConfig.Set("policy_url", "earlier");
    Local().remoteConfig.fetchOutcome = platform::Outcome::Faulted;
    StartWithDefaults();
    Wait(2);
    EXPECT_EQ(readyCalls, 1);
    EXPECT_FALSE(FireBaseController::FireBaseRemoteReady);
    EXPECT_EQ(Read::GetValueString(Key::policy_url), "registered");
    EXPECT_EQ(Read::GetValueString("policy_url"), "earlier");

    Local().remoteConfig.fetchOutcome = platform::Outcome::Completed;
    // Three returns from the background lead to just one more fetch, making 2 with the failed one
    // at the start. Ready is not raised a second time.
    for (const auto away : {310s, 100s, 1s}) Background(away);
    Step(2);
    EXPECT_EQ(Local().remoteConfig.fetchCount, 2);
    EXPECT_TRUE(FireBaseController::FireBaseRemoteReady);
    EXPECT_EQ(readyCalls, 1);
}

TEST_F(RemoteConfigTest, AValueOfTheWrongKindThrowsOnlyWhenReadByText) {
    SetRemoteValue("difficulty", "hard");
    // The same bad value throws when read by text, but read by key it logs an error and yields the
    // caller's 3.
    EXPECT_THROW(Read::GetValueInt("difficulty"), DataError);
    ExpectError("difficulty is of the wrong kind");
    EXPECT_EQ(Read::GetValueInt(Key::difficulty, 3), 3);
}

TEST_F(RemoteConfigTest, ADuplicateDefaultStartsNoFetch) {
    BuildKernel([](Node&, RemoteConfigController& remote) {
        remote.defaultConfigs = {{Key::difficulty, 5}};
        // The key is given as an enum in one list and as text in the other, and both count as the
        // same key.
        remote.defaultConfigs2 = {{"difficulty", 6}};
    });
    ExpectError("duplicate key difficulty at 1");
    Wait(2);
    EXPECT_EQ(Local().remoteConfig.fetchCount, 0);
}

TEST_F(RemoteConfigTest, TablesStepByLevelAndABadOneSpoilsNoOther) {
    ExpectError("by_level_condition_inter_common_time_gap");
    StartSdk({{"by_level_condition_inter_common_time_gap", "{oops"},
              {"by_level_condition_inter_rw_time_gap", R"({"data":[{"key":5,"value":60},{"key":10,"value":45}]})"},
              {"by_level_condition_max_open_id", R"({"data":[{"value":"unit"}]})"}});
    const auto& remote = *SharedRemoteConfigController::Current();
    // A row applies from its key up to the next one. Level 4 lies below the first key and gets the
    // caller's -1, levels 5 to 9 get 60, and 10 and above get 45.
    for (const auto& [level, gap] : {std::pair{4, -1}, {5, 60}, {9, 60}, {10, 45}, {999, 45}})
        EXPECT_EQ(remote.GetValueByLevel(Key::by_level_condition_inter_rw_time_gap, level, -1), gap) << level;
    EXPECT_EQ(remote.GetValueByLevel(Key::by_level_condition_inter_common_time_gap, 1, -1), -1);
    // This table's only row has no key and applies all the same.
    EXPECT_EQ(remote.GetValueByLevel(Key::by_level_condition_max_open_id, "none"), "unit");
    EXPECT_THAT(Sent("exception", "crash"), SizeIs(1));
}

TEST_F(RemoteConfigTest, ARemotePreferenceKeepsItsLastValue) {
    const PlayerPrefRemoteFloat number("number", 1);
    const PlayerPrefRemoteArrayInt list("list", {1, 2});
    // A difference this small does not replace the value, so 1 stays. The later 2.5 does.
    SetRemoteValue("number", "1.0004");
    EXPECT_EQ(number.Value(), 1);
    SetRemoteValue("number", "2.5");
    SetRemoteValue("list", "3, 4");
    // With the fetch marked as failed, the list still gives its default 1, 2 although the number
    // already gives 2.5. The list takes up 3, 4 after the next SetRemoteValue.
    RemoteConfigController::FetchStatus = ConfigFetchStatus::FetchedFail;
    EXPECT_EQ(number.Value(), 2.5f);
    EXPECT_THAT(list.Value(), ElementsAre(1, 2));
    SetRemoteValue("number", "");
    EXPECT_EQ(number.Value(), 2.5f);
    EXPECT_THAT(list.Value(), ElementsAre(3, 4));
}

TEST_F(RemoteConfigTest, DamagedPreferencesAreReportedAndLeftAlone) {
    Prefs().SetString("damaged", "1,,2");
    ExpectError("damaged is not a whole number");
    ExpectError("Parse err");
    EXPECT_EQ(PlayerPrefLong("damaged").Value(), 0);
    // Damaged text gives an empty list, not the default {5}, and the stored text stays as it was.
    EXPECT_THAT(PlayerPrefListInt("damaged", {5}).Current(), IsEmpty());
    EXPECT_EQ(Prefs().GetString("damaged"), "1,,2");
}

struct Tuning : Database {
    int a = 1, b = 2;
    RECORD_FIELDS(a, b)
};

TEST_F(RemoteConfigTest, ARemoteTextOverridesACopyOfADatabaseUntilItIsDropped) {
    // Packs both fields into one number: a = 1 and b = 2 make 12, and a = 5 makes 52.
    const auto values = [] { return Kernel::GetDatabase<Tuning>()->a * 10 + Kernel::GetDatabase<Tuning>()->b; };
    const struct {
        const char* served;
        int beforeFetch, afterFetch;
    } runs[] = {{R"({"a":5})", 12, 52}, {"", 52, 12}, {R"({"a":7,"b":"x"})", 12, 12}};
    // Each run is a new launch on the data of the one before. The second starts at 52 from the
    // stored override and drops to 12 when the served text is empty. In the third, the bad b also
    // keeps a = 7 from being applied.
    for (const auto& run : runs) {
        Local().remoteConfig.served["game_setting"] = run.served;
        const Kernel& kernel = BuildKernel([](Node& node, auto&) {
            node.Require<Kernel>().databases = {std::make_shared<Tuning>()};
            node.Require<Kernel>().remoteDatabases = {node.Add<BaseRemoteDatabase<Tuning>>()};
        });
        EXPECT_EQ(values(), run.beforeFetch) << run.served;
        Wait(2);
        EXPECT_EQ(values(), run.afterFetch) << run.served;
        // The override lives on a copy, so the registered database keeps its a = 1.
        EXPECT_EQ(kernel.FindDatabase<Tuning>()->a, 1);
        Restart();
    }
}

}  // namespace
}  // namespace scoop::sdk
