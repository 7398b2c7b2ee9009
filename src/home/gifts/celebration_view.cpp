/*
 * Builds the common look of a celebration popup, with confetti, turning rays and a bobbing badge,
 * and returns its parts. Badge and message get no content here: the caller fills them in and adds
 * its buttons to the body.
 */
#include "home/gifts/celebration_view.hpp"

namespace scoop {

CelebrationParts BuildCelebration(Node& root, int layerOffset, const kit::Caption& title) {
    kit::PopupRoot(root, PopupOrder::TransparentInfo3, layerOffset);
    kit::ConfettiRain(root, "Confetti");
    const kit::FrameParts frame = kit::Frame(root, Center(0, -30).Size(560, 700), title);
    Image& well = kit::Well(frame.body, "Stage", TopBand(350));
    kit::Rays(well, Center().Size(350), Color::Hex(0xffc93c));
    Image& badge = kit::Icon(well, "Badge", Center().Size(280));
    kit::Bob(badge, 6);
    kit::Sparkles(well, "Sparkles", Center().Size(420, 300));
    return {frame.panel, frame.body, badge,
            kit::Label(frame.body, "Message", Top(412).Size(470, 104), {}, kit::kBody.Size(32))};
}

}  // namespace scoop
