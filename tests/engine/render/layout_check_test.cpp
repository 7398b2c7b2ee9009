#include "support/layout_check.hpp"

#include "engine/render/effects.hpp"
#include "engine/render/image.hpp"
#include "engine/render/layout_mark.hpp"
#include "engine/render/text.hpp"
#include "engine/ui/button.hpp"
#include "support/interface_test.hpp"

namespace scoop {
namespace {

class LayoutCheck : public InterfaceTest {
protected:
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

    // Each fault as "path: what".
    std::vector<std::string> Faults() {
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
    label.style.minScale = 1;
    label.style.wrap = false;
    EXPECT_THAT(Faults(), ElementsAre(HasSubstr("Canvas/Price: its letters leave its box")));
    label.SetText("Tea");
    EXPECT_THAT(Faults(), IsEmpty());
}

TEST_F(LayoutCheck, FindsWhatTheScreensEdgeCuts) {
    Button(canvas, "Play", BottomRight(0, 200).Size(200, 100));
    canvas.AddChild("Cone", Bottom().Size(200, 300)).Add<LayoutMark>(LayoutRole::Content);
    Sheet(*canvas.Find("Cone"), "Wafer", Stretch());
    const std::vector<std::string> faults = Faults();
    EXPECT_THAT(faults, ElementsAre(HasSubstr("Canvas/Play: cut by the screen's edge, 100 px past the right"),
                                    HasSubstr("Canvas/Cone: cut by the screen's edge, 150 px past the bottom")));
}

TEST_F(LayoutCheck, FindsWhatIsDrawnOverAThingToTouchOrRead) {
    Button(canvas, "Buy", Center(0, 300).Size(200, 100));
    Label(canvas, "Name", Center(0, -100).Size(300, 60), "Strawberry");
    Sheet(canvas, "Header", Center(0, 330).Size(640, 100));
    Sheet(canvas, "Pill", Center(0, -100).Size(200, 60));
    EXPECT_THAT(Faults(), ElementsAre(HasSubstr("Canvas/Name: 100 % of it lies under Canvas/Pill"),
                                      HasSubstr("Canvas/Buy: 70 % of it lies under Canvas/Header")));
}

// A caption on its button, a hand that points at it, a faded sheet, what a mask cuts away and what lies under a dimmer
// are all meant.
TEST_F(LayoutCheck, LetsIntendedOverlapsBe) {
    Node& play = Button(canvas, "Play", Center().Size(240, 100));
    Label(play, "Caption", Stretch(), "Play");
    canvas.AddChild("Hand", Center(20, -20).Size(120)).Add<LayoutMark>(LayoutRole::Overlay);
    Sheet(*canvas.Find("Hand"), "Finger", Stretch());
    Sheet(canvas, "Faded", Center().Size(300)).color.a = 0;

    Node& list = canvas.AddChild("List", Center(0, 400).Size(400, 100));
    list.Add<RectMask>();
    Button(list, "Cell", Center(300, 0).Size(300, 100));
    EXPECT_THAT(Faults(), IsEmpty());

    Button(canvas, "Behind", BottomLeft(-50, 50).Size(200, 100));
    Sheet(canvas, "Dimmer", Stretch()).color.a = 0.5f;
    Button(canvas, "Close", Center(0, -300).Size(100));
    EXPECT_THAT(Faults(), IsEmpty());
    Sheet(canvas, "Over", Center(0, -300).Size(100));
    EXPECT_THAT(Faults(), ElementsAre(HasSubstr("Canvas/Close: 100 % of it lies under Canvas/Over")));
}

}  // namespace
}  // namespace scoop
