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
    // What start-up needs: a first player on a device that has none, and otherwise whichever of the token, the account
    // and the game data has been lost. It never discards a stored game.
    static std::shared_ptr<DBGameData> EnsurePlayer();
};

}  // namespace scoop
