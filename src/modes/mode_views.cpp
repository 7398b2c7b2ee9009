/*
 * Builds two widgets that several modes share: the streamer's phone and the round Done button with
 * its halo. Both return references to what the caller has to drive later, while the nodes hang
 * under the given parent.
 */
#include "modes/mode_views.hpp"

#include "engine/render/effects.hpp"
#include "shell/items/item_rigs.hpp"

namespace scoop {

CharacterAvatar& BuildStreamerPhone(kit::NodeArg parent, const Placement& placement, kit::Handler onTap) {
    Node& phone = kit::Group(parent, "Phone", placement.Size(128, 192));
    phone.SetRotation(5);
    phone.SetScale(0.9f);
    kit::Piece(phone, "Screen", Center(), "Images/Supermarket/Floor/phone_back");
    Node& picture = kit::Group(phone, "Picture", Center(0, 4).Size(106, 156));
    picture.Add<RectMask>();
    auto& avatar = picture.Add<CharacterAvatar>();
    // The streamer is fitted to a box 124 wide inside a window 106 wide, so the mask trims up to 9
    // units on each side, and the case added next frames the picture.
    avatar.m_Character = BuildFittedRig(picture, "Streamer", Bottom(70).Size(124, 164), kStreamerBounds);
    kit::Piece(phone, "Case", Center(), "Images/Supermarket/Floor/phone");
    kit::MakeTappable(phone, std::move(onTap));
    return avatar;
}

DoneParts BuildDoneButton(kit::NodeArg parent, const Placement& placement, kit::Handler onClick) {
    // The halo is a sibling of the button, not its child, and takes the same placement to stay
    // centred on it.
    Rig& halo = kit::Skeleton(parent, "DoneHalo", placement, "Animation/Supermarket/Done_Halo");
    Button& button = kit::RoundButton(parent, "DoneButton", placement.Size(122), "glyph_check", std::move(onClick),
                                      kit::Tone::Green);
    kit::Label(button, "Label", Bottom(4).Size(124, 40), kit::Loc("Supermarket/done", "Done"),
               kit::kOutlined.OneLine());
    return {button, halo};
}

}  // namespace scoop
