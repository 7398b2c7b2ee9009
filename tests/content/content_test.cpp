/*
 * Exercises the content layer: tables read from JSON, remote overrides, feature unlocking, recipe
 * comparison and remote configuration. Write puts a table under the test's own folder and points
 * Resources there, so tables have to be written before InitResource or a lookup reads them. Remote
 * values likewise go in before the call that reads them. The managers are singletons and the save
 * is shared through DBHelper, so tests change that state directly, make one call, and inspect what
 * it left behind.
 */
#include <fstream>
#include <set>

#include "content/config/build_configs.hpp"
#include "content/config/game_config_manager.hpp"
#include "content/config/my_firebase.hpp"
#include "content/game_data_manager.hpp"
#include "content/game_features_utils.hpp"
#include "content/game_resource_manager.hpp"
#include "data/db_helper.hpp"
#include "engine/render/text.hpp"
#include "foundation/application_config.hpp"
#include "foundation/settings/game_player_prefs.hpp"
#include "platform/local/local_services.hpp"
#include "platform/preferences.hpp"
#include "shell/overlay/toast.hpp"
#include "support/data/saves.hpp"
#include "support/engine_test.hpp"
#include "support/sdk/remote_values.hpp"

namespace scoop {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using namespace std::chrono_literals;

// Stores a level 1 save under the current player's id, so that a test can change
// DBHelper::GameData() and DBHelper::Progress() without creating a player first.
struct ContentTest : EngineTest {
    ContentTest() {
        const auto gameData = DBGameData::NewGameData();
        gameData->playerUid = DBHelper::GetPlayerId();
        gameData->level = 1;
        DBHelper::SaveGameData(gameData);
    }

    // From now on the game sees only the content that the test writes.
    void Write(const std::string& path, const std::string& json) {
        // The path may contain folders: "Skin/all" becomes
        // resources/content/ScriptableObjects/Skin/all.json below the test's folder.
        const auto file = TestFolder() / "resources/content/ScriptableObjects" / (path + ".json");
        // An output stream does not create missing folders; without this the file would silently
        // not be written.
        std::filesystem::create_directories(file.parent_path());
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before anything can read it.
        std::ofstream(file) << json;
        Resources::SetFolder(TestFolder() / "resources");
    }
};

// Gives the ingredient sets four rows that differ in how they are obtained: 1 costs nothing, 2 has
// a price, 3 asks for an advertisement, and 4 waits for level 5. The indexes expected in the tests
// below follow from these four cases, so changing a row changes the expected lists as well.
struct SmallContentTest : ContentTest {
    SmallContentTest() {
        Picture::LoadAll("Images/Avatar");  // The index of pictures is read while the real resources are in place.
        const std::string materials = R"([
            {"index": 1, "namecode": "free", "level_unlocked": 1},
            {"index": 2, "namecode": "priced", "level_unlocked": 1, "buy_price": 50},
            {"index": 3, "namecode": "advertised", "level_unlocked": 1, "adLock": true, "position": "Middle"},
            {"index": 4, "namecode": "later", "level_unlocked": 5, "position": "Right"}])";
        // Three kinds times six sets makes 18 files with the same rows. An index therefore means
        // the same sort of ingredient wherever it turns up.
        for (const std::string kind : {"Basic", "Cone", "Roll"})
            for (const std::string set : {"Cup", "Cone", "Cream", "Decoration", "Topping", "Siro"})
                Write(fmt::format("{}IceCream/{}/all", kind, set), materials);
        Write("Skin/all",
              R"([{"index": 1, "skinName": "Davada"}, {"index": 2, "skinName": "Gift", "is_limited": true}])");
        Write("DataConfig/IceCreamPrioritySO", R"({"ingredientPriority": 1, "cupPriority": 1})");
        // The row itself is valid, but nothing here provides its prefab. The test of damaged files
        // relies on that to tell a missing object from a missing row.
        Write("FoodDeco/all", R"([{"index": 1, "namecode": "gone", "prefab": "Prefabs/FoodDeco/gone"}])");
    }

    // Holding the reference loads no tables. Each test calls InitResource itself, after it has set
    // remote values or damaged files.
    GameResourceManager& content = GameResourceManager::getInstance();
};

