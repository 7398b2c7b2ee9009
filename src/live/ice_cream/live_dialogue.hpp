#pragma once

#include "live/streamer/streamer_dialogue.hpp"

namespace scoop {

// The streamer's speech bubble in a live.
class LiveDialogue : public StreamerDialogue {
public:
    LiveDialogue() : StreamerDialogue(0.008f, 0.1f) {}
};

}  // namespace scoop
