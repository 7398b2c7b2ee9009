/*
 * Tests CheckLayout by building small scenes on the canvas and comparing the faults it reports.
 * The fixture's helpers add nodes of known size and opacity, so the expected pixel counts and
 * percentages follow from the placements. Faults steps the engine, runs the check and flattens
 * each result to a line of text. The first four tests build one scene each, and the last runs a
 * table of scenes, each under a Stage node that is destroyed before the next. Later siblings draw
 * over earlier ones, so the order of calls is part of each scene.
 */
#include "support/layout_check.hpp"

#include "engine/render/bitmap.hpp"
#include "engine/render/canvas.hpp"
#include "engine/render/effects.hpp"
#include "engine/render/image.hpp"
#include "engine/render/layout_mark.hpp"
#include "engine/render/text.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/scroll_view.hpp"
#include "support/interface_test.hpp"

namespace scoop {
namespace {

class LayoutCheck : public InterfaceTest {
protected:
    // Returns the node, not the image, so that a scene can hang captions on it. The class needs
    // its scoop:: below because this method hides the name.
    Node& Button(Node& parent, const std::string& name, const Placement& placement) {
        Node& node = parent.AddChild(name, placement);
        node.Add<Image>(kWhite).raycastTarget = true;
        node.Add<scoop::Button>();
        return node;
    }
    static Text& Label(Node& parent, const std::string& name, const Placement& placement, const std::string& words) {
        return parent.AddChild(name, placement).Add<Text>(words, TextStyle{}.Size(30));
    }
    static Image& Sheet(Node& parent, const std::string& name, const Placement& placement) {
        return parent.AddChild(name, placement).Add<Image>(Color{0.5f, 0.5f, 0.5f, 1});
    }
    // A picture that is opaque only within the middle half of its rectangle.
    static Image& Badge(Node& parent, const std::string& name, const Placement& placement) {
        // Pixels 25 to 74 of 100 are opaque, so a Badge 240 wide draws 120 in its middle and keeps
        // 60 clear on each side.
        Bitmap middle = Bitmap::Filled(100, 100, kClear);
        for (int y = 25; y < 75; ++y)
            for (int x = 25; x < 75; ++x) middle.Set(x, y, kWhite);
        return parent.AddChild(name, placement).Add<Image>(Picture::FromBitmap(std::move(middle)));
    }
    // A popup's dim.
    static Image& Dim(Node& parent) {
        Image& dim = Sheet(parent, "BG", Stretch());
        dim.color = kBlack.WithAlpha(200 / 255.0f);
        return dim;
    }
    // A picture over the whole screen, opaque but for its lowest sixteenth: clear there, or cut into drips.
    static Image& DrippingCover(Node& parent, bool drips) {
        // Rows count from the bottom: 0 and 1 of 32 make the sixteenth. With drips the odd columns
        // are cleared and the even ones stay opaque, so half of the band's width still covers what
        // lies beneath.
        Bitmap cloth = Bitmap::Filled(16, 32, kWhite);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 16; ++x)
                if (!drips || x % 2 == 1) cloth.Set(x, y, kClear);
        return parent.AddChild("Curtain", Stretch()).Add<Image>(Picture::FromBitmap(std::move(cloth)));
    }
    // A picture over the whole width: a flat sky with a cloud in its upper part, or stripes all over.
    static Image& Scenery(Node& parent, const std::string& name, const Placement& placement, bool sky) {
        // Without a sky, columns go white and blue in pairs, so no row is one flat colour from
        // side to side.
        Bitmap art = Bitmap::Filled(32, 64, Color::Hex(0x8fd0ff));
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 32; ++x)
                if (sky ? (y >= 8 && y < 14 && x >= 10 && x < 20) : x % 4 < 2) art.Set(x, y, kWhite);
        return parent.AddChild(name, placement).Add<Image>(Picture::FromBitmap(std::move(art)));
    }
    // A list of ten cells along the axis, each 200 long.
    Node& List(Node& parent, const Placement& placement, Axis axis) {
        // The view's image is clear, so it takes touches without drawing anything. The content is
        // pinned by its leading edge and holds ten cells at a pitch of 200, hence 2000.
        Node& view = parent.AddChild("List", placement);
        view.Add<Image>(kClear).raycastTarget = true;
        auto& scroll = view.Add<ScrollView>(axis);
        const bool across = axis == Axis::Horizontal;
        scroll.content = view.AddChild(
            "Content", across ? Left().Pivot(0, 0.5f).Size(2000, 100) : Top().Pivot(0.5f, 1).Size(300, 2000));
        for (int i = 0; i < 10; ++i) {
            // The centre of a cell. Cells are 180 long, so Cell0 runs from 10 to 190, and the
            // expected figures below count on that margin of 10.
            const float at = 200 * i + 100;
            Button(*scroll.content, "Cell" + std::to_string(i),
                   (across ? Left(at) : Top(at)).Size(across ? Vec2(180, 100) : Vec2(300, 180)));
        }
        return view;
    }