TEST_F(SmallContentTest, WhatIsFreeIsGrantedAndTheRestIsUnlockable) {
    // The three overrides pull in different directions. A remote price of 0 does not turn the
    // priced cup into a granted one, a price of 10 takes topping 1 out of the free ones, and
    // switching off the advertisement makes topping 3 free. Hence cups grant 1, while toppings
    // grant 3 instead of 1.
    SetRemoteValue("Cup_priced_price", "0");
    SetRemoteValue("Topping_free_price", "10");
    SetRemoteValue("Topping_advertised_ads", "false");
    content.InitResource();
    const auto& owned = DBHelper::Progress().item_unlocked;
    EXPECT_THAT(owned.Get("Cup"), ElementsAre(1));
    EXPECT_THAT(content.unlockables_items["Cup"], ElementsAre(2, 3, 4));
    EXPECT_THAT(owned.Get("Topping"), ElementsAre(3));
    EXPECT_THAT(owned.Get("Skin"), ElementsAre(1));
    // With skin 1 granted and worn, the limited skin is the one left to choose, so the random pick
    // has a single possible result.
    EXPECT_EQ(content.GetRandomSkinExcludePlayerSkin()->skinName, "Gift");
    // Row 4 is the one that states a level from 2 to 5. It stands in 18 files, yet 13 results are
    // expected, so not every file written above counts toward the list.
    EXPECT_EQ(content.GetListUnlockByLevel(2, 5).size(), 13);
    // A range whose start lies above its end is empty; the bounds are not swapped.
    EXPECT_THAT(content.GetListUnlockByLevel(5, 4), IsEmpty());
}

TEST_F(SmallContentTest, ADamagedFileOrARepeatedKeyIsNamedAndCostsNothingElse) {
    Write("Skin/broken", R"([{"index": "three"}])");
    // Key 1 is already taken by Skin/all. The earlier row has to win, and the rest of the file
    // must still load, which is why skin 7 is looked up below.
    Write("Skin/copy", R"([{"index": 1, "skinName": "Impostor"}, {"index": 7, "skinName": "Last"}])");
    ExpectError("Skin/broken.json: [0].index");
    ExpectError("Skin/copy.json: the key 1 is used twice");
    // The fixture has already written this file, so it must be removed before InitResource to make
    // it missing.
    std::filesystem::remove(TestFolder() / "resources/content/ScriptableObjects/DataConfig/IceCreamPrioritySO.json");
    ExpectError("IceCreamPrioritySO");
    content.InitResource();
    EXPECT_EQ(content.priorityConfig.cupPriority, 0);
    // With the priorities at 0 a request can still be drawn, and it has the full four scoops of a
    // basic cup.
    EXPECT_EQ(content.GetRandomRecommendations(IceCreamType::Basic).creamIndexs.size(), 4u);
    EXPECT_EQ(content.GetSkinItem(1)->skinName, "Davada");
    EXPECT_TRUE(content.FindSkinWithName("Last"));
    // The food row is found, or the dereference would fail; it is the object for its prefab that
    // comes back empty.
    EXPECT_FALSE(GameResourceManager::GetFoodDecoObject(*content.GetFoodItem(1)));
}

// Pets are found by a name code from the save; only plain names reach the folder.
const RegisterTemplateFolder kAnyPet("Prefabs/Pet", [](const std::string&) { return Template::View([](Node&) {}); });

