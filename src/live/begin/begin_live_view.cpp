/*
 * Builds the node tree of a live's opening screen and hands its parts to the controller that runs
 * it. The sign and the reactions hang on the root; the chat, phone, button and hand hang on a
 * group at the table. The root, phone and hand begin hidden, and the controller shows the latter
 * two when their turn comes.
 */
#include "live/begin/begin_live_view.hpp"

#include "icecream/request/request_views.hpp"
#include "live/begin/begin_live_controller.hpp"
#include "live/chat/chat_view.hpp"
#include "live/session/live_view.hpp"
#include "live/streamer/home_character_avatar.hpp"
#include "shell/kit/kit.hpp"

namespace scoop {

BeginLiveController& BuildBeginLive(kit::NodeArg parent, HomeCharacterAvatar& character, kit::Handler onMake) {
    Node& root = kit::Hidden(kit::Group(parent, "BeginLive"));
    auto& screen = root.Add<BeginLiveController>();
    screen.m_Character = character;

    BuildLiveSign(root, TopLeft(82, 214));
    BuildReactions(root, Right(56, 60));
    // The chat, the phone and the button stand around her, from the table's back edge.
    Node& table = kit::Group(root, "AtTable", BottomBand(0, kHomeTableHeight));
    screen.m_LiveChat = BuildChat(table, Left(12, -170));
    // Makes the chat's first line an opening by the player instead of a viewer's comment.
    screen.m_LiveChat->m_PlayerSayFirst = true;

    // Small enough that, standing on the table at her side, it leaves her arm in sight.
    Node& phone = kit::Group(table, "PhoneSpot", Right(128, -64));
    phone.SetScale(0.8f);
    screen.m_PhoneAnimation = kit::Hidden(kit::Skeleton(phone, "Phone", Center(), "Animation/Phone/Phone_Rig"));
    Node& display = kit::Group(phone, "Display", Center(0, -4));
    // Scales multiply down the tree: 0.8 inside the phone's 0.8 shows the request at 0.64 of its
    // built size.
    display.SetScale(0.8f);
    screen.m_RecommendIceCream = BuildRequestPanel(display, "Request", Center());
    screen.m_RecommendIceCream->m_CloseAutomatically = false;

    // Kept in a variable because the hand's place is derived from it, so moving the button moves
    // both.
    const Placement button = Center(0, -296);
    screen.m_MakeIceCreamBtn =
        kit::Shiny(kit::IconTextButton(table, "MakeButton", button.Size(440, 108), "Images/Live/progress_rider",
                                       kit::Loc("Gameplay/make_ice_cream", "Make ice cream"), std::move(onMake)));
    screen.m_TutHandFirstLive = kit::Hidden(kit::Hand(table, "Hand", button.Shift(186, -16))).GetNode();
    return screen;
}

}  // namespace scoop
