/*
 * Serves small bundles from a loopback server and checks how AssetBundleManager sizes, downloads,
 * caches and loads them. Download() runs the foreground path, where a successful size check starts
 * the transfer, and returns how it ended; StartDownloadAsync covers the background path. The
 * server's request log tells a bundle that was fetched again from one taken out of the cache.
 */
#include "engine/render/bitmap.hpp"
#include "foundation/utils/digest_utils.hpp"
#include "services/bundles/asset_bundle_manager.hpp"
#include "services/services_test.hpp"
#include "support/loopback_server.hpp"

namespace scoop {
namespace {

class AssetBundles : public ServicesTest {
protected:
    AssetBundles() {
        platform::Settings().contentServerUrl = server.Url("/assets");
        for (const char* name : {"dependence", "leveldesign", "enemy", "weapon", "audio", "scene"})
            server.On(Path(name), "{}");
        // Holds one real 4 by 2 picture under a name that contains a path, and one entry that is
        // no picture, for the failing load.
        server.On(Path("images"), fmt::format(R"({{"pictures": {{"../cone": "{}", "bad": "AAAA"}}}})",
                                              MyUtils::Base64Encode(Bitmap::Filled(4, 2, kWhite).EncodePng())));
        server.On(Path("ui"), R"({"templates": {"Poster": {"children": [{"name": "Title", "text": "New!"}]}}})");
    }

    // Only the bundle's own version varies in the path; the outer v_1 stays fixed.
    static std::string Path(const std::string& name, int version = 1) {
        return fmt::format("/assets/v_1/v_1_{}/Android/{}", version, name);
    }

    // Checks the sizes, downloads, and tells how that ended.
    std::string Download() {
        // Each ending is appended, so a run that reported two of them would return both and fail
        // the comparison.
        std::string outcome;
        // The size check does not start the transfer by itself; this callback does, and without it
        // a run would end with an empty outcome.
        manager.m_OnPrepareSuccess = [&] { manager.StartDownloadAssets(0); };
        manager.m_OnPrepareFail = [&] { outcome += "no size"; };
        manager.m_OnDownloadComplete = [&] { outcome += "complete"; };
        manager.m_OnDownloadFail = [&](const platform::HttpResponse*) { outcome += "failed"; };
        manager.DownloadCommonAssets();
        Wait(2s);
        return outcome;
    }
    // Counts GET requests only, because the size checks reach the same path with another method.
    int Downloads(const std::string& path) const {
        const auto requests = server.Requests(path);
        return std::count_if(requests.begin(), requests.end(),
                             [](const auto& request) { return request.method == "GET"; });
    }

    LoopbackServer server;
    AssetBundleManager& manager = AssetBundleManager::getInstance();
};

TEST_F(AssetBundles, AreDownloadedOnceAndThenComeFromTheCache) {
    EXPECT_FALSE(manager.LoadUIAsset("Poster"));
    EXPECT_EQ(Download(), "complete");
    EXPECT_GT(manager.m_TotalDownloadBytes, 100);
    EXPECT_EQ(Download(), "complete");
    // The second run still completes but has nothing left to fetch, so its total is 0 bytes.
    EXPECT_EQ(manager.m_TotalDownloadBytes, 0);
    EXPECT_EQ(Downloads(Path("ui")), 1);

    EXPECT_EQ(manager.LoadImageAsset("../cone").Size(), Vec2(4, 2));
    EXPECT_NE(manager.LoadUIAsset("Poster").Instantiate().Find("Title"), nullptr);
    EXPECT_FALSE(manager.LoadImageAsset("absent"));
    // Announces the error before the load that raises it.
    ExpectError("is no picture");
    EXPECT_FALSE(manager.LoadImageAsset("bad"));
}

TEST_F(AssetBundles, ADamagedNewVersionFallsBackOnTheCachedOneUnlessTheUpdateIsForced) {
    ASSERT_EQ(Download(), "complete");
    SetServerConfig({{"ui_version", "2"}});
    // The server does not have version 2 yet, so the run already stops at the size check.
    EXPECT_EQ(Download(), "no size");

    // Version 2 now exists and passes the size check, but it cannot be read. The run completes on
    // the cached version 1, which is not fetched again.
    server.On(Path("ui", 2), "not a bundle");
    EXPECT_EQ(Download(), "complete");
    EXPECT_TRUE(manager.LoadUIAsset("Poster"));
    EXPECT_EQ(Downloads(Path("ui")), 1);

    SetServerConfig({{"ui_version", "2"}, {"force_update_bundle", "1"}});
    EXPECT_EQ(Download(), "failed");
}

TEST_F(AssetBundles, InTheBackgroundAFailedBundleIsSkippedAndScenesWaitForWhatTheyNeed) {
    server.On(Path("ui"), "", 500);
    // Covers both background modes, one bundle at a time and all together. The flag is reset in
    // each round, or the second would pass on the result of the first.
    for (const bool allAtOnce : {false, true}) {
        Step();
        manager.IS_DOWNLOADED = false;
        manager.DOWNLOAD_MULTI_TASK = allAtOnce;
        manager.StartDownloadAsync();
        Wait(2s);
        EXPECT_TRUE(manager.IS_DOWNLOADED);
        EXPECT_TRUE(manager.IsAssetLoaded("audio"));
        // The scene bundle itself is available, but ui failed, so scene must stay unloaded.
        EXPECT_FALSE(manager.IsAssetLoaded("scene"));
    }
}

TEST_F(AssetBundles, AStalledDownloadFails) {
    server.Handle(Path("enemy"), [](const LoopbackServer::Request& request) {
        // Only the GET is held back, for 60 seconds; the size check is answered at once, so the
        // stall hits the transfer itself.
        return LoopbackServer::Reply{"{}", 200, request.method == "GET" ? 60.0 : 0.0};
    });
    // Shortens the offline limit so that the failure is reported within the two seconds Download()
    // waits.
    manager.m_TimeCheckOffline = 1;
    EXPECT_EQ(Download(), "failed");
    // A foreground failure ends the run, so the bundle after the stalled one is never requested.
    EXPECT_EQ(Downloads(Path("weapon")), 0);
}

}  // namespace
}  // namespace scoop