TEST_F(ContentTest, ANameCodeCannotLeaveItsFolder) {
    // The registered folder answers to any name, so this success shows that the refusals below
    // come from the form of the name and not from a missing template.
    EXPECT_TRUE(GameResourceManager::GetPetObject("cat"));
    // Covers the parent folder, a path with forward slashes, one with backslashes, and the folder
    // itself.
    for (const char* outside : {"..", "../../UI/Common/UIHeader", "..\\UI", "."})
        EXPECT_FALSE(GameResourceManager::GetPetObject(outside)) << outside;
}

TEST_F(SmallContentTest, RequestsStayWithinTheLevelAndLeanTowardWhatIsLocked) {
    content.InitResource();
    // Cup 3 now counts as owned, which leaves cup 2 as the one locked cup within level 1. Basic
    // requests must then ask for cup 2 alone, while cones and rolls, whose cups are kept
    // separately, still vary between 2 and 3.
    DBHelper::Progress().item_unlocked["Cup"].push_back(3);
    for (const IceCreamType kind : EnumValues<IceCreamType>()) {
        SCOPED_TRACE(EnumName(kind));
        const bool basic = kind == IceCreamType::Basic;
        std::set<int> cups, firstScoops, toppings;
        // The sets below must contain every possible value, so there have to be enough draws. If
        // three toppings are equally likely, 60 draws miss one of them with a chance of about 3 ×
        // (2/3)^60, less than one in ten billion.
        for (int draw = 0; draw < 60; ++draw) {
            const IceCreamCreationModel request = content.GetRandomRecommendations(kind);
            // Stops the test on a wrong size, because the first scoop is read by index further
            // down.
            ASSERT_EQ(request.creamIndexs.size(), basic ? 4 : 1);
            ASSERT_EQ(request.middleDecoIndex, kind == IceCreamType::Cone ? -1 : 3);
            // The decoration for the right side is row 4, which needs level 5. At level 1 the side
            // stays empty, written as -1.
            ASSERT_EQ(request.rightDecoIndex, -1);
            ASSERT_EQ(request.siroIndex > 0, basic);
            cups.insert(request.cupIndex);
            firstScoops.insert(request.creamIndexs[0]);
            toppings.insert(request.toppingIndex);
        }
        EXPECT_EQ(cups, (basic ? std::set{2} : std::set{2, 3}));
        EXPECT_THAT(firstScoops, ElementsAre(2, 3));
        // Toppings do not lean toward locked ones: the owned topping 1 is drawn as well, unlike
        // scoop 1 above.
        EXPECT_THAT(toppings, ElementsAre(1, 2, 3));
    }
}

TEST(Recipes, CompareByScoopCountsAndParts) {
    // Basic cups have four scoops; cones and rolls one.
    const std::tuple<std::vector<int>, std::vector<int>, int, bool> cases[] = {{{1, 1, 2, 3}, {1, 2, 2, 3}, 1, false},
                                                                               {{1, 2, 3, 4}, {4, 3, 2, 1}, 4, true},
                                                                               {{5, 5, 5, 5}, {5, 5, 5, 5}, 1, true},
                                                                               {{1, 2, 3}, {1, 2, 3, 4}, 0, false},
                                                                               {{3, 1, 3, 2}, {1, 2, 3, 3}, 3, true},
                                                                               {{3, 1, 1, 2}, {1, 2, 3, 3}, 1, false},
                                                                               {{2}, {2}, 1, true},
                                                                               {{2}, {3}, 0, false}};
    // A star stands for a scoop index used equally often in both recipes, wherever it lies. For
    // {1, 1, 2, 3} against {1, 2, 2, 3} only index 3 agrees, giving 1. For {3, 1, 3, 2} against
    // {1, 2, 3, 3} all three indexes agree, giving 3 and a match, so a full match need not give
    // four stars. Different lengths give 0.
    for (const auto& [made, asked, stars, same] : cases) {
        EXPECT_EQ(IceCreamCreationModel::CompareIceCreamIndexes(made, asked), stars);
        // The topping state is set on one side only, so the matching cases also show that it does
        // not take part in the comparison.
        EXPECT_EQ(
            IceCreamCreationModel::CompareIceCream({.creamIndexs = made, .toppingState = ToppingState::Low}, {asked}),
            same);
    }
    const IceCreamCreationModel roll{
        .creamIndexs = {4}, .leftDecoIndex = 2, .cupIndex = 1, .toppingIndex = 3, .iceCreamType = IceCreamType::Roll};
    EXPECT_TRUE(IceCreamCreationModel::CompareIceCream(roll.Clone(), roll));
    // Member pointers let one loop spoil each of the six parts in turn.
    for (int IceCreamCreationModel::*part :
         {&IceCreamCreationModel::cupIndex, &IceCreamCreationModel::leftDecoIndex,
          &IceCreamCreationModel::middleDecoIndex, &IceCreamCreationModel::rightDecoIndex,
          &IceCreamCreationModel::siroIndex, &IceCreamCreationModel::toppingIndex}) {
        // Starting from a fresh copy keeps the difference to a single part; 9 is none of the
        // values given to the roll.
        IceCreamCreationModel other = roll;
        other.*part = 9;
        EXPECT_FALSE(IceCreamCreationModel::CompareIceCream(other, roll));
    }
}

