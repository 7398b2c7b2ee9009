#pragma once

#include "live/chat/live_chat.hpp"
#include "shell/kit/style.hpp"

namespace scoop {

// Makes a chat of a component on a node of its own. The newest line begins at that node's pivot, and the older ones
// rise above it; a line is 46 high and up to 440 wide. It takes no input. Scale the node for a smaller one.
void BindChat(LiveChat& chat);

template <class Chat = LiveChat>
Chat& BuildChat(kit::NodeArg parent, const Placement& placement) {
    const auto build = [&](Node& node) {
        node.Place(placement);
        BindChat(node.Add<Chat>());
    };
    return Node::Build(&*parent, "Chat", build).template Require<Chat>();
}

}  // namespace scoop
