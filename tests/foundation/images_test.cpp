/*
 * Fetches pictures from a loopback server into a cache folder and checks what the image shows and
 * what the caller is told; two further tests cover a cycling image and a screen capture. Requests
 * run in real time beside the stepped clock, so the tests poll: they ask, then sleep and step
 * until an answer or a cache file appears. The cache file's name is the MD5 sum of the URL, which
 * lets a test inspect, damage or wait for a particular entry.
 */
#include "engine/render/canvas.hpp"
#include "engine/render/image.hpp"
#include "foundation/images/image_download.hpp"
#include "foundation/images/random_image.hpp"
#include "foundation/images/remote_image.hpp"
#include "foundation/images/screen_capture.hpp"
#include "foundation/my_utils.hpp"
#include "platform/files.hpp"
#include "support/engine_test.hpp"
#include "support/got.hpp"
#include "support/loopback_server.hpp"

namespace scoop {
namespace {

using testing::ElementsAre;

Picture Plain(Color color, Insets borders = {}) { return Picture::FromBitmap(Bitmap::Filled(8, 8, color), borders); }

class RemoteImages : public EngineTest {
protected:
    RemoteImages() {
        server.On("/tall", Bitmap::Filled(50, 400, kWhite).EncodePng());
        server.On("/small", Bitmap::Filled(50, 80, kWhite).EncodePng());
        server.On("/page", "<html>Not a picture</html>");
    }

    void Ask(const std::string& path, int minSize = 0) {
        const std::string url = path.empty() ? "" : server.Url(path);
        remote.LoadImageFromURL(
            url, minSize, [this](bool shown) { answers.push_back(shown); }, true);
    }
    // Downloads take real time, whatever the stepped clock says.
    void Await(const std::function<bool()>& condition) {
        // Waits at least 10 s in all before giving up (2000 times 5 ms). Stepping inside the loop
        // gives the engine the chance to deliver what has arrived.
        for (int tries = 0; tries < 2000 && !condition(); ++tries) {
            std::this_thread::sleep_for(5ms);
            Step();
        }
        // A failed ASSERT leaves only this helper, so the calling test carries on with its own
        // checks.
        ASSERT_TRUE(condition());
    }
    void AskAndAwait(const std::string& path, int minSize = 0) {
        // Counted before asking, so an answer given during the call itself, as may happen for an
        // empty URL, is not missed.
        const size_t before = answers.size();
        Ask(path, minSize);
        Await([&] { return answers.size() > before; });
    }
    std::filesystem::path CacheFile(const std::string& path) const {
        return TestFolder() / "CachedImages" / MyUtils::Md5Sum(server.Url(path));
    }