// A kind other than Basic that has never been played comes first; after that the choice moves on
// from the last one played. At level 3, having played Cone leads to the new Roll, Roll then Cone
// leads to Roll again, and Cone then Roll wraps round to Basic. In the last two cases the remote
// list contains 7, which names no kind and is passed over.
TEST_F(ContentTest, NewKindsComeFirstAndThenTheKindsRotate) {
    using enum IceCreamType;
    struct Case {
        int level;
        const char* remoteList;
        std::vector<const char*> played;
        IceCreamType expected;
    };
    const Case cases[] = {{2, "", {}, Basic},
                          {3, "", {"Basic"}, Cone},
                          {3, "", {"Cone"}, Roll},
                          {3, "", {"Roll", "Cone"}, Roll},
                          {3, "", {"Cone", "Roll"}, Basic},
                          {3, "", {"Cone", "Roll", "Collaboration"}, Cone},
                          {3, "", {"Cone", "Roll", "7"}, Basic},
                          {1, "7,2,Basic,Roll", {}, Roll},
                          {1, "7", {}, Basic}};
    for (const Case& test : cases) {
        DBHelper::GameData().level = test.level;
        SetRemoteValue("cf_list_play_mode", test.remoteList);
        // The assignment clears the saved progress and yields a reference to it, so counts from
        // the previous case are gone and the lines below write into the save itself.
        DBUserProperty& progress = DBHelper::Progress() = {};
        for (const char* kind : test.played) {
            // Both fields are needed: the counts tell which kinds are new, and the last kind tells
            // where the rotation continues.
            ++progress.play_ice_cream_mode_count[kind];
            progress.last_mode_play = kind;
        }
        // The loop variable is a reference into the array, so the subtraction prints the index of
        // the failing case.
        EXPECT_EQ(GameDataManager::GetPlayMode(), test.expected) << &test - cases;
    }
}

