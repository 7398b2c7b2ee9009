/*
 * Builds the node trees of the offer views in code and hands each component the references that it
 * fills later. Each builder adds its component first, then creates labels, pictures and buttons
 * and stores them in the component's fields, with the buttons bound straight to its methods.
 * BuildShopOfferItem and BuildPopupOffer share the helpers for the bonus sticker, the reward row
 * and the buy button, so a change to one shows in both. Three of the views are registered under a
 * path and are created when other code asks for that path; the rest are built by direct calls.
 * Pictures and most texts stay empty until a component is given an offer.
 */
#include "shop/offers/offer_views.hpp"

#include "foundation/images/remote_image.hpp"
#include "shell/kit/kit.hpp"
#include "shell/widgets/dynamic_scroll_view.hpp"
#include "shop/offers/gacha_box_item.hpp"
#include "shop/offers/offer_mgr.hpp"
#include "shop/offers/popup_offer.hpp"
#include "shop/offers/shop_offer.hpp"
#include "shop/offers/shop_offer_item.hpp"
#include "shop/rules/shop_helper.hpp"

namespace scoop {
namespace {

// Both a card and the carousel's window have this size, so one card fills one page. Change it here
// and not in either builder.
constexpr Vec2 kCardSize{596, 250};

// For a picture that the picture server may supply.
Image& Downloadable(Image& image) {
    // The image itself is returned, so the call can wrap a kit call inside an assignment.
    image.GetNode().Add<RemoteImage>();
    return image;
}

// Returns the label and not the burst, because the text is all that changes later. The label is a
// child of the burst and so tilts with it.
Text& BuildBonusSticker(kit::NodeArg parent, const Placement& placement) {
    Image& sticker = kit::Icon(parent, "Bonus", placement, "burst");
    sticker.GetNode().SetRotation(10);
    return kit::Label(sticker, "Label", Stretch(12), {}, kit::kOutlined.OneLine());
}

// The scale goes on the inner row and not on the holder, so the placement keeps its meaning. At
// 0.68, the card's value, a cell 100 wide is drawn 68 wide; the popup passes 1.
GachaBoxItem& BuildBoxView(Node& parent, const Placement& placement, float cellScale) {
    Node& holder = kit::Group(parent, "Contents", placement);
    auto& box = holder.Add<GachaBoxItem>();
    box.layoutHolder = kit::Row(holder, "Rewards", Stretch(), 10);
    box.layoutHolder->SetScale(cellScale);
    return box;
}

void BuildShopOfferItem(Node& root) {
    auto& card = root.Add<ShopOfferItem>();
    // This must come before the lines below, since it sets card.bg, which is the parent of the
    // pack icon and of the sparkles.
    BuildOfferCard(root, card, kCardSize, {card, &ShopOfferItem::ClickBuy});
    card.iconPack = Downloadable(kit::Icon(card.bg, "Pack", Left(122, -6).Size(204))).GetNode();
    // The sparkles hang on the background and not on the pack icon, so they stay when LoadPictures
    // hides the icon.
    kit::Sparkles(card.bg, "Sparkles", Left(120).Size(190));
    card.txtDesc = kit::Label(root, "Description", TopRight(206, 88).Size(330, 54), {}, kit::kBody.Size(21));
    const kit::LabelParts time = kit::Pill(root, "Time", BottomLeft(124, 34).Size(200, 36), {}, "timer");
    // The whole pill is kept as well as its label, so that an offer without a time limit hides the
    // timer icon along with the text.
    card.layoutTime = time.node;
    card.txtTime = time.label;
}

void BuildOfferItem(Node& root) {
    root.Place(Center().Size(108, 114));
    auto& item = root.Add<OfferItem>();
    kit::Rays(root, Center(0, 8).Size(160));
    kit::Icon(root, "Face", Center(0, 6).Size(98), kit::Art::Toned("round", kit::Tone::Berry));
    item.offerImg = Downloadable(kit::Icon(root, "Icon", Center(0, 12).Size(96), "gift"));
    // The float is put on the icon alone, so the round face behind it keeps still.
    kit::Bob(item.offerImg, 3);
    item.txtName =
        kit::Label(root, "Label", Bottom(13).Size(124, 30), {}, kit::kOutlined.Size(20).OneLine().SolidOutline());
    // The root itself becomes the button, so a press on the name or the face counts as well as one
    // on the icon.
    kit::MakeButton(root, {item, &OfferItem::OnClick});
}

void BuildPopupOffer(Node& root) {
    auto& popup = root.Add<PopupOffer>();
    // The popup has a ShopHelper of its own, so its check for a running purchase covers only
    // purchases started from this popup.
    popup.shopHelper = root.Add<ShopHelper>();
    kit::PopupRoot(root, PopupOrder::TransparentInfo3);
    // The close button calls Hide like any other caller, and so is subject to the m_CanClose test
    // there.
    const kit::FrameParts frame = kit::StillFrame(root, Center(0, -30).Size(580, 830), {}, {popup, &PopupOffer::Hide});
    popup.m_AnimShow = kit::Appear(frame.panel);
    // Kept as a node, unlike m_AnimShow; PopupOffer::Show looks the animation component up on it
    // each time.
    popup.m_BtnClose = kit::Appear(frame.close, AnimType::Scale, 0.8f).GetNode();
    popup.txtTitle = frame.title;

    Node& body = frame.body;
    popup.bg = Downloadable(kit::Panel(body, "Picture", TopBand(310), {}));
    popup.txtMultiple = BuildBonusSticker(body, TopRight(52, 62).Size(130));
    popup.txtDesc1 = kit::Label(body, "Description", Top(356).Size(480, 72));
    popup.gachaBoxItem = BuildBoxView(body, Top(470).Size(480, 140), 1);
    popup.txtDesc2 = kit::Label(body, "SmallPrint", Top(572).Size(480, 44), {}, kit::kSmall);
    // The one text here that is fixed when built. UpdateUI only shows or hides it.
    popup.m_EndOfTrialText = kit::Label(body, "EndOfTrial", Top(282).Size(460, 40),
                                        kit::Loc("Shop/end_of_trial", "Your trial has ended"), kit::kOutlined)
                                 .GetNode();
    popup.price = BuildBuyButton(body, Bottom(56).Size(320, 100), {popup, &PopupOffer::ClickBuy});
}

// Has no component and stretches over its parent, which is the popup's picture.
// PopupOffer::ShowAnimation finds it by name: the code "party_pack" gives "Anim_party_pack".
void BuildPartyPackAnimation(Node& root) {
    root.Place(Stretch());
    kit::Rays(root, Center().Size(300), kWhite);
    kit::Bob(kit::Icon(root, "Pack", Center().Size(280), "Images/Shop/Offer/Icon/ic_party_pack"), 6);
    kit::Sparkles(root, "Sparkles", Center().Size(420, 250));
}

// These objects register their builders during static initialisation. The paths must match the
// strings used for lookup, such as the one in ShopOffer::BuildCards, or the view is not found.
const RegisterTemplate kShopOfferItem("Prefabs/UI/Shop/ShopOfferItem", BuildShopOfferItem);
const RegisterTemplate kPopupOffer("Prefabs/UI/Home/PopupOffer", BuildPopupOffer);
const RegisterTemplate kPartyPack("Prefabs/UI/Offer/AnimOffer/Anim_party_pack", BuildPartyPackAnimation);

}  // namespace

PriceTag BuildBuyButton(Node& parent, const Placement& placement, kit::Handler onClick) {
    // Green, for the white lettering that suits every colour that the tag may take.
    Button& button = kit::IconTextButton(parent, "BuyButton", placement, "gold", {}, std::move(onClick));
    // Callers keep the returned tag and set the unit and the amount through its Show, as
    // PopupOffer::UpdateUI does.
    return PriceTag::Of(button);
}

// Sets bg, txtName, gachaBoxItem, txtMultiple and price. A caller with a richer card must add its
// own fields before the card is given an item, as BuildShopOfferItem does with the description and
// the time.
void BuildOfferCard(Node& root, OfferCard& card, Vec2 size, kit::Handler onBuy) {
    root.Place(Center().Size(size));
    card.bg = Downloadable(kit::Panel(root, "Background", Stretch(), {}));
    card.txtName = kit::Label(root, "Name", TopRight(206, 38).Size(340, 48), {}, kit::kTitle.Size(32).OneLine());
    card.gachaBoxItem = BuildBoxView(root, BottomRight(282, 72).Size(190, 100), 0.68f);
    card.txtMultiple = BuildBonusSticker(root, TopLeft(48, 46).Size(92));
    card.price = BuildBuyButton(root, BottomRight(100, 64).Size(164, 80), std::move(onBuy));
}

ShopOffer& BuildOfferCarousel(Node& parent, GameEnums::ShopCategory category) {
    Node& root = kit::Group(parent, "Offers", Center().Size(kCardSize));
    auto& carousel = root.Add<ShopOffer>();
    // Must be set before the first UpdateUI, because BuildCards picks its rows by this category.
    carousel.m_ShopCategory = category;
    ScrollView& pages = kit::ScrollList(root, "Pages", Stretch(), Axis::Horizontal, 20);
    pages.SetEnabled(false);
    // Without padding the first card starts at the window's edge, which a card as wide as the
    // window needs.
    pages.content->Require<LinearLayout>().padding = {};
    // The same node is given to the pager below as its content: BuildCards puts cards into one and
    // the pager scrolls the other, so they must not differ.
    carousel.offerHolder = pages.content;
    carousel.dynamicScrollView = kit::Group(root, "Pager", Center()).Add<DynamicScrollView>();
    carousel.dynamicScrollView->scrollRect = pages;
    carousel.dynamicScrollView->content = pages.content;
    carousel.btnLeft = kit::RoundButton(root, "PreviousButton", Left(16, 8).Size(72), "glyph_left",
                                        {carousel, &ShopOffer::ClickPrevOffer})
                           .GetNode();
    carousel.btnRight = kit::RoundButton(root, "NextButton", Right(16, 18).Size(72), "glyph_right",
                                         {carousel, &ShopOffer::ClickNextOffer})
                            .GetNode();
    return carousel;
}

OfferMgr& BuildOfferButtons(Node& parent, const Placement& placement) {
    Node& root = kit::Group(parent, "Offers", placement);
    Node& buttons = kit::Row(root, "Buttons", Stretch(), 16);
    buttons.Require<LinearLayout>().align = {1, 0.5f};
    auto& offers = root.Add<OfferMgr>();
    offers.gridItemList = buttons;
    // This template is made on the spot from the builder and has no path, so OfferMgr gets it only
    // through this field.
    offers.m_OfferItemPrefab = Template("OfferItem", BuildOfferItem);
    return offers;
}

}  // namespace scoop
