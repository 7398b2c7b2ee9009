#include "live/chat/chat_view.hpp"
#include "live/ending/end_live_view.hpp"
#include "live/ice_cream/ice_cream_live_view.hpp"
#include "live/session/live_tracking.hpp"
#include "modes/collaboration/collaboration_views.hpp"
#include "modes/collaboration/live/collab_live_chat.hpp"
#include "modes/collaboration/live/collab_mukbang.hpp"
#include "modes/collaboration/live/live_collab_screen.hpp"
#include "modes/collaboration/live/popup_end_live_collab.hpp"
#include "shell/kit/kit.hpp"

namespace scoop {
namespace {

constexpr float kSeatX = 158;
constexpr float kSeatScale = 0.76f;
// The two areas meet in the middle.
constexpr Vec2 kMouthArea{2 * kSeatX, 300};

// Over their heads: in its usual place it would hide the partner's mouth.
LiveChat& BuildPartnerChat(Node& parent, const Placement& usualPlace) {
    auto& chat = BuildChat<Collab_LiveChat>(parent, usualPlace.Shift(0, 440));
    chat.m_MaxCommentShow = 2;
    chat.collaboratorColor = Color::Hex(0x3f97d9).WithAlpha(0.92f);
    return chat;
}

template <class Live>
Live& BuildSharedLive(Node& screen, const std::string& name) {
    auto& live = kit::Hidden(kit::Group(screen, name)).Add<Live>();
    const LiveLayout layout{LiveLocationOf(live.Kind(), true), kSeatX, kSeatScale, kMouthArea, BuildPartnerChat};
    // Each has her own two before her. The front ones stand in far enough that the widest bowl and what sticks out of
    // it stay on a screen of the design's width.
    const LiveParts parts = BuildIceCreamLive(live, layout, {{88, -336}, {-88, -336}, {198, -214}, {-198, -214}}, 0.5f);
    live.m_CollabCharacter = BuildStreamer(parts.seats, "Partner", -kSeatX, kSeatScale);
    live.m_CollabCharacter->m_UsePlayerSkin = false;
    live.m_CollabMouth = BuildMouth(parts.mouths, "PartnerMouth", *live.m_CollabCharacter, kMouthArea);
    return live;
}

const RegisterTemplate kEndPopup(PopupEndLiveCollab::kTemplate,
                                 [](Node& root) { BuildIceCreamEndPopup(root.Add<PopupEndLiveCollab>()); });

}  // namespace

LiveCollabScreen& BuildLiveCollab(Node& parent) {
    Node& root = kit::Hidden(kit::Group(parent, "CollabLiveScreen"));
    auto& screen = root.Add<LiveCollabScreen>();
    screen.m_BasicMukbang = BuildSharedLive<Collab_LiveIceCreamMukbang>(root, "CupLive");
    screen.m_ConeMukbang = BuildSharedLive<Collab_LiveConeIceCreamMukbang>(root, "ConeLive");
    screen.m_RollMukbang = BuildSharedLive<Collab_LiveRollIceCreamMukbang>(root, "RollLive");
    return screen;
}

}  // namespace scoop