TEST_F(ContentTest, TablesFallBackAsTheirCallersExpect) {
    // Level 99 lies beyond the tables, and three lookups answer it in three ways: the row of level
    // 30, no row at all, and an experience of 0. Callers depend on the difference.
    EXPECT_EQ(GameDataManager::GetPlayerLevelFollow(99)->level, 30);
    EXPECT_FALSE(GameDataManager::GetPlayerEndLiveConfig(99));
    EXPECT_EQ(GameDataManager::GetPlayerLevelConfigExp(99), 0);
    EXPECT_EQ(BuildConfigs::GetVersionCode(), 10010102);
    EXPECT_EQ(BuildConfigs::NullableInstance()->GetIAPModel("unknown").GetDefaultDisplayPrice(), "$1");
    // A tenth off 25 leaves 22.5, and the fraction is dropped.
    EXPECT_EQ(SMItemSO::DiscountedPrice(25, 0.1f), 22);

    // Comes after the checks above because Write moves the whole resource folder, and those checks
    // need the tables that were in place before.
    Write(
        "DataConfig/PlayerFollowAchivementSO",
        R"({"data": [{"id": 1}, {"id": 2, "follower_need": 100}, {"id": 3, "follower_need": 100}, {"id": 4, "follower_need": 500}]})");
    // Rows 2 and 3 both need 100 followers. The first of them counts as reached, and the next must
    // need strictly more, so row 3 is skipped in favour of 4. At 500 nothing lies ahead.
    EXPECT_EQ(GameDataManager::GetCurrentFollowAchievement(100)->id, 2);
    EXPECT_EQ(GameDataManager::GetNextFollowAchievement(100)->id, 4);
    EXPECT_FALSE(GameDataManager::GetNextFollowAchievement(500));
}

TEST_F(ContentTest, FeaturesAreDueInOrderAndOpenThroughTheirButtons) {
    using enum GameFeature;
    // Stands in for the button through which a feature is opened. It counts clicks, so the test
    // can tell whether the feature was really opened through it.
    struct LoginButton : Component, FeatureEntrance {
        GameFeature Feature() const override { return DailyLogin; }
        void OnClick() override { ++clicks; }
        int clicks = 0;
    };
    const auto& button = Node::Create("Button").Add<LoginButton>();
    DBHelper::GameData().level = 2;
    EXPECT_THAT(GameFeaturesUtils::GetListNewFeatureUnlock(),
                ElementsAre(Decoration, Shop, DailyLogin, DailyQuest, Lunch));
    // Unlocking does two things that are checked here: it clicks the feature's button, and it
    // takes the feature off the list of those due.
    GameFeaturesUtils::SetUnlockFeature(DailyLogin);
    EXPECT_EQ(button.clicks, 1);
    // The remote level replaces the usual one, so Lunch leaves the list at level 2 and its message
    // names level 9.
    SetRemoteValue("unlock_feature_lunch", "9");
    EXPECT_THAT(GameFeaturesUtils::GetListNewFeatureUnlock(), ElementsAre(Decoration, Shop, DailyQuest));
    EXPECT_EQ(GameFeaturesUtils::GetUnlockConditionMessage(Lunch), "Reach level 9 to unlock Lunch!");

    // A locked feature only says what it takes; an open one without a button still counts as reached.
    std::vector<std::string> outcomes;
    // The returned callback copies the pointer but refers to the shared list, so it must not
    // outlive this test. The pointers are to string literals, which stay valid.
    const auto note = [&](const char* outcome) { return [&outcomes, outcome] { outcomes.push_back(outcome); }; };
    GameFeaturesUtils::GoToFeature(PK, note("went"), note("refused"));
    EXPECT_EQ(Toast::getInstance().txt->GetText(), "Reach level 6 to unlock Versus!");
    DBHelper::Progress().SetUnlockedFeature(Collaboration);
    GameFeaturesUtils::GoToFeature(Collaboration, note("went"), note("refused"));
    // No callbacks are passed, so the list of outcomes stays at two while the click count rises
    // from 1 to 2.
    GameFeaturesUtils::GoToFeature(DailyLogin);
    EXPECT_THAT(outcomes, ElementsAre("refused", "went"));
    EXPECT_EQ(button.clicks, 2);
}

