#pragma once

#include <memory>

#include "data/records/cachable_object.hpp"
#include "data/records/db_user_property.hpp"

namespace scoop {

NAMED_ENUM(StaminaType, GainByTime = 1, Unlimited);

struct DBStamina {
    StaminaType type = StaminaType::GainByTime;
    int value = 0;
    DateTime start_time;
    RECORD_FIELDS(type, value, start_time)
};

// All of one player's progress: one row of the save, and the body that the server is sent. It always has a progress
// record; a row stored without one reads as a new player's.
struct DBGameData : std::enable_shared_from_this<DBGameData> {
    static constexpr TableInfo kTable{"DBGameData", "uid"};

    std::string uid;
    float exp = 0;  // Toward the next level.
    std::int64_t gold = 0;
    std::int64_t ruby = 0;
    std::int64_t follower = 0;
    int level = 0;
    std::string playerUid;
    int unlocked_level = 0;
    DBUserProperty data = NewUserProperties();
    std::optional<DBStamina> stamina;
    DateTime createdAt;
    DateTime updatedAt;
    RECORD_FIELDS(uid, exp, gold, ruby, follower, level, playerUid, unlocked_level, data, stamina, createdAt, updatedAt)

    // The caller sets the player, the gold and the level.
    static std::shared_ptr<DBGameData> NewGameData();
    static DBUserProperty NewUserProperties();
    std::string getId() const { return playerUid; }
};

}  // namespace scoop
