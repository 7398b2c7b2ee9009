/*
 * Runs the upload queue against a loopback server and checks which requests arrive and what status
 * and retry count each stored task is left with. TaskCreator stores the tasks, and Wait lets the
 * queue's periodic check pick them up. The first check comes between 4.5 and 6 into a test and
 * later ones 2 apart, so each wait is chosen to fit a known number of checks. Status 0 is
 * unfinished, 1 is sent and 2 is a task that nothing can run.
 */
#include "data/sync/task_creator.hpp"
#include "data/sync/update_task_mgr.hpp"
#include "foundation/utils/digest_utils.hpp"
#include "server_fixture.hpp"

namespace scoop {
namespace {

using testing::ElementsAre;
using testing::Pair;

constexpr char kGameDataPath[] = "/v2/game_data/update_game_data";
constexpr char kShopPath[] = "/v2/shop/add_shop_item";

class TaskQueueTest : public ServerFixture {
protected:
    TaskQueueTest() {
        server.On(kGameDataPath, kOk);
        server.On(kShopPath, kOk);
    }

    // The status and the retry count of every stored task.
    static std::vector<std::pair<int, int>> States() {
        std::vector<std::pair<int, int>> states;
        for (const auto& task : SavedRecords<DBUpdateTask>()) states.emplace_back(task.status, task.retry_count);
        return states;
    }

    UpdateTaskMgr& queue = UpdateTaskMgr::getInstance();
};

TEST_F(TaskQueueTest, TasksAreMergedAndSentOldestFirstOnePerCheck) {
    // Five calls in all leave three tasks, because a task equal to one still waiting is merged
    // into it.
    for (int i = 0; i < 2; ++i) {
        TaskCreator::AddTaskAddShopItem({.uid = "same"});
        TaskCreator::AddTaskUpdateGameData();
    }
    Await(TaskCreator::UpdateRewardAsync(nullptr));
    // Changed after the tasks were stored, yet expected in the upload: the body is built from the
    // live data at sending time.
    DBHelper::GameData().gold = 123;

    Wait(4.5);
    EXPECT_EQ(server.Requests().size(), 0u);
    for (const char* path : {kShopPath, kGameDataPath, kShopPath}) {
        Wait(2);
        EXPECT_EQ(server.Requests().back().path, path);
    }
    Wait(4);
    ASSERT_EQ(server.Requests().size(), 3u);
    const auto upload = server.Requests(kGameDataPath).at(0);
    EXPECT_EQ(Json::parse(upload.body), ToJson(DBHelper::GameData()));
    EXPECT_EQ(upload.Header("hash"), MyUtils::Md5Sum(upload.body));
    EXPECT_THAT(States(), ElementsAre(Pair(1, 0), Pair(1, 0), Pair(1, 0)));

    for (const char* name : {"a", "a", "b"}) TaskCreator::AddTaskUpdatePlayerData({{"username", name}});
    EXPECT_EQ(UpdateTaskMgr::GetPendingTask(5).size(), 2u);
}

TEST_F(TaskQueueTest, AFailingTaskHoldsBackTheRestForSixTries) {
    server.On(kGameDataPath, "rubbish");
    TaskCreator::AddTaskUpdateGameData();
    TaskCreator::AddTaskAddShopItem({});
    Wait(10);
    // An unreadable reply and a refused connection both count as a failed try. The first try comes
    // by 6 and five more follow 2 apart, which makes six by 16.
    APIService::getInstance().API_ENDPOINT = LoopbackServer::RefusedUrl();
    Wait(6);
    EXPECT_THAT(States(), ElementsAre(Pair(0, 6), Pair(0, 0)));

    APIService::getInstance().UpdateAPIEndpoint();
    // This upload is not merged into the one that has used up its tries. That one is now passed
    // over, so the shop item goes out next.
    TaskCreator::AddTaskUpdateGameData();
    Wait(2);
    EXPECT_THAT(States(), ElementsAre(Pair(0, 6), Pair(1, 0), Pair(0, 0)));
}

TEST_F(TaskQueueTest, AChangeDuringASlowUploadGetsATaskOfItsOwn) {
    platform::Local().http.lockstep = false;
    APIService::REQUEST_TIME_OUT = 1;
    server.Handle(kGameDataPath, [](const auto&) { return LoopbackServer::Reply{.body = kOk, .delay = 30}; });
    TaskCreator::AddTaskUpdateGameData();
    std::optional<bool> outcome;
    queue.ImmediatelyRunTask([&](bool ok) {
        outcome = ok;
        // Keeps the queue from starting the second task before the checks below.
        queue.pauseTask = true;
    });
    Wait(10);
    // The upload in flight cannot take in a later change, so the first call stores a new task and
    // the second merges into that one.
    TaskCreator::AddTaskUpdateGameData();
    TaskCreator::AddTaskUpdateGameData();

    while (!outcome) {
        std::this_thread::sleep_for(10ms);
        Step();
    }
    EXPECT_EQ(outcome, false);
    EXPECT_EQ(server.Requests().size(), 1u);
    EXPECT_THAT(States(), ElementsAre(Pair(0, 1), Pair(0, 0)));
}

TEST_F(TaskQueueTest, NothingIsSentWithoutANetworkOrAToken) {
    TaskCreator::AddTaskUpdateGameData();
    platform::Settings().reachability = platform::Reachability::NotReachable;
    std::vector<bool> outcomes;
    queue.ImmediatelyRunTask([&](bool ok) { outcomes.push_back(ok); });
    EXPECT_THAT(outcomes, ElementsAre(false));

    platform::Settings().reachability = platform::Reachability::Carrier;
    APIHelper::ClearPlayerToken();
    queue.waitCount = 3;
    Wait(12);
    EXPECT_THAT(States(), ElementsAre(Pair(0, 1)));
    EXPECT_EQ(server.Requests().size(), 0u);
}

TEST_F(TaskQueueTest, ATaskWithNoRunnerDoesNotBlockTheQueue) {
    UpdateTaskMgr::CreateTask("task_add_offer_item", "increment", "");
    TaskCreator::AddTaskUpdateGameData();
    // Time for a single check, so the task without a runner is set aside and the next one sent in
    // the same check.
    Wait(6);
    EXPECT_THAT(States(), ElementsAre(Pair(2, 0), Pair(1, 0)));
}

TEST_F(TaskQueueTest, CreatingThePlayerIsRetriedUntilTheReplyIsComplete) {
    const char* path = "/v2/player/create_player";
    server.On(path, kOk);
    TaskCreator::AddTaskCreatePlayer();
    // Nine tries fit in here, the last at 6 + 8 * 2 = 22. The retry count stays at 0, so the limit
    // of six does not end them.
    Wait(22);
    EXPECT_THAT(States(), ElementsAre(Pair(0, 0)));
    EXPECT_EQ(APIHelper::GetPlayerToken(), kToken);
    EXPECT_THAT(server.Requests().at(8).body,
                testing::StartsWith(R"({"uid":"test-player","name":"Player","email":null,)"));

    server.On(path, R"({"success": 1, "data": {"token": "p7|x|y", "player": {"uid": "p7", "username": "Seven"}}})");
    Wait(2);
    EXPECT_THAT(States(), ElementsAre(Pair(1, 0)));
    EXPECT_EQ(DBHelper::GetPlayer()->username, "Seven");
    EXPECT_EQ(Saved().playerUid, "p7");
}

}  // namespace
}  // namespace scoop
