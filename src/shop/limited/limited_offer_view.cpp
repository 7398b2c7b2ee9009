/*
 * Builds the limited-offer popup and registers it under the path that
 * PopupLimitedOffer::getInstance loads. The popup gets two frames, one with a single card and one
 * with a scrolling list, and PopupLimitedOffer::UpdateUI shows one of them at a time. Both use the
 * same card template.
 */
#include "engine/render/effects.hpp"
#include "shell/kit/kit.hpp"
#include "shop/limited/popup_limited_offer.hpp"
#include "shop/offers/offer_views.hpp"
#include "shop/rules/shop_helper.hpp"

namespace scoop {
namespace {

void BuildCard(Node& root) {
    auto& card = root.Add<LimitedOfferItem>();
    BuildOfferCard(root, card, {560, 224}, {card, &LimitedOfferItem::ClickBuy});
    // This needs card.bg, so it must follow BuildOfferCard.
    kit::Icon(card.bg, "Pack", Left(100, -10).Size(170), "Images/Shop/Offer/Icon/ic_offer_default");
    card.txtTime = kit::Label(root, "Time", TopRight(206, 82).Size(330, 30), {}, kit::kBody.Size(22).OneLine());
}

Node& BuildLayout(Node& root, PopupLimitedOffer& popup, const std::string& name, float height) {
    // The frame closes through RemovePopup, so the refusal in the first second holds for it too.
    const kit::FrameParts frame =
        kit::StillFrame(root, Center(0, -30).Size(616, height), kit::Loc("LimitedOffer/title", "Limited time!"),
                        {popup, &PopupLimitedOffer::RemovePopup});
    kit::Appear(frame.panel);
    frame.panel.GetNode().SetName(name);
    return frame.body;
}

void BuildPopupLimitedOffer(Node& root) {
    auto& popup = root.Add<PopupLimitedOffer>();
    popup.m_ShopHelper = root.Add<ShopHelper>();
    // Must be set before the single card is made from it below. UpdateUIListOffer makes the list's
    // cards from it later.
    popup.m_ItemPrefab = Template("LimitedOfferItem", BuildCard);
    kit::PopupRoot(root, PopupOrder::TransparentInfo3);

    Node& single = BuildLayout(root, popup, "Single", 370);
    // BuildLayout returns the frame's body; its parent is the node that UpdateUI switches on and
    // off.
    popup.m_LayoutSingleOffer = single.Parent();
    popup.m_ItemSingleOffer = popup.m_ItemPrefab.Instantiate<LimitedOfferItem>(&single);

    Node& list = BuildLayout(root, popup, "List", 880);
    popup.m_LayoutListOffer = list.Parent();
    popup.m_LbTimeLeft = kit::Label(list, "TimeLeft", Top(16).Size(500, 36));
    popup.m_ScrollRect = kit::ScrollList(list, "Cards", Stretch(Insets{-20, 36, -20, 0}));
    // Kept apart from the scroll view so that clipping can be switched off together with scrolling
    // when the cards fit.
    popup.m_ItemsMask = popup.m_ScrollRect->GetNode().Require<RectMask>();
    popup.m_ListOfferHolder = popup.m_ScrollRect->content;
}

const RegisterTemplate kTemplate("Prefabs/UI/LimitedOffer/PopupLimitedOffer", BuildPopupLimitedOffer);

}  // namespace
}  // namespace scoop
