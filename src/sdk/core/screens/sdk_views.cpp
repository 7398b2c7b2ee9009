// The looks of the SDK's screens, as templates below "Sdk/". They use nothing of the game's.

#include "engine/core/template.hpp"
#include "engine/render/canvas.hpp"
#include "engine/render/image.hpp"
#include "engine/render/text.hpp"
#include "engine/tween/ease.hpp"
#include "engine/ui/button.hpp"
#include "sdk/core/kernel.hpp"
#include "sdk/core/screens/animation_scripts.hpp"
#include "sdk/core/screens/force_update.hpp"
#include "sdk/core/screens/loading_transition.hpp"
#include "sdk/core/screens/no_internet_panel.hpp"
#include "sdk/core/screens/sdk_rate_us.hpp"
#include "sdk/core/screens/sdk_texts.hpp"
#include "sdk/core/screens/sdk_widgets.hpp"
#include "sdk/core/ui_debug_log.hpp"

namespace scoop::sdk {
namespace {

using namespace widgets;

// Terms are looked up as "sdk_" + term.
Text& Said(Text& label, const std::string& term) {
    // SdkTerm reads the label's present text as the English, so the label needs its final wording
    // before this call.
    label.GetNode().Add<SdkTerm>(label, "sdk_" + term);
    return label;
}

Button& Said(Button& button, const std::string& term) {
    // Relies on the button having a child "Caption" with a Text on it.
    Said(*button.GetNode().Find("Caption")->Get<Text>(), term);
    return button;
}

Button& AddCloseButton(Node& card) { return MakeButton(AddImage(card, "SdkClose", "close", TopRight(24, 24))); }

// A hidden modal layer, whose dim "BG" dims and blocks the screen; gives the card on it, whose parent is that layer.
Node& AddDialog(Node& root, const std::string& name, const std::string& art, const std::string& term,
                const std::string& title, const std::string& message) {
    Node& layer = root.AddChild(name, Stretch());
    Node& dim = layer.AddChild("BG", Stretch());
    dim.Add<Image>(kPlum.WithAlpha(0.7f)).raycastTarget = true;
    layer.Add<Modal>().dim = dim;
    // Starts hidden; the owning component switches this layer, and the dim and card go with it.
    layer.SetActive(false);
    Node& card = AddImage(layer, "Card", "card", Center().Size(520, 560)).GetNode();
    auto& pop = card.Add<ActionScriptScaleIn>();
    pop.duration = 0.3f;
    // OutBack rises above 1 before it settles, which gives the pop. This curve replaces the
    // default Clamp01, so it clamps the progress itself: a last step at 0.33 of 0.3 seconds would
    // otherwise pass 1.1.
    pop.curve = [](float progress) { return Evaluate(Ease::OutBack, Clamp01(progress)); };
    // The pop plays again at each showing, not just the first.
    pop.startOnEnable = true;
    // The rating dialog passes no art, because its stars take this place.
    if (!art.empty()) AddImage(card, "Picture", art, Top(138));
    // One term serves two labels: "no_internet" is looked up as "sdk_no_internet_title" here and
    // as "sdk_no_internet_msg" below.
    Said(AddText(card, "Title", title, kBody.Size(40), Top(272).Size(440, 56)), term + "_title");
    Said(AddText(card, "Message", message, kBody, Top(352).Size(430, 96)), term + "_msg");
    return card;
}

Node& AddWaitingContent(Node& root, const std::string& name, const std::string& term, const std::string& message) {
    Node& content = root.AddChild(name, Center());
    // The sign reverses the turn; at 240 degrees per second a full one takes 1.5 seconds.
    AddImage(content, "Spinner", "spinner", Center(0, 70)).GetNode().Add<RotateScriptSmooth>().degreesPerSecond = -240;
    // A sibling of the spinner at the same spot, not its child, so it stays still while the
    // spinner turns.
    AddImage(content, "Cup", "cup", Center(0, 70));
    Said(AddText(content, "Message", message, kCaption.Size(40), Center(0, -140).Size(560, 64)), term);
    return content;
}

void BuildLoadingTransition(Node& root) {
    // LoadingTransition::Register requires a canvas on this node, so it is added ahead of the
    // cover.
    root.Add<Canvas>();
    auto& cover = root.Add<LoadingTransition>();
    // The group sits on the root, so one alpha fades the backdrop and both contents together.
    cover.canvasGroup = root.Add<CanvasGroup>();
    root.AddChild("Backdrop", Stretch()).Add<Image>(Color::Hex(0xffdce8));
    // Set explicitly, since the first child here is the backdrop and the fallback in Awake would
    // take that instead.
    cover.loadingAds = AddWaitingContent(root, "LoadingAds", "ad_break", "Ad break");
    cover.loadingIap = AddWaitingContent(root, "LoadingIap", "one_moment", "One moment");
    // Stretched over the whole root, so that while LoadingIn has it enabled it takes the touches
    // wherever they land.
    cover.graphicRaycaster = root.AddChild("InputCatcher", Stretch()).Add<TouchArea>();
    // Makes LoadingOut wait for delay_after_ads_to_action and then fade: with the default of 0.5,
    // the cover is gone about 0.8 seconds after the call.
    cover.fadeOut = true;
}

void BuildNoInternetPanel(Node& root) {
    root.Add<Canvas>(kPopupOrder);
    auto& panel = root.Add<NoInternetPanel>();
    Node& card = AddDialog(root, "NoInternetPopup", "offline", "no_internet", "No connection",
                           "Check your internet connection to go on playing.");
    // The layer, not the card: hiding the card alone would leave the dim blocking the screen.
    panel.popup = card.Parent();
    // Gets no handler here, because NoInternetPanel::Start adds it; a second one would run the
    // continue step twice.
    panel.continueButton = Said(AddButton(card, "SdkContinue", "Continue"), "continue");
}

void BuildForceUpdate(Node& root) {
    // One above the other popups, so a due update covers the connection and rating panels.
    root.Add<Canvas>(kPopupOrder + 1);
    auto& update = root.Add<ForceUpdate>();
    Node& card = AddDialog(root, "ForceUpdatePopup", "update", "force_update", "Time to update",
                           "A new version of the game is waiting for you in the store.");
    Said(AddButton(card, "SdkUpdate", "Update"), "update").onClick.Add(&update, &ForceUpdate::OnContinueClick);
    Button& close = AddCloseButton(card);
    close.onClick.Add(&update, &ForceUpdate::OnCloseClick);
    update.popupForceUpdate = card.Parent();
    // The node rather than the button, since CheckForceUpdate shows or hides it according to the
    // setting.
    update.closeBtn = close.GetNode();
    // Off by default, and then CheckForceUpdate would return before it compares versions.
    update.autoCheckOnStart = true;
}

void BuildRateUs(Node& root) {
    constexpr int kStars = 5;
    root.Add<Canvas>(kPopupOrder);
    auto& panel = root.Add<SdkRateUs>();
    // The panel opens with the full count, so a player who confirms without tapping a star gives
    // five.
    panel.starOnEnable = kStars;
    Node& rating = AddDialog(root, "Rating", "", "rating", "Enjoying the game?", "Tap a star to tell us how much.");
    for (int count = 1; count <= kStars; ++count) {
        Image& image =
            AddImage(rating, fmt::format("Star{}", count), "star_on", Top(150, (count - 3) * 86.0f).Size(84));
        // The count is captured by value, so each star keeps its own number after the loop moves
        // on.
        MakeButton(image).onClick.Add(&panel, [&panel, count] { panel.ChooseStar(count); });
        auto& script = image.GetNode().Add<IntScriptSetSprite>();
        // The comparison stays at its default, greater or equal, so a choice of 3 lights stars 1
        // to 3 and turns 4 and 5 off.
        script.value = count;
        script.image = image;
        script.spriteOn = Art("star_on");
        script.spriteOff = Art("star_off");
        panel.starScripts.emplace_back(script);
    }
    Said(AddButton(rating, "SdkRate", "Rate"), "rate").onClick.Add(&panel, [&panel] {
        // The listeners get the count before the view changes; the feedback view then follows
        // whatever the count was.
        panel.RateUs();
        panel.ShowFeedbackForm();
    });
    AddCloseButton(rating).onClick.Add(&panel, &SdkRateUs::Close);
    Node& feedback =
        AddDialog(root, "Feedback", "cup", "feedback", "Thank you!", "Is there something that we could do better?");
    Said(AddButton(feedback, "SdkFeedback", "Write to us"), "write_to_us").onClick.Add(&panel, [&panel] {
        Kernel::OpenHelpAndSupport();
        // Closing hides both views and, as deactivateOnAwake keeps its default, the panel's node
        // too.
        panel.Close();
    });
    AddCloseButton(feedback).onClick.Add(&panel, &SdkRateUs::Close);
    // The layers again, so that ShowViews switches each dim together with its card.
    panel.rateUs = rating.Parent();
    panel.feedBack = feedback.Parent();
}

void BuildLogPanel(Node& root) {
    root.Add<Canvas>(kPopupOrder);
    auto& log = root.Add<UIDebugLog>();
    Node& strip = root.AddChild("Strip", TopBand(380));
    strip.Add<Image>(kPlum.WithAlpha(0.9f));
    log.txt = AddText(strip, "Lines", "", TextStyle().Size(20).Align(HAlign::Left).Align(VAlign::Top),
                      Stretch({16, 104, 16, 12}));
    // The log types, the colours and the captions in the loop below share one order: the second of
    // each is LogType::Service, 0x8fd0ff and "Service". A new area needs an entry in all three.
    log.acceptedLogs = {LogType::Ads, LogType::Service, LogType::PopupAndScreen};
    log.colors = {Color::Hex(0xffe27a), Color::Hex(0x8fd0ff), Color::Hex(0xffa3c2)};
    float x = 72;
    for (const char* area : {"Ads", "Service", "Screens"}) {
        Node& filter =
            strip.AddChild(std::string("Filter") + area, TopLeft(std::exchange(x, x + 124), 52).Size(116, 72));
        log.filterImgs.emplace_back(filter.Add<Image>(kWhite));
        // The image just added doubles as the button's face, so the two lists grow in step and
        // share their indexes.
        log.filterToggle.emplace_back(MakeButton(*log.filterImgs.back()));
        AddText(filter, "Caption", area, kBody.Size(22), Stretch(4));
    }
    log.deleteLog = AddButton(strip, "ClearLog", "Clear", TopRight(172, 52).Size(148, 88));
    log.close = MakeButton(AddImage(strip, "SdkClose", "close", TopRight(50, 52)));
}

// These constants register the builders as they are constructed, so nothing here has to be called.
// A new screen needs a line here besides its builder, under the path by which it is asked for.
const RegisterTemplate kLoadingTransition("Sdk/LoadingTransition", BuildLoadingTransition);
const RegisterTemplate kNoInternetPanel("Sdk/NoInternetPanel", BuildNoInternetPanel);
const RegisterTemplate kForceUpdate("Sdk/ForceUpdate", BuildForceUpdate);
const RegisterTemplate kRateUs("Sdk/SdkRateUs", BuildRateUs);
const RegisterTemplate kLogPanel("Sdk/UIDebugLog", BuildLogPanel);

}  // namespace
}  // namespace scoop::sdk