    // Each fault as "path: what".
    std::vector<std::string> Faults() {
        // The step lets the engine take in what was built, changed or destroyed since the last
        // check. The lines keep the checker's order, which the tests match on.
        Step();
        std::vector<std::string> lines;
        for (const LayoutFault& fault : CheckLayout()) lines.push_back(fault.node + ": " + fault.what);
        return lines;
    }
};

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST_F(LayoutCheck, FindsTextOutOfItsBox) {
    Text& label = Label(canvas, "Price", Center().Size(80, 40), "A price far too long for its box");
    // With shrinking and wrapping both ruled out, the long words cannot fit 80 by 40 and must
    // spill. The short word then clears the fault in the same box.
    label.style.minScale = 1;
    label.style.wrap = false;
    EXPECT_THAT(Faults(), ElementsAre(HasSubstr("Canvas/Price: its letters leave its box")));
    label.SetText("Tea");
    EXPECT_THAT(Faults(), IsEmpty());
}

TEST_F(LayoutCheck, FindsWhatTheScreensEdgeCuts) {
    // Its centre is on the right edge, so half of its 200 lies outside. The cone straddles the
    // bottom edge likewise with half of its 300.
    Button(canvas, "Play", BottomRight(0, 200).Size(200, 100));
    // The marked node draws nothing itself. Its Wafer does, yet the fault names the Cone: the mark
    // makes the node and its children one thing to check.
    canvas.AddChild("Cone", Bottom().Size(200, 300)).Add<LayoutMark>(LayoutRole::Content);
    Sheet(*canvas.Find("Cone"), "Wafer", Stretch());
    const std::vector<std::string> faults = Faults();
    EXPECT_THAT(faults, ElementsAre(HasSubstr("Canvas/Play: cut by the screen's edge, 100 px past the right"),
                                    HasSubstr("Canvas/Cone: cut by the screen's edge, 150 px past the bottom")));
}

TEST_F(LayoutCheck, FindsWhatIsDrawnOverAThingToTouchOrRead) {
    Button(canvas, "Buy", Center(0, 300).Size(200, 100));
    Label(canvas, "Name", Center(0, -100).Size(300, 60), "Strawberry");
    // Up is positive: the header spans 275 to 375 and Buy 250 to 350, so 75 of its 100 are
    // covered. The Pill is narrower than Name's box, 200 against 300, and still covers 100 %, as a
    // label is measured by its letters.
    Sheet(canvas, "Header", Center(0, 325).Size(640, 100));
    Sheet(canvas, "Pill", Center(0, -100).Size(200, 60));
    EXPECT_THAT(Faults(), ElementsAre(HasSubstr("Canvas/Name: 100 % of it lies under Canvas/Pill"),
                                      HasSubstr("Canvas/Buy: 75 % of it lies under Canvas/Header")));
}

