#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/enums/my_user_segment.hpp"
#include "foundation/singleton_object.hpp"

namespace scoop {

struct DBGameData;

// How the game is tuned for a segment.
struct MyUserSegmentMonetizeAction {
    float m_Difficulty = 1;
    float m_ResourceBonus_Patrol = 0;
    float m_ResourceBonus_Shop = 0;
    bool m_ShowAd_Inter = false;
    bool m_ShowAd_Reward = true;
    bool m_ShowAd_Banner = false;
    bool m_ShowAd_AppOpen = false;
    bool m_Focus_RemoveAds = false;
    bool m_Focus_AdsChestShop = false;

    bool operator==(const MyUserSegmentMonetizeAction&) const = default;
};

// Places the player in a segment: by dollars spent, by rewarded videos watched or, while new, by country. It works only
// on request; a change is stored in the progress record and reported as "segment_change".
class UserSegmentManager : public SingletonObject<UserSegmentManager> {
public:
    static UserSegmentManager& getInstance() { return SingletonObject::getInstance("UserSegmentManager"); }

    // Also refreshes the two country switches. Without a login it gives Ad_NonValue and stores nothing.
    MyUserSegment CheckMyUserSegment();
    const MyUserSegmentMonetizeAction& GetUserSegmentMonetizeAction();
    static MyUserSegmentMonetizeAction CalcDifficultyByUserSegment(MyUserSegment userSegment, int chapter,
                                                                   int countSeriLose, int countSeriWin,
                                                                   int countWinAfterPurchase,
                                                                   int countWinAfterPurchase10USD);

    bool CheckEnableInterstitialByCountry();
    bool CheckEnableBannerByCountry();
    MyUserSegment GetDefaultUserSegmentByCountry();
    MyUserSegment GetDefaultUserSegmentByCountry(const std::string& countryCode);
    // Test tool: moves the device to the tier's first country and recomputes.
    void SetCountryCodeByTier(MyUserSegment segment);

    static bool CheckIsNonSpenderSegment(MyUserSegment userSegment);
    static MyUserSegment GetUserSegment(const DBGameData* gameData);
    static int GetAdSegmentInterValue(int type) { return 1; }
    static int GetReviveType() { return 1; }

    MyUserSegment m_CurUserSegment = MyUserSegment::Tester;
    std::string m_CountryCode;
    bool m_EnableInterstitialAdByCountry = true;
    bool m_EnableBannerAdByCountry = true;

private:
    // Country codes in lower case, read from the game server's configuration when first needed and then kept.
    struct CountryList {
        const char* key;
        const char* builtIn;
        std::optional<std::vector<std::string>> codes;

        const std::vector<std::string>& Codes();
        bool Contains(const std::string& countryCode);
    };
    struct Tier {
        MyUserSegment segment;
        CountryList countries;
    };
    struct Decision {
        MyUserSegment segment;
        const char* changeType;
    };

    Decision Decide(const DBGameData& gameData);
    const std::string& ReadCountryCode();

    CountryList m_DisableInter{"country_disable_inter", "US,AU,DE,GB,CA,JP,KR,HK,CN"};
    CountryList m_DisableBanner{"country_disable_banner", ""};
    std::vector<Tier> m_Tiers{
        {MyUserSegment::Tier_Whale, {"country_tier_1", "US,AU,DE,GB,CA,JP,KR,HK,CN"}},
        {MyUserSegment::Tier_Dolphin, {"country_tier_2", "SE,NZ,AT,FI,NL,IE,SG,ES,CZ,IT,FR,DK,BE,HU,IS,AE,PT,TR"}},
        {MyUserSegment::Tier_Minnow, {"country_tier_3", "BR,AR,TH,ID,VN,ZA,EG,CO"}},
    };
    std::optional<MyUserSegmentMonetizeAction> m_UserSegmentMonetizeAction;
};

}  // namespace scoop
