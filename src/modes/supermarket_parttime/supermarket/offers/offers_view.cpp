/*
 * Builds the node trees for the shelf of daily offers and for the popup that sells a combo, and
 * hands the components the nodes and texts they fill later. BuildOffers puts together the shelf,
 * while the popup is registered as a template and built by BuildPopupCombo. Both use
 * BuildComboProducts, so SetComboData works the same way on the shelf and in the popup. Names and
 * prices start empty, because they arrive with the day's data.
 */
#include "engine/core/record_json.hpp"
#include "modes/supermarket_parttime/supermarket/offers/popup_buy_supermarket_combo.hpp"
#include "modes/supermarket_parttime/supermarket/offers/supermarket_sale_combo_shelf.hpp"
#include "modes/supermarket_parttime/supermarket/supermarket_views.hpp"

namespace scoop {
namespace {

// The number of product places in a combo view. SetComboData hides a view whose combo lists more
// products than this, so larger combos need a higher number here.
constexpr int kLargestCombo = 3;

// The image container and both price texts must be set here, because SupermarketSaleItem uses them
// without a null check.
SupermarketSaleItem& BuildSaleItem(Node& shelf, float x) {
    Node& node = kit::Group(shelf, "Sale", Center(x, kBoardHeights[0] + 60).Size(160, 204));
    auto& sale = node.Add<SupermarketSaleItem>();
    sale.m_ItemImageContainer = ProductStand(node, "Product", Bottom(40), 144);
    sale.m_NewPriceText = kit::Pill(node, "Price", Bottom(19, 6).Size(124, 42), "", "gold", kit::Tone::Gold).label;
    const kit::LabelParts oldPrice = kit::Pill(node, "OldPrice", TopRight(46, 20).Size(84, 38), "");
    oldPrice.node.SetRotation(-10);
    oldPrice.label.style.size = 24;
    kit::Fill(oldPrice.node, "Strike", Center().Size(62, 4), kit::kBerry).GetNode().SetRotation(16);
    sale.m_OldPriceText = oldPrice.label;
    kit::MakeButton(node, {sale, &SupermarketSaleItem::OnClickBuyItem});
    return sale;
}

SupermarketComboItem& BuildComboProducts(Node& node, const Placement& placement, float side) {
    auto& combo = node.Add<SupermarketComboItem>();
    // The row is as wide as its places together: 432 for the shelf's side of 144, and 510 for the
    // popup's 170.
    Node& row = kit::Row(node, "Products", placement.Size(side * kLargestCombo, side), -side / 12);
    for (int i = 0; i < kLargestCombo; ++i)
        combo.m_ItemImageContainers.push_back(kit::Group(row, "Product", Center().Size(side)));
    return combo;
}

SupermarketComboItem& BuildShelfCombo(Node& shelf, float board) {
    Node& node = kit::Group(shelf, "Combo", Center(0, board + 56).Size(480, 196));
    SupermarketComboItem& combo = BuildComboProducts(node, Bottom(112, 24), 144);
    combo.m_ComboNameText = kit::Pill(node, "Name", Bottom(19).Size(300, 46), "", {}, kit::Tone::Gold).label;
    Node& burst = kit::Icon(node, "Burst", Left(38, 36).Size(104), "burst").GetNode();
    burst.SetRotation(12);
    kit::Label(burst, "Label", Stretch(12), kit::Loc("Supermarket/combo", "Combo"), kit::kOutlined.Size(23).OneLine());
    kit::MakeButton(node, {combo, &SupermarketComboItem::OnClickBuyCombo});
    return combo;
}

void BuildPopupCombo(Node& root) {
    using Combo = PopupBuySupermarketCombo;
    auto& popup = root.Add<Combo>();
    kit::PopupRoot(root, PopupOrder::Transparent, -1);
    const kit::FrameParts frame = kit::Frame(root, Center().Size(590, 620), "", [&popup] { popup.Hide(); });
    popup.m_ComboNameText = frame.title;

    Node& well = kit::Well(frame.body, "Combo", TopBand(240)).GetNode();
    kit::Rays(well, Center().Size(236));
    popup.m_ComboItem = BuildComboProducts(well, Center(), 170);
    // ResetItem writes the name through this reference without a null check, so the popup's view
    // needs a text too. It shares the frame's title, which UpdateUI sets to the same name.
    popup.m_ComboItem->m_ComboNameText = frame.title;
    kit::Sparkles(well, "Sparkles", Center().Size(460, 200));
    popup.m_DescriptionText = kit::Label(frame.body, "Description", TopBand(90, 250));

    popup.m_PriceText = kit::LabelOf(
        kit::PriceButton(frame.body, "BuyButton", Bottom(54, -130).Size(240, 96), "", {popup, &Combo::OnClickBuy}));
    popup.m_AdPriceText = kit::LabelOf(
        kit::AdButton(frame.body, "WatchButton", Bottom(54, 130).Size(240, 96), "", {popup, &Combo::OnClickWatchAds}));
    const auto tag = [&](const char* name, float x) -> Text& {
        return kit::Pill(frame.body, name, Bottom(118, x).Size(180, 42), "", {}, kit::Tone::Berry).label;
    };
    popup.m_DiscountText = tag("Discount", -130);
    popup.m_DiscountTextForAds = tag("AdDiscount", 130);
}

// The path must stay equal to the one in PopupBuySupermarketCombo::getInstance, which looks the
// popup up by it.
const RegisterTemplate kTemplate("Prefabs/UI/Popup/PopupBuySupermarketCombo", BuildPopupCombo);

}  // namespace

SupermarketSaleComboShelf& BuildOffers(Node& shelf) {
    auto& offers = shelf.Add<SupermarketSaleComboShelf>();
    offers.config =
        LoadContent<SupermarketSaleComboConfigSO>("ScriptableObjects/DataConfig/SupermarketSaleComboConfigSO");
    // The order of these lists decides which stored code a view shows, because the shelf pairs
    // codes and views by index. The three sale views and two combo views match the shelf's
    // kSalesPerDay and kCombosPerDay.
    for (const float x : {-164, 0, 164}) offers.m_SaleItemList.push_back(BuildSaleItem(shelf, x));
    for (const int board : {1, 2}) offers.m_ComboItemList.push_back(BuildShelfCombo(shelf, kBoardHeights[board]));
    return offers;
}

}  // namespace scoop
