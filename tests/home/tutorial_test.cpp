/*
 * Runs tutorials from a small config of its own and follows them with taps and waits. The fixture
 * writes that config into the test folder and has DBHelper read it before a test body starts. One
 * test walks a three-step tutorial to its end; the other covers a tutorial without steps and one
 * whose target does not exist.
 */
#include <fstream>

#include "data/db_helper.hpp"
#include "engine/core/resources.hpp"
#include "home/tutorial/tutorial_mgr.hpp"
#include "shell/kit/kit.hpp"
#include "support/data/saves.hpp"
#include "support/got.hpp"
#include "support/interface_test.hpp"
#include "support/test_folder.hpp"

namespace scoop {
namespace {

struct TutorialTest : InterfaceTest {
    TutorialTest() {
        EditSave();
        const auto assets = Got(Resources::FindFile("pictures.json")).parent_path();
        const auto file = TestFolder() / "resources/content/ScriptableObjects/DataConfig/TutorialConfigSO.json";
        std::filesystem::create_directories(file.parent_path());
        // The temporary stream closes at the end of this statement, so the file is complete before
        // it is read. The steps of "shop" are listed as 3, 1, 2 but run by id: Click, Speak, Wait.
        std::ofstream(file) << R"({"tutorials": [
            {"name_code": "empty", "trigger": "empty"},
            {"name_code": "lost", "trigger": "lost", "actions": [{"action": "Click", "target_name": "Nowhere", "data": {}}]},
            {"name_code": "shop", "trigger": "open", "actions": [
                {"id": 3, "action": "Wait", "scene": "shop", "data": {"time_wait": 1}},
                {"id": 1, "action": "Click", "target_name": "Buy", "data": {"repeat_action": 2, "force": 1, "position": "Top"}},
                {"id": 2, "action": "Speak", "data": {}}]}]})";
        // The config has to be fetched while the folder points at the test's copy. The real folder
        // returns right after, because the screens still need its pictures.
        Resources::SetFolder(TestFolder() / "resources");
        DBHelper::GetTutorialConfigSO();
        Resources::SetFolder(assets);
    }
};

TEST_F(TutorialTest, StepsRunInOrderWaitForTheirScreenAndAreShownOnce) {
    int bought = 0;
    kit::TextButton(canvas, "Buy", Center(0, 200), "Buy", [&] { ++bought; });
    ASSERT_TRUE(TutorialTrigger::TryTrigger("open"));
    // A second tutorial is refused while the first is running.
    EXPECT_FALSE(TutorialTrigger::Trigger("lost"));
    // With repeat_action 2 the click step stays for two presses, and each one reaches the button
    // through the hole. As the step is forced, no skip button shows until the next step.
    for (int press = 0; press < 2; ++press) {
        player.Wait(0.5s);
        EXPECT_TRUE(player.Sees("anim_Top"));
        EXPECT_FALSE(player.Sees("SkipButton"));
        if (press == 0) player.Shot("home/tutorial_mask");
        player.Tap("Hole");
    }
    EXPECT_EQ(bought, 2);
    player.WaitFor("SkipButton");
    player.Tap(Vec2(100, 100));
    // Three seconds exceed the step's time_wait of 1, but the wait is tied to the scene "shop" and
    // does not run out before UpdateScene. After that call 1.2 seconds are enough.
    player.Wait(3s);
    EXPECT_FALSE(TutorialTrigger::IsTutorialOpened("Open"));
    TutorialMgr::UpdateScene();
    player.Wait(1.2s);
    EXPECT_TRUE(TutorialTrigger::IsTutorialOpened("Open"));
    EXPECT_FALSE(TutorialTrigger::Trigger("open"));
}

TEST_F(TutorialTest, AnEmptyOneDoesNotStartAndOneWithoutItsTargetEnds) {
    EXPECT_FALSE(TutorialTrigger::Trigger("empty"));
    bool finished = false;
    // A missing target ends the tutorial instead of blocking the player: the callback runs and the
    // tutorial still counts as opened.
    EXPECT_TRUE(TutorialMgr::ShowTutorial("lost", {}, [&] { finished = true; }));
    player.Wait(0.5s);
    EXPECT_TRUE(finished);
    EXPECT_TRUE(TutorialMgr::IsTutorialOpened("lost"));
}

}  // namespace
}  // namespace scoop
