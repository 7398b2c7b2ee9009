/*
 * Builds the two unlock popups and registers them under the paths that their getInstance methods
 * ask for. BuildShowcase gives both the same picture and sentence. The announcement adds confetti
 * and one button that leads through the foods, while the offer adds a way to refuse, a button for
 * the video, and two places for its panel.
 */
#include "modes/lunch_milktea/lunch/unlock/popup_unlock_lunch_food.hpp"
#include "shell/kit/kit.hpp"

namespace scoop {
namespace {

constexpr Vec2 kFrameSize{560, 640};

void BuildShowcase(LunchFoodPopup& popup, Node& body) {
    Image& well = kit::Well(body, "Showcase", TopBand(300));
    // Drawn in this order, the rays lie behind the food and the sparkles in front of it.
    kit::Rays(well, Center().Size(296));
    popup.m_FoodContainer = kit::Group(well, "Food", Center());
    // The holder bobs, not the food, so the motion goes on when ShowFood changes what is inside.
    kit::Bob(popup.m_FoodContainer, 6);
    kit::Sparkles(well, "Sparkles", Center().Size(400, 240));
    // The text is empty because ShowFood writes it at each showing.
    popup.m_BuyTxt = kit::Label(body, "Message", Top(362).Size(470, 96), {}, kit::kBody.Size(30));
}

void BuildAnnouncement(Node& root) {
    auto& popup = root.Add<PopupUnlockLunchFood>();
    kit::PopupRoot(root);
    kit::ConfettiRain(root, "Confetti");
    Node& body = kit::Frame(root, Center().Size(kFrameSize), kit::Loc("Lunch/new_dish_title", "New on the menu!")).body;
    BuildShowcase(popup, body);
    // The back key acts as a press of the button, so it too goes on to the next food and does not
    // skip the rest.
    kit::WithBackKey(kit::TextButton(body, "ContinueButton", Bottom(52), kit::Loc("Lunch/yummy", "Yummy!"),
                                     {popup, &PopupUnlockLunchFood::OnClickBtn}));
}

void BuildOffer(Node& root) {
    auto& popup = root.Add<PopupUnlockLunchFoodAds>();
    kit::PopupRoot(root);
    popup.m_RectTransformPopup_PosNormal = kit::Marker(root, "PosNormal", Center());
    // The popup copies a marker's local position to the panel, so the markers and the panel need
    // the same parent. This one is 130 higher, to make room for the banner.
    popup.m_RectTransformPopup_PosShowMRECBanner = kit::Marker(root, "PosAboveAd", Center(0, 130));
    popup.m_RectTransformMainPopup = kit::Group(root, "Panel", Center());
    const kit::Caption unlock = kit::Loc("Lunch/unlock", "Unlock");
    // Closing the frame counts as an answer of no, so a waiting caller is released.
    Node& body = kit::Frame(popup.m_RectTransformMainPopup, Center().Size(kFrameSize), unlock,
                            {popup, &PopupUnlockLunchFoodAds::Close})
                     .body;
    BuildShowcase(popup, body);
    kit::Shiny(kit::AdButton(body, "WatchButton", Bottom(52).Size(340, 96), unlock,
                             {popup, &PopupUnlockLunchFoodAds::ClickWatchAds}));
}

const RegisterTemplate kAnnouncement("Prefabs/UI/Common/PopupUnlockLunchFood", BuildAnnouncement);
const RegisterTemplate kOffer("Prefabs/UI/Common/PopupUnlockLunchFoodAds", BuildOffer);

}  // namespace
}  // namespace scoop
