#include <GLES3/gl3.h>
#include <malloc.h>
#include <sanitizer/allocator_interface.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "drawing_test.hpp"
#include "engine/core/frame_profile.hpp"
#include "engine/core/random.hpp"
#include "engine/core/template.hpp"
#include "engine/core/workers.hpp"
#include "engine/render/effects.hpp"
#include "engine/render/gl/device.hpp"
#include "engine/render/gl/helper.hpp"
#include "engine/render/gl/texture.hpp"
#include "engine/render/line.hpp"
#include "engine/render/particles.hpp"
#include "engine/render/picture_data.hpp"
#include "engine/world/camera.hpp"
#include "engine/world/sprite.hpp"

namespace scoop {
namespace {

// The GL keeps the code it builds in a cache on the disk, which earlier runs fill: these tests see what a new player's
// first run does.
const bool kNoShaderCache = setenv("MESA_SHADER_CACHE_DISABLE", "true", 1) == 0;

// The stepped frames draw, as a host's do, while a test asks for it.
bool g_FramesDraw = false;
const RegisterSystem kFramesDraw(Phase::Draw, [] {
    if (g_FramesDraw) Renderer::DrawFrame();
});

class Drawing : public DrawingTest {
protected:
    Drawing() {
        WriteSheet(R"(
            <symbol id="disc" viewBox="-50 -50 100 100"><circle r="50" fill="#fff"/></symbol>
            <symbol id="red" viewBox="0 0 10 10"><rect width="10" height="10" fill="red"/></symbol>
            <symbol id="blue" viewBox="0 0 100 100"><rect width="100" height="100" fill="blue"/></symbol>
            <symbol id="frame" viewBox="0 0 40 40" data-slice="10 10 10 10">
              <rect width="40" height="40" fill="red"/><rect x="8" y="8" width="24" height="24" fill="blue"/></symbol>
            <symbol id="stripes" viewBox="0 0 20 20" data-tile="1">
              <rect width="20" height="20" fill="red"/><rect y="10" width="20" height="10" fill="blue"/></symbol>
            <symbol id="hairs" viewBox="0 0 96 96" data-density="1">
              <path d="M0 48H96" stroke="#fff" stroke-width="96" stroke-dasharray="1 3"/></symbol>)");
        EXPECT_EQ(Bake(), "");
    }

    static Picture Art(const std::string& name) { return Picture::Load("Test/" + name); }

    // Frames, the first of which makes the window if there is none yet, until the builders that the window made are
    // done and ended, which they are in their own time.
    static void UntilTheBuildersEnd(const std::function<void()>& frame = Renderer::DrawFrame) {
        const auto until = std::chrono::steady_clock::now() + 60s;
        do {
            frame();
            std::this_thread::sleep_for(5ms);
        } while (Device::Building() && std::chrono::steady_clock::now() < until);
        EXPECT_FALSE(Device::Building()) << "the builders were not ended";
    }

    // One case of a table, on a screen of its own that is taken away after it.
    void OnScreen(const std::function<void(Node&)>& play) {
        Node& screen = m_Root->AddChild("Screen", Stretch());
        play(screen);
        screen.Destroy();
        Step();
    }

    // Of the given size, the top half red and the bottom half blue.
    static Picture RedOverBlue(int width, int height) {
        std::vector<std::uint8_t> pixels(std::size_t{4} * width * height, 255);
        for (std::size_t at = 0; at < pixels.size(); at += 4) {
            const bool top = at < pixels.size() / 2;
            pixels[at] = top ? 255 : 0;
            pixels[at + 1] = 0;
            pixels[at + 2] = top ? 0 : 255;
        }
        return Picture::FromBitmap(Bitmap{width, height, std::move(pixels)});
    }

    // A screen-sized picture, switched off and expected, its pixels fetched.
    static Node& ExpectHidden(Node& screen, const Picture& picture) {
        Node& next = screen.AddChild("Next", Stretch());
        Show(next, Stretch(), picture);
        next.SetActive(false);
        EXPECT_FALSE(Renderer::Expect(next));
        Workers::WaitUntilIdle();
        return next;
    }

