/*
 * Builds the shop popup and the cell for one item in it, and registers both builders under the
 * paths by which they are loaded as templates. The popup is put together from back to front: the
 * backdrop, the scrolling list, then the awning with its sign, the close button and the balances.
 * PopupShop and ShopShelves are added to the tree before the parts they need, and the builders
 * fill their fields as those parts are made. The grids stay empty here and a cell's marks and
 * stickers start hidden, so what is seen depends on those components at run time.
 */
#include "foundation/screen/my_safe_area_detector.hpp"
#include "shell/kit/kit.hpp"
#include "shell/rewards/item_reward.hpp"
#include "shop/ads/remove_ads_offer.hpp"
#include "shop/offers/offer_views.hpp"
#include "shop/offers/shop_offer.hpp"
#include "shop/rules/shop_helper.hpp"
#include "shop/shelves/popup_shop.hpp"
#include "shop/shelves/shop_item.hpp"
#include "shop/shelves/shop_shelves.hpp"

namespace scoop {
namespace {

using kit::Tone;

// Three cells side by side take 3 x 190 = 570 of the list's 596, which leaves 26 for the gaps.
// Cells wider than 198 would no longer fit three to a row.
constexpr Vec2 kCellSize{190, 300};
constexpr float kListWidth = 596;
// Leaves the bottom edge to the banner advertisement.
constexpr float kBannerRoom = 120;
// The sign hangs from the awning; the list starts under it, so that nothing scrolls behind the two.
constexpr float kSignMiddle = 166;
constexpr Vec2 kSignSize{340, 150};
// 166 + 150 / 2 = 241, the lower edge of the sign, because Top places a part by its middle.
constexpr float kHeaderBottom = kSignMiddle + kSignSize.y / 2;

Picture CellPicture(const std::string& rarity) { return Picture::Load("Images/Shop/cell_" + rarity); }

// Returns the veil, hidden. The tick is a child of it, so showing that one node brings up both.
Node& BoughtMark(Node& cell, const std::string& name) {
    // A veil over a cell that is sold or sold out: it is meant to lie over what it fades.
    Image& veil = kit::Overlay(kit::Panel(cell, name, Stretch(4), "rounded", kWhite.WithAlpha(0.6f)));
    kit::Check(veil, Center(0, 34).Size(96));
    return kit::Hidden(veil).GetNode();
}

Node& Sticker(Node& cell, const std::string& name) {
    // Starts hidden. The text that is put into it later is its child and so tilts with it.
    Node& sticker = kit::Hidden(kit::Icon(cell, name, TopRight(36, 78).Size(84), "burst")).GetNode();
    sticker.SetRotation(-12);
    return sticker;
}

void BuildShopItem(Node& root) {
    root.Place(Center().Size(kCellSize));
    auto& cell = root.Add<ShopItem>();
    cell.bg_common = CellPicture("common");
    cell.bg_uncommon = CellPicture("uncommon");
    cell.bg_rare = CellPicture("rare");
    cell.bg_epic = CellPicture("epic");
    cell.bg_legendary = CellPicture("legendary");
    cell.bg = kit::Panel(root, "Background", Stretch(), cell.bg_common);

    // The name and the remaining count share this place, so a cell can show just one of the two at
    // a time.
    const Placement title = Top(27).Size(168, 36);
    const TextStyle titleStyle = kit::kOutlined.Size(22).OneLine();
    cell.txtName = kit::Label(root, "Name", title, {}, titleStyle);
    cell.objTxtChance = kit::Label(root, "Remaining", title, {}, titleStyle);
    cell.iconImg = kit::Icon(root, "Picture", Top(120).Size(150));
    cell.itemReward = Template::Load("Prefabs/UI/Items/ItemReward").Instantiate<ItemReward>(&root);
    // With its middle at 116 and a height of 120 the reward's top edge is at 56. The label at -29
    // from that edge therefore lands at 27, in the title's place. If the reward is moved or
    // resized, the -29 has to be worked out again.
    cell.itemReward->GetNode().Place(Top(116).Size(120));
    // A "Daily" row has neither a name nor a count in the title's place; this comes and goes with its reward.
    kit::Label(cell.itemReward, "Today", Top(-29).Size(168, 36), kit::Loc("Shop/today_only", "Today only"), titleStyle);
    // Tall enough for the outlined tails of a comma or a "y" under the line.
    cell.txtValue = kit::Label(root, "Amount", Top(194).Size(170, 48), {}, kit::kAmount.Size(30));

    const TextStyle stickerStyle = kit::kOutlined.Size(22).Outlined(3, kit::kPlum).OneLine();
    cell.saleTag = Sticker(root, "Sale");
    cell.txtSale = kit::Label(cell.saleTag, "Label", Stretch(8), {}, stickerStyle);
    cell.rubySaleTag = Sticker(root, "Bonus");
    Node& bonus = kit::Row(cell.rubySaleTag, "Row", Stretch(), 2);
    kit::Label(bonus, "Plus", Center().Size(22, 30), "+", stickerStyle);
    // Starts without a width and is fitted to its number, up to 50. With the 22 of the plus sign
    // that makes 72 of the sticker's 84.
    cell.txtRubyBonus = kit::Label(bonus, "Label", Center().Size(0, 30), {}, stickerStyle);
    cell.txtRubyBonus->GetNode().Add<SizeFitter>().maxWidth = 50;

    const kit::LabelParts timer = kit::Pill(root, "Timer", Top(160).Size(178, 34), {});
    cell.txtFreeHolder = timer.node;
    cell.txtFreeTime = timer.label;
    cell.price = BuildBuyButton(root, Bottom(48).Size(170, 72), {cell, &ShopItem::ClickBuy});
    // Both marks are added after the picture, the texts and the buy button so that they lie over
    // them.
    cell.checkHolder = BoughtMark(root, "Bought");
    cell.shopItemCheckHolder = BoughtMark(root, "SoldOut");
    kit::NoticeBadge(root, TopRight(8, 6));
}

void AddShelf(ShopShelves& shelves, Node& list, const std::string& name, const kit::Caption& title,
              std::vector<std::string> categories) {
    Image& heading = kit::Panel(list, name + "Heading", Center().Size(kListWidth, 70), "Images/Shop/heading");
    kit::Label(heading, "Title", Center(0, 1).Size(270, 44), title, kit::kOutlined.OneLine());
    Node& grid = kit::Grid(list, name, Center().Size(kListWidth, 0), kCellSize, 3);
    // The grid is made with a height of 0 and grows with the cells put into it, which pushes the
    // shelves below it down.
    grid.Require<GridLayout>().fitContents = true;
    shelves.m_Shelves.push_back({std::move(categories), heading.GetNode(), grid});
}

void BuildList(Node& parent, PopupShop& popup, ShopShelves& shelves) {
    Node& list = *kit::ScrollList(parent, "List", Stretch(Insets{0, kHeaderBottom, 0, 0}), Axis::Vertical, 14).content;
    // The list itself reaches down to the bottom edge; this padding lets its last row be scrolled
    // clear of the banner.
    list.Require<LinearLayout>().padding = {0, 14, 0, kBannerRoom};
    popup.m_ObjListShopItemPanel = list;
    // The parts stand in the list in the order in which they are built, so moving one of these
    // calls moves that part on the screen.
    popup.m_RemoveAdsOffer = RemoveAdsOffer::Build(list, kListWidth);
    shelves.m_Offers = BuildOfferCarousel(list, GameEnums::ShopCategory::Offers);
    AddShelf(shelves, list, "Daily", kit::Loc("Shop/shelf_daily", "Daily treats"), {"DailyItem", "Daily"});
    AddShelf(shelves, list, "Chests", kit::Loc("Shop/shelf_chests", "Chests"), {"Chest", "SpecialChest"});
    AddShelf(shelves, list, "GoldPacks", kit::Loc("Shop/shelf_gold", "Gold"), {"Gold"});
    AddShelf(shelves, list, "RubyPacks", kit::Loc("Shop/shelf_ruby", "Rubies"), {"Ruby", "SkipAds"});
    popup.m_SkipRewardedVideoAdsOffer = SkipRewardedVideoAdsOffer::Build(list, kListWidth);
}

// The awning hangs over the top of the list, and carries the way out and the balances.
void BuildFront(Node& parent, PopupShop& popup, ShopShelves& shelves) {
    Node& front = kit::Touchable(parent, "Front", TopBand(160));
    kit::Panel(front, "Awning", Top(0).Size(880, 190).Pivot(0.5f, 1), "Images/Shop/awning");
    Image& sign = kit::Icon(front, "Sign", Top(kSignMiddle).Size(kSignSize), "Images/Shop/sign");
    kit::Label(sign, "Title", Center(22, -14).Size(190, 76), kit::Loc("GameFeatures/Shop", "Shop"),
               kit::kTitle.Size(50).OneLine());
    kit::Bob(sign, 3, 2);
    kit::CloseButton(front, TopLeft(56, 52).Size(80), {popup, &PopupShop::Hide});
    shelves.m_LbRuby = kit::Pill(front, "Ruby", TopRight(308, 52).Size(160, 50), {}, "ruby").label;
    shelves.m_LbGold = kit::Pill(front, "Gold", TopRight(110, 52).Size(184, 50), {}, "gold").label;
}

void BuildPopupShop(Node& root) {
    auto& popup = root.Add<PopupShop>();
    kit::PopupRoot(root, PopupOrder::PopupShop);
    kit::Backdrop(root, Tone::Plain);
    Node& room = kit::Group(root, "Room");
    // The list and the front are both children of the room and follow its area, while the backdrop
    // belongs to the root and does not.
    room.Add<MySafeAreaDetector>();
    auto& shelves = room.Add<ShopShelves>();
    shelves.m_ShopHelper = root.Add<ShopHelper>();
    BuildList(room, popup, shelves);
    BuildFront(room, popup, shelves);
}

// These objects exist for their constructors, which run at program start and tie each path to its
// builder.
const RegisterTemplate kShopItem("Prefabs/UI/Shop/ShopItem", BuildShopItem);
const RegisterTemplate kPopupShop("Prefabs/UI/Popup/PopupShop", BuildPopupShop);

}  // namespace
}  // namespace scoop
