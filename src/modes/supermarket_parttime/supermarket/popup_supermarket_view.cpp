/*
 * Builds the supermarket popup's node tree and registers the builder under the path that
 * PopupSupermarket::getInstance asks for. The shopping floor, the pay counter and the live are
 * added first, the latter two hidden, then the shop front with its doors and the exit button. On
 * the way the builder fills the popup's fields, through which the popup later reaches these nodes.
 */
#include "foundation/screen/my_safe_area_detector.hpp"
#include "modes/supermarket_parttime/supermarket/counter/supermarket_pay_panel.hpp"
#include "modes/supermarket_parttime/supermarket/floor/supermarket_main_panel.hpp"
#include "modes/supermarket_parttime/supermarket/live/supermarket_live_panel.hpp"
#include "modes/supermarket_parttime/supermarket/popup_supermarket.hpp"
#include "modes/supermarket_parttime/supermarket/supermarket_views.hpp"

namespace scoop {
namespace {

constexpr Vec2 kDoorSize{250, 552};

// A facing of -1 mirrors the glass, so one picture serves both doors. The scale goes on the
// picture, not on the door node that the popup keeps.
Node& BuildDoor(Node& doorway, const std::string& name, float facing) {
    Node& door = kit::Group(doorway, name, Center().Size(kDoorSize));
    MarketPiece(door, "Glass", "Front/door").GetNode().SetScale({facing, 1});
    return door;
}

void BuildShopFront(Node& root, PopupSupermarket& popup) {
    popup.m_DoorCanvasGroup = kit::FadeGroup(root, "Doors");
    Node& front = popup.m_DoorCanvasGroup->GetNode();
    kit::MakeTappable(front, {popup, &PopupSupermarket::OnClickOpenDoor});

    // Exactly two doors wide, 2 * 250 = 500 by 552, so with no gap the doors meet in the middle.
    Node& doorway = kit::Row(front, "Doorway", Center(0, -86).Size(kDoorSize * Vec2(2, 1)), 0);
    popup.centerPos = doorway;
    popup.m_DoorLayout = doorway.Require<LinearLayout>();
    popup.m_LeftDoor = BuildDoor(doorway, "LeftDoor", 1);
    popup.m_RightDoor = BuildDoor(doorway, "RightDoor", -1);

    MarketPiece(front, "Facade", "Front/shop_front");
    kit::Label(front, "Name", Center(0, 354).Size(420, 84), kit::Loc("Supermarket/shop_name", "Sweet Mart"),
               kit::kTitle.Size(60).Outlined(7, kit::kPlum).OneLine());
    kit::Sparkles(front, "Sparkles", Center(0, 380).Size(560, 220));

    popup.m_TextOpen = kit::Group(front, "Invitation");
    kit::Bob(kit::Label(popup.m_TextOpen, "Words", Center(0, -440).Size(380, 64),
                        kit::Loc("Supermarket/tap_to_open", "Tap to enter!"), kit::kTitle.OneLine()),
             4);
    kit::Hand(popup.m_TextOpen, "Hand", Center(10, -90));
}

void BuildPopupSupermarket(Node& root) {
    auto& popup = root.Add<PopupSupermarket>();
    kit::ScreenRoot(root);
    popup.m_SupermarketMainPanel = BuildShoppingFloor(root);
    // The builders get only the root, so each panel's link back to the popup has to be set here.
    popup.m_SupermarketMainPanel->m_ParentPopup = popup;
    popup.m_SupermarketPayPanel = kit::Hidden(BuildPayCounter(root));
    popup.m_SupermarketPayPanel->m_ParentPopup = popup;
    popup.m_SupermarketLivePanel = kit::Hidden(BuildSupermarketLive(root));
    popup.m_SupermarketLivePanel->m_ParentPopup = popup;
    BuildShopFront(root, popup);

    const auto& safeArea = kit::Group(root, "SafeArea").Add<MySafeAreaDetector>();
    popup.m_SupermarketCloseBtn =
        kit::WithBackKey(kit::RoundButton(safeArea, "ExitButton", TopLeft(56, 54), "glyph_home",
                                          {popup, &PopupSupermarket::OnClickHide}))
            .GetNode();
}

// Registers during static initialisation. The path must stay equal to the one in getInstance.
const RegisterTemplate kTemplate("Prefabs/UI/Popup/PopupSupermarket", BuildPopupSupermarket);

}  // namespace
}  // namespace scoop
