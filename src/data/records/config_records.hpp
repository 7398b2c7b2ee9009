#pragma once

#include "data/records/cachable_object.hpp"
#include "data/records/item_reward_data.hpp"

namespace scoop {

// One named value of the server's common configuration.
struct DBGameConfig {
    static constexpr TableInfo kTable{"DBGameConfig", "id"};

    int id = 0;
    int version = 0;
    std::string name;
    std::string value;
    RECORD_FIELDS(id, version, name, value)

    std::string getId() const { return name; }
};

// The version that the device holds of one of the server's configuration tables.
struct DBConfigVersion {
    static constexpr TableInfo kTable{"DBConfigVersion", "name"};

    int id = 0;
    std::string name;
    int version = 0;
    std::string config_set_name;
    RECORD_FIELDS(id, name, version, config_set_name)

    DBConfigVersion() = default;
    DBConfigVersion(std::string name, int version) : name(std::move(name)), version(version) {}
    std::string getId() const { return std::to_string(id); }
};

// The server's text for an error code.
struct DBErrorCode {
    static constexpr TableInfo kTable{"DBErrorCode", "id"};

    int id = 0;
    int error_code = 0;
    std::string msg;
    int version = 0;
    std::string msg_vn;
    TextMap<std::string> languages;  // Messages by language code; the column is "db_data".

    template <class Visitor>
    void VisitFields(Visitor&& visit) {
        static const auto names = SplitDeclaration("id, error_code, msg, version, msg_vn, data");
        VisitEachField(names, visit, id, error_code, msg, version, msg_vn, languages);
    }
    std::string getId() const { return std::to_string(id); }
};

struct PlayerLevelData {
    template <class Visitor>
    void VisitFields(Visitor&&) {}
};

// A row of the server's level table. Play uses the content's own table.
struct DBPlayerLevel {
    static constexpr TableInfo kTable{"DBPlayerLevel", "id"};

    int id = 0;
    int level = 0;
    int exp = 0;
    PlayerLevelData data;
    std::vector<ItemRewardDataConfig> rewards;
    int reward_amount = 0;
    RECORD_FIELDS(id, level, exp, data, rewards, reward_amount)

    std::string getId() const { return std::to_string(id); }
};

}  // namespace scoop