TEST_F(ContentTest, RemoteValuesOfAnotherKindGiveTheDefault) {
    MyFirebase::getInstance();
    SetRemoteValue("half", "0.5");
    // Zero is a valid rate and is kept, whereas a zero quest reward is replaced by the default of
    // 10000.
    SetRemoteValue("cf_premium_food_rate", "0");
    SetRemoteValue("cf_daily_quest_reward", "0");
    EXPECT_EQ(MyFirebase::GetRemoteConfigFloat("half", 9), 0.5f);
    // A fraction does not read as a whole number, so the caller's default is used; it is not cut
    // down to 0.
    EXPECT_EQ(MyFirebase::GetRemoteConfigInt("half", 9), 9);
    EXPECT_EQ(MyFirebase::GetRemoteConfigString("absent", "default"), "");
    EXPECT_THAT(MyFirebase::GetEnableLanguages(), ElementsAre("en", "pt"));
    EXPECT_EQ(MyFirebase::GetConfigSetName(), "update_1");
    SetRemoteValue("list_tester", "Ana,Bo");
    GameConfigManager& config = GameConfigManager::getInstance();
    EXPECT_EQ(GameConfigManager::CF_PREMIUM_FOOD_RATE, 0);
    EXPECT_EQ(GameConfigManager::CF_DAILY_QUEST_REWARD, 10000);
    EXPECT_THAT(config.listTester, ElementsAre("Ana", "Bo"));
    SetRemoteValue("list_tester", "");
    // The list is a copy made when the configuration was loaded, so a changed remote value shows
    // after a reload, which must replace the old names and not add to them.
    config.LoadConfigFromRemote();
    EXPECT_THAT(config.listTester, IsEmpty());
}

TEST_F(ContentTest, AReceivedMessageIsLoggedWithItsSenderAndWhatItShows) {
    ApplicationConfig::TEST_MODE = ApplicationConfig::SHOW_LOG = true;
    MyFirebase& firebase = MyFirebase::getInstance();
    firebase.OnMessageReceived({.from = "news", .notification = {{.title = "Sale", .body = "Half price"}}});
    // A message may come without a notification; its sender still has to be logged.
    firebase.OnMessageReceived({.from = "quiet"});
    for (const char* line : {"from: news", "title: Sale", "body: Half price", "from: quiet"})
        EXPECT_TRUE(Logged(line)) << line;
}

TEST_F(ContentTest, PausingTheApplicationSavesWhatIsOnlyInMemory) {
    MyFirebase::getInstance();
    DBHelper::GameData().gold = 4321;
    // Shows that the change has not reached the store yet, so the equal value after the pause can
    // only come from saving during it.
    EXPECT_NE(Saved().gold, 4321);
    Background(1s);
    EXPECT_EQ(Saved().gold, 4321);
    EXPECT_TRUE(platform::Prefs().HasKey(GamePlayerPrefs::PREF_LAST_PLAY_TIME));
}

TEST_F(ContentTest, OverlappingInitialisationsFetchOnceAndAFailedOneDoesNotBlockTheNext) {
    // The first attempt must end with false instead of waiting forever, or the steps below would
    // run into their limit.
    platform::Local().analytics.dependencyStatus = platform::DependencyStatus::UnavailableOther;
    const Task<bool> failed = MyFirebase::getInstance().InitAsync();
    ASSERT_TRUE(StepUntil([&] { return failed.IsDone(); }));
    EXPECT_FALSE(failed.Result());

    platform::Local().analytics.dependencyStatus = platform::DependencyStatus::Available;
    platform::Local().remoteConfig.served["cf_premium_food_rate"] = "0.25";
    const Task<bool> first = MyFirebase::getInstance().InitAsync();
    // Started before the engine has taken another step, so it overlaps the first. Both must
    // succeed on one shared fetch.
    const Task<bool> second = MyFirebase::getInstance().InitAsync();
    ASSERT_TRUE(StepUntil([&] { return first.IsDone() && second.IsDone(); }));
    EXPECT_TRUE(first.Result() && second.Result());
    // The count includes the failed attempt above, which therefore ended without fetching
    // anything.
    EXPECT_EQ(platform::Local().remoteConfig.fetchCount, 1);
    EXPECT_EQ(GameConfigManager::CF_PREMIUM_FOOD_RATE, 0.25f);
}

}  // namespace
}  // namespace scoop
