/*
 * Names the analytics user properties and keeps the list of those that may be sent.
 * SetFirebaseUserProperty asks that list before each send, and an assignment to it replaces the
 * names while the program runs.
 */
#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace scoop {

// A list of names that one thread may replace while another reads it.
class SharedNameList {
public:
    // No lock is needed here, since no other thread can reach the list before it is built.
    explicit SharedNameList(std::vector<std::string> names) : m_Names(std::move(names)) {}

    // Replaces the whole list and merges nothing, so a new list must repeat the names that should
    // stay enabled.
    SharedNameList& operator=(std::vector<std::string> names);
    std::vector<std::string> Get() const;
    // The match is exact and case-sensitive: "Level" does not find "level".
    bool Contains(std::string_view name) const;

private:
    // Mutable so that the const readers can lock it.
    mutable std::mutex m_Mutex;
    std::vector<std::string> m_Names;
};

// The names of the analytics user properties.
class UserProperty {
public:
    // A constant here does not enable a property. The default list leaves out tut_status, exp,
    // campaign, adgroup, creative, last_event, game_win_count and game_lose_count, so
    // SetFirebaseUserProperty drops them.
    static constexpr char CONFIG_SET_NAME[] = "config_set_name";
    static constexpr char VERSION_CODE[] = "version_code";
    static constexpr char USERNAME[] = "username";
    static constexpr char PLAYER_ID[] = "player_id";
    static constexpr char LEVEL[] = "level";
    static constexpr char TUT_STATUS[] = "tut_status";
    static constexpr char CURRENCY[] = "currency";
    static constexpr char EXP[] = "exp";
    static constexpr char NETWORK[] = "network";
    static constexpr char CAMPAIGN[] = "campaign";
    static constexpr char ADGROUP[] = "adgroup";
    static constexpr char CREATIVE[] = "creative";
    static constexpr char USER_SEGMENT[] = "user_segment";
    static constexpr char LAST_EVENT[] = "last_event";
    static constexpr char LOGIN_DAY_COUNT[] = "login_day_count";
    static constexpr char PURCHASE[] = "purchase";
    static constexpr char INTER_WATCHED[] = "inter_watched";
    static constexpr char AD_WATCHED[] = "ad_watched";
    static constexpr char SESSION_COUNT[] = "session_count";
    static constexpr char GAME_WIN_COUNT[] = "game_win_count";
    static constexpr char GAME_LOSE_COUNT[] = "game_lose_count";
    static constexpr char GAME_START_COUNT[] = "game_start_count";
    static constexpr char PREDICTION_TYPE[] = "prediction_type";
    static constexpr char DEVICE_MEM_SIZE[] = "device_mem_size";

    // Only these are sent. The remote configuration may assign another list.
    static SharedNameList ENABLE_PROPERTIES;
};

}  // namespace scoop
