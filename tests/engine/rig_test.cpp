/*
 * Plays one small rig, an arm with a hand, and checks where the hand ends up and which events and
 * completions are heard on the way, then how rig files are read. The first fixture joins events
 * and completions, the latter marked with !, into one log, so that a single string compares both
 * content and order. The second writes rig files to a folder of its own, which a test then removes
 * or leaves for another to see what was kept from earlier reading.
 */
#include "engine/rig/rig.hpp"

#include <fstream>

#include "engine/core/record_json.hpp"
#include "support/engine_test.hpp"
#include "support/test_folder.hpp"

namespace scoop {
namespace {

// Positions are in hundredths of the units the tests use, and a bone's is measured from the rig,
// not from its parent: the hand rests at 2, one unit beyond the arm.
constexpr const char* kArm = R"({
    "bones": [{"name": "arm", "x": 100, "y": 0}, {"name": "hand", "parent": "arm", "x": 200, "y": 0}],
    "animations": {
        "slide": {"bones": {"arm": {"move": [[0, 0, 0], [1, 100, 0, "Linear"]]}}, "events": [[0, "go"], [0.5, "half"]]},
        "drop": {"bones": {"arm": {"rotate": [[0, 0], [1, 90, "Linear"]]}}},
        "rest": {"length": 2, "bones": {"arm": {"move": [[0, 0, 0]]}}}
    }})";

struct RigTest : EngineTest {
    RigTest() {
        rig.onEvent.Add(nullptr, [this](TrackEntry&, const std::string& name) { log += name + " "; });
        rig.onComplete.Add(nullptr, [this](TrackEntry& entry) { log += entry.Name() + "! "; });
    }
    void ExpectHandAt(Vec2 position) { EXPECT_LT(Distance(rig.BonePosition("hand"), position), 0.01f); }

    Rig& rig = Node::Create("Arm").Add<Rig>(RigData::Parse(Json::parse(kArm), "arm"));
    std::string log;
};

TEST_F(RigTest, TracksLayerAndHoldTheirLastFrames) {
    rig.SetAnimation(0, "slide", false);
    rig.SetAnimation(1, "drop", false);
    Wait(3);
    // Slide has moved the arm from 1 to 2, and drop has turned the hand, one unit away from it, to
    // -1.
    ExpectHandAt({2, -1});
    EXPECT_EQ(log, "go half slide! drop! ");
    rig.SetAnimation(2, "rest", true);
    // Rest, on the highest track, puts the arm back at 1 without waiting for a frame. It has no
    // rotation, so the turn from track 1 stays.
    ExpectHandAt({1, -1});
    rig.ClearTracks();
    ExpectHandAt({2, 0});
}

TEST_F(RigTest, AQueuedEntryFollowsOrInterrupts) {
    rig.SetAnimation(0, "slide", true);
    // A delay counts from the start of the entry before, and an entry without one waits for that
    // to end. So drop starts at 2, rest cuts it off at 2.5 before it can complete, and the last
    // drop starts at 4.5, which leaves it at 0.25 after 4.75 seconds.
    rig.AddAnimation(0, "drop", false, 2);
    rig.AddAnimation(0, "rest", false, 0.5f);
    rig.AddAnimation(0, "drop", true);
    Wait(2.25);
    EXPECT_EQ(rig.CurrentName(), "drop");
    log.clear();
    Wait(2.5);
    EXPECT_EQ(log, "rest! ");
    EXPECT_NEAR(rig.Current(0)->trackTime, 0.25, 1e-3);
}

TEST_F(RigTest, SeekingSkipsEventsAndMixingBlends) {
    rig.SetAnimation(0, "slide", false).SeekToEnd();
    Step();
    EXPECT_EQ(log, "slide! ");
    TrackEntry& frozen = rig.SetAnimation(0, "rest", false);
    frozen.mixDuration = 1;
    frozen.timeScale = 0;
    Wait(0.5);
    // The mix goes on though the new entry's own time stands still: halfway through, the hand is
    // between 3, where slide ends, and 2.
    ExpectHandAt({2.5f, 0});
    EXPECT_EQ(frozen.trackTime, 0);
}

TEST_F(RigTest, AListenerMayReplaceTheAnimationThatCallsIt) {
    // The event at 0 is raised by a later update, not inside SetAnimation, so a listener added to
    // the returned entry still hears it. It replaces that entry while its events are being raised,
    // and neither half nor the completion of slide follows.
    rig.SetAnimation(0, "slide", true).onEvent.Add(nullptr, [&](TrackEntry&, const std::string&) {
        rig.SetAnimation(0, "drop", false);
    });
    Wait(2);
    EXPECT_EQ(log, "go drop! ");
}

TEST_F(RigTest, FaultsNameTheirPlace) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"bones": [{"name": "a", "x": "far"}]})", "bad: bones[0].x"},
        {R"({"slots": [{"name": "s", "bone": "nope"}]})", "bad: slots.s: unknown bone \"nope\""},
        {R"({"slots": [{"name": "s", "attachment": "nope"}]})", "unknown picture \"nope\""},
        {R"({"animations": {"a": {"bones": {"root": {"move": [[0, 1]]}}}}})", "bad: animations.a.root.move"}};
    for (const auto& [text, message] : cases)
        EXPECT_THAT([json = Json::parse(text)] { RigData::Parse(json, "bad"); },
                    testing::ThrowsMessage<DataError>(testing::HasSubstr(message)));
    // An unknown animation is reported but still completes, so whatever waits for its end can go
    // on.
    ExpectError("has no animation \"dance\"");
    rig.SetAnimation(0, "dance", false);
    Step();
    EXPECT_EQ(log, "dance! ");
}

// Rigs are loaded as the screens and popups that show them are built, in the frame that opens them, which should read
// no file: a busy disk makes one wait for tens of milliseconds. So the first rig's loading has all of them read ahead.
struct RigFiles : EngineTest {
    RigFiles() {
        for (const char* file : {"rigs/First.json", "rigs/Popup/Second.json", "rigs/Popup/Third.json"})
            Write(file, kArm);
        Write("notes.json", "{}");
        Resources::SetFolder(folder);
    }
    void Write(const std::string& file, const char* text) const {
        std::filesystem::create_directories((folder / file).parent_path());
        // The stream is a temporary that closes at the end of the statement, so the file is whole
        // when this returns.
        std::ofstream(folder / file) << text;
    }

    const std::filesystem::path folder = TestFolder() / "assets";
};

TEST_F(RigFiles, AreReadAheadOnceOneIsLoaded) {
    ASSERT_TRUE(RigData::Load("First"));
    // Read while the others are on their way, and so read as ever, not kept twice.
    ASSERT_TRUE(RigData::Load("Popup/Second"));
    Step();
    // With the files gone, only what was read ahead can answer.
    std::filesystem::remove_all(folder);
    EXPECT_TRUE(RigData::Find("Popup/Third"));
    // Each is given once, and only what is below the rigs' folder was read.
    for (const char* file : {"rigs/Popup/Second.json", "rigs/Popup/Third.json", "notes.json"})
        EXPECT_FALSE(Resources::ReadText(file)) << file;
}

TEST_F(RigFiles, ReadAheadFromAnotherFolderAreDropped) {
    ASSERT_TRUE(RigData::Load("First"));
    Step();
    // The files stay where they were, so it is the change of folder alone that makes the rig
    // unknown.
    Resources::SetFolder(TestFolder() / "elsewhere");
    EXPECT_FALSE(RigData::Find("Popup/Third"));
    EXPECT_FALSE(Resources::ReadText("rigs/Popup/Third.json"));
}

}  // namespace
}  // namespace scoop