    LoopbackServer server;
    // Members are built in this order: the image needs the fallback, and the remote component
    // needs the image's node.
    const Picture fallback = Plain(kBlack, Insets::All(3));
    Image& image = Node::Create("Avatar").Add<Image>(fallback);
    RemoteImage& remote = image.GetNode().Add<RemoteImage>();
    std::vector<bool> answers;
};

TEST_F(RemoteImages, DownloadOnceAndAgainOnlyWhenTheFileIsDamaged) {
    AskAndAwait("/tall", 100);
    // The picture shown is a pixel smaller each way than the 50 by 400 download and takes over the
    // fallback's border of 3. A width of 50 passes the minimum of 100 because the height exceeds
    // it.
    EXPECT_EQ(image.picture.Size(), Vec2(49, 399));
    EXPECT_EQ(image.picture.Borders().left, 3);
    AskAndAwait("/tall");
    EXPECT_EQ(server.Requests().size(), 1u);

    // Cut to 40 bytes the file can no longer be decoded, so the next request has to go to the
    // server again and repair the entry.
    platform::WriteFileAtomically(CacheFile("/tall"), Got(platform::ReadFile(CacheFile("/tall"))).substr(0, 40));
    AskAndAwait("/tall");
    EXPECT_EQ(server.Requests().size(), 2u);
    EXPECT_THAT(answers, ElementsAre(true, true, true));
    EXPECT_TRUE(MyUtils::LoadImageCache(server.Url("/tall")));
}

TEST_F(RemoteImages, EveryFailureShowsTheFallbackAndCachesNothing) {
    // Puts a real picture on show first, so that the fallback has to replace something.
    AskAndAwait("/tall");
    // In turn: no URL, a picture with both sides under 100, a body that is no picture, and a path
    // the server does not know.
    for (const char* path : {"", "/small", "/page", "/missing"}) {
        AskAndAwait(path, 100);
        EXPECT_FALSE(answers.back()) << path;
        EXPECT_EQ(image.picture, fallback) << path;
        EXPECT_FALSE(exists(CacheFile(path))) << path;
    }
}

TEST_F(RemoteImages, AStaleAnswerIsCachedButNeitherShownNorReported) {
    server.Handle("/tall", [](const auto&) {
        return LoopbackServer::Reply{.body = Bitmap::Filled(9, 9, kWhite).EncodePng(), .delay = 0.2};
    });
    Ask("/missing");
    Ask("/tall");
    // Each request replaces the one before, so only this last one may answer, with false. The
    // delayed picture is still worth keeping and goes into the cache.
    Ask("");
    Await([&] { return exists(CacheFile("/tall")); });
    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_EQ(image.picture, fallback);
}

TEST_F(RemoteImages, AnAnswerAfterDestructionIsOnlyCached) {
    Ask("/tall");
    image.GetNode().Destroy();
    Step();
    // From here on neither the image nor its remote component may be touched, as both went with
    // the node. Only answers arriving later are of interest.
    answers.clear();
    Await([&] { return exists(CacheFile("/tall")); });
    EXPECT_TRUE(answers.empty());
}

TEST_F(RemoteImages, TheLoaderTellsHowThePictureGotIntoTheCache) {
    using enum ImageCacheStatus;
    // The order matters: the first request downloads the picture, and the second finds it in the
    // cache.
    for (const auto& [path, expected] : {std::pair("/tall", LoadOk), {"/tall", Loaded}, {"/page", LoadFail}}) {
        std::optional<ImageCacheStatus> status;
        ImageCacheLoader::CheckCacheOrDownload(server.Url(path), [&](ImageCacheStatus result) { status = result; });
        Await([&] { return status.has_value(); });
        EXPECT_EQ(status, expected) << path;
    }
    EXPECT_FALSE(exists(CacheFile("/page")));
}

using LocalImages = EngineTest;

TEST_F(LocalImages, ARandomImageCyclesUntilItIsDestroyed) {
    Image& image = Node::Create("Poster").Add<Image>();
    auto& random = image.GetNode().Add<RandomImage>();
    random.m_Img = image;
    random.m_ListImages = {Plain(kWhite), Plain(kBlack), Plain(kClear)};
    random.m_Duration = 0.1f;
    std::set<const PictureData*> seen;
    EXPECT_TRUE(StepUntil([&] {
        // Each picture has its own data, so three different pointers mean that all three were
        // shown.
        if (image.picture) seen.insert(image.picture.Data());
        return seen.size() == 3;
    }));

    random.DestroyComponent();
    Step();
    const Picture last = image.picture;
    Wait(2s);
    EXPECT_EQ(image.picture, last);
}

TEST_F(LocalImages, ACaptureHoldsTheWholePixelsUnderItsRectangle) {
    Node& root = Node::Create("Screen");
    root.Add<Canvas>();
    Node& frame = root.AddChild("Frame", BottomLeft(100.7f, 50.9f).Pivot(0, 0).Size(199.5f, 199.2f));
    frame.Add<Image>(Color::Hex(0xff0000));
    Picture photo;
    ScreenCapture::getInstance().CaptureScreen_Rectangle(frame, [&](const Picture& taken) { photo = taken; });
    // The picture is not there when the call returns; it is delivered during the next step.
    EXPECT_FALSE(photo);
    Step();
    // The edges lie at 100.7 and 300.2 across and at 50.9 and 250.1 up. Without their fractions
    // that is 100 to 300 and 50 to 250, so 200 each way, whereas rounding the height of 199.2
    // would give 199.
    ASSERT_EQ(photo.Size(), Vec2(200, 200));
    EXPECT_EQ(photo.Pixels()->At(100, 100), Color::Hex(0xff0000));
}

}  // namespace
}  // namespace scoop
