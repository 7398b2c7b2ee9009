#pragma once

namespace scoop {

// Connects the testers' panel to the screens and modes that it drives.
void ConnectTestPanel();

}  // namespace scoop
