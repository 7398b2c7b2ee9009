/*
 * Describes the rows of server-delivered configuration: achievements, quests, battle pass, live
 * interaction, supermarket items and mail. Records with a kTable name their table and its id
 * column, and their getId builds the text key of a row, which is often not the numeric id.
 * RECORD_FIELDS lists the members that generic code visits by name, so a member's name is also its
 * name in the data. Reward lists hold configured lines, whose kind, name code and count are filled
 * in by Normalize or by a conversion that calls it.
 */
#pragma once

#include <optional>

#include "data/records/cachable_object.hpp"
#include "data/records/item_reward_data.hpp"
#include "engine/core/date_time.hpp"

namespace scoop {

// Configuration that the server can deliver. The game makes no tables for these records.

struct DBAchievement {
    static constexpr TableInfo kTable{"DBAchievement", "id"};

    int id = 0;
    int version = 0;
    // This is what getId returns, not the numeric id above.
    std::string achieveId;
    std::string type;
    std::vector<ItemRewardDataConfig> rewards;
    std::string gachabox;
    std::string variable;
    std::string comparison;
    int value = 0;
    int rtype = 0;  // How values combine: 0 adds, 1 keeps the larger, 2 the smaller.
    RECORD_FIELDS(id, version, achieveId, type, rewards, gachabox, variable, comparison, value, rtype)

    std::string getId() const { return achieveId; }
};

// The common shape of the three quest tables below. They inherit its fields and getId, and add
// just their own kTable, so a field added here appears in all three.
struct QuestRow {
    int id = 0;
    int version = 0;
    std::string questId;
    std::string type;
    std::vector<ItemRewardDataConfig> rewards;
    std::string variable;
    int value = 0;
    RECORD_FIELDS(id, version, questId, type, rewards, variable, value)

    std::string getId() const { return questId; }
};

struct DBGameAchievement : QuestRow {
    static constexpr TableInfo kTable{"DBGameAchievement", "id"};
};
struct DBDailyQuest : QuestRow {
    static constexpr TableInfo kTable{"DBDailyQuest", "id"};
};
struct DBWeeklyQuest : QuestRow {
    static constexpr TableInfo kTable{"DBWeeklyQuest", "id"};
};

// A token count with a number for each quest. The map keeps its keys in the order they were first
// added, so visiting it is stable.
struct DailyQuest {
    int daily_quest_token = 0;
    TextMap<int> quests;
    RECORD_FIELDS(daily_quest_token, quests)
};

// The weekly counterpart of DailyQuest. The token member has its own name, so the two records are
// not interchangeable as data.
struct WeeklyQuest {
    int weekly_quest_token = 0;
    TextMap<int> quests;
    RECORD_FIELDS(weekly_quest_token, quests)
};

struct BPSeasonData {
    std::string top_img;
    RECORD_FIELDS(top_img)
};

// getId is the season number as text: a row with id 7 and season 3 answers "3". Two rows for one
// season would share that key.
struct DBBattlePassSeason {
    static constexpr TableInfo kTable{"DBBattlePassSeason", "id"};

    int id = 0;
    int version = 0;
    int season = 0;
    int show = 0;
    std::string name_code;
    DateTime start_date;
    DateTime end_date;
    BPSeasonData data;
    RECORD_FIELDS(id, version, season, show, name_code, start_date, end_date, data)

    std::string getId() const { return std::to_string(season); }
};

struct DBBattlePassRewardData {
    int allow_reclaim = 0;
    std::vector<ItemRewardDataConfig> box_bp2;
    RECORD_FIELDS(allow_reclaim, box_bp2)
};

// getId joins season and rewardId with an underscore. Season 1 with reward 12 gives "1_12" and
// season 11 with reward 2 gives "11_2"; without the separator both would be "112".
struct DBBattlePassReward {
    static constexpr TableInfo kTable{"DBBattlePassReward", "id"};

    int id = 0;
    int version = 0;
    int token = 0;
    int season = 0;
    int rewardId = 0;
    std::vector<ItemRewardDataConfig> box_normal;
    std::vector<ItemRewardDataConfig> box_bp;
    // Holds a further reward list, box_bp2, beside the two lists above.
    DBBattlePassRewardData data;
    RECORD_FIELDS(id, version, token, season, rewardId, box_normal, box_bp, data)

    std::string getId() const { return std::to_string(season) + "_" + std::to_string(rewardId); }
};

// getId is the action, an underscore and the season, so the key tells two tasks apart only if
// their action or season differs; type plays no part in it.
struct DBBattlePassTask {
    static constexpr TableInfo kTable{"DBBattlePassTask", "id"};

    int id = 0;
    int version = 0;
    int season = 0;
    std::string type;
    std::string action;
    int dul = 0;
    RECORD_FIELDS(id, version, season, type, action, dul)

    std::string getId() const { return action + "_" + std::to_string(season); }
};

struct DBLiveInteract {
    static constexpr TableInfo kTable{"DBLiveInteract", "id"};

    int id = 0;
    int level = 0;
    int min_interact = 0;
    int max_interact = 0;
    // Free-form text by name, so new entries need no new member here.
    TextMap<std::string> data;
    RECORD_FIELDS(id, level, min_interact, max_interact, data)

    std::string getId() const { return std::to_string(id); }
};

struct DBSupermarketItem {
    static constexpr TableInfo kTable{"DBSupermarketItem", "id"};

    int id = 0;
    int name_code = 0;
    int gold_buy = 0;
    int gold_eaten = 0;
    TextMap<std::string> data;
    RECORD_FIELDS(id, name_code, gold_buy, gold_eaten, data)

    std::string getId() const { return std::to_string(id); }
};

struct MailData {
    std::string action_type;
    std::string action;
    std::string action_name;
    std::string action_color;
    int config_min = 0;
    int config_first = 0;
    int config_max = 0;
    int level_min = 0;
    int level_max = 0;
    std::string platform;
    RECORD_FIELDS(action_type, action, action_name, action_color, config_min, config_first, config_max, level_min,
                  level_max, platform)
};

struct DBMail {
    static constexpr TableInfo kTable{"DBMail", "id"};

    int id = 0;
    int email_type = 0;
    std::string title;
    std::string content;
    std::string send_by;
    std::string gacha;
    DateTime expire_time;
    DateTime createdAt;
    DateTime updatedAt;
    int receiver_type = 0;
    std::string receiver_id;
    int is_read = 0;
    int is_claimed = 0;
    std::string user_send_fullname;
    std::string tracking_location;
    // Empty when the mail has no gift at all, which differs from a gift whose amounts are all
    // zero. Test it before reading.
    std::optional<OfferData> gift;
    // Optional as well; without it there are no action or level settings to read, not even default
    // ones.
    std::optional<MailData> data;
    RECORD_FIELDS(id, email_type, title, content, send_by, gacha, expire_time, createdAt, updatedAt, receiver_type,
                  receiver_id, is_read, is_claimed, user_send_fullname, tracking_location, gift, data)

    std::string getId() const { return std::to_string(id); }
};

}  // namespace scoop
