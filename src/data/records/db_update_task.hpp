/*
 * Describes the queue of changes that wait to reach the server: the task row, and the constants
 * for its status, its type and its name. A task starts as pending, with no retries and no id. The
 * constants are plain numbers and text, so the compiler does not check that a field is given one
 * from the right group.
 */
#pragma once

#include <optional>

#include "data/records/cachable_object.hpp"

namespace scoop {

// Something that the server has yet to learn.
struct DBUpdateTask {
    static constexpr TableInfo kTable{"DBUpdateTask", "id"};

    // Empty until the row is stored, and getId then gives an empty string, so tasks not yet stored
    // cannot be told apart by that key.
    std::optional<int> id;  // Assigned by the database, in the order of creation.
    std::string name_code;
    std::string type;
    std::string data;
    // Starts at 0, which is TASK_STATUS_PENDING, so a new task is waiting without further setup.
    int status = 0;
    int retry_count = 0;
    RECORD_FIELDS(id, name_code, type, data, status, retry_count)

    std::string getId() const { return id ? std::to_string(*id) : ""; }
};

namespace TaskConstant {

// Rows keep the bare number, so renumbering these would change the meaning of tasks already
// stored.
constexpr int TASK_STATUS_PENDING = 0;
constexpr int TASK_STATUS_COMPLETE = 1;
constexpr int TASK_STATUS_FAILED = 2;

// Every copy of an increment task counts; one pending copy of an override task is enough.
constexpr char TYPE_INCREMENT[] = "increment";
constexpr char TYPE_OVERRIDE[] = "override";

// From here on each value is its constant's name in lower case, and no two are alike.
constexpr char TASK_CREATE_PLAYER[] = "task_create_player";
// Also the beginning of the value of TASK_UPDATE_PLAYER_DATA_PVP, so names have to be compared
// whole and not by prefix.
constexpr char TASK_UPDATE_PLAYER_DATA[] = "task_update_player_data";
constexpr char TASK_UPDATE_GAME_DATA[] = "task_update_game_data";
constexpr char TASK_ADD_SHOP_ITEM[] = "task_add_shop_item";
constexpr char TASK_UPDATE_PURCHASE_REWARD[] = "task_update_purchase_reward";
constexpr char TASK_UPDATE_STAMINA[] = "task_update_stamina";
constexpr char TASK_ADD_OFFER_ITEM[] = "task_add_offer_item";
constexpr char TASK_UPDATE_CHEST[] = "task_update_chest";
constexpr char TASK_UPDATE_HERO_ID[] = "task_update_hero_id";
constexpr char TASK_UPDATE_PLAYER_EQUIPMENT[] = "task_update_player_equipment";
constexpr char TASK_UPDATE_PLAYER_EQUIPMENT_CACHE[] = "task_update_player_equipment_cache";
constexpr char TASK_ADD_PLAYER_EQUIPMENT_ITEM[] = "task_add_player_equipment_item";
constexpr char TASK_DELETE_PLAYER_EQUIPMENT_ITEM[] = "task_delete_player_equipment_item";
constexpr char TASK_UPDATE_PLAYER_UPGRADE[] = "task_update_player_upgrade";
constexpr char TASK_ADD_PLAYER_ALCHEMY_STONE_ITEM[] = "task_add_player_alchemy_stone_item";
constexpr char TASK_DELETE_PLAYER_ALCHEMY_STONE_ITEM[] = "task_delete_player_alchemy_stone_item";
constexpr char TASK_ADD_PLAYER_PET_ITEM[] = "task_add_player_pet_item";
constexpr char TASK_DELETE_PLAYER_PET_ITEM[] = "task_delete_player_pet_item";
constexpr char TASK_UPDATE_PLAYER_DATA_PVP[] = "task_update_player_data_pvp";
constexpr char TASK_UPDATE_PLAYER_GIFT_CODE[] = "task_update_player_gift_code";
constexpr char TASK_UPDATE_ENDLESS_SCORE[] = "task_update_endless_score";
constexpr char TASK_UPDATE_DAILY_GIFT[] = "task_update_daily_gift";
constexpr char TASK_CREATE_ENDLESS_MATCH[] = "task_create_endless_match";

}  // namespace TaskConstant
}  // namespace scoop
