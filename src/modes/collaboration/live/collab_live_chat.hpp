#pragma once

#include "engine/core/math.hpp"
#include "live/chat/live_chat.hpp"

namespace scoop {

// The chat of a shared live: the player greets, then the partner, and all lines are about the two of them.
class Collab_LiveChat : public LiveChat {
public:
    Color collaboratorColor;

    void Awake() override;

protected:
    bool WriteOpening(LiveChatComment& comment) override;
};

}  // namespace scoop
