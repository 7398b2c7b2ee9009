/*
 * Holds what the streamer's figures share: dressing a rig, restarting its two base loops and
 * framing a head.
 */
#include "live/streamer/streamer_rig.hpp"

#include "data/db_helper.hpp"
#include "engine/render/effects.hpp"
#include "engine/rig/rig.hpp"
#include "shell/items/item_rigs.hpp"
#include "shell/kit/graphics.hpp"

namespace scoop {

std::string PlayerSkin() { return DBHelper::Progress().current_skin; }

void DressStreamer(Rig& rig, const std::string& skin) {
    if (!rig.Data()) rig.SetData(LoadStreamerRig());
    // Goes on first, so that it remains if the second call finds no skin of that name.
    WearSkin(rig, kDefaultStreamerSkin);
    WearSkin(rig, skin);
}

void RestartIdle(Rig& rig) {
    rig.ClearTracks();
    rig.SetAnimation(0, "body", true);
    rig.SetAnimation(1, "idle", true);
}

Rig& BuildPortrait(Node& parent, const std::string& name, const Placement& placement) {
    // In the rig's units, a square of 380 a side.
    constexpr Rect kHead{{-190, 160}, {190, 540}};
    Node& disc = *kit::Avatar(parent, name, placement).GetNode().Parent();
    return BuildFittedRig(disc, "Head", Stretch(), kHead);
}

}  // namespace scoop