// A caption on its button, a hand that points at it, a faded sheet, a rim that it shows through, what a mask cuts away
// and what lies under a dimmer are all meant.
TEST_F(LayoutCheck, LetsIntendedOverlapsBe) {
    Node& play = Button(canvas, "Play", Center().Size(240, 100));
    Label(play, "Caption", Stretch(), "Play");
    canvas.AddChild("Hand", Center(90, -40).Size(80)).Add<LayoutMark>(LayoutRole::Overlay);
    Sheet(*canvas.Find("Hand"), "Finger", Stretch());
    Sheet(canvas, "Faded", Center().Size(300)).color.a = 0;
    // The ring's hole is 240 across, exactly as wide as Play, so the rim's opaque part stays clear
    // of the button.
    Bitmap ring = Bitmap::Filled(300, 300, kWhite);
    for (int y = 30; y < 270; ++y)
        for (int x = 30; x < 270; ++x) ring.Set(x, y, kClear);
    canvas.AddChild("Rim", Center().Size(300)).Add<Image>(Picture::FromBitmap(std::move(ring)));

    Node& list = canvas.AddChild("List", Center(0, 400).Size(400, 100));
    list.Add<RectMask>();
    // The cell runs from 150 to 450 right of the list's centre and the mask ends at 200, so 250 of
    // its 300 are cut away without a fault.
    Button(list, "Cell", Center(300, 0).Size(300, 100));
    EXPECT_THAT(Faults(), IsEmpty());

    // Its centre lies 50 outside the left edge, so 150 of its 200 are off the screen. The dimmer
    // added next covers the whole screen at half strength, which takes what lies below it out of
    // the check.
    Button(canvas, "Behind", BottomLeft(-50, 50).Size(200, 100));
    Sheet(canvas, "Dimmer", Stretch()).color.a = 0.5f;
    // Added after the dimmer, this one lies above it and is still checked, as the cover placed
    // exactly over it shows.
    Button(canvas, "Close", Center(0, -300).Size(100));
    EXPECT_THAT(Faults(), IsEmpty());
    Sheet(canvas, "Over", Center(0, -300).Size(100));
    EXPECT_THAT(Faults(), ElementsAre(HasSubstr("Canvas/Close: 100 % of it lies under Canvas/Over")));
}

