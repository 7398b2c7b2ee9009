/*
 * Dresses a streamer's figure and restarts its idle, while faces loop on track 1 so that the idle
 * goes on beneath them.
 */
#include "modes/collaboration/collaborator_data.hpp"

#include "engine/rig/rig.hpp"
#include "live/streamer/streamer_rig.hpp"

namespace scoop {

void ShowLook(Rig& figure, const RigData& rigData, const std::string& skinName) {
    // The data goes first, because the skin is looked up in it.
    figure.SetData(rigData);
    DressStreamer(figure, skinName);
    RestartIdle(figure);
}

void ShowPlayerLook(Rig& figure) {
    DressStreamer(figure, PlayerSkin());
    RestartIdle(figure);
}

void PlayFace(Rig& figure, const std::string& animation) { figure.SetAnimation(1, animation, true); }

}  // namespace scoop
