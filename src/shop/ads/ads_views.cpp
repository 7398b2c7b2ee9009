/*
 * Builds the node trees of the remove-ads popup and the ad-break overlay, and registers both
 * builders under the prefab paths that the popups' getInstance methods ask for. Each builder adds
 * the popup component to the root and then fills in its references as the parts are made. The two
 * product cards share BuildProduct and differ in their component, art and wording.
 */
#include "foundation/text/language_utils.hpp"
#include "shell/kit/kit.hpp"
#include "shop/ads/popup_ad_break.hpp"
#include "shop/ads/popup_offer_remove_ads.hpp"
#include "shop/ads/remove_ads_offer.hpp"

namespace scoop {
namespace {

// Over every screen and prompt that may ask for an advertisement, and under the message box.
constexpr int kOfferOffset = 30;

// Makes one card and connects it to its Product component, which must have buyButton and
// textPrice. The price goes on the buy button's own label, so the button is made with an empty
// caption.
template <class Product>
Product& BuildProduct(Node& parent, float width, const std::string& name, const std::string& art,
                      const kit::Caption& title, const kit::Caption& description) {
    Node& card = kit::Panel(parent, name, Center().Size(width, 200), "Images/Shop/banner_" + art).GetNode();
    kit::Bob(kit::Icon(card, "Picture", Left(102, 2).Size(172), "Images/Shop/" + art), 3);
    const float textWidth = width - 216;
    // The centre of the text column, measured from the card's right edge with a margin of 18. A
    // width of 524 gives 308 for the text and 172 for its centre.
    const float middle = 18 + textWidth / 2;
    kit::Label(card, "Name", TopRight(middle, 34).Size(textWidth, 44), title, kit::kTitle.Size(32).OneLine());
    kit::Label(card, "Description", TopRight(middle, 82).Size(textWidth, 54), description, kit::kBody.Size(21));
    Button& buy = kit::TextButton(card, "BuyButton", BottomRight(middle, 52).Size(210, 72), {});
    auto& product = card.Add<Product>();
    product.buyButton = buy;
    product.textPrice = kit::LabelOf(buy);
    return product;
}

// Gives the frame the height of the products on offer.
class FrameAroundProducts : public Layout {
public:
    Ref<Node> products;

    // PopupOfferRemoveAds may hide one card, so the height cannot be fixed. Two cards of 200 with
    // a gap of 14 make 414 and a frame of 724; a single card makes 510.
    void Apply() override { GetNode().SetSize({GetNode().Size().x, products->Size().y + 310}); }
};

void BuildPopupOfferRemoveAds(Node& root) {
    auto& popup = root.Add<PopupOfferRemoveAds>();
    kit::PopupRoot(root, PopupOrder::Noti, kOfferOffset);
    // Shared by the frame and the ContinueButton, so both count as going on with advertisements.
    const kit::Handler goOn(popup, &PopupOfferRemoveAds::OnClickContinueWithAds);
    const kit::FrameParts frame =
        kit::Frame(root, Center(0, -20).Size(600, 730), kit::Loc("Shop/no_ads_title", "Tired of ads?"), goOn);
    kit::Label(frame.body, "Message", Top(34).Size(500, 68), kit::Loc("Shop/no_ads_msg", "Stream on without a break!"),
               kit::kBody.Size(26));
    Node& products = kit::Column(frame.body, "Products", TopBand(0, 78), 14);
    // FrameAroundProducts reads this column's height, so it has to follow the cards.
    products.Require<LinearLayout>().fitContents = true;
    frame.panel.GetNode().Add<FrameAroundProducts>().products = products;
    // Both cards must be built, because the popup uses both references without checking them.
    popup.m_RemoveAdsOffer = RemoveAdsOffer::Build(products, 524);
    popup.m_SkipRewardedVideoAdsOffer = SkipRewardedVideoAdsOffer::Build(products, 524);
    kit::AdButton(frame.body, "ContinueButton", Bottom(48).Size(440, 88),
                  kit::Loc("Shop/continue_with_ads", "Continue with ads"), goOn);
}

void BuildPopupAdBreak(Node& root) {
    auto& popup = root.Add<PopupAdBreak>();
    kit::OverlayRoot(root, PopupOrder::Noti, kOfferOffset);
    // Starts hidden until PopupAdBreak::Show activates it. The panel, the animation and the
    // message lie beneath it, so hiding this one node hides them all.
    popup.bgTransparent = kit::Hidden(kit::Dim(root)).GetNode();
    popup.m_Root = kit::Group(popup.bgTransparent, "Panel");
    popup.m_Anim = kit::Skeleton(popup.m_Root, "Television", Center(0, -40), "Animation/AdBreak/AdBreak_Rig");
    popup.m_LbMsg = kit::Label(popup.m_Root, "Message", Center(0, -130).Size(560, 110),
                               LanguageUtils::GetLocalizeShort("ad_break", LanguageCategory::Shop), kit::kTitle);
}

// The paths must stay equal to those in the getInstance methods, or the popups will not find their
// builders.
const RegisterTemplate kOffer("Prefabs/UI/RemoveAds/PopupOfferRemoveAds", BuildPopupOfferRemoveAds);
const RegisterTemplate kAdBreak("Prefabs/UI/Common/PopupAdBreak", BuildPopupAdBreak);

}  // namespace

RemoveAdsOffer& RemoveAdsOffer::Build(Node& parent, float width) {
    return BuildProduct<RemoveAdsOffer>(parent, width, "RemoveAds", "no_ads",
                                        kit::Loc("Shop/remove_ads", "No more ads"),
                                        kit::Loc("Shop/remove_ads_desc", "No banners and no ad breaks, for ever."));
}

SkipRewardedVideoAdsOffer& SkipRewardedVideoAdsOffer::Build(Node& parent, float width) {
    return BuildProduct<SkipRewardedVideoAdsOffer>(
        parent, width, "SkipVideos", "skip_ads", kit::Loc("Shop/skip_videos", "Skip every video"),
        kit::Loc("Shop/skip_videos_desc", "No ads at all, and video rewards come at once."));
}

}  // namespace scoop
