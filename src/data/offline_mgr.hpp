#pragma once

#include <memory>
#include <string>

namespace scoop {

struct DBGameData;

// Makes the device's player without asking the server.
class OfflineMgr {
public:
    // Wipes all player data and starts a new player, under a new id if none is given.
    static std::shared_ptr<DBGameData> InitData(std::string newPlayerID = "");
    // What start-up needs: a first player when the device has no token, and otherwise whichever of the stored
    // player's two records has been lost.
    static std::shared_ptr<DBGameData> EnsurePlayer();
};

}  // namespace scoop
