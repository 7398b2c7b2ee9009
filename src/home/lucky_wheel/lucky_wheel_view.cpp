/*
 * Builds the wheel popup and registers it as a template. What turns is the disc with its wedges
 * and spokes, to which the popup later adds one segment for each prize. Rim, bulbs, hub and
 * pointer are its siblings on the stand, so they keep still. The disc and the popup both go by the
 * order of the configured rows, which is what puts each prize in the middle of its wedge.
 */
#include "home/lucky_wheel/lucky_wheel_item.hpp"
#include "home/lucky_wheel/popup_lucky_wheel.hpp"
#include "shell/items/deco_preview.hpp"
#include "shell/kit/kit.hpp"

namespace scoop {
namespace {

constexpr float kDiscRadius = 256;
constexpr float kBulbRadius = 277;
// Keep this even: with an odd number the first and the last bulb would be neighbours that blink
// together.
constexpr int kBulbs = 20;

// Its origin lies 100 from the hub, and up is outward.
void BuildSegment(Node& root) {
    auto& item = root.Add<LuckyWheelItem>();
    kit::Icon(root, "Glow", Center(0, 96).Size(130), "glow");
    // Both coin pictures are built, and UpdateUI shows the one that suits the amount.
    item.smallGold = kit::Icon(root, "Coin", Center(0, 96).Size(72), "gold").GetNode();
    item.bigGold = kit::Icon(root, "Coins", Center(0, 98).Size(96), "gold_pile").GetNode();
    item.txtDesc = kit::Label(root, "Amount", Center(0, 32).Size(100, 36), {}, kit::kOutlined.Size(28).OneLine());
    item.decorRewardHolder = kit::Group(root, "Decoration", Center());
    item.m_DecoContainer = DecoPreview::Build(*item.decorRewardHolder, "Prize", Center(0, 98).Size(112, 96));
    // The name hangs under the decoration holder, so it disappears with it for a gold prize.
    item.txtName = kit::Label(item.decorRewardHolder, "Name", Center(0, 24).Size(88, 54), {}, kit::kOutlined.Size(20));
}

// One wedge for each segment, however many there are.
Node& BuildDisc(Node& stand) {
    constexpr Color kWedges[] = {kit::kPink, kit::kMint, kit::kLilac, kit::kSky};
    const std::vector<LuckyWheelData>& rows = LuckyWheelManager::getInstance().LuckyWheelConfig().data;
    Node& disc = kit::Group(stand, "Wheel", Center());
    // A wedge's edge lies half a segment past its prize. With 8 rows a segment spans 45 degrees,
    // so prize 0 at 0 degrees has its edge at 22.5.
    const auto edgeOf = [&](size_t i) { return 360.0f / rows.size() * (i + 0.5f); };
    for (size_t i = 0; i < rows.size(); ++i) {
        Image& wedge = kit::Panel(disc, "Wedge", Center().Size(kDiscRadius * 2 + 16), "circle",
                                  rows[i].isDecorReward ? kit::kButter : kWedges[i % std::size(kWedges)]);
        // Each wedge is a whole circle of which only one share is filled. Filling clockwise from
        // the edge at 22.5 covers 45 degrees down to -22.5, with the prize at the centre.
        wedge.fillFrom = FillFrom::Clockwise;
        wedge.fillAmount = 1.0f / rows.size();
        wedge.GetNode().SetRotation(edgeOf(i));
    }
    // The spokes get a loop of their own so that they are added after all wedges, on the same
    // edges.
    for (size_t i = 0; i < rows.size(); ++i)
        kit::Piece(disc, "Spoke", Center(), "Images/LuckyWheel/spoke").GetNode().SetRotation(edgeOf(i));
    return disc;
}

void BuildBulbs(Node& stand) {
    for (int i = 0; i < kBulbs; ++i) {
        // The point straight above the hub is turned by 18 degrees for each bulb, so bulb 5 stands
        // at 90 degrees. Only the position turns, and the socket itself stays upright.
        Node& socket =
            kit::Group(stand, "Bulb", Center(Affine::From(Vec2(0), 360.0f / kBulbs * i).Apply(Vec2(0, kBulbRadius))));
        auto& bulb = socket.Add<LuckyWheelLightBulb>();
        bulb.bulbIndex = i;
        bulb.lightOff = kit::Piece(socket, "Off", Center(), "Images/LuckyWheel/bulb_off").GetNode();
        bulb.lightOn = kit::Piece(socket, "On", Center(), "Images/LuckyWheel/bulb_on").GetNode();
    }
}

void BuildLuckyWheel(Node& root) {
    auto& popup = root.Add<PopupLuckyWheel>();
    kit::PopupRoot(root);
    Node& booth = kit::Group(root, "Booth", Center().Size(640, 1040));
    kit::Appear(booth);
    Node& stand = kit::Group(booth, "Stand", Center(0, 36));
    kit::Rays(stand, Center().Size(980), kit::kButter.WithAlpha(0.55f));
    kit::Piece(stand, "Foot", Center(), "Images/LuckyWheel/stand");
    // The popup's Awake uses the wheel, the segment template and the spin button, so all three
    // must be bound before it runs.
    popup.wheelTransform = BuildDisc(stand);
    popup.rewardPrefab = Template("Segment", BuildSegment);
    kit::Piece(stand, "Rim", Center(), "Images/LuckyWheel/rim");
    BuildBulbs(stand);
    kit::Piece(stand, "Hub", Center(), "Images/LuckyWheel/hub");
    // The pointer stands at the top, which is angle 0. The spin relies on this when it turns the
    // drawn prize to the top.
    kit::Piece(stand, "Pointer", Center(0, kBulbRadius), "Images/LuckyWheel/pointer");
    kit::Sparkles(stand, "Sparkles", Center().Size(620));
    popup.txtSpinCount = kit::Pill(stand, "Spins", Center(0, -342).Size(170, 52), {}, "ticket").label;

    kit::Ribbon(booth, "Ribbon", Top(94).Size(440, 100), kit::Loc("GameFeatures/LuckyWheel", "Lucky Wheel"));
    popup.m_CloseBtn = kit::CloseButton(booth, TopRight(54, 86).Size(76), {popup, &PopupLuckyWheel::Hide}).GetNode();
    // No handler is given here, because the popup adds its own in Awake.
    popup.spinButton =
        kit::TextButton(booth, "SpinButton", Bottom(90).Size(320, 108), kit::Loc("LuckyWheel/spin", "Spin!"));
    // Shown only while the next spin costs a video.
    popup.adIcon = kit::AdBadge(popup.spinButton, TopRight(20, 14).Size(68)).GetNode();
}

const RegisterTemplate kTemplate("Prefabs/UI/LuckyWheel/PopupLuckyWheel", BuildLuckyWheel);

}  // namespace

}  // namespace scoop
