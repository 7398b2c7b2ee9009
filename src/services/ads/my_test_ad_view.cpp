/*
 * Builds the node trees of the test advertisement screens and registers each builder under its
 * screen's template path, the same path that getInstance loads from. Registration happens while
 * static objects are initialised; a builder later gets a root node, adds the screen component to
 * it and links the parts that the component works with. The label has to be linked before an
 * identifier is set, and the button of a full-screen kind before it is shown.
 */
#include "engine/core/node.hpp"
#include "engine/core/placement.hpp"
#include "engine/core/template.hpp"
#include "engine/render/image.hpp"
#include "services/ads/my_test_ad.hpp"
#include "shell/kit/kit.hpp"

namespace scoop {

namespace {

constexpr Vec2 kBannerSize{640, 100};
constexpr Vec2 kRectangleSize{533, 444};

// Returns the component because the callers still have to link its button, which differs between
// the closable and the rewarded screens.
template <class Ad>
Ad& BuildFullScreen(Node& root, const char* title) {
    auto& ad = root.Add<Ad>();
    kit::ScreenRoot(root, PopupOrder::Loading);
    kit::Backdrop(root, kit::Tone::Sky);
    kit::Ribbon(root, "Title", Center(0, 200).Size(520, 100), title);
    const Image& card = kit::Card(root, "Card", Center().Size(520, 220));
    ad.m_LbAdID = kit::Label(card, "AdID", Stretch(24));
    return ad;
}

template <class Ad>
void BuildClosable(Node& root, const char* title) {
    Ad& ad = BuildFullScreen<Ad>(root, title);
    ad.m_BtnClose = kit::CloseButton(root, TopRight(70, 70), {ad, &Ad::Hide}).GetNode();
}

void BuildRewarded(Node& root) {
    using Ad = MyTestAd_RewardedVideo;
    Ad& ad = BuildFullScreen<Ad>(root, "Rewarded video");
    // The claim button takes the close button's place, so Show hides it for the 5 seconds of
    // SecondsToClose, while Skip can be pressed at once.
    ad.m_BtnClose =
        kit::TextButton(root, "ClaimButton", Center(0, -200), "Claim", {ad, &Ad::OnClickClaimReward}).GetNode();
    kit::TextButton(root, "SkipButton", Center(0, -310), "Skip", {ad, &Ad::OnClickSkipAd}, kit::Tone::Plain);
}

template <class Ad>
RegisterTemplate RegisterBanner(Placement placement) {
    return RegisterTemplate(Ad::TemplatePath(), [placement](Node& root) {
        auto& ad = root.Add<Ad>();
        kit::OverlayRoot(root, PopupOrder::Loading);
        Image& card = kit::Card(root, "Banner", placement, kit::Tone::Sky);
        card.raycastTarget = true;
        ad.m_LbAdID = kit::Label(card, "AdID", Stretch(16));
    });
}

// Half the height is passed as the offset: 50 for the 640 by 100 banner, 222 for the 533 by 444
// rectangle.
Placement AtTop(Vec2 size) { return Top(size.y / 2).Size(size); }
Placement AtBottom(Vec2 size) { return Bottom(size.y / 2).Size(size); }

const RegisterTemplate kTemplates[] = {
    {MyTestAd_AppOpen::TemplatePath(), [](Node& root) { BuildClosable<MyTestAd_AppOpen>(root, "App open ad"); }},
    {MyTestAd_Interstitial::TemplatePath(),
     [](Node& root) { BuildClosable<MyTestAd_Interstitial>(root, "Interstitial"); }},
    {MyTestAd_RewardedVideo::TemplatePath(), BuildRewarded},
    RegisterBanner<MyTestAd_BannerTop>(AtTop(kBannerSize)),
    RegisterBanner<MyTestAd_BannerBottom>(AtBottom(kBannerSize)),
    RegisterBanner<MyTestAd_MRECBannerTop>(AtTop(kRectangleSize)),
    RegisterBanner<MyTestAd_MRECBannerBottom>(AtBottom(kRectangleSize)),
};

}  // namespace

}  // namespace scoop
