#include "modes/supermarket_parttime/supermarket/counter/supermarket_pay_card_screen.hpp"
#include "modes/supermarket_parttime/supermarket/counter/supermarket_pay_item.hpp"
#include "modes/supermarket_parttime/supermarket/counter/supermarket_pay_panel.hpp"
#include "modes/supermarket_parttime/supermarket/counter/supermarket_pay_price.hpp"
#include "modes/supermarket_parttime/supermarket/supermarket_views.hpp"

namespace scoop {
namespace {

constexpr int kBillLines = 6;
constexpr Vec2 kScanner{-60, -48};
constexpr Vec2 kBag{212, -36};
// The back edge of the till's top on the card screen, where the terminal stands.
constexpr float kTillTop = -96;

struct BeltSpot {
    Vec2 position;
    float tilt;
};
constexpr BeltSpot kBeltSpots[] = {
    {{-204, -246}, 8}, {{0, -246}, -6}, {{204, -246}, 7}, {{-104, -410}, -9}, {{104, -410}, 6}};

void BuildCashier(SupermarketPayPanel& counter) {
    Rig& cashier = kit::Skeleton(counter, "Cashier", Center(-170, 56), "Animation/Supermarket/Cashier", "idle", 0.94f);
    counter.onScanned.Add(&cashier, [&cashier] {
        cashier.SetAnimation(0, "happy", false);
        cashier.AddAnimation(0, "idle", true);
    });
}

// A line pulses to 1.2 times its size when it changes, and must then still fit the register's screen, 332 wide. The
// basket's five lines fill the bill's height, each just tall enough for two lines of letters at the least size that
// reads, and no more: a long name then shrinks to stand on one line wherever it can.
constexpr float kBillWidth = 270;
constexpr float kBillLineHeight = 45;

SupermarketPayPrice& BuildBillLine(Node& bill) {
    Node& node = kit::Group(bill, "Line", Center().Size(kBillWidth, kBillLineHeight));
    auto& line = node.Add<SupermarketPayPrice>();
    const TextStyle style = kit::kBody.Size(23);
    // A name too long for one line at that size goes on to a second; the price stays on one.
    line.m_Text = kit::Label(node, "Name", Stretch(Insets{0, 0, 60, 0}), "", style.Align(HAlign::Left));
    line.m_Price =
        kit::Label(node, "Price", Right(28).Size(56, kBillLineHeight), "", style.OneLine().Align(HAlign::Right));
    return line;
}

void BuildRegister(SupermarketPayPanel& counter) {
    Node& screen = kit::Group(counter, "Register", Center(128, 268));
    MarketPiece(screen, "Case", "Counter/register");

    counter.m_BeforeScan = kit::Group(screen, "Welcome", Center());
    kit::Bob(kit::Icon(counter.m_BeforeScan, "Cart", Center(0, 84).Size(130), "glyph_cart"), 5);
    kit::Label(counter.m_BeforeScan, "Words", Center(0, -56).Size(290, 140),
               kit::Loc("Supermarket/scan_hint", "Drag each item over the scanner!"), kit::kBody.Size(32));

    counter.m_ScanScreen = kit::Group(screen, "Bill", Center());
    Node& lines = kit::Column(counter.m_ScanScreen, "Lines", Center(0, 46).Size(kBillWidth, 240), 2);
    lines.Require<LinearLayout>().align = {0.5f, 1};
    for (int i = 0; i < kBillLines; ++i) counter.m_BillItems.push_back(BuildBillLine(lines));
    const Image& sum = kit::Well(counter.m_ScanScreen, "Sum", Center(0, -114).Size(312, 72));
    kit::Label(sum, "Title", Left(70).Size(110, 50), kit::Loc("Supermarket/total", "Total"),
               kit::kBody.Size(32).OneLine());
    counter.m_TotalPriceTxt = kit::IconLabel(sum, "Total", Right(90), "gold", "0", kit::kAmount.Size(36)).label;
}

void BuildBelt(SupermarketPayPanel& counter) {
    Node& belt = kit::Group(counter, "Belt", Center());
    for (const BeltSpot& spot : kBeltSpots) {
        Node& node = kit::Touchable(belt, "Item", Center(spot.position).Size(180, 160));
        node.SetRotation(spot.tilt);
        auto& item = node.Add<SupermarketPayItem>();
        item.m_Index = static_cast<int>(counter.m_PayItem.size()) + 1;
        item.m_IdleState = kit::Group(node, "Picture", Center());
        item.m_ItemImageContainer = kit::Group(item.m_IdleState, "Product", Center().Size(176));
        item.m_ItemScanArea = kit::Marker(item.m_IdleState, "ScanArea", Center(0, -20).Size(80, 50));
        counter.m_PayItem.push_back(item);
    }
}

// The till seen close: the shop's wall above, its top and front below, whatever the screen's height, and on it the
// receipt, the bag of what was bought and the terminal that the card is swiped through.
void BuildTillClose(kit::NodeArg parent) {
    MarketPiece(parent, "Wall", "Counter/wall", Center(0, kTillTop + 10));
    kit::Rays(parent, Center(0, 130).Size(640), kWhite);
    // From the top's back edge down past the bottom of the screen.
    const Placement front{{0.5f, 0}, {0.5f, 0.5f}, {0.5f, 1}, {0, kTillTop}, {860, kTillTop + 12}};
    kit::Panel(parent, "Till", front, "Images/Supermarket/Counter/checkout");
    Node& receipt =
        kit::Icon(parent, "Receipt", Center(-224, kTillTop - 6).Size(150, 142), "Animation/Supermarket/receipt")
            .GetNode();
    receipt.SetRotation(-12);
    kit::Shadow(parent, Center(-220, kTillTop - 74).Size(170, 26));
    MarketPiece(parent, "Bag", "Counter/bag", Center(236, kTillTop + 2)).GetNode().SetScale(0.8f);
    kit::Shadow(parent, Center(0, kTillTop - 44).Size(320, 40));
}

SupermarketPayCardScreen& BuildCardScreen(Node& parent) {
    CanvasGroup& group = kit::FadeGroup(parent, "CardScreen");
    auto& screen = group.GetNode().Add<SupermarketPayCardScreen>();
    screen.m_Transition = group;
    BuildTillClose(group);

    screen.m_CardInitialPos = kit::Marker(group, "CardStart", Center(0, -340));
    screen.m_MinCardPos = kit::Marker(group, "CardLowest", Center(0, -390));
    screen.m_PayPos = kit::Marker(group, "CardSlot", Center(0, -120));
    screen.m_Card = kit::Touchable(group, "Card", Center().Size(260, 310));
    MarketPiece(screen.m_Card, "Picture", "Counter/card");
    screen.m_Card->Add<PointerRelay>().onDrag.Add(&screen, &SupermarketPayCardScreen::OnMoveCard);
    screen.m_CardHand = kit::Hand(screen.m_Card, "Hand", Center(20, -40), "swipe_up").GetNode();

    screen.m_CardSystem = kit::Skeleton(group, "Terminal", Center(0, 130), "Animation/Supermarket/Terminal");
    // On the terminal's screen.
    screen.m_Total = kit::Group(group, "Amount", Center(0, 235));
    kit::Label(screen.m_Total, "Title", Center(0, 46), kit::Loc("Supermarket/total", "Total"), kit::kHeading);
    screen.m_TotalPrice = kit::IconLabel(screen.m_Total, "Gold", Center(0, -26), "gold", "0").label;
    screen.m_OnPayDone.Add(&kit::ConfettiBurst(group, "Confetti", Center(0, 240)), &Particles::Play);
    return screen;
}

}  // namespace

SupermarketPayPanel& BuildPayCounter(Node& parent) {
    Node& root = kit::Group(parent, "Counter");
    auto& counter = root.Add<SupermarketPayPanel>();
    MarketPiece(root, "Wall", "Counter/wall");
    BuildCashier(counter);
    MarketPiece(root, "Desk", "Counter/desk");
    BuildRegister(counter);
    MarketPiece(root, "Bag", "Counter/bag", Center(kBag)).GetNode().SetScale(0.92f);
    counter.m_PaidItemPos = kit::Marker(root, "BagMouth", Center(kBag + Vec2(0, 66)));

    counter.m_PayRect = kit::Marker(root, "Scanner", Center(kScanner).Size(280, 110));
    counter.m_PayArea = MarketPiece(counter.m_PayRect, "Glow", "Counter/scan_glow").GetNode();
    BuildBelt(counter);
    counter.onScanned.Add(&kit::SparkleBurst(root, "Sparkles", Center(kScanner).Size(200, 80)), &Particles::Play);
    counter.m_ItemHand = kit::Hand(root, "Hand", Center(), "swipe_up").GetNode();
    counter.m_BtnDone =
        kit::Shiny(kit::TextButton(root, "PayButton", Center(0, -330).Size(340, 116),
                                   kit::Loc("Supermarket/pay", "Pay"), {counter, &SupermarketPayPanel::OnClickBtnDone}))
            .GetNode();
    counter.m_PayCardScreen = BuildCardScreen(root);
    return counter;
}

}  // namespace scoop
