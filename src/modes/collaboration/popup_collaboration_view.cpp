#include "foundation/screen/my_aspect_ratio_scaler.hpp"
#include "modes/collaboration/collaboration_views.hpp"
#include "modes/collaboration/live/live_collab_screen.hpp"
#include "modes/collaboration/making/make_ice_cream_collab_screen.hpp"
#include "modes/collaboration/popup_collaboration.hpp"
#include "modes/collaboration/search/find_collaborator_screen.hpp"
#include "shell/kit/kit.hpp"

namespace scoop {
namespace {

void BuildPopupCollaboration(Node& root) {
    auto& popup = root.Add<PopupCollaboration>();
    // Without a group, so that it stays in the live's photo. Only the backdrop keeps the pointer from the home screen.
    kit::OverlayRoot(root, PopupOrder::FullScreen);
    Node& backdrop = kit::Touchable(root, "Backdrop");
    Image& wall = kit::Panel(backdrop, "PartnerWall", Center(), "Images/Room/wall_parlour");
    wall.GetNode().Add<MyAspectRatioScaler>();

    popup.findCollaboratorScreen = BuildFindCollaborator(root, wall);
    popup.makeIceCreamCollabScreen = BuildMakeIceCreamCollab(root, backdrop);
    popup.liveCollabScreen = BuildLiveCollab(root);
    popup.endLiveCollabScreen = kit::Hidden(kit::Group(root, "EndScreen")).Add<EndLiveCollabScreen>();
}

const RegisterTemplate kTemplate(PopupCollaboration::kTemplate, BuildPopupCollaboration);

}  // namespace
}  // namespace scoop
