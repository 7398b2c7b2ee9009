#pragma once

#include "live/chat/live_chat.hpp"
#include "shell/kit/style.hpp"

namespace scoop {

// Makes a chat of a component on a node of its own. The newest line begins at that node's pivot, and the older ones
// rise above it; a line is 46 high and up to `width` wide. It takes no input. For a narrower one give it less width,
// rather than scaling its node: its words keep the size that is read, and longer ones end in an ellipsis.
inline constexpr float kChatWidth = 440;
void BindChat(LiveChat& chat, float width = kChatWidth);

template <class Chat = LiveChat>
Chat& BuildChat(kit::NodeArg parent, const Placement& placement, float width = kChatWidth) {
    const auto build = [&](Node& node) {
        node.Place(placement);
        BindChat(node.Add<Chat>(), width);
    };
    return Node::Build(&*parent, "Chat", build).template Require<Chat>();
}

}  // namespace scoop
