/*
 * Tests reading JSON into records, keeping resource paths inside their folder and reading content
 * ahead. Read turns literal text into a Meal for the first two tests, and the last one loads
 * content files as a Bite, so the types below serve both.
 */
#include <fstream>
#include <map>

#include "engine/core/record_json.hpp"
#include "support/engine_test.hpp"
#include "support/got.hpp"
#include "support/test_folder.hpp"

namespace scoop {
namespace {

// Values count on from the last explicit one: Sweet is 0 and Sour is 6, the number that the first
// test finds written.
NAMED_ENUM(Taste, None = -1, Sweet, Spicy = 5, Sour, );

struct Bite {
    int gold = 7;
    Taste taste = Taste::None;
    RECORD_FIELDS(gold, taste)
};

struct Meal : Bite {
    std::vector<Bite> bites;
    std::map<int, float> weights;
    std::optional<std::string> note;
    DERIVED_RECORD_FIELDS(Bite, bites, weights, note)
};

Meal Read(const char* text) { return ReadJsonAs<Meal>(ParseJson(text, "meal"), "meal"); }

TEST(Records, KeepDefaultsIgnoreStrangersAndWriteEveryMember) {
    const Meal meal =
        Read(R"({"taste": "Sour", "bites": [{"gold": null, "taste": 0}], "weights": {"3": 0.1}, "other": 1})");
    EXPECT_EQ(ToJson(meal).dump(),
              R"({"gold":7,"taste":6,"bites":[{"gold":7,"taste":0}],"weights":{"3":0.1},"note":null})");
}

TEST(Records, FaultsNameTheirPlace) {
    // 3000000000 is past the largest 32-bit int, 2147483647. The last text lacks a value on its
    // second line, so the parser's message must carry the line.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"bites": [{}, {"gold": "x"}]})", R"(meal: bites[1].gold: expected a whole number, found "x")"},
        {R"({"gold": 3000000000})", "gold: expected a number from"},
        {R"({"taste": "Salty"})", "a member of Taste"},
        {R"({"weights": {"a": 1}})", "weights.a"},
        {"{\n  \"gold\": }", "line 2"}};
    for (const auto& [text, message] : cases)
        EXPECT_THAT([source = text] { Read(source); }, testing::ThrowsMessage<DataError>(testing::HasSubstr(message)));
}

TEST_F(EngineTest, APathThatLeavesTheResourceFolderFindsNothing) {
    const std::filesystem::path inside = Got(Resources::FindFile("pictures.json"));
    ASSERT_FALSE(inside.empty());
    EXPECT_FALSE(Resources::FindFile("../assets/pictures.json"));
    EXPECT_FALSE(Resources::FindFile(std::filesystem::absolute(inside).string()));
    EXPECT_TRUE(Resources::List("..").empty());
}

TEST_F(EngineTest, ContentIsReadAheadOnceSomeIsLoaded) {
    const std::filesystem::path folder = TestFolder() / "assets";
    for (const char* file : {"content/Meal.json", "content/Popup/Later.json"}) {
        std::filesystem::create_directories((folder / file).parent_path());
        std::ofstream(folder / file) << R"({"gold": 3})";
    }
    Resources::SetFolder(folder);
    EXPECT_EQ(LoadContent<Bite>("Meal").gold, 3);
    Step();
    // Both files are gone from here on, so the second load can succeed solely from what was read
    // by the end of the step.
    std::filesystem::remove_all(folder);
    EXPECT_EQ(LoadContent<Bite>("Popup/Later").gold, 3);
}

}  // namespace
}  // namespace scoop
