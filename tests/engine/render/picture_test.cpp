/*
 * Tests the way from SVG art through the baker to pictures on the screen, and the bitmap encoding
 * beneath it. Most tests write source files to the test folder, run Bake, which also points the
 * engine at the result, and then look pictures up or probe pixels. The test of damaged files skips
 * the baker and writes baked files by hand. Art has to be written before Bake, and Bake has to run
 * before the first Load.
 */
#include "drawing_test.hpp"
#include "engine/core/screen.hpp"
#include "engine/render/gl/texture.hpp"
#include "engine/render/picture_data.hpp"

namespace scoop {
namespace {

using testing::HasSubstr;
using Pictures = DrawingTest;

constexpr const char* kDot = R"(<symbol id="dot" viewBox="0 0 8 8"><rect width="8" height="8" fill="red"/></symbol>)";

TEST_F(Pictures, AreExpandedFromTablesAndTrimmedAroundTheirOrigin) {
    // The box spans x 10 to 50 and y 20 to 30 in the drawing. Up is positive in a picture's
    // bounds, so they come out as (10, -30) to (50, -20), with less than 2 units in all to spare
    // for the trimmed edge.
    WriteSheet(R"svg(<metadata>{"inks": [{"name": "red"}, {"name": "blue"}]}</metadata>
        <defs><rect id="box" x="10" y="20" width="40" height="10" fill="{name}"/></defs>
        <symbol id="bar_{name}" data-each="inks" data-trim="1" viewBox="-100 -100 200 200"><use href="#box"/></symbol>)svg");
    ASSERT_EQ(Bake(), "");
    // The pictures come sorted by name: blue is first although the table lists red first.
    const std::vector<Picture> bars = Picture::LoadAll("Test");
    ASSERT_EQ(bars.size(), 2);
    EXPECT_EQ(bars[0], Picture::Load("Test/bar_blue"));
    EXPECT_EQ(bars[1].Name(), "bar_red");
    EXPECT_LT(Distance(bars[0].Bounds().min, {10, -30}) + Distance(bars[0].Bounds().max, {50, -20}), 2);
    Show(*m_Root, Center().Size(40), bars[0]);
    ExpectPixels({{0, 0, kBlue}});
    EXPECT_FALSE(Picture::Find("Test/bar_{name}"));
}

TEST_F(Pictures, ThoseThatTheSameScreensDrawShareATextureAcrossFolders) {
    const auto sheet = [](const std::string& ids) {
        std::string symbols;
        for (const char id : ids)
            symbols +=
                fmt::format(R"(<symbol id="{}" viewBox="0 0 300 300"><rect width="300" height="300"/></symbol>)", id);
        return "<svg xmlns=\"http://www.w3.org/2000/svg\">" + symbols + "</svg>";
    };
    Write("assets/art/A/a.svg", sheet("pqr"));
    Write("assets/art/B/b.svg", sheet("stu"));
    // The shop draws only a part of what the menu draws: the menu needs one texture, and the shop loads a little more.
    Write("assets/art/screens.json",
          R"({"menu": ["A/p", "B/s", "A/gone", "B/u"], "game": ["A/q", "B/t"], "shop": ["B/u"]})");
    // A screen may list a picture that does not exist: A/gone draws no complaint.
    ASSERT_EQ(Bake(), "");
    const auto texture = [](const char* path) { return Picture::Load(path).Data()->sharp.texture.get(); };
    EXPECT_EQ(texture("A/p"), texture("B/s"));
    EXPECT_EQ(texture("B/u"), texture("A/p"));
    EXPECT_EQ(texture("A/q"), texture("B/t"));
    EXPECT_NE(texture("A/p"), texture("A/q"));
    // A/r is on no screen's list and ends up apart from both shared textures.
    EXPECT_NE(texture("A/r"), texture("A/p"));
    EXPECT_NE(texture("A/r"), texture("A/q"));
}

TEST_F(Pictures, SmallScreensDrawTheLightCopyInTheSameBox) {
    WriteSheet(R"(<symbol id="half" viewBox="0 0 40 40"><rect width="20" height="40" fill="red"/>
        <rect x="20" width="20" height="40" fill="blue"/></symbol>)");
    ASSERT_EQ(Bake(), "");
    const Picture half = Picture::Load("Test/half");
    const PictureData& data = *half.Data();
    const PictureData::Copy* light = data.light ? &*data.light : nullptr;
    ASSERT_NE(light, nullptr);
    const auto columns = [](const PictureData::Copy& copy) {
        // A picture is a part of its texture, so its own columns are its share of the texture's
        // width.
        return std::lround(copy.uv.Width() * static_cast<float>(copy.texture->Width()));
    };
    // 60 columns for 40 units make 1.5 per unit, and 36 make 0.9. At one pixel per unit the light
    // copy falls short, but on the half-size screen 0.5 is enough and it takes over.
    EXPECT_EQ(columns(data.sharp), 60);
    EXPECT_EQ(columns(*light), 36);
    Show(*m_Root, Center().Size(40), half);

    // The screen's pixels are design units: too many for the light copy.
    EXPECT_EQ(&data.Shown(), &data.sharp);
    ExpectPixels({{-10, 0, kRed}, {10, 0, kBlue}, {0, 30, kBlack}});
    Screen::Resize(320, 568);
    Step();
    EXPECT_EQ(&data.Shown(), light);
    ExpectPixels({{-5, 0, kRed}, {5, 0, kBlue}, {0, 15, kBlack}});
}

TEST_F(Pictures, TheBakerNamesTheFileAndPlaceOfEachFault) {
    WriteSheet(kDot);
    const std::array<const char*, 3> cases[] = {
        {"art/A/a.svg", "<svg>\n<g></svg>", "art/A/a.svg:2:"},
        {"art/stacks.json", R"({"cake": "A"})", R"(art/stacks.json: expected {"stack": ["folder", ...]})"},
        {"art/B/b.svg", R"(<svg><symbol id="s" viewBox="0 0 1 1"><use href="#no"/></symbol></svg>)",
         R"(b.svg: s: nothing has the id "#no")"},
        {"rigs/c.json", R"({"slots": [{"name": "s", "bone": "arm"}]})", R"(c.json: slots.s: unknown bone "arm")"},
        {"rigs/d.json", R"({"art": "Test", "slots": [{"name": "s", "attachment": "dash"}]})",
         R"(d.json: slots.s: unknown picture "Test/dash")"},
        {"rigs/e.json", R"({"animations": {"a": {"bones": {"root": {"move": [[0, 1]]}}}}})",
         "e.json: animations.a.bones.root.move[0]"},
    };
    // All the faulty files go into one bake, so it has to carry on past each fault to report the
    // rest, and the good dot must still come out.
    for (const auto& [file, text, error] : cases) Write(std::string("assets/") + file, text);
    const std::string errors = Bake();
    for (const auto& [file, text, error] : cases) EXPECT_THAT(errors, HasSubstr(error));
    EXPECT_TRUE(Picture::Find("Test/dot"));
}

TEST_F(Pictures, DamagedBakedFilesAreNamedAndDrawNothing) {
    // 50 bytes hold the PNG header and the start of the next chunk, but not the whole picture. The
    // file after it is whole, but 2 x 2 where the table claims 8 x 8.
    Write("baked/torn.png", Bitmap::Filled(8, 8, kRed).EncodePng().substr(0, 50));
    Write("baked/small.png", Bitmap::Filled(2, 2, kRed).EncodePng());
    Write("baked/pictures.json", R"({
        "torn.png": {"size": [8, 8], "pictures": {"torn": {"pixels": [0, 0, 8, 8], "box": [0, 0, 8, 8]}, "boxless": {"pixels": [0, 0, 8, 8]}}},
        "small.png": {"size": [8, 8], "pictures": {"small": {"pixels": [0, 0, 8, 8], "box": [0, 0, 8, 8]}}},
        "huge.png": {"size": [8, 99999], "pictures": {}}})");
    Write("baked/pictures-light.json", R"({"pixels_per_unit": 2, "textures": {
        "small.png": {"size": [2, 2], "pictures": {"stray": {"pixels": [0, 0, 2, 2]}, "torn": {}}}}})");
    Resources::SetFolder(TestFolder() / "baked");
    // The errors are announced first, since the lookups and the drawing below set them off.
    for (const char* error :
         {"pictures.json: huge.png", "pictures.json: boxless", "no picture \"absent\"", "torn.png: missing or not",
          "small.png: is not 8 x 8", "pictures-light.json: small.png: stray is not in pictures.json"})
        ExpectError(error);
    EXPECT_FALSE(Picture::Find("boxless"));
    for (const char* path : {"torn", "small", "absent"}) Show(*m_Root, Center().Size(50), Picture::Load(path));
    ExpectPixels({{0, 0, kBlack}});
}

