#pragma once

#include <string>
#include <vector>

namespace scoop {

// One advertisement network's entry in a weighted list.
struct MyAdType {
    static constexpr int ADTYPE_ADMOB = 0;
    static constexpr int ADTYPE_FAN = 1;
    static constexpr int ADTYPE_HOUSE = 2;
    static constexpr int ADTYPE_ADLOVIN = 3;
    static constexpr int ADTYPE_IRONSRC = 4;

    int adType = ADTYPE_ADMOB;
    float weight = 0;
    std::string adID;
    std::string name;

    std::string GetNetWorkName() const {
        switch (adType) {
            case ADTYPE_ADMOB: return "admob";
            case ADTYPE_FAN: return "fan";
            case ADTYPE_HOUSE: return "house";
            case ADTYPE_ADLOVIN: return "ad_lovin";
            case ADTYPE_IRONSRC: return "iron_src";
            default: return "null";
        }
    }
};

// Orders entries heaviest first; weights closer than 0.001 are equal.
struct CompareAdType {
    static int Compare(const MyAdType& x, const MyAdType& y) { return static_cast<int>((y.weight - x.weight) * 1000); }
};

class AdController;

// Networks are chosen by the mediation, so the game has no controller for any of them.
struct AdNetworkMgr {
    static AdController* GetAdController(const MyAdType& adType) { return nullptr; }
};

struct AdConfig {
    std::vector<MyAdType> reward_video;
    std::vector<MyAdType> banner;
    std::vector<MyAdType> interstitial;
};

}  // namespace scoop
