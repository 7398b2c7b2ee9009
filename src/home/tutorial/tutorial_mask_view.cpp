/*
 * Builds the tutorial overlay and registers it under the path that PopupTutorialMask::getInstance
 * uses. A layer over the whole screen takes the taps that advance a Speak step, while the hole
 * takes those meant for a Click step's target.
 */
#include "engine/render/effects.hpp"
#include "home/tutorial/popup_tutorial_mask.hpp"
#include "shell/kit/kit.hpp"

namespace scoop {
namespace {

// The node's name must be "anim_" and the name of the position, because ShowArrow compares it to
// choose the arrow to show.
Node& BuildArrow(Node& hole, const std::string& side, const Placement& placement, float rotation) {
    Node& arrow = kit::Group(hole, "anim_" + side, placement);
    Image& picture = kit::Icon(arrow, "Arrow", Center().Size(88), "arrow");
    picture.GetNode().SetRotation(rotation);
    kit::Bob(picture, 8, 5);
    return arrow;
}

void BuildTutorialMask(Node& root) {
    auto& popup = root.Add<PopupTutorialMask>();
    kit::OverlayRoot(root, PopupOrder::Noti);
    kit::MakeTappable(kit::Touchable(root, "Anywhere"), {popup, &PopupTutorialMask::ClickNextSpeak});
    popup.mask = kit::Group(root, "Mask").Add<Dimmer>();
    // The dimmer lets touches pass, so that they reach the layer for Speak steps.
    popup.mask->raycastTarget = false;

    Node& hole = kit::Touchable(root, "Hole", Center());
    kit::MakeTappable(hole, {popup, &PopupTutorialMask::ClickButtonAction});
    popup.btnMask = hole;
    // As children of the hole the arrows follow it whenever LateUpdate fits it to a target. The
    // negative offsets place them outside its edges.
    popup.arrowList = {BuildArrow(hole, "Top", Top(-64), -90), BuildArrow(hole, "Bottom", Bottom(-64), 90),
                       BuildArrow(hole, "Left", Left(-64), 0), BuildArrow(hole, "Right", Right(-64), 180)};

    const kit::LabelParts speech = kit::Bubble(root, "Speech", Center(0, -60).Size(560, 160), {}, kit::Tail::None);
    popup.textHolder = speech.node;
    popup.txtTutorialText = speech.label;
    popup.btnContinue = kit::RoundButton(root, "ContinueButton", Center(230, -160), "glyph_next",
                                         {popup, &PopupTutorialMask::ClickContinue}, kit::Tone::Green)
                            .GetNode();
    popup.btnSkip =
        kit::RoundButton(root, "SkipButton", TopRight(60, 160), "glyph_skip", {popup, &PopupTutorialMask::Skip})
            .GetNode();
}

const RegisterTemplate kTemplate("Prefabs/UI/Tutorial/PopupTutorialMask", BuildTutorialMask);

}  // namespace

}  // namespace scoop