    static Node& DiscMask(Node& parent, const Placement& placement, bool inverted = false) {
        Node& node = Show(parent, placement, Art("disc")).GetNode();
        node.Add<Mask>(false).inverted = inverted;
        return node;
    }
};

TEST_F(Drawing, FillsGrowFromTheirSide) {
    struct Case {
        FillFrom from;
        float amount;
        Vec2 filled;
        Vec2 empty;
    };
    const Case cases[] = {
        {FillFrom::Left, 0.25f, {-27, 0}, {-23, 0}},        {FillFrom::Right, 0.25f, {27, 0}, {23, 0}},
        {FillFrom::Bottom, 0.75f, {0, 23}, {0, 27}},        {FillFrom::Top, 0.75f, {0, -23}, {0, -27}},
        {FillFrom::Clockwise, 0.125f, {20, 30}, {30, 20}},  {FillFrom::Clockwise, 0.625f, {-20, -30}, {-30, -20}},
        {FillFrom::Clockwise, 0.875f, {30, 20}, {-20, 30}}, {FillFrom::CounterClockwise, 0.375f, {-30, -20}, {5, 30}},
    };
    std::vector<Probe> probes;
    Vec2 place(0, -480);
    for (const Case& each : cases) {
        Image& image = Show(*m_Root, Center(place).Size(100), Art("red"));
        image.fillFrom = each.from;
        image.fillAmount = each.amount;
        probes.push_back({int(each.filled.x), int(place.y + each.filled.y), kRed});
        probes.push_back({int(each.empty.x), int(place.y + each.empty.y), kBlack});
        place.y += 120;
    }
    ExpectPixels(probes);
}

TEST_F(Drawing, SlicesKeepBordersTilesRepeatAndNeighboursDoNotBleed) {
    Show(*m_Root, Center().Size(300, 100), Art("frame"));
    Show(*m_Root, Center(0, 300).Size(300), Art("red"));
    Show(*m_Root, Center(0, -300).Size(80), Art("stripes"));
    Show(*m_Root, Center(200, -300).Size(10), Art("blue"));
    ExpectPixels({{-150, 0, kRed},
                  {-144, 0, kRed},
                  {-140, 0, kBlue},
                  {139, 39, kBlue},
                  {0, 44, kRed},
                  {150, 0, kBlack},
                  {-150, 150, kRed},
                  {149, 449, kRed},
                  {0, -335, kBlue},
                  {0, -325, kRed},
                  {0, -275, kBlue},
                  {195, -305, kBlue},
                  {204, -296, kBlue}});
}

TEST_F(Drawing, SmallPicturesAverageTheirDetail) {
    Show(*m_Root, Center().Size(18), Art("hairs"));
    const Color quarter{0.25f, 0.25f, 0.25f, 1};
    ExpectPixels({{-2, 0, quarter}, {-1, 0, quarter}, {0, 0, quarter}, {1, 0, quarter}});
}

TEST_F(Drawing, MasksNestInvertAndClip) {
    Node& window = m_Root->AddChild("Window", Center().Size(400, 160));
    window.Add<RectMask>();
    Node& disc = DiscMask(window, Center().Size(200));
    Node& bite = DiscMask(disc, Center(80, 0).Size(100), true);
    Show(bite, Center().Size(2000), kRed);
    Show(DiscMask(disc, Center(-100, 0).Size(60)), Center().Size(2000), kGreen);
    Show(*m_Root, Center(0, 300).Size(20), kBlue);
    ExpectPixels({{0, 0, kRed},
                  {0, 78, kRed},
                  {0, 82, kBlack},
                  {-75, 75, kBlack},
                  {60, 0, kBlack},
                  {35, 45, kRed},
                  {125, 45, kBlack},
                  {-90, 0, kGreen},
                  {-110, 0, kBlack},
                  {0, 300, kBlue}});

    disc.Require<Image>().fillFrom = FillFrom::Bottom;
    disc.Require<Image>().fillAmount = 0.5f;
    ExpectPixels({{0, -3, kRed}, {0, 3, kBlack}});

    disc.Require<Mask>().SetEnabled(false);
    window.SetRotation(45);
    ExpectPixels({{120, 120, kRed}, {120, -120, kBlack}});
}

// A turned rectangle cuts what it masks along its edges, as an upright one does, with no mask layer to draw first.
TEST_F(Drawing, TurnedRectanglesCutWhatTheyMask) {
    struct Case {
        float degrees;
        Color across;
        int calls;
    };
    for (const Case& each : {Case{0, kRed, 3}, Case{30, kBlack, 4}}) {
        SCOPED_TRACE(each.degrees);
        OnScreen([&](Node& screen) {
            Show(screen, Stretch(), kBlack);
            Node& window = screen.AddChild("Window", Center().Size(400, 100));
            window.SetRotation(each.degrees);
            window.Add<RectMask>();
            Show(window, Center().Size(2000), Art("red"));
            Show(DiscMask(window, Center().Size(60)), Center().Size(200), kGreen);
            ExpectPixels({{0, 40, kRed}, {0, 60, kBlack}, {180, 0, each.across}, {0, 0, kGreen}, {25, 25, kRed}});
            // The black, the red and the green; a turned disc is drawn into a mask layer first. The black would
            // sample the red's texture in its batch.
            EXPECT_EQ(Renderer::DrawCalls(), each.calls);
        });
    }
}

TEST_F(Drawing, SortsCanvasesAroundTheWorldAndMasksSprites) {
    Node::Create("Camera").Add<Camera>().background = kWhite;
    Node& behind = m_Root->AddChild("Behind", Center().Size(400));
    behind.Add<Canvas>(-1);
    behind.Add<Image>(kGreen);
    Show(*m_Root, Center(90, -90).Size(10), kBlack).GetNode().Add<Canvas>(1);
    Show(*m_Root, Center(90, -90).Size(40), kWhite);
    Sprite& sprite = Node::Create("Sprite").Add<Sprite>(Art("blue"), 1);
    Node::Create("Under").Add<Sprite>(Art("red"));
    ExpectPixels({{5, -5, kBlue}, {-5, 5, kGreen}, {250, 0, kWhite}, {75, -75, kWhite}, {90, -90, kBlack}});

    sprite.mask = Node::Create("Mask").Add<SpriteMask>();
    ExpectPixels({{45, -45, kBlue}, {55, -45, kGreen}});
    sprite.outsideMask = true;
    ExpectPixels({{5, -5, kRed}, {55, -45, kBlue}});
}

TEST_F(Drawing, MergesBatchesOnlyWhereTheOrderCannotShow) {
    Show(*m_Root, Center().Size(50), Art("stripes"));
    Show(*m_Root, Stretch(), kBlack);
    for (int row = -5; row < 5; ++row) {
        Show(*m_Root, Center(0, row * 100.0f).Size(60), Art("red"));
        Show(*m_Root, Center(0, row * 100.0f).Size(40), kGreen);
        Show(*m_Root, Center(0, row * 100.0f).Size(20), Art("red"));
    }
    ExpectPixels({{25, 400, kRed}, {15, 400, kGreen}, {0, 400, kRed}});
    // The black, and then the rest: a plain colour goes into a batch of any texture.
    EXPECT_EQ(Renderer::DrawCalls(), 2);
}

// An upright picture masks by its own texture. A turned one is drawn into a mask layer first, which costs a draw call.
TEST_F(Drawing, MaskedPolygonsShareTheBatchesOfTheirTexture) {
    struct Case {
        const char* what;
        float degrees;
        int calls;
    };
    const Case cases[] = {{"upright discs", 0, 2}, {"turned discs", 30, 3}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        OnScreen([&](Node& screen) {
            Show(screen, Stretch(), kBlack);
            for (int row = -4; row < 4; ++row) {
                const float y = row * 100.0f;
                Show(screen, Center(0, y).Size(60), Art("red"));
                Node& disc = DiscMask(screen, Center(0, y).Size(40));
                disc.SetRotation(each.degrees);
                Show(disc, Center().Size(40), Art("blue"));
                Show(screen, Center(0, y).Size(10), kGreen);
                Show(screen, Center(0, y).Size(4), Art("red"));
            }
            ExpectPixels(
                {{0, 0, kRed}, {4, 0, kGreen}, {15, 0, kBlue}, {17, 17, kRed}, {29, 0, kRed}, {0, 350, kBlack}});
            // The black, then any mask layer, and all the rest over the black.
            EXPECT_EQ(Renderer::DrawCalls(), each.calls);
        });
    }
}

// The shader samples a batch's mask, its reduced copies or its texture at every pixel of it, so a large shape that
// needs none of them keeps out of a batch that does, at the cost of a draw call.
TEST_F(Drawing, OnlySmallShapesShareABatchThatSamplesMoreThanTheyNeed) {
    enum class Beside { Mask, ShrunkPicture, Picture };
    struct Case {
        const char* what;
        float size;
        Beside beside;
        int calls;
    };
    const Case cases[] = {{"small beside a mask", 100, Beside::Mask, 2},
                          {"large beside a mask", 300, Beside::Mask, 3},
                          {"small beside a shrunk picture", 100, Beside::ShrunkPicture, 2},
                          {"large beside a shrunk picture", 300, Beside::ShrunkPicture, 3},
                          {"small plain colour beside a picture", 100, Beside::Picture, 2},
                          {"large plain colour beside a picture", 300, Beside::Picture, 3}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        OnScreen([&](Node& screen) {
            Show(screen, Stretch(), kBlack);
            const bool plain = each.beside == Beside::Picture;
            if (plain)
                Show(screen, Center(0, -250).Size(each.size), kGreen.WithAlpha(0.5f));
            else
                Show(screen, Center(0, -250).Size(each.size), Art("disc"));
            if (each.beside == Beside::Mask)
                Show(DiscMask(screen, Center(0, 250).Size(40)), Center().Size(40), Art("blue"));
            else if (each.beside == Beside::ShrunkPicture)
                Show(screen, Center(0, 250).Size(18), Art("hairs"));
            else
                Show(screen, Center(0, 250).Size(40), Art("red"));
            const Color far = each.beside == Beside::Mask            ? kBlue
                              : each.beside == Beside::ShrunkPicture ? Color{0.25f, 0.25f, 0.25f, 1}
                                                                     : kRed;
            ExpectPixels({{0, -250, plain ? Color{0, 0.5f, 0, 1} : kWhite}, {0, 250, far}});
            EXPECT_EQ(Renderer::DrawCalls(), each.calls);
        });
    }
}

// A screen's wall and floor, each opaque, hide a picture below them only if together they leave no pixel of it: then
// the picture costs no draw call.
TEST_F(Drawing, LeavesOutWhatOpaquePiecesTogetherHide) {
    struct Case {
        const char* what;
        float gap;
        float alpha;
        bool hidden;
    };
    const Case cases[] = {
        {"two halves", 0, 1, true}, {"a row between them", 1, 1, false}, {"a translucent half", 0, 0.9f, false}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        OnScreen([&](Node& screen) {
            Image& below = Show(screen, Stretch(), Art("stripes"));
            Show(screen, Placement{{0, 0.5f}, {1, 1}, {0.5f, 1}, {0, 0}, {0, -each.gap}}, kBlue.WithAlpha(each.alpha));
            Show(screen, Placement{{0, 0}, {1, 0.5f}}, kGreen);
            ExpectPixels({{0, -100, kGreen}});
            if (each.alpha == 1) ExpectPixels({{0, 100, kBlue}});
            const std::size_t shapes = Renderer::Shapes();
            below.SetEnabled(false);
            ExpectPixels({{0, -100, kGreen}});
            EXPECT_EQ(Renderer::Shapes() == shapes, each.hidden) << shapes << " shapes with the picture below";
        });
    }
}

// What an opaque picture hides of the layers below it is cut away or left out, and the screen looks as it would if
// everything were painted: no seam is blended twice nor left bare, a turned picture keeps the part that shows, and a
// cover counts only as far as its clip shows it.
TEST_F(Drawing, CutsAwayWhatOpaquePicturesInFrontHide) {
    struct Case {
        const char* what;
        bool clipped;
    };
    for (const Case& each : {Case{"a cover", false}, Case{"a cover clipped to its left half", true}}) {
        SCOPED_TRACE(each.what);
        OnScreen([&](Node& screen) {
            Show(screen, Stretch(), Art("stripes")).color = kWhite.WithAlpha(0.5f);
            Show(screen, Placement{{0, 0}, {0.75f, 1}}, Art("blue")).color = kWhite.WithAlpha(0.6f);
            Show(screen, Stretch(), kGreen.WithAlpha(0.3f));
            Image& hidden = Show(screen, Center(20, 10).Size(60, 40), Art("stripes"));
            Image& turned = Show(screen, Center(10, -60).Size(120, 80), Art("blue"));
            turned.color = kWhite.WithAlpha(0.7f);
            turned.GetNode().SetRotation(10);
            Node& holder = screen.AddChild("Holder", Center(13.3f, 7.7f).Size(201.5f, 150.25f));
            if (each.clipped) holder.Add<RectMask>();
            Image& cover = Show(holder, Center().Size(201.5f, 150.25f), Art("red"));
            if (each.clipped) cover.GetNode().SetLocalPosition({100.75f, 0});
            const Bitmap cut = Renderer::ReadScreen();
            const std::size_t shapes = Renderer::Shapes();
            cover.color = kWhite.WithAlpha(0.999f);
            const Bitmap whole = Renderer::ReadScreen();
            EXPECT_GT(shapes, Renderer::Shapes()) << "the layers below were not cut";
            int differing = 0;
            for (std::size_t i = 0; i < cut.pixels.size(); ++i)
                differing += std::abs(int(cut.pixels[i]) - int(whole.pixels[i])) > 2;
            EXPECT_EQ(differing, 0);
            cover.color = kWhite;
            hidden.SetEnabled(false);
            Renderer::ReadScreen();
            EXPECT_EQ(Renderer::Shapes(), shapes - (each.clipped ? 1 : 0)) << "what the cover hides is drawn, or not";
        });
    }
}

// A part of the screen is drawn on its own, and must read as the whole screen cut down would: masks, turned and
// faded pictures, at a corner that lies off the screen or between pixels.
TEST_F(Drawing, APartOfTheScreenReadsAsTheWholeCutDown) {
    Screen::Resize(300, 500);
    OnScreen([&](Node& screen) {
        Show(screen, Stretch(), Art("stripes"));
        Show(screen, Center(-40, 30).Size(90, 200), kGreen.WithAlpha(0.4f));
        Image& turned = Show(screen, Center(30, -80).Size(150, 90), Art("frame"));
        turned.GetNode().SetRotation(20);
        turned.color = kWhite.WithAlpha(0.8f);
        Node& disc = DiscMask(screen, Center(20, 100).Size(180));
        Show(disc, Stretch(), Art("blue"));
        Show(DiscMask(disc, Center(60, 0).Size(80), true), Stretch(), Art("red"));
        const Bitmap whole = Renderer::ReadScreen();
        const Rect parts[] = {
            {{37, 121}, {251, 402}}, {{-20, -30}, {90, 70}}, {{200.4f, 380.6f}, {420, 640}}, {{0, 0}, {300, 500}}};
        for (const Rect& part : parts) {
            SCOPED_TRACE(fmt::format("from {} {}", part.min.x, part.min.y));
            const Bitmap read = Renderer::ReadScreen(part);
            const Bitmap cut = whole.Cropped(part);
            ASSERT_EQ(glm::ivec2(read.width, read.height), glm::ivec2(cut.width, cut.height));
            EXPECT_TRUE(read.pixels == cut.pixels);
        }
        EXPECT_EQ(Renderer::ReadScreen({{310, 0}, {400, 50}}).width, 0) << "off the screen";
    });
}

TEST_F(Drawing, FadesGreysShinesAndDims) {
    Node& group = m_Root->AddChild("Group");
    group.Add<CanvasGroup>().alpha = 0.5f;
    Show(group, Center(-200, 0).Size(50), kRed.WithAlpha(0.5f));
    Show(*m_Root, Center(200, 0).Size(50), Art("red")).greyedOut = true;
    Node& button = Show(*m_Root, Center().Size(200), Art("blue")).GetNode();
    Shine& shine = button.Add<Shine>();
    shine.Play();
    Wait(shine.duration / 2);
    ExpectPixels({{-200, 0, {0.25f, 0, 0}}, {200, 0, {0.3f, 0.3f, 0.3f}}, {0, 0, {0.6f, 0.6f, 1}}, {95, -95, kBlue}});

    shine.Stop();
    Dimmer& dimmer = m_Root->AddChild("Dimmer", Stretch()).Add<Dimmer>();
    dimmer.color = kGreen;
    dimmer.padding = 0;
    dimmer.target = button;
    ExpectPixels(
        {{0, 0, kBlue}, {98, 0, kBlue}, {101, 0, kGreen}, {-98, 98, kGreen}, {-88, 88, kBlue}, {0, -400, kGreen}});
}

TEST_F(Drawing, LinesTurnCorners) {
    Line& line = m_Root->AddChild("Line").Add<Line>();
    line.points = {{-100, 0}, {0, 0}, {0, 0}, {0, 100}};
    line.width = 20;
    ExpectPixels({{-50, 8, kWhite}, {-50, 12, kBlack}, {8, -8, kWhite}, {8, 98, kWhite}, {0, 102, kBlack}});
}

TEST_F(Drawing, ParticlesStayBehindAndLeaveTheGamesChanceAlone) {
    const float expected = Random::Value();
    Random::Seed(1);
    Particles& particles = m_Root->AddChild("Particles")
                               .Add<Particles>(ParticleSettings{
                                   .colors = {kRed}, .burst = 3, .loop = false, .speed = 200, .direction = 90});
    particles.Play();
    particles.GetNode().SetLocalPosition({200, 0});
    Wait(0.5);
    ExpectPixels({{0, 100, kRed}, {200, 100, kBlack}});
    Wait(0.6);
    EXPECT_EQ(particles.Count(), 0);
    EXPECT_FALSE(particles.IsPlaying());
    EXPECT_EQ(Random::Value(), expected);
}

// Enough of them that no point of the ball is left bare, and none beyond it.
TEST_F(Drawing, ParticlesAreBornInsideTheirBall) {
    m_Root->AddChild("Particles")
        .Add<Particles>(ParticleSettings{.colors = {kRed}, .burst = 1000, .sphere = 100, .speed = 0, .size = 12})
        .Play();
    Step();
    ExpectPixels({{60, 0, kRed},
                  {0, 60, kRed},
                  {-60, 0, kRed},
                  {0, -60, kRed},
                  {115, 0, kBlack},
                  {0, 115, kBlack},
                  {-115, 0, kBlack},
                  {0, -115, kBlack}});
}

TEST_F(Drawing, TexturesLoadWhenDrawnAndGoWhenUnused) {
    Screen::Resize(32, 32);
    Image& image = Show(*m_Root, Center().Size(100), Art("red"));
    EXPECT_EQ(Texture::LoadedBytes(), 0);
    Renderer::DrawFrame();
    EXPECT_GT(Texture::LoadedBytes(), 0);
    image.picture = {};
    // Nor does a screen read back count as a frame, such as one for a photo that leaves out what is shown.
    for (int frame = 0; frame < 310; ++frame) Renderer::ReadScreen();
    EXPECT_GT(Texture::LoadedBytes(), 0);
    for (int frame = 0; frame < 310; ++frame) Renderer::DrawFrame();
    EXPECT_EQ(Texture::LoadedBytes(), 0);
    image.picture = Art("red");
    ExpectPixels({{0, 0, kRed}});
}

TEST_F(Drawing, TexturesFetchTheirPixelsAheadOffTheMainThreadAndDropThemIfNotDrawn) {
    std::atomic<int> fetches = 0;
    std::atomic<int> fetchesOnMainThread = 0;
    const auto source = [&] {
        ++fetches;
        if (Workers::OnMainThread()) ++fetchesOnMainThread;
        return std::vector<std::uint8_t>(16, 255);
    };
    Texture drawnSoon(2, 2, Texture::Format::Premultiplied, false, source);
    Texture drawnLate(2, 2, Texture::Format::Premultiplied, false, source);
    drawnSoon.Prepare();
    drawnLate.Prepare();
    drawnSoon.Prepare();
    Workers::WaitUntilIdle();
    EXPECT_EQ(fetches, 2);
    EXPECT_EQ(fetchesOnMainThread, 0);

    Renderer::DrawFrame();
    drawnSoon.Bind(false);
    EXPECT_EQ(fetches, 2);
    for (int frame = 0; frame < 310; ++frame) Renderer::DrawFrame();
    drawnLate.Bind(false);
    EXPECT_EQ(fetches, 3);
    EXPECT_EQ(fetchesOnMainThread, 1);

    // One that goes while its pixels are on their way leaves nothing behind.
    std::make_unique<Texture>(2, 2, Texture::Format::Premultiplied, false, source)->Prepare();
    Workers::WaitUntilIdle();
    Renderer::DrawFrame();
    EXPECT_EQ(Texture::PreparedBytes(), 0);
}

// A source that reads what the main thread changes, as a font's page does while it takes glyphs, is read there alone:
// the workers that fetch it ahead and make its reduced copies get a copy of what it gave.
TEST_F(Drawing, PixelsThatTheMainThreadChangesAreReadThereAlone) {
    constexpr int kSide = 64;
    std::vector<std::uint8_t> pixels(std::size_t{kSide} * kSide, 0);
    std::atomic<int> fetches = 0;
    std::atomic<int> fetchesOffTheMainThread = 0;
    Texture texture(
        kSide, kSide, Texture::Format::Grey, false,
        [&] {
            ++fetches;
            if (!Workers::OnMainThread()) ++fetchesOffTheMainThread;
            return pixels;
        },
        Texture::Pixels::Changing);
    Renderer::DrawFrame();
    texture.Prepare();
    std::ranges::fill(pixels, 255);
    Workers::WaitUntilIdle();
    texture.Bind(false);
    ASSERT_TRUE(texture.IsLoaded(false));
    // Its pixels were sent and dropped: those to reduce are read again.
    texture.Bind(true);
    Workers::WaitUntilIdle();
    Renderer::DrawFrame();
    EXPECT_TRUE(texture.IsLoaded(true));
    // Fetched ahead with its reduced copies, as one expected to be drawn small is.
    texture.Invalidate();
    texture.Expect(60, false, true);
    Workers::WaitUntilIdle();
    for (int frame = 0; frame < 3; ++frame) Renderer::DrawFrame();
    EXPECT_TRUE(texture.IsLoaded(true));
    EXPECT_EQ(fetches, 3);
    EXPECT_EQ(fetchesOffTheMainThread, 0);
}

// What a cover hides, such as a screen built under the transition, is fetched while hidden and kept, so that the frame
// in which the cover goes need not wait for it.
TEST_F(Drawing, WhatACoverHidesIsReadyWhenItGoes) {
    Screen::Resize(32, 32);
    OnScreen([&](Node& screen) {
        Show(screen, Stretch(), Art("red"));
        Image& cover = Show(screen, Stretch(), kBlue);
        ExpectPixels({{0, 0, kBlue}});
        Workers::WaitUntilIdle();
        for (int frame = 0; frame < 310; ++frame) Renderer::DrawFrame();
        EXPECT_EQ(Texture::PreparedBytes(), 0);
        EXPECT_GT(Texture::LoadedBytes(), 0) << "fetched, sent and kept while hidden";
        cover.SetEnabled(false);
        ExpectPixels({{0, 0, kRed}});
    });
}

// A screen that is switched off, such as the one that comes after a transition, is fetched when it is expected and kept
// for as long as asked, so that it shows at once when it is switched on.
TEST_F(Drawing, WhatIsSwitchedOffIsFetchedWhenExpected) {
    Screen::Resize(32, 32);
    OnScreen([&](Node& screen) {
        Node& next = screen.AddChild("Next", Stretch());
        Show(next, Stretch(), Art("red"));
        next.SetActive(false);
        for (int frame = 0; frame < 70; ++frame) Renderer::DrawFrame();
        ASSERT_EQ(Texture::PreparedBytes(), 0) << "what is found and not drawn is dropped after a while";
        Renderer::Expect(next, 3);
        Workers::WaitUntilIdle();
        EXPECT_TRUE(Renderer::Expect(next, 3));
        for (int frame = 0; frame < 150; ++frame) Renderer::DrawFrame();
        EXPECT_GT(Texture::LoadedBytes(), 0) << "sent and kept for as long as asked";
        next.SetActive(true);
        ExpectPixels({{0, 0, kRed}});
    });
}

// What is expected for a while when as much as may wait to be drawn is fetched already waits its turn: it is fetched
// ahead as the frames send what came before it, unless it is no longer expected by then.
TEST_F(Drawing, WhatFindsNoRoomToBeFetchedAheadWaitsItsTurn) {
    Screen::Resize(32, 32);
    // Of 16 MB each, so that two take all the room.
    constexpr int kSide = 2048;
    std::atomic<int> fetches = 0;
    std::atomic<int> fetchesOnMainThread = 0;
    const auto source = [&] {
        ++fetches;
        if (Workers::OnMainThread()) ++fetchesOnMainThread;
        return std::vector<std::uint8_t>(std::size_t{4} * kSide * kSide, 255);
    };
    std::vector<std::unique_ptr<Texture>> textures;
    for (int i = 0; i < 4; ++i)
        textures.push_back(std::make_unique<Texture>(kSide, kSide, Texture::Format::Premultiplied, false, source));
    for (int i = 0; i < 3; ++i) textures[i]->Expect(600);
    textures[3]->Expect(1);
    Workers::WaitUntilIdle();
    EXPECT_EQ(fetches, 2);
    for (int frame = 0; frame < 60; ++frame) {
        Renderer::DrawFrame();
        Workers::WaitUntilIdle();
    }
    EXPECT_EQ(fetches, 3);
    EXPECT_EQ(fetchesOnMainThread, 0);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(textures[i]->IsLoaded(false)) << i;
    EXPECT_FALSE(textures[3]->IsLoaded(false)) << "expected only for a frame, long gone when there was room";
}

// A large picture that is expected is sent over a few frames, so that no frame stops for all of it, and it shows whole.
TEST_F(Drawing, WhatIsExpectedIsSentAPartAFrame) {
    Screen::Resize(32, 32);
    constexpr int kWidth = 1024;
    constexpr int kHeight = 2048;
    const Picture picture = RedOverBlue(kWidth, kHeight);
    OnScreen([&](Node& screen) {
        Node& next = ExpectHidden(screen, picture);
        Renderer::DrawFrame();
        EXPECT_GT(Texture::PreparedBytes(), 0) << "not all is sent in one frame";
        for (int frame = 0; frame < 3; ++frame) {
            Workers::WaitUntilIdle();
            Renderer::DrawFrame();
        }
        EXPECT_EQ(Texture::PreparedBytes(), 0);
        EXPECT_GE(Texture::LoadedBytes(), std::size_t{4} * kWidth * kHeight);
        next.SetActive(true);
        ExpectPixels({{0, 8, kRed}, {0, -8, kBlue}});
    });
}

// A large picture that was drawn and is gone gives all of its room back, also where the helper context deletes it.
TEST_F(Drawing, WhatIsGoneGivesItsRoomBack) {
    Screen::Resize(32, 32);
    // What the program holds on the heap, where the software GL keeps its textures.
    const auto heap = [] {
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
        return static_cast<double>(__sanitizer_get_current_allocated_bytes());
#else
        const struct mallinfo2 info = mallinfo2();
        return static_cast<double>(info.uordblks + info.hblkhd);
#endif
    };
    // Others are drawn meanwhile, as in a game.
    Show(*m_Root, Center().Size(4), Art("red"));
    const auto round = [&] {
        OnScreen([&](Node& screen) {
            Show(screen, Stretch(), RedOverBlue(2048, 2048));
            for (int frame = 0; frame < 4; ++frame) {
                Workers::WaitUntilIdle();
                Renderer::DrawFrame();
            }
            ASSERT_TRUE(Texture::LoadedBytes() > std::size_t{16} << 20) << "drawn";
        });
        for (int frame = 0; frame < 10; ++frame) {
            Workers::WaitUntilIdle();
            Renderer::DrawFrame();
        }
    };
    // The builders come and go in their own time. The first round sets up what the GL keeps for good.
    UntilTheBuildersEnd();
    round();
    const double before = heap();
    for (int again = 0; again < 2; ++again) {
        round();
        EXPECT_LT(heap() - before, 4 << 20) << "held after round " << again;
    }
}

// Making room for a large texture takes the GL as long as sending much of it. The helper context makes it while the
// frames go on, which then send the rows and show the picture whole.
TEST_F(Drawing, RoomForWhatIsExpectedIsMadeBesideTheFrames) {
    Screen::Resize(32, 32);
    Renderer::DrawFrame();
    GlHelper* helper = GlHelper::Current();
    ASSERT_NE(helper, nullptr);
    const Picture picture = RedOverBlue(2048, 2048);
    OnScreen([&](Node& screen) {
        Node& next = ExpectHidden(screen, picture);
        // While another job has the helper, the frames go on and the picture waits for its room.
        std::atomic<bool> busy = true;
        const auto hold = helper->Run([&] {
            while (busy) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        });
        for (int frame = 0; frame < 8; ++frame) Renderer::DrawFrame();
        EXPECT_GT(Texture::PreparedBytes(), 0) << "nothing is sent before there is room";
        busy = false;
        EXPECT_TRUE(hold->Wait());
        for (int frame = 0; frame < 5; ++frame) {
            Workers::WaitUntilIdle();
            Renderer::DrawFrame();
        }
        EXPECT_EQ(Texture::PreparedBytes(), 0);
        next.SetActive(true);
        ExpectPixels({{0, 8, kRed}, {0, -8, kBlue}});
    });
}

// What a cover hides and is drawn small has its reduced copies made while it is hidden, in a frame of their own; they
// show the mean of what they reduce.
TEST_F(Drawing, ReducedCopiesAreMadeAheadAndShowTheMean) {
    Screen::Resize(32, 32);
    // Eight texels a pixel.
    constexpr int kSide = 256;
    std::vector<std::uint8_t> pixels(std::size_t{4} * kSide * kSide, 255);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            std::uint8_t* pixel = &pixels[(std::size_t{1} * y * kSide + x) * 4];
            const bool red = (x + y) % 2 == 0;
            pixel[0] = red ? 255 : 0;
            pixel[1] = 0;
            pixel[2] = red ? 0 : 255;
        }
    }
    const Picture checks = Picture::FromBitmap(Bitmap{kSide, kSide, std::move(pixels)});
    OnScreen([&](Node& screen) {
        const std::size_t before = Texture::LoadedBytes();
        Show(screen, Stretch(), checks);
        Image& cover = Show(screen, Stretch(), kGreen);
        ExpectPixels({{0, 0, kGreen}});
        Workers::WaitUntilIdle();
        for (int frame = 0; frame < 3; ++frame) Renderer::DrawFrame();
        EXPECT_EQ(Texture::LoadedBytes() - before, std::size_t{4} * kSide * kSide * 4 / 3) << "made while hidden";
        cover.SetEnabled(false);
        ExpectPixels({{0, 0, {0.5f, 0, 0.5f, 1}}});
    });
}

