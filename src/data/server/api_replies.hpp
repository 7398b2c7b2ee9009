#pragma once

// What the game server is sent and what it answers. The member names are those on the wire.

#include <functional>

#include "data/login/login_data.hpp"
#include "data/records/base_response.hpp"
#include "data/records/config_records.hpp"
#include "data/records/db_gacha_box.hpp"
#include "data/records/db_player.hpp"
#include "data/records/db_shop_item.hpp"
#include "data/records/meta_records.hpp"

namespace scoop {

// Success, a code (0, the server's own, or -1 when no usable reply came) and the reply, if there was one.
template <class Reply>
using ApiCallback = std::function<void(bool ok, int errorCode, const std::optional<Reply>& reply)>;

constexpr int kNoUsableReply = -1;

// A table that the reply leaves out has not changed.
struct UpdateData {
    std::vector<DBConfigVersion> versions;
    std::optional<std::vector<DBGameConfig>> common;
    std::optional<std::vector<DBGachaBox>> gacha_box;
    std::optional<std::vector<DBShopItem>> shop_item;
    std::optional<std::vector<DBPlayerLevel>> player_level;
    std::optional<std::vector<DBDailyQuest>> daily_quest;
    std::optional<std::vector<DBWeeklyQuest>> weekly_quest;
    RECORD_FIELDS(versions, common, gacha_box, shop_item, player_level, daily_quest, weekly_quest)
};

struct ServerTime {
    std::string timestamp;
    RECORD_FIELDS(timestamp)
};

struct PlayerData {
    std::shared_ptr<DBPlayer> player;
    RECORD_FIELDS(player)
};

struct AllPlayerData : PlayerData {
    std::shared_ptr<DBGameData> game_data;
    DERIVED_RECORD_FIELDS(PlayerData, game_data)
};
using ChangeNameData = AllPlayerData;

struct DeviceLoginData : AllPlayerData {
    bool need_reload = false;
    std::string token;
    DERIVED_RECORD_FIELDS(AllPlayerData, need_reload, token)
};

struct FBLoginData : PlayerData {
    bool need_reload = false;
    std::string device_id;
    std::string player_id;
    std::string token;
    int update_type = 0;
    // The level, experience and ruby that the server holds for the account.
    int slevel = 0;
    int sexp = 0;
    int sruby = 0;
    DERIVED_RECORD_FIELDS(PlayerData, need_reload, device_id, player_id, token, update_type, slevel, sexp, sruby)
};

struct CheckNameData {
    std::string name;
    RECORD_FIELDS(name)
};

struct CreatePlayerData {
    std::string uid;
    NullableText name;
    NullableText email;
    NullableText auth_id;
    NullableText avatar;
    std::string country_code;
    std::string config_set_name;
    std::string os_type;
    int last_config = 0;
    int first_config = 0;
    int client_version = 0;
    std::string ref_code;
    RECORD_FIELDS(uid, name, email, auth_id, avatar, country_code, config_set_name, os_type, last_config, first_config,
                  client_version, ref_code)
};

struct CreatePlayerResponseData : PlayerData {
    std::string device_id;
    std::string player_uid;
    std::string token;
    bool is_new_user = false;
    DERIVED_RECORD_FIELDS(PlayerData, device_id, player_uid, token, is_new_user)
};

struct GetMailData {
    std::vector<DBMail> mail_list;
    RECORD_FIELDS(mail_list)
};

struct RequestServerTimeResponse : BaseResponse {
    ServerTime data;
    DERIVED_RECORD_FIELDS(BaseResponse, data)
};
using RequestVersionResponse = Response<std::vector<DBConfigVersion>>;
using UpdateVersionResponse = Response<UpdateData>;
using LoginResponse = Response<DeviceLoginData>;
using FBLoginResponse = Response<FBLoginData>;
using ChangeNameResponse = Response<ChangeNameData>;
using CheckNameResponse = Response<CheckNameData>;
using CreatePlayerResponse = Response<CreatePlayerResponseData>;
using UpdatePlayerDataResponse = Response<PlayerData>;
using LoadAllPlayerDataResponse = Response<AllPlayerData>;
using V2_GetMailResponse = Response<std::vector<DBMail>>;

// Whether a reply that claims success really carries the token that it must.
template <class Reply>
bool HasToken(const Reply& reply) {
    return reply.data && !reply.data->token.empty();
}

}  // namespace scoop
