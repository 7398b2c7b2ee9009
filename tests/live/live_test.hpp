#pragma once

#include "shell/kit/kit.hpp"
#include "shell/overlay/ui_header.hpp"
#include "support/shell/game_screen_test.hpp"

namespace scoop {

// A new player's save, the content and the header, for the pieces of a live on their own.
class LiveTest : public GameScreenTest {};

}  // namespace scoop
