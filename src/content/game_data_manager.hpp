#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "content/config/config_tables.hpp"
#include "content/session/play_records.hpp"
#include "data/game_enums.hpp"
#include "foundation/single_instance.hpp"

namespace scoop {

struct DBGameData;

// What the current play is about, which kind of ice cream comes next, and the balance tables. A table is read when it
// is first needed and then kept; a lookup that finds no row gives null.
class GameDataManager : public SingleInstance<GameDataManager> {
public:
    static GameDataManager& getInstance();

    GameEnums::GameMode m_GameMode = GameEnums::GameMode::MakeIceCream;
    IceCreamType m_MakeIceCreamMode = IceCreamType::Basic;
    RecommendIceCreamModel m_RecommendedIceCreamData;
    RecommendSupermarketModel m_RecommendSMData;
    IceCreamCreationModel m_MyIceCreamData;
    PKRivalData m_PKRivalData;
    LunchSelectData m_LunchData;
    std::vector<SupermarketBuyData> m_SupermarketCartItem;
    bool m_IsFirstOpen = false;

    // The request's stars earned so far and obtainable, and whether the last pour was exact.
    static inline int CURRENT_RECOMMEND_STAR = 0;
    static inline int MAX_RECOMMEND_STAR = 0;
    static inline bool PERFECT_TOPPING = false;

    // Each replaces the stored record and gives it. The first two also choose m_MakeIceCreamMode.
    RecommendIceCreamModel& GenerateRecommendData();
    RecommendIceCreamModel& GenerateCollaborationRecommendData();
    RecommendSupermarketModel& GenerateRecommendSMData();
    PKRivalData& GenerateRivalData();
    // Has no avatar and is not stored.
    RecommendIceCreamModel GenerateRandomRecommendData(IceCreamType type) const;

    // A newly unlocked kind until it has been played once, and otherwise the one after the last played.
    static IceCreamType GetPlayMode();
    // The kinds that the player may be asked for; never empty.
    static std::vector<IceCreamType> GetPlayModeList();
    static bool CheckIfUnlockIceCreamMode(IceCreamType type, const DBGameData& gameData);
    static const std::vector<IceCreamType>& GetListIceCreamMode();
    static std::string GetCurrentLevelGameplay();

    static const PlayerLevel* GetPlayerLevelConfig(int level);
    static int GetPlayerLevelConfigExp(int level);
    // The last row serves every level that has none.
    static const PlayerLevelFollow* GetPlayerLevelFollow(int level);
    static const EndLiveHeartComment* GetPlayerEndLiveConfig(int level);
    static const std::vector<PlayerFollowAchievmentData>& GetFollowAchievementList();
    static const PlayerFollowAchievmentData* GetFollowAchievementByID(int id);
    static const PlayerFollowAchievmentData* GetCurrentFollowAchievement(std::int64_t currentFollower);
    static const PlayerFollowAchievmentData* GetNextFollowAchievement(std::int64_t currentFollower);
    static const std::vector<AwardDataModel>& GetAwardDataModels();
    static const AwardDataModel* GetAwardDataModel(const std::string& awardNamecode);
    static const std::vector<LunchUnlockData>& GetLunchUnlockDataModels();
    static const SMItemSO* GetRandomPremiumFood();
    static const SMItemSO* GetRandomGachaMukbangItem();

private:
    RecommendIceCreamModel& RequestKind(IceCreamType kind);

    // The balance tables, each filled when first needed. The last two hold supermarket name codes.
    static inline std::vector<PlayerLevel> m_PlayerLevelTable;
    static inline std::vector<PlayerLevelFollow> m_PlayerLevelFollowTable;
    static inline std::vector<EndLiveHeartComment> m_PlayerEndLiveTable;
    static inline std::vector<PlayerFollowAchievmentData> m_FollowAchievementTable;
    static inline std::vector<AwardDataModel> m_AwardDataModels;
    static inline std::vector<LunchUnlockData> m_LunchUnlockData;
    static inline std::vector<std::string> m_PremiumFoodDatas;
    static inline std::vector<std::string> m_GachaMukbangItemsSO;
};

}  // namespace scoop
