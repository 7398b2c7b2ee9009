/*
 * Declares the account row and the purchase row. In both, the key in the memory cache is the same
 * uid that is the table's primary key.
 */
#pragma once

#include "data/records/cachable_object.hpp"
#include "data/records/nullable_text.hpp"

namespace scoop {

// The player's account. Its table holds exactly one row.
struct DBPlayer {
    static constexpr TableInfo kTable{"DBPlayer", "uid"};

    std::string uid;
    NullableText username;
    NullableText game_id;
    NullableText email;
    NullableText auth_id;
    NullableText avatar;
    NullableText device_id;
    NullableText session_token;
    NullableText config_set_name;
    NullableText os_type;
    NullableText country_code;
    int last_config = 0;
    int first_config = 0;
    NullableText refer_code;
    NullableText referral_by;
    // Repeats the fields above in their order; a field added to the record has to be added here
    // too.
    RECORD_FIELDS(uid, username, game_id, email, auth_id, avatar, device_id, session_token, config_set_name, os_type,
                  country_code, last_config, first_config, refer_code, referral_by)

    std::string getId() const { return uid; }
};

// One purchase completed on this device.
struct DBPlayerShopItem {
    // The key is the purchase's own uid and not the item code, so buying the same item twice
    // leaves two rows.
    static constexpr TableInfo kTable{"DBPlayerShopItem", "uid"};

    std::string uid;
    std::string playerUid;
    std::string item_code;
    std::string status;
    std::string msg;
    std::string iap_id;
    std::string receipt;
    std::string type;
    RECORD_FIELDS(uid, playerUid, item_code, status, msg, iap_id, receipt, type)

    std::string getId() const { return uid; }
};

}  // namespace scoop