TEST(Bitmaps, SurviveEncodingAndRefuseWhatIsNoPicture) {
    Bitmap bitmap = Bitmap::Filled(4, 2, kClear);
    bitmap.Set(3, 0, kRed);
    const std::string png = bitmap.EncodePng();
    EXPECT_EQ(Bitmap::Decode(png).value().pixels, bitmap.pixels);
    // JPEG is lossy, so the green is compared with a margin. Pixel 8 lies beyond the first 8 x 8
    // block.
    EXPECT_GT(Bitmap::Decode(Bitmap::Filled(9, 9, kGreen).EncodeJpeg()).value().At(8, 8).g, 0.95f);
    // The crop reaches outside and is cut to the bitmap, which leaves the one red pixel. Halving
    // the size averages that pixel with three clear ones: alpha falls to 0.25 while the red stays
    // full, so colours are weighted by alpha.
    EXPECT_EQ(bitmap.Cropped({{3, -5}, {9, 1}}).pixels, Bitmap::Filled(1, 1, kRed).pixels);
    EXPECT_EQ(bitmap.Resized(2, 1).Cropped({{1, 0}, {2, 1}}).pixels,
              Bitmap::Filled(1, 1, kRed.WithAlpha(0.25f)).pixels);

    // Pictures from elsewhere come in other layouts: three channels, and grey with alpha.
    const std::pair<std::string_view, std::array<Color, 2>> kLayouts[] = {
        {std::string_view(
             "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x02\0\0\0\x01\x08\x02\0\0\0\x7b\x40\xe8\xdd\0\0\0\x0fIDAT"
             "\x78\x9c\x63\xf8\xcf\xc0\xc0\xc0\xf0\x1f\0\x07\0\x01\xff\x7e\x08\xb1\xd0\0\0\0\0IEND\xae\x42\x60\x82",
             72),
         {kRed, kBlue}},
        {std::string_view(
             "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x02\0\0\0\x01\x08\x04\0\0\0\x5e\x2b\xb7\x01\0\0\0\x0dIDAT"
             "\x78\x9c\x63\xf8\xff\x9f\x81\x01\0\x06\xfe\x01\xff\xf5\x82\x55\xe5\0\0\0\0IEND\xae\x42\x60\x82",
             70),
         {kWhite, kClear}},
    };
    for (const auto& [bytes, colors] : kLayouts) {
        const std::optional<Bitmap> decoded = Bitmap::Decode(bytes);
        ASSERT_TRUE(decoded);
        // Two pixels of four channels, whatever the layout in the file.
        EXPECT_EQ(decoded->pixels.size(), 8);
        EXPECT_EQ(decoded->At(0, 0), colors[0]);
        EXPECT_EQ(decoded->At(1, 0), colors[1]);
    }

    // Bytes 16 to 23 of a PNG hold its width and height. Filled with 0x7f, each reads 2139062143,
    // which must be refused.
    const std::string gigantic = png.substr(0, 16) + std::string(8, '\x7f') + png.substr(24);
    for (const std::string& bytes :
         {std::string(), std::string("<html>"), std::string("\xff\xd8\xff"), png.substr(0, 45), gigantic})
        EXPECT_FALSE(Bitmap::Decode(bytes));
}

}  // namespace
}  // namespace scoop