// A picture that is first drawn small shows in that frame from its own pixels, while a worker makes its reduced copies;
// they come in the next frames and look as those that the GL makes itself.
TEST_F(Drawing, ReducedCopiesOfWhatIsFirstDrawnSmallFollowFromAWorker) {
    Screen::Resize(32, 32);
    // Eight texels a pixel, in a pattern that leaves the means to be rounded.
    constexpr int kSide = 256;
    std::vector<std::uint8_t> pixels(std::size_t{4} * kSide * kSide, 255);
    for (std::size_t at = 0; at < pixels.size(); ++at) {
        if (at % 4 != 3) pixels[at] = static_cast<std::uint8_t>((at * 2'654'435'761u) >> 24);
    }
    const auto noise = [&] { return Picture::FromBitmap(Bitmap{kSide, kSide, pixels}); };

    std::atomic<bool> slow = false;
    Texture texture(kSide, kSide, Texture::Format::Premultiplied, false, [&] {
        if (slow) std::this_thread::sleep_for(std::chrono::milliseconds(200));
        return pixels;
    });
    Renderer::DrawFrame();
    texture.Bind(false);
    slow = true;
    texture.Bind(true);
    EXPECT_FALSE(texture.IsLoaded(true)) << "drawn without waiting for them";
    Workers::WaitUntilIdle();
    Renderer::DrawFrame();
    EXPECT_TRUE(texture.IsLoaded(true));

    Bitmap madeByTheGl;
    OnScreen([&](Node& screen) {
        Show(screen, Stretch(), noise());
        madeByTheGl = Renderer::ReadScreen();
    });
    OnScreen([&](Node& screen) {
        const Picture picture = noise();
        Show(screen, Stretch(), picture);
        Renderer::DrawFrame();
        Workers::WaitUntilIdle();
        Renderer::DrawFrame();
        ASSERT_TRUE(picture.Data()->Shown().texture->IsLoaded(true));
        EXPECT_EQ(Renderer::ReadScreen().pixels, madeByTheGl.pixels);
    });
}

// One that was drawn small is most likely drawn small again: when it comes back, room for its reduced copies is made
// with it, and not in a frame of its own later.
TEST_F(Drawing, WhatWasDrawnSmallComesBackWithRoomForItsReducedCopies) {
    Screen::Resize(32, 32);
    constexpr int kSide = 256;
    Texture texture(kSide, kSide, Texture::Format::Premultiplied, false,
                    [] { return std::vector<std::uint8_t>(std::size_t{4} * kSide * kSide, 255); });
    Renderer::DrawFrame();
    texture.Bind(true);
    Workers::WaitUntilIdle();
    Renderer::DrawFrame();
    ASSERT_TRUE(texture.IsLoaded(true));
    for (int frame = 0; frame < 310; ++frame) Renderer::DrawFrame();
    ASSERT_EQ(Texture::LoadedBytes(), 0) << "dropped once unused";
    ASSERT_FALSE(texture.IsLoaded(false));
    // Its pixels may be fetched before this returns, when the worker is quicker than the main thread.
    texture.Expect();
    Workers::WaitUntilIdle();
    Renderer::DrawFrame();
    ASSERT_TRUE(texture.IsLoaded(false));
    EXPECT_EQ(Texture::LoadedBytes(), std::size_t{4} * kSide * kSide * 4 / 3);
}

// What is sent ahead is kept for a while once it is sent, however late in the time that its pixels were kept for: the
// pictures drawn meanwhile, as many as the budget holds, do not push it out before it shows.
TEST_F(Drawing, WhatIsSentAheadStaysUntilItShowsWhenTheBudgetIsFull) {
    Screen::Resize(32, 32);
    // Of 16 MB each: the four drawn fill the budget.
    constexpr int kSide = 2048;
    const auto source = [] { return std::vector<std::uint8_t>(std::size_t{4} * kSide * kSide, 255); };
    std::vector<std::unique_ptr<Texture>> drawn;
    for (int i = 0; i < 4; ++i)
        drawn.push_back(std::make_unique<Texture>(kSide, kSide, Texture::Format::Premultiplied, false, source));
    // Its pixels take most of a second to come.
    std::atomic<bool> slow = true;
    Texture next(kSide, kSide, Texture::Format::Premultiplied, false, [&] {
        while (slow) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return source();
    });
    const auto frame = [&] {
        for (const auto& texture : drawn) texture->Bind(false);
        Renderer::DrawFrame();
    };
    frame();
    next.Expect();
    for (int i = 0; i < 45; ++i) frame();
    slow = false;
    for (int i = 0; i < 10; ++i) {
        Workers::WaitUntilIdle();
        frame();
    }
    ASSERT_TRUE(next.IsLoaded(false)) << "sent";
    for (int i = 0; i < 30; ++i) frame();
    EXPECT_TRUE(next.IsLoaded(false));
    for (const auto& texture : drawn) EXPECT_TRUE(texture->IsLoaded(false));
}

// While the splash runs, each kind of drawing is drawn once ahead of the screens that need it, by contexts of the
// window's that build ahead and then by the drawing: what the player sees of those frames, and of the frames after, is
// what they would show without it. Once the builders are done, a frame ends them.
TEST_F(Drawing, WarmingUpLeavesWhatTheFramesShowAsItWas) {
    Screen::Resize(32, 32);
    OnScreen([&](Node& screen) {
        Show(screen, Stretch(), Art("stripes"));
        Node& masked = DiscMask(screen, Center().Size(24));
        Show(masked, Stretch(), Art("frame"));
        Show(screen, Center().Size(6), Art("blue"));
        const Bitmap before = Renderer::ReadScreen();
        ASSERT_TRUE(Device::Building()) << "the window made no builders";
        int frame = 0;
        const auto shown = [&] {
            EXPECT_EQ(Device::Capture(32, 32, [] { Renderer::DrawFrame(); }).pixels, before.pixels)
                << "frame " << frame;
            ++frame;
        };
        Renderer::WarmUp();
        UntilTheBuildersEnd(shown);
        EXPECT_GT(Device::BuiltAhead(), 0U);
        for (int more = 0; more < 60; ++more) shown();
    });
}

// The drawing names each kind that it draws and the warm-up does not build, once, so that a playthrough that draws one
// fails: the frame that first meets it waits for the GL to build its code. A screen read back is checked as a frame.
TEST_F(Drawing, NamesEachKindThatTheWarmUpDoesNotBuild) {
    Screen::Resize(32, 32);
    Renderer::WarmUp();
    constexpr const char* kGreySmallTile = "Grey over, from RGBA m x m reduced repeating, into the window";
    constexpr const char* kSmallTile = "Picture over, from RGBA m x m reduced repeating, into the window";
    struct Case {
        const char* what;
        std::function<void(Node&)> build;
        bool readBack;
        // All that is named by then.
        std::vector<std::string> named;
    };
    const Case cases[] = {
        {"a fill", [](Node& screen) { Show(screen, Center().Size(8), kGreen); }, false, {}},
        {"a greyed tile, drawn small",
         [](Node& screen) { Show(screen, Center().Size(16), Art("stripes")).greyedOut = true; },
         false,
         {kGreySmallTile}},
        {"another",
         [](Node& screen) { Show(screen, Center().Size(12), Art("stripes")).greyedOut = true; },
         false,
         {kGreySmallTile}},
        {"a tile, read back",
         [](Node& screen) { Show(screen, Center().Size(16), Art("stripes")); },
         true,
         {kGreySmallTile, kSmallTile}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        OnScreen([&](Node& screen) {
            each.build(screen);
            if (each.readBack) {
                Renderer::ReadScreen();
            } else {
                for (int frame = 0; frame < 3; ++frame) Renderer::DrawFrame();
            }
            EXPECT_EQ(Renderer::UnwarmedKinds(), each.named);
        });
    }
}

// After the warm-up, the kinds of drawing that a screen makes find the GL's code built, which would take the frame
// that first meets one tens of milliseconds: a picture drawn large after it was drawn small, a mask layer of any
// size, a picture that masks what it shows, a fill that replaces what is under it, and what a mask is cut from.
TEST_F(Drawing, AfterTheWarmUpNoKindOfDrawingWaitsForItsCode) {
    // Warmed, these frames take under 5 ms; cold, 28 ms to over 100. A busy machine stretches the warm ones too.
    constexpr double kLongestMs = 20;
    Screen::Resize(300, 600);
    Renderer::WarmUp();
    UntilTheBuildersEnd();
    for (int frame = 0; frame < 200; ++frame) Renderer::DrawFrame();
    const auto timedFrame = [] {
        Workers::WaitUntilIdle();
        const auto start = std::chrono::steady_clock::now();
        Renderer::DrawFrame();
        glFinish();
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    };
    struct Case {
        const char* what;
        // Sets the screen up as it was before, in kinds that the warm-up knows, and then makes it the kind to try.
        std::function<std::function<void()>(Node&)> build;
    };
    const Case cases[] = {
        {"drawn large after it was drawn small",
         [](Node& screen) {
             Image& image = Show(screen, Center().Size(8, 12), RedOverBlue(64, 96));
             return std::function<void()>([&image] { image.GetNode().SetSize(Vec2(400, 600)); });
         }},
        {"a turned mask over most of a tall screen",
         [](Node& screen) {
             Show(screen, Center().Size(400), Art("frame"));
             return std::function<void()>([&screen] {
                 Node& disc = DiscMask(screen, Center().Size(560, 1100));
                 disc.SetRotation(5);
                 Show(disc, Stretch(), Art("frame"));
             });
         }},
        {"a picture that masks itself, drawn small",
         [](Node& screen) {
             Show(screen, Center().Size(30), Art("frame"));
             return std::function<void()>([&screen] {
                 Node& disc = DiscMask(screen, Center().Size(30));
                 Show(disc, Stretch(), Art("frame"));
             });
         }},
        {"a fill over the whole screen",
         [](Node& screen) {
             Show(screen, Center().Size(8), kGreen);
             return std::function<void()>([&screen] { Show(screen, Stretch(), kBlue); });
         }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        OnScreen([&](Node& screen) {
            const std::function<void()> change = each.build(screen);
            for (int frame = 0; frame < 10; ++frame) timedFrame();
            change();
            EXPECT_LT(timedFrame(), kLongestMs);
        });
    }
}

// A popup that opens is drawn once what it paints is loaded, a frame or two after it opens rather than in a frame that
// waits for it; a screen read back shows it at once.
TEST_F(Drawing, WhatIsHeldBackShowsOnceItsPicturesAreLoaded) {
    Screen::Resize(32, 32);
    const auto fresh = [] { return Picture::FromBitmap(Bitmap::Filled(64, 64, kRed)); };
    OnScreen([&](Node& screen) {
        Node& popup = screen.AddChild("Popup", Stretch());
        Show(popup, Stretch(), fresh());
        Renderer::ShowWhenReady(popup);
        Renderer::DrawFrame();
        EXPECT_EQ(Renderer::Shapes(), 0) << "held back while its picture is fetched";
        // Fetched, then sent by the end of a frame, and drawn in the next.
        Workers::WaitUntilIdle();
        for (int frame = 0; frame < 2; ++frame) Renderer::DrawFrame();
        EXPECT_EQ(Renderer::Shapes(), 1);

        // One that fades in is held back as well, though it paints nothing at first: here, by the frame after, only a
        // part of its picture can have been sent.
        Node& fading = screen.AddChild("Fading", Stretch());
        Image& image = Show(fading, Stretch(), Picture::FromBitmap(Bitmap::Filled(1024, 2048, kGreen.WithAlpha(0.5f))));
        image.color.a = 0;
        Renderer::ShowWhenReady(fading);
        Renderer::DrawFrame();
        image.color.a = 1;
        Workers::WaitUntilIdle();
        Renderer::DrawFrame();
        EXPECT_EQ(Renderer::Shapes(), 1) << "only the first popup shows";

        Node& another = screen.AddChild("Another", Stretch());
        Show(another, Stretch(), Picture::FromBitmap(Bitmap::Filled(64, 64, kBlue)));
        Renderer::ShowWhenReady(another);
        ExpectPixels({{0, 0, kBlue}});
    });
}

// A frame puts its time down to the work done in it, each piece to its own part and what no part claims to the update,
// and the parts add up to the frame.
TEST_F(Drawing, AFrameSaysWhereItsTimeWent) {
    using Part = FrameProfile::Part;
    constexpr auto kUpdate = 25ms;
    constexpr auto kBuilding = 5ms;
    const auto part = [](Part which) {
        return std::chrono::duration<double, std::milli>(FrameProfile::Last()[static_cast<std::size_t>(which)]);
    };
    // Were a scope's time also the outer part's, the parts would add up to more than the frame.
    const auto timedFrame = [] {
        Workers::WaitUntilIdle();
        const auto start = std::chrono::steady_clock::now();
        Engine::RunFrame(kFrame);
        const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
        EXPECT_LE(FrameProfile::LastTotal(), spent.count());
        EXPECT_GE(FrameProfile::LastTotal(), 0.9 * spent.count());
    };
    Screen::Resize(32, 32);
    g_FramesDraw = true;
    const RegisterTemplate view("Test/Slow", [&](Node& root) {
        std::this_thread::sleep_for(kBuilding);
        Show(root, Center().Size(32), RedOverBlue(32, 32));
    });
    Workers::PostToMainThread([&] {
        std::this_thread::sleep_for(kUpdate);
        Template::Load("Test/Slow").Instantiate(m_Root.Get());
    });
    timedFrame();
    EXPECT_GE(part(Part::Update), kUpdate);
    EXPECT_GE(part(Part::Screen), kBuilding);
    for (const Part named : {Part::Uploading, Part::Shaders, Part::Drawing})
        EXPECT_GT(part(named).count(), 0) << FrameProfile::NameOf(named);

    // Drawn again, the same has nothing to send, nor anything to build.
    timedFrame();
    for (const Part idle : {Part::Screen, Part::Waiting, Part::Decoding, Part::Uploading, Part::Room, Part::Shaders})
        EXPECT_EQ(part(idle).count(), 0) << FrameProfile::NameOf(idle);
    EXPECT_GT(part(Part::Drawing).count(), 0);
    g_FramesDraw = false;
}

}  // namespace
}  // namespace scoop
