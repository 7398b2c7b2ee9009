#pragma once

#include <string>
#include <vector>

#include "data/enums/deco_item_type.hpp"
#include "data/enums/game_feature.hpp"
#include "engine/core/record.hpp"
#include "engine/render/picture.hpp"

namespace scoop {

// What a quest counts.
NAMED_ENUM(DailyQuestType, MukbangInHome, MukbangInSupermarket, PlayLuckyWheel, PlayPartTimeJob, PlayMilktea, PlayPK,
           PlayCrane, PlayGiftbox, PartTimeVip, MukbangRecommend, MukbangPremium, Mukbang_Basic, Mukbang_Cone,
           Mukbang_Roll, PlayLunch, PlayCollab);
NAMED_ENUM(DailyQuestCategory, Other, Mukbang_Main);

struct DailyQuestData {
    std::string questId;
    DailyQuestType type = DailyQuestType::MukbangInHome;
    GameFeature targetFeature = GameFeature::None;  // Where it is played.
    int value = 0;                                  // The goal.
    Picture featureIcon;
    DailyQuestCategory category = DailyQuestCategory::Other;
    bool isHardQuest = false;  // One is drawn each day, and it cannot be skipped.
    RECORD_FIELDS(questId, type, targetFeature, value, featureIcon, category, isHardQuest)
};

// One stage of the chain that the all-done rewards advance, and the decoration that it pays.
struct DailyQuestAccumulatedData {
    std::string questId;
    int value = 0;  // How many all-done rewards it takes.
    DecoItemType decorType = DecoItemType::Skin;
    std::string decorNameCode;
    Picture decorIcon;
    RECORD_FIELDS(questId, value, decorType, decorNameCode, decorIcon)
};

struct DailyQuestConfigSO {
    std::vector<DailyQuestData> dailyQuests;  // Only the first row of a type advances.
    std::vector<DailyQuestAccumulatedData> accumulatedRewards;
    RECORD_FIELDS(dailyQuests, accumulatedRewards)
};

}  // namespace scoop
