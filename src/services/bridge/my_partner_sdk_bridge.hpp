#pragma once

#include <string>

namespace scoop {

// What the publisher SDK's records say about where the player is and how many advertisements they have seen. With no
// player yet, levels and counts are 0.
class MyPartnerSDKBridge {
public:
    static int GetCurrentLevel();
    static int GetUnlockedLevel();
    static std::string GetCurrentScreen();
    // "ingame" in the main scene, "outgame" in any other.
    static std::string GetCurrentLocation();
    static std::string GetCurrentGameMode();

    static int GetNumberCompleteRewardedAds();
    static int GetNumberCompleteInterAds();
    static int GetNumberCompleteAppOpenAds();
    static int GetNumberShowedAds();
    // These save at once and return the new count.
    static int IncreaseCountNumberAdShow_Inter();
    static int IncreaseCountNumberAdShow_AppOpen();
    static int IncreaseCountNumberAdShow_RewardedVideo();

    // Fills a record's level, location, screen and placement.
    template <class Record>
    static void Locate(Record& record, const std::string& placement) {
        record.level = GetCurrentLevel();
        record.location = GetCurrentLocation();
        record.screen = GetCurrentScreen();
        record.placement = placement;
    }
};

}  // namespace scoop
