/*
 * Builds the unlock popup, the animated presentations it plays, and the panel that forces a tap on
 * one control. The popup and the presentations are registered as templates and built on request,
 * whereas BuildForceTutPanel is called directly and leaves its panel in the scene.
 */
#include "content/game_features_utils.hpp"
#include "engine/render/effects.hpp"
#include "home/game_scene.hpp"
#include "home/home_view.hpp"
#include "home/unlock/anim_unlock.hpp"
#include "home/unlock/force_tut_panel.hpp"
#include "home/unlock/popup_unlock_new_feature.hpp"
#include "shell/kit/kit.hpp"

namespace scoop {
namespace {

void BuildPopupUnlockNewFeature(Node& root) {
    auto& popup = root.Add<PopupUnlockNewFeature>();
    kit::PopupRoot(root, PopupOrder::TransparentInfo3);
    popup.m_AnimContainer = kit::Group(root, "Presentation", Center(0, 70).Size(600));
    popup.imgIconFeature = kit::Icon(root, "Icon", Center(0, 70).Size(340));

    Node& title = kit::Group(root, "Title");
    // Heading, name and confetti share this node, so showing the title brings all three in
    // together.
    popup.m_Title = title;
    kit::Appear(kit::Label(title, "Heading", Center(0, 430).Size(590, 96),
                           kit::Loc("GameFeatures/new_feature", "Unlocked!"),
                           kit::kAmount.Size(72).Outlined(8, kit::kPlum)));
    popup.txtFeatureName = kit::Ribbon(title, "Name", Center(0, -176).Size(480, 100), {});
    // The label sits inside the ribbon, so the effect goes on its parent to move the ribbon along
    // with the text.
    kit::Appear(*popup.txtFeatureName->GetNode().Parent());
    kit::ConfettiRain(title, "Confetti");

    popup.m_GoBtn = kit::Shiny(kit::TextButton(root, "GoButton", Center(0, -312).Size(340, 104),
                                               kit::Loc("GameFeatures/go_now", "Let's go!"),
                                               {popup, &PopupUnlockNewFeature::OnClickGo}))
                        .GetNode();
    popup.m_HomeBtn = kit::IconTextButton(root, "HomeButton", Center(0, -430).Size(260, 84), "glyph_home",
                                          kit::Loc("GameFeatures/stay_home", "Later"),
                                          {popup, &PopupUnlockNewFeature::OnClickGoHome}, kit::Tone::Lilac)
                          .GetNode();
}

// Lunch gets a player that leaves the hair alone, and Milktea one that loops five layers. The rest
// use the base class with its default timing and entrance.
AnimUnlock& AddPlayer(Node& root, GameFeature feature) {
    if (feature == GameFeature::Lunch) return root.Add<AnimUnlock_Lunch>();
    if (feature == GameFeature::Milktea) return root.Add<AnimUnlock_Milktea>();
    return root.Add<AnimUnlock>();
}

// One rig presents them all, with a skin for each feature.
Template::View FindPresentation(const std::string& name) {
    for (GameFeature feature : EnumValues<GameFeature>()) {
        // The name must be "anim_" and the feature's name, as in "anim_Lunch". Features that show
        // no unlock popup are passed over, so asking for one gives an empty view.
        if (name != "anim_" + EnumName(feature) || !GameFeaturesUtils::IsFeatureShowPopupUnlock(feature)) continue;
        // The feature is captured by value, because the builder runs after this loop has ended.
        return [feature](Node& root) {
            Rig& rig = kit::Skeleton(root, "Rig", Center(), "Animation/Unlock/Unlock_Rig");
            rig.SetSkin(EnumName(feature));
            AddPlayer(root, feature).m_Animation = rig;
            kit::Sparkles(root, "Sparkles", Center().Size(560, 500));
        };
    }
    return {};
}

const RegisterTemplate kPopup(PopupUnlockNewFeature::kTemplate, BuildPopupUnlockNewFeature);
const RegisterTemplateFolder kPresentations("Prefabs/GameFeatureAnim", FindPresentation);

}  // namespace

void BuildForceTutPanel(Node& parent, GameScene& scene) {
    // Stays hidden until ForceTutPanel::Show activates it.
    Node& root = kit::Hidden(kit::Group(parent, "ForceTutPanel"));
    // Over the header, and under any popup.
    kit::OverlayRoot(root, PopupOrder::UIHeader, 10);
    auto& panel = root.Add<ForceTutPanel>();
    scene.m_ForceTutPanel = panel;
    // The hole's rim must not let a tap through to the control's neighbours.
    panel.mask = kit::Touchable(root, "Mask");
    // Dimmer and tap target both lie under the mask, so switching the mask off removes the whole
    // barrier. Show does that when it is given no control to highlight.
    panel.unmask = kit::Group(panel.mask, "Dimmer").Add<Dimmer>();
    panel.unmask->padding = 8;
    // The size of 100 is only a start; LateUpdate fits this node to the highlighted control.
    panel.btnMask = kit::MakeButton(kit::Group(panel.mask, "Target", Center().Size(100)),
                                    {panel, &ForceTutPanel::ClickButtonAction});
    // Hand and tip are children of the tap target, so they move with it.
    kit::Hand(panel.btnMask, "Hand", Center(-10, 16)).flipX = true;
    kit::Bubble(panel.btnMask, "Tip", Left(-200).Size(330, 124),
                kit::Loc("Gameplay/try_decorating", "Let's give the studio a new look!"), kit::Tail::Right);
}

}  // namespace scoop