// Each fixture shows a fault that a player would see, or an overlap that is meant, beside one that is not.
TEST_F(LayoutCheck, TellsWhatAPlayerWouldMindFromWhatIsMeant) {
    // One scene of the table. An empty list of faults means that the check must stay silent.
    struct Case {
        const char* what;
        std::function<void(Node&)> build;
        std::vector<std::string> faults;  // Patterns, in the order found.
    };
    const Case cases[] = {
        {"a button whose glow fades out past the edge, and a picture's clear margins past it",
         [&](Node& stage) {
             // The button spans 10 to 210 from the left edge, while the faint glow, 400 wide about
             // the same centre, reaches 90 past it. The Offer's rectangle passes the right edge by
             // 40, but its drawing ends 20 short of it.
             Node& mode = stage.AddChild("Mode", Left(110).Size(200, 100));
             mode.Add<scoop::Button>();
             Sheet(mode, "Face", Stretch());
             mode.AddChild("Glow", Center().Size(400)).Add<Image>(kWhite.WithAlpha(0.3f));
             Badge(stage, "Offer", Right(80).Size(240)).GetNode().Add<LayoutMark>(LayoutRole::Content);
         },
         {}},
        {"a picture whose drawing the edge cuts",
         [&](Node& stage) {
             // The rectangle reaches 100 past the edge but the drawing 60 - 20 = 40, so the opaque
             // part is what counts.
             Badge(stage, "Offer", Right(20).Size(240)).GetNode().Add<LayoutMark>(LayoutRole::Content);
         },
         {"Stage/Offer: cut by the screen's edge, 40 px past the right"}},
        {"a label on a cone",
         [&](Node& stage) {
             Sheet(stage, "Cone", Center().Size(140, 180)).GetNode().Add<LayoutMark>(LayoutRole::Content);
             Text& shake = Label(stage, "Shake", Center(0, 40).Size(400, 100), "SHAKE IT");
             shake.style = shake.style.Size(60);
         },
         {"Stage/Cone: [0-9]+ % of it lies under Canvas/Stage/Shake"}},
        {"a price pill over a pet",
         [&](Node& stage) {
             // The pet ends 100 above its centre and the pill starts at 30, so 160 x 70 of 200 x
             // 200 is covered, 28 %.
             Sheet(stage, "Pet", Center().Size(200)).GetNode().Add<LayoutMark>(LayoutRole::Content);
             Sheet(stage, "Price", Center(0, 70).Size(160, 80));
         },
         {"Stage/Pet: 2[0-9] % of it lies under Canvas/Stage/Price"}},
        {"a list that runs under its header unclipped",
         [&](Node& stage) {
             // The view starts 100 below the top, so Cell0 spans 110 to 290. The header reaches
             // down to 200 and covers 90 of its 180.
             List(stage, Stretch(Insets{0, 100, 0, 0}), Axis::Vertical);
             Sheet(stage, "Header", TopBand(200));
         },
         {"Cell0: 50 % of it lies under Canvas/Stage/Header"}},
        {"a list clipped under its header",
         [&](Node& stage) {
             // The view begins at 200, where the header ends, and the mask keeps the cells within
             // it.
             List(stage, Stretch(Insets{0, 200, 0, 0}), Axis::Vertical).Add<RectMask>();
             Sheet(stage, "Header", TopBand(200));
         },
         {}},
        {"a list whose cells show over the title above it",
         [&](Node& stage) {
             // The title's box starts at 100 and Cell0 at 110, yet the share is 100 %, because the
             // letters stand lower in the box than that.
             Label(stage, "Title", Top(130).Size(300, 60), "Shop");
             List(stage, Stretch(Insets{0, 100, 0, 0}), Axis::Vertical);
         },
         {"Stage/Title: 100 % of it lies under Canvas/Stage/List/Content/Cell0"}},
        {"a list whose cells run off the edge that it scrolls along",
         [&](Node& stage) { List(stage, Stretch(), Axis::Horizontal); },
         {}},
        {"a list whose own view the edge cuts",
         [&](Node& stage) {
             // The view starts 150 outside the left edge and Cell0 begins 10 into it, which gives
             // the 140. The view's own clear image has nothing to cut.
             List(stage, Stretch(Insets{-150, 0, 0, 0}), Axis::Horizontal);
         },
         {"Stage/List: cut by the screen's edge, its view 140 px past the left"}},
        {"a line under a curtain whose drips hang over it",
         [&](Node& stage) {
             // The box lies 9 to 39 above the bottom, among the drips, where opaque and clear
             // columns take turns, so about half of the letters are covered.
             Label(stage, "Version", Bottom(24).Size(500, 30), "Player-1.0.0-main-Live").style.size = 20;
             DrippingCover(stage, true);
         },
         {"Stage/Version: [3-7][0-9] % of it lies under Canvas/Stage/Curtain"}},
        {"a line that the curtain leaves whole below it, another that it hides whole, and one that the edge cuts",
         [&](Node& stage) {
             // The band is clear this time, so Version shows whole. Title lies wholly under the
             // cloth and counts as hidden, which is no fault.
             Label(stage, "Version", Bottom(24).Size(500, 30), "Player-1.0.0-main-Live").style.size = 20;
             Label(stage, "Title", Top(100).Size(300, 60), "Loading");
             // Half of the box, 15, is below the edge, but the letters are smaller than their box
             // and pass it by 8.
             Label(stage, "Cut", Bottom(0).Size(300, 30), "Build 7").style.size = 20;
             DrippingCover(stage, false);
         },
         {"Stage/Cut: cut by the screen's edge, 8 px past the bottom"}},
        {"a curtain on its way in behind an unseen blocker, over one line whole and through another",
         [&](Node& stage) {
             // The curtain reaches down to 135. Title ends at 90 and is hidden whole, while
             // Version is centred on 135, so the curtain's edge runs through its letters.
             Label(stage, "Title", Top(60).Size(300, 60), "Loading");
             Label(stage, "Version", Top(135).Size(500, 30), "v.1.0.0").style.size = 20;
             stage.AddChild("Blocker", Stretch()).Add<TouchArea>();
             Sheet(stage, "Curtain", TopBand(135));
         },
         {"Stage/Version: [3-7][0-9] % of it lies under Canvas/Stage/Curtain"}},
        {"chat lines scaled down in a split panel, and one at the least size",
         [&](Node& stage) {
             Node& panel = stage.AddChild("Panel", Center().Size(300, 300));
             // 21 x 0.72 = 15.12: the size is judged as it shows on the screen, after the parent's
             // scale. Plain sits exactly on the limit of 20 and passes.
             panel.SetScale(0.72f);
             Label(panel, "Line", Center().Size(280, 40), "Yummy!").style.size = 21;
             Label(stage, "Plain", Center(0, 300).Size(280, 40), "Yummy!").style.size = 20;
         },
         {"Stage/Panel/Line: its letters are 15.1 px, below the 20.0 px of 20 design units"}},
        {"a price shrunk to fit below the least size, small words faint or hidden, a line popping up, and a tester's "
         "console",
         [&](Node& stage) {
             // The style's size is 30, well above the limit, and may shrink to 0.3 of that, 9. The
             // fault comes from the size that the words were fitted to.
             Label(stage, "Price", Center().Size(90, 40), "1,000,000").style.minScale = 0.3f;
             Label(stage, "Print", Center(0, 200).Size(280, 40), "Fresh").style.size = 12;
             stage.Find("Print")->Get<Text>()->color.a = 0.3f;
             Label(stage, "Gone", Center(0, -200).Size(280, 40), "Bye").style.size = 12;
             stage.Find("Gone")->Get<Text>()->color.a = 0;
             Node& line = stage.AddChild("Line", Center(0, 400).Size(280, 40));
             line.SetScale(0.3f);
             // The words show at 30 x 0.3 = 9 px for now, but the scale is still on its way to 1,
             // so they are let off.
             tween::Scale(line, 1, 1);
             Label(line, "Words", Stretch(), "Hello!");
             Node& console = stage.AddChild("Console", TopBand(100));
             console.Add<LayoutMark>(LayoutRole::Tool);
             Label(console.AddChild("Lines", Stretch()), "Line", Stretch(), "Loaded").style.size = 15;
         },
         {"Stage/Price: its letters are 1[0-9].[0-9] px, below the 20.0 px"}},
        {"a card with a portrait at its end",
         [&](Node& stage) {
             // The portrait covers 80 of the card's 300 at the left, about 27 %. It stops at -70,
             // short of Name, whose box starts at -40.
             Node& card = Button(stage, "Card", Center().Size(300, 100));
             Label(card, "Name", Right(100).Size(180, 60), "Player");
             Button(stage, "Portrait", Center(-130, 0).Size(120));
         },
         {}},
        {"a veil over an offer sold out",
         [&](Node& stage) {
             Label(Button(stage, "Offer", Center().Size(200, 260)), "Price", Bottom(40).Size(160, 50), "500");
             stage.AddChild("Veil", Center().Size(200, 260)).Add<Image>(kWhite.WithAlpha(0.6f));
         },
         {}},
        {"a name plate wholly under a table, and a price wholly under a button on its pill",
         [&](Node& stage) {
             // Plate and name vanish together under the table, so nothing is left half shown. Next
             // hides the whole price, 40 to 140 under 30 to 150, but leaves much of the pill in
             // sight, and that makes the fault.
             Label(Sheet(stage, "Plate", Center(0, 200).Size(300, 80)).GetNode(), "Name", Stretch(), "Bella");
             Sheet(stage, "Table", Center(0, 200).Size(640, 300));
             Node& pill = Sheet(stage, "Pill", Center(0, -200).Size(300, 80)).GetNode();
             Label(pill, "Price", Right(60).Size(100, 60), "120");
             Button(stage, "Next", Center(90, -200).Size(120, 80));
         },
         {"Stage/Pill/Price: 100 % of it lies under Canvas/Stage/Next"}},
        {"a dialog that reads through the dim of the one over it",
         [&](Node& stage) {
             Node& below = stage.AddChild("Certificate", Stretch());
             Dim(below);
             Label(Sheet(below, "Frame", Center().Size(500, 600)).GetNode(), "Title", Top(50).Size(400, 60), "Adopted");
             // The title spans 220 to 280 above the middle and the upper frame ends at 200, so the
             // dim alone lies over the words and they stay readable.
             Node& above = stage.AddChild("Reward", Stretch());
             Dim(above);
             Sheet(above, "Frame", Center().Size(400));
         },
         {"Stage/Certificate: a popup beneath another shows through Canvas/Stage/Reward/BG: \"Adopted\""}},
        {"a hand that points at a button over its caption, and a toast that stays over a line",
         [&](Node& stage) {
             Label(Button(stage, "Done", Center(0, 200).Size(240, 100)), "Caption", Stretch(), "Done");
             // The Overlay mark excuses covering the button but not the letters on it: the hand
             // spans -30 to 90, across the middle where the caption stands. The toast starts at
             // -30 too and leaves the start of the hint in view.
             stage.AddChild("Hand", Center(30, 180).Size(120)).Add<LayoutMark>(LayoutRole::Overlay);
             Sheet(*stage.Find("Hand"), "Finger", Stretch());
             Label(stage, "Hint", Center(0, -200).Size(400, 60), "Tap a flavour");
             Node& toast = Sheet(stage, "Toast", Center(120, -200).Size(300, 80)).GetNode();
             toast.Add<LayoutMark>(LayoutRole::Overlay);
             Label(toast, "Words", Stretch(), "Locked");
         },
         {"Stage/Done/Caption: [5-9][0-9] % of its letters lie under Canvas/Stage/Hand",
          "Stage/Hint: [3-9][0-9] % of its letters lie under Canvas/Stage/Toast"}},
        {"a sold cell's veil whose tick lies over its count",
         [&](Node& stage) {
             Node& cell = stage.AddChild("Cell", Center().Size(200, 260));
             Label(Button(cell, "Reward", Top(80).Size(120)), "Count", Bottom(20).Size(100, 40), "x100");
             Node& veil = cell.AddChild("Bought", Stretch(4));
             // The tick spans -8 to 88 and so overlaps the count's box, -50 to 50. It passes as
             // part of a veil that lies over the whole reward.
             veil.Add<LayoutMark>(LayoutRole::Overlay);
             veil.Add<Image>(kWhite.WithAlpha(0.6f));
             Sheet(veil, "Tick", Center(40, 10).Size(96));
         },
         {}},
        {"coins that fly over a label, and a tester's window over the whole of a popup",
         [&](Node& stage) {
             Label(Button(stage, "Claim", Center(0, 200).Size(240, 100)), "Caption", Stretch(), "Claim");
             Node& coin = stage.AddChild("Coin", Center(0, 200).Size(80));
             coin.Add<LayoutMark>(LayoutRole::Overlay);
             Sheet(coin, "Face", Stretch());
             // The movement makes the difference from the still hand above, which is a fault over
             // a caption.
             tween::Move(coin, Vec2(0, 500), 1);
             Label(Sheet(stage, "Profile", Center(0, -200).Size(400, 200)).GetNode(), "Name", Center(), "Player");
             // At 500 by 300 the tool covers all of the profile, 400 by 200, so no part of the
             // popup is left showing around it.
             Node& tool = Sheet(stage, "Tool", Center(0, -200).Size(500, 300)).GetNode();
             tool.Add<LayoutMark>(LayoutRole::Overlay);
         },
         {}},
        {"a wall that ends short of the top, over a plain paint, with a pill on the bare band",
         [&](Node& stage) {
             Sheet(stage, "Paint", Stretch()).color = Color::Hex(0xffd3e2);
             Scenery(stage, "Wall", Stretch(Insets{0, 100, 0, 0}), false);
             // The pill stands 20 to 80 below the top, inside the bare 100, but is 160 wide, so it
             // does not break up the band. The pattern allows 90 to 109.
             Button(stage, "Coins", TopRight(100, 50).Size(160, 60));
         },
         {"Stage/Paint: a bare band of one flat colour runs along the top of the screen, (9[0-9]|10[0-9]) px deep"}},
        {"a sky that a cloud breaks into, and a plain floor that takes more than a quarter of the screen",
         [&](Node& stage) {
             Scenery(stage, "Sky", Stretch(Insets{0, 0, 0, 568}), true);
             Sheet(stage, "Floor", Stretch(Insets{0, 568, 0, 0})).color = kWhite;
             // Covers the seam where sky and floor meet, 50 to each side. The floor is flat down
             // to the bottom edge, but too deep to count as a bare band.
             Sheet(stage, "Rail", Center().Size(640, 100));
         },
         {}},
        {"a dialog that reads through the light dim of a modal layer over it",
         [&](Node& stage) {
             Node& below = stage.AddChild("Gift", Stretch());
             Dim(below);
             Label(Sheet(below, "Frame", Center().Size(500, 600)).GetNode(), "Title", Top(50).Size(400, 60), "Day 1");
             Node& above = stage.AddChild("Update", Stretch());
             Image& dim = Dim(above);
             dim.color.a = 0.7f;
             // The Modal points at its dim, which is lighter here than the 200 / 255, about 0.78,
             // that Dim sets.
             above.Add<Modal>().dim = dim.GetNode();
             Sheet(above, "Card", Center().Size(400));
         },
         {"Stage/Gift: a popup beneath another shows through Canvas/Stage/Update/BG: \"Day 1\""}},
        {"the same dialog behind a curtain that spares its dim, a screen under a dialog, and a dialog under a veil",
         [&](Node& stage) {
             Node& below = stage.AddChild("Certificate", Stretch());
             below.Add<Curtain>().spared = Dim(below).GetNode();
             Label(Sheet(below, "Frame", Center().Size(500, 600)).GetNode(), "Title", Top(50).Size(400, 60), "Adopted");
             Node& shop = stage.AddChild("Shop", Stretch());
             // The shop has a dim too, but its opaque Backdrop fills the screen over that, so it
             // counts as a screen and its shelf may show through Confirm's dim.
             Dim(shop);
             Sheet(shop, "Backdrop", Stretch());
             Label(shop, "Shelf", Top(200).Size(400, 60), "Ice cream");
             Node& above = stage.AddChild("Confirm", Stretch());
             Dim(above);
             Sheet(above, "Frame", Center().Size(400));
             Node& loading = stage.AddChild("Loading", Stretch());
             Sheet(loading, "Veil", Stretch()).color = kBlack.WithAlpha(0.6f);
         },
         {}},
    };
    for (const Case& each : cases) {
        Node& stage = canvas.AddChild("Stage", Stretch());
        each.build(stage);
        // The array is matched as a whole, so an extra fault fails a scene just as a missing one
        // does, and the order counts.
        std::vector<testing::Matcher<std::string>> expected;
        for (const std::string& fault : each.faults) expected.push_back(testing::ContainsRegex(fault));
        EXPECT_THAT(Faults(), testing::ElementsAreArray(expected)) << each.what;
        // The step after destroying lets this stage go before the next scene takes the same name
        // and place.
        stage.Destroy();
        Step();
    }
}

}  // namespace
}  // namespace scoop
