/*
 * Runs DownloadLevelManager against a loopback server to check how a level pack is downloaded,
 * cached and read. Each Run sets the player's level and the remote value, builds a kernel and
 * waits until it is ready. Level then reads one entry through the manager of that kernel.
 */
#include "platform/files.hpp"
#include "sdk/core/remote/download_level_manager.hpp"
#include "sdk_test.hpp"
#include "support/loopback_server.hpp"

namespace scoop::sdk {
namespace {

class LevelPackTest : public SdkTest {
protected:
    // One entry is usable, one is text that does not parse, and one has a name that would climb
    // out of the cache folder if it became a file name.
    LevelPackTest() { server.On("/lv_10_20", R"({"good":"42","broken":"{","../../escape":"1"})"); }

    std::string Naming(const std::string& path) const { return R"({"url":")" + server.Url(path) + R"("})"; }

    // Level and remote value are set first because the kernel built here works from them.
    void Run(const std::string& remoteValue, int level) {
        FireBaseController::SetUserPropertyLevel(level);
        Local().remoteConfig.served["remote_level_data"] = remoteValue;
        BuildKernel([](Node& node, auto&) { node.Add<DownloadLevelManager>().forceInitialized = false; });
        ASSERT_TRUE(StepUntil(Kernel::IsReady, 5));
    }

    static std::optional<int> Level(const std::string& name) {
        // The fallback returns -1, so -1 means that the pack supplied no usable value.
        return Kernel::Resolve<DownloadLevelManager>()->GetData<int>(name, [](const std::string&) { return -1; });
    }

    LoopbackServer server;
};

TEST_F(LevelPackTest, IsDownloadedOnceAndThenUsedAtAnyLevel) {
    Run(Naming("/lv_10_20"), 15);
    // The launch that downloads the pack still uses the fallback. Later launches read 42 from the
    // cache, even at level 50.
    EXPECT_EQ(Level("good"), -1);
    for (const int level : {10, 50}) {
        Restart();
        Run(Naming("/lv_10_20"), level);
        EXPECT_EQ(Level("broken"), -1);
        EXPECT_EQ(Level("missing"), -1);
        EXPECT_EQ(Level("good"), 42);
        EXPECT_EQ(DownloadLevelManager::mapId, "lv_10_20");
    }
    EXPECT_THAT(server.Requests(), SizeIs(1));
    // The remote address names no file: the cache goes by its digest, and the pack's names stay in memory.
    Texts cached;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(platform::DataFolder() / "level_packs"))
        cached.push_back(entry.path().filename().string());
    EXPECT_THAT(cached, ElementsAre(testing::MatchesRegex("[0-9a-f]{32}")));
    EXPECT_THAT(Sent("download_level_data"),
                ElementsAre("phase=start map_id=lv_10_20", "phase=success map_id=lv_10_20"));
}

TEST_F(LevelPackTest, OneThatDoesNotLoadIsAFailure) {
    server.On("/lv_AllLevel", "rubbish");
    Run(Naming("/lv_AllLevel"), 1);
    EXPECT_THAT(Sent("download_level_data"),
                ElementsAre("phase=start map_id=lv_AllLevel", "phase=failed map_id=lv_AllLevel"));
    // A failed load must leave no record under this key.
    EXPECT_FALSE(Prefs().HasKey("DOWN_LOAD_LEVEL_LOG"));
}

TEST_F(LevelPackTest, ABadRemoteValueKeepsTheCachedOneAndHoldsNothingUp) {
    Prefs().SetString("CACHED_REMOTE_VALUE", "earlier");
    // The three values are no JSON at all, JSON without an address, and a pack name with a word
    // where a number belongs.
    for (const std::string& text : Texts{"not json", "{}", Naming("/lv_ten_20")}) {
        ExpectError("remote_level_data");
        Run(text, 1);
        EXPECT_TRUE(Kernel::Resolve<DownloadLevelManager>()->outOfSegment);
        EXPECT_EQ(Prefs().GetString("CACHED_REMOTE_VALUE"), "earlier");
        Restart();
    }
}

}  // namespace
}  // namespace scoop::sdk
