/*
 * Builds screens from the kit's controls and works them as a player would, by taps, holds,
 * scrolling, typing and the back key. Build makes a screen root and hands it to the test's view,
 * and the Player finds controls by the names given there. The tests check the callbacks and the
 * state of the controls, and take pictures of the larger screens. Lambdas given to controls run
 * after Build has returned, so what they refer to must live in the test body.
 */
#include "shell/kit/kit.hpp"

#include "engine/render/font/text_layout.hpp"
#include "foundation/notifications/game_event.hpp"
#include "foundation/notifications/notification_center.hpp"
#include "foundation/text/localization.hpp"
#include "foundation/utils/node_utils.hpp"
#include "support/engine_test.hpp"
#include "support/player.hpp"

namespace scoop {
namespace {

using kit::Tone;

class KitTest : public EngineTest {
protected:
    // The root is set up as a screen before the view fills it. The view may throw, and one test
    // relies on catching that inside it.
    static Node& Build(const std::function<void(Node&)>& view) {
        return Node::Build(nullptr, "Screen", [&](Node& root) {
            kit::ScreenRoot(root);
            view(root);
        });
    }

    Player player{*this};
};

TEST_F(KitTest, ButtonsActOnlyWhileInteractableAndLookIt) {
    std::string heard;
    Node& screen = Build([&](Node& root) {
        kit::PriceButton(root, "Buy", Top(200), "500", [&] { heard += "buy "; });
        kit::HoldButton(
            root, "Blend", Center(), "Hold", [&] { heard += "down "; }, [&] { heard += "up "; });
        // This picture is stretched over the whole screen and added last, so it lies over both
        // buttons; the taps below work only if an icon lets them through.
        kit::Icon(root, "Decoration", Stretch(), "glow");
    });
    player.Tap("Buy");
    player.Hold("Blend", 1s);
    EXPECT_EQ(heard, "buy down up ");

    for (Button* button : screen.GetAllInChildren<Button>()) {
        button->SetInteractable(false);
        // The tap goes to a place, not to a name, so it lands there even though the button no
        // longer answers.
        player.Tap(button->GetNode().Position());
    }
    EXPECT_EQ(heard, "buy down up ");
    // Switching a button off must also grey the icon inside it.
    EXPECT_TRUE(kit::IconOf(*screen.Find("Buy")).greyedOut);
}

TEST_F(KitTest, CaptionsFollowTheLanguageAndKeepTheirTextWithoutATerm) {
    Build([](Node& root) {
        kit::Label(root, "Known", Top(100), kit::Loc("Default/cancel", "Cancel"));
        kit::Label(root, "Unknown", Top(200), kit::Loc("Default/no_such_term", "Sprinkles"));
        // A term has to name its category before a slash; a bare "cancel" is refused as the label
        // is built.
        EXPECT_THROW(kit::Label(root, "Bad", Center(), kit::Loc("cancel", "Cancel")), std::invalid_argument);
    });
    Localization::SetLanguage("pt");
    // The labels were built in the earlier language, and this event makes them read their terms
    // again. A label without a term keeps the text it was given.
    NotificationCenter::DefaultCenter().PostNotification(GameEvent::EVENT_LOCALIZE_CHANGE);
    EXPECT_EQ(player.Read("Known"), "Cancelar");
    EXPECT_EQ(player.Read("Unknown"), "Sprinkles");
}

TEST_F(KitTest, ListsScrollToTheirLastItemAndTabsReportTaps) {
    std::vector<int> picked;
    Build([&](Node& root) {
        kit::Backdrop(root, Tone::Sky);
        kit::Ribbon(root, "Title", Top(80), "Decorations");
        Image& tray = kit::Panel(root, "Tray", BottomBand(760), "tray");
        // The tabs cover a caption alone, a caption with an icon, and an icon alone. The callback
        // gets the tab's position, so "Gifts" reports 1.
        kit::Tabs(tray, "Tabs", Top(76), {{"Walls", "Walls"}, {"Gifts", "Gifts", "gift"}, {"Stars", {}, "star_on"}})
            .onSelect.Add(nullptr, [&](int tab) { picked.push_back(tab); });
        const ScrollView& grid = kit::ScrollGrid(tray, "Grid", Stretch(Insets{20, 124, 20, 0}), Vec2(132));
        const ScrollView& strip = kit::ScrollList(root, "Strip", TopBand(170, 170), Axis::Horizontal);
        // Items 0 to 7 go into the strip and 8 to 29 into the grid, which makes Item7 and Item29
        // the last ones of their lists.
        for (int i = 0; i < 30; ++i) {
            // The index is captured by value because the tap comes long after the loop has ended;
            // a reference to it would dangle. The list of picks is declared outside Build and can
            // be captured by reference.
            const auto cell = kit::Cell(
                i < 8 ? strip.content : grid.content, "Item" + std::to_string(i), Center(),
                [&picked, i] { picked.push_back(i); }, static_cast<Tone>(i < 16 ? 1 : i % 8));
            cell.icon.picture = kit::Art(i % 2 ? "gift" : "trophy").picture;
            cell.priceLabel.SetText("1500");
            // Each cell shows one of five marks, chosen by the remainder: Item7 gets the lock (7 %
            // 5 = 2) and Item29 the price (29 % 5 = 4). Both must still report their taps.
            std::array{&cell.selected, &cell.check, &cell.lock, &cell.adBadge, &cell.price}[i % 5]->SetActive(true);
        }
    });
    player.Tap("Gifts");
    // Gives the tab's change time to settle before the picture is taken.
    player.Wait(1s);
    player.Shot("kit/lists");
    for (const char* last : {"Item7", "Item29"}) {
        player.ScrollTo(last);
        player.Tap(last);
    }
    EXPECT_THAT(picked, testing::ElementsAre(1, 7, 29));
}

TEST_F(KitTest, ControlsTakeInput) {
    Build([](Node& root) {
        kit::Backdrop(root);
        Node& page = kit::Column(root, "Page", Stretch(), 14);
        // The return type is spelled out because a lambda would otherwise return a Node by value,
        // not the row that was just added to the page.
        const auto row = [&](float height) -> Node& { return kit::Row(page, "Row", Center().Size(620, height), 14); };
        Node& first = row(92);
        kit::TextButton(first, "Done", Center(), "Done");
        kit::AdButton(first, "Ad", Center().Size(320, 92), "Claim x2");
        Node& second = row(72);
        kit::PriceButton(second, "Price", Center().Size(200, 72), "12500");
        kit::TextButton(second, "No", Center().Size(190, 72), "No, thanks", {}, Tone::Plain);
        // Switched off so that the picture shows the disabled look beside the working buttons.
        kit::AdButton(second, "Off", Center().Size(180, 60), "Free").SetInteractable(false);
        Node& third = row(170);
        kit::HoldButton(third, "Hold", Center(), "Blend", {}, {});
        Button& home = kit::RoundButton(third, "Home", Center(), "glyph_home");
        kit::NoticeBadge(home);
        Button& camera = kit::RoundButton(third, "Camera", Center(), "glyph_camera", {}, Tone::Sky);
        kit::NoticeRig(camera);
        // The two buttons carry different kinds of notice, a badge and a rig, and the same call
        // has to switch on either.
        for (Button* button : {&home, &camera}) MyUtils::ShowNoticeOnObject(&button->GetNode(), true);
        kit::ProgressRing(third, "Ring", Center()).fillAmount = 0.7f;
        kit::Avatar(third, "Avatar", Center(), "followers");
        kit::ProgressBar(page, "Bar", Center().Size(500, 44)).fillAmount = 0.6f;
        kit::Meter(page, "Meter", Center(), Tone::Berry, "heart_icon").SetValue(0.4f);
        kit::CountBar(page, "Count", Center().Size(300, 32), Tone::Gold).SetValue(3, 10);
        kit::DragBar(page, "Volume", Center());
        Node& fourth = row(80);
        kit::Switch(fourth, "Switch", Center());
        kit::CheckBox(fourth, "Box", Center());
        kit::TextField(fourth, "Name", Center().Size(360, 76), "Your name");
        Node& fifth = row(64);
        kit::Pill(fifth, "Live", Center().Size(120, 48), "LIVE", {}, Tone::Berry);
        kit::Pill(fifth, "Viewers", Center(), "10.4K", "viewers");
        kit::IconLabel(fifth, "Reward", Center().Size(240, 64), "gold", "+250");
        // One of the five stars gets the unlit picture, so both looks appear.
        kit::Stars(page, "Stars", Center(), 5).back()->picture = kit::Art("star_off").picture;
        Node& sixth = row(150);
        kit::Bubble(sixth, "Down", Center().Size(260, 110), "One more bite, please!", kit::Tail::Down, -50);
        kit::Bubble(sixth, "Side", Center().Size(170, 90), "Yummy!", kit::Tail::Right);
        kit::Hand(kit::Group(sixth, "Room", Center().Size(120)), "Hand", TopLeft(30, 10));
    });
    player.Tap("Switch");
    player.Tap("Box");
    player.Tap("Volume");
    player.Type("Name", "Davada");
    player.Shot("kit/controls");
    const auto node = [this](const char* name) -> Node& { return player.WaitFor(name); };
    EXPECT_TRUE(node("Switch").Require<Toggle>().IsOn());
    EXPECT_TRUE(node("Box").Require<Toggle>().IsOn());
    // A tap lands on the middle of the bar, which is half its range; the tolerance allows for
    // small offsets in the layout.
    EXPECT_NEAR(node("Volume").Require<Slider>().Value(), 0.5f, 0.02f);
    EXPECT_EQ(node("Name").Require<TextInput>().GetText(), "Davada");
}

// A name as long as a player may choose, in any letters, is drawn whole and no smaller than the least size of text; the
// tag grows for it only when it needs a second line.
TEST_F(KitTest, ANameTagDrawsEveryLetterOfTheLongestName) {
    constexpr float kHeight = 36;
    // The number says how many lines the name needs. The check only tells 1 from more: a tag of
    // one line keeps its height, any other must grow.
    const std::pair<const char*, int> names[] = {
        {"Mia", 1}, {"Conceição Açaíé!", 1}, {"WOLFGANG MAXWELL", 2}, {"WWWWWWWWWWWWWWWW", 2}};
    std::vector<Ref<Text>> labels;
    Build([&](Node& root) {
        for (int i = 0; i < std::ssize(names); ++i) {
            Text& label = kit::NameTag(root, "Tag", Top(100 + 110 * i).Size(244, kHeight), Tone::Berry).label;
            label.SetText(names[i].first);
            labels.push_back(label);
        }
    });
    // The tags get a step to fit their names before anything is measured.
    Step();
    player.Shot("kit/name_tags");
    for (int i = 0; i < std::ssize(names); ++i) {
        const Text& label = *labels[i];
        // Lays the text out again with the label's own style and size, so the glyphs counted are
        // those that fit in the label as it now stands.
        const TextLayout drawn(label.GetText(), label.style, label.GetNode().Size());
        // Counts letters, not bytes: in UTF-8 each byte after the first of a letter has the form
        // 10xxxxxx and is skipped. The two bytes of "ç", C3 and A7, count once, because A7 & C0 is
        // 80.
        EXPECT_EQ(drawn.Glyphs().size(),
                  std::ranges::count_if(label.GetText(),
                                        [](char byte) { return (static_cast<unsigned char>(byte) & 0xc0) != 0x80; }))
            << names[i].first;
        for (const TextLayout::Glyph& glyph : drawn.Glyphs()) EXPECT_GE(glyph.size, kit::kSmallestText);
        // The label's parent is the tag, and it is the tag that grows.
        const float height = label.GetNode().Parent()->Size().y;
        if (names[i].second == 1)
            EXPECT_FLOAT_EQ(height, kHeight) << names[i].first;
        else
            EXPECT_GT(height, kHeight) << names[i].first;
    }
}

TEST_F(KitTest, AFramePopsInAndItsCloseButtonAnswersTheBackKey) {
    int closed = 0;
    Build([&](Node& root) {
        kit::Backdrop(root);
        kit::Dim(root);
        // The content goes into the returned body, while the frame itself keeps the title and the
        // close button.
        Node& body = kit::Frame(root, Center().Size(560, 640), "A tip!", [&] { ++closed; }).body;
        Image& well = kit::Well(body, "Prize", TopBand(290));
        kit::Rays(well, Center(0, 30).Size(280));
        kit::Icon(well, "Coins", Center(0, 36).Size(170), "gold_pile");
        kit::Sparkles(well, "Sparkles", Center().Size(360, 220));
        kit::IconLabel(well, "Gold", Bottom(48), "gold", "1200");
        kit::Shiny(kit::AdButton(body, "DoubleButton", Bottom(160).Size(340, 96), "x2"));
        kit::TextButton(body, "ClaimButton", Bottom(50), "Claim");
        kit::ConfettiBurst(root, "Confetti", Center(0, 200), kit::Fire::OnEnable);
    });
    Step();
    // The frame starts its pop from nothing, so one step after the build it is not yet visible.
    EXPECT_FALSE(player.Sees("Frame"));
    player.Wait(0.9s);
    player.Shot("kit/popup");
    // No button is tapped here: the back key alone has to reach the close callback, and exactly
    // once.
    player.Back();
    player.Wait(0.2s);
    EXPECT_EQ(closed, 1);
}

}  // namespace
}  // namespace scoop
