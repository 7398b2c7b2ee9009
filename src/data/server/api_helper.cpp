/*
 * Stands between the game and the API service: it supplies the player token and the configuration
 * set name, and stores what comes back. A configuration check sends the stored table versions,
 * then writes the returned tables and their new versions together. The token is held in memory and
 * in the preferences, and the logins send it along. The check also sets the configuration set name
 * that the version request and the device login send, so it has to run before them for that name
 * to be current.
 */
#include "data/server/api_helper.hpp"

#include "content/config/build_configs.hpp"
#include "data/db_helper.hpp"
#include "data/row_search.hpp"
#include "data/server/api_service.hpp"
#include "data/store/db_service.hpp"
#include "foundation/settings/game_player_prefs.hpp"
#include "foundation/simple_log.hpp"
#include "platform/http.hpp"
#include "platform/preferences.hpp"
#include "platform/settings.hpp"

namespace scoop {
namespace {

// The server expects a version for each of these, in this order, although the game stores only four of the tables.
const std::vector<std::string> kConfigNames = SplitDeclaration(
    "common, achievement, daily_reward, enemy, enemy_weapon, equipment, equipment_stat, equipment_upgrade, "
    "hero_upgrade, player_level, weapon, hero, perk, gacha_box, shop_item, stamina, upgrade, upgrade_price, world, "
    "level_ingame, challenge_mode, daily_quest, weekly_quest, game_achievement, tutorial, tutorial_action, bp_seasons, "
    "bp_rewards, growth_fund, season_event_configs, season_event_quest, season_event_daily_quest, season_event_item, "
    "season_event_checkin, season_event_shop_item, ad_rewards, offer_trial, challenge_period, challenge_period_reward, "
    "referral_rewards, alchemy_stone, endless_reward, mini_event_configs, mini_event_daily_quest, mini_event_reward, "
    "mini_event_board_spin, mini_event_whackamole_hole, ballgame_enemy, ad_rewards_big, offer_ads, clan_level, "
    "clan_boss_battle, clan_battle_reward, clan_challengemode_reward, clan_shop_item, pet, pet_stat, pet_upgrade, "
    "graveyard_reward, pvp_reward, trait, trait_level, trait_price, trait_rate, time_trial, arena_shop_item, "
    "pvp_daily_reward, pvp_ranking");

// Wraps a callback so that the outcome is logged first; an empty callback is allowed. The label is
// kept as a bare pointer, so it must outlive the request, as a string literal does.
template <class Reply>
ApiCallback<Reply> Logged(const char* label, ApiCallback<Reply> callback) {
    return [label, callback](bool ok, int errorCode, const std::optional<Reply>& reply) {
        SimpleLog::Log(label, ok, errorCode);
        if (callback) callback(ok, errorCode, reply);
    };
}

// Turns a callback login into a task. The success flag and the error code are dropped, so whoever
// awaits it has the reply alone to judge by.
Task<std::optional<FBLoginResponse>> Awaitable(void (*login)(const LoginData&, ApiCallback<FBLoginResponse>),
                                               const LoginData& data) {
    const Completion<std::optional<FBLoginResponse>> completion;
    // The callback holds its own copy of the completion, because this function returns before the
    // reply arrives.
    login(data, [completion](bool, int, const auto& reply) { completion.Complete(reply); });
    return completion.GetTask();
}

// Writes the tables that the reply contains, and their versions, in one transaction. Otherwise a
// failure halfway could leave a new version number beside an old table. An exception becomes a
// logged error and false, so it does not reach the network callback.
bool StoreUpdate(const UpdateData& update) try {
    DBService::getInstance().GetConnection().InTransaction([&] {
        if (update.common) DBHelper::SaveConfigs(*update.common);
        if (update.gacha_box) DBHelper::SaveConfigs(*update.gacha_box);
        if (update.shop_item) DBHelper::SaveConfigs(*update.shop_item);
        if (update.player_level) DBHelper::SaveConfigs(*update.player_level);
        APIHelper::UpdateNewVersion(update.versions, kConfigNames);
    });
    return true;
} catch (const std::exception& error) {
    Log::Error("Could not store the server's configuration: {}", error.what());
    return false;
}

// Gives an empty string for a failed request, a body that is not JSON, or a country code that is
// missing or not text.
std::string CountryOf(const platform::HttpResponse& response) {
    if (response.status != 200 && response.status != 304) return "";
    // With exceptions switched off, a malformed body gives a discarded value, in which `find`
    // meets no key.
    const Json json = Json::parse(response.body, nullptr, false);
    const auto code = json.find("countryCode");
    return code != json.end() && code->is_string() ? code->get<std::string>() : "";
}

}  // namespace

std::string APIHelper::GetPlayerToken() {
    // An empty token is not kept as an answer: each call asks the store again until there is one.
    if (PLAYER_TOKEN.empty()) PLAYER_TOKEN = DBHelper::GetPlayerToken();
    return PLAYER_TOKEN;
}

void APIHelper::SetPlayerToken(const std::string& token) {
    PLAYER_TOKEN = token;
    platform::Prefs().SetString(GamePlayerPrefs::PREF_GAME_PLAYER_TOKEN, token);
    // The player id is the part before the first "|": "42|abc" gives "42". Without a "|", the
    // whole token is taken as the id.
    platform::Prefs().SetString(GamePlayerPrefs::PREF_GAME_PLAYER_ID, token.substr(0, token.find('|')));
    platform::Prefs().Flush();  // Without them the next start would not find the save.
}

// Forgets the token in memory and in the preferences; the stored player id stays.
void APIHelper::ClearPlayerToken() {
    PLAYER_TOKEN.clear();
    platform::Prefs().DeleteKey(GamePlayerPrefs::PREF_GAME_PLAYER_TOKEN);
    platform::Prefs().Save();
}

void APIHelper::AdoptAccount(const std::string& token, std::shared_ptr<DBPlayer> player) {
    // Fetched before the token changes, since SetPlayerToken also replaces the player id. This is
    // how the progress on the device is carried over to the new account.
    const auto gameData = DBHelper::GetGameData();
    SetPlayerToken(token);
    DBHelper::SavePlayer(std::move(player));
    if (!gameData) return;
    // The id is read after the token and the player have been switched, so the progress is filed
    // under the new account.
    gameData->playerUid = DBHelper::GetPlayerId();
    DBHelper::ReplaceGameData(gameData);
}

// True only while no version at all is stored; it does not ask the server.
bool APIHelper::IsNeedUpdateVersion() { return DBService::getInstance().GetConfigVersions().empty(); }

void APIHelper::CheckUpdateGameConfig(std::function<void(bool)> onFinish) {
    std::vector<DBConfigVersion> versions = DBService::getInstance().GetConfigVersions();
    // A table without a stored version is sent as version 0, so each name in the list has an entry
    // in the request.
    for (const std::string& name : kConfigNames)
        if (!FirstRow(versions, &DBConfigVersion::name, name)) versions.emplace_back(name, 0);
    // A CONFIG_VERSION of 12 gives "update_12". The name is kept for the later version and login
    // requests.
    CONFIG_SET_NAME = "update_" + std::to_string(BuildConfigs::NullableInstance()->CONFIG_VERSION);
    APIService::getInstance().UpdateVersion(
        versions, CONFIG_SET_NAME, [onFinish](bool ok, int errorCode, const auto& reply) {
            SimpleLog::Log(fmt::format("Update Version {} error_code: {}", ok, errorCode));
            // A successful reply without data leaves `ok` true, as there is nothing to store; a
            // failed write turns it false for the caller.
            if (ok && reply->data) ok = StoreUpdate(*reply->data);
            if (onFinish) onFinish(ok);
        });
}

// Merges the server's versions into the stored list by name. Unknown tables are added, known ones
// overwritten, and those the server left out keep their entry. Names outside `keys` are ignored.
void APIHelper::UpdateNewVersion(const std::vector<DBConfigVersion>& listConfigs,
                                 const std::vector<std::string>& keys) {
    std::vector<DBConfigVersion> versions = DBService::getInstance().GetConfigVersions();
    for (const std::string& name : keys) {
        const auto newer = FirstRow(listConfigs, &DBConfigVersion::name, name);
        if (!newer) continue;
        // Looked up afresh in each round, because `push_back` may invalidate iterators from an
        // earlier one.
        const auto stored = std::ranges::find(versions, name, &DBConfigVersion::name);
        if (stored == versions.end()) {
            versions.push_back(*newer);
            continue;
        }
        SimpleLog::Log("Update version ", name, stored->version, newer->version);
        // Taken as sent: the numbers are not compared, so a lower version replaces a higher one
        // too.
        stored->version = newer->version;
        stored->config_set_name = newer->config_set_name;
    }
    DBHelper::SaveConfigs(versions);
}

std::string APIHelper::API_GET_COUNTRY() { return platform::Settings().geoIpUrl + "/json"; }

void APIHelper::RequestCountry(std::function<void(const std::string&)> callback) {
    platform::Http().Get(API_GET_COUNTRY(), [callback](const platform::HttpResponse& response) {
        // The callback also runs after a failure, with an empty string.
        if (callback) callback(CountryOf(response));
    });
}

void APIHelper::RequestVersion(ApiCallback<RequestVersionResponse> callback) {
    APIService::getInstance().RequestVersion(CONFIG_SET_NAME, Logged("request version ", callback));
}

void APIHelper::RequestDate(ApiCallback<RequestServerTimeResponse> callback) {
    APIService::getInstance().RequestDate(Logged("request Date ", callback));
}

void APIHelper::LoginDevice(ApiCallback<LoginResponse> onFinish) {
    APIService::getInstance().LoginDevice(GetPlayerToken(), CONFIG_SET_NAME,
                                          BuildConfigs::NullableInstance()->CONFIG_VERSION,
                                          [onFinish](bool ok, int errorCode, const auto& reply) {
                                              // The player is saved before `onFinish` runs, so the
                                              // callback can already rely on the stored one.
                                              if (ok && reply->data) DBHelper::SavePlayer(reply->data->player);
                                              if (onFinish) onFinish(ok, errorCode, reply);
                                          });
}

void APIHelper::LoginWithFirebase(const LoginData& data, ApiCallback<FBLoginResponse> callBack) {
    APIService::getInstance().LoginWithFirebase(GetPlayerToken(), data, Logged("Login with Firebase: ", callBack));
}

void APIHelper::LoginWithFirebaseFirst(const LoginData& data, ApiCallback<FBLoginResponse> callBack) {
    APIService::getInstance().LoginWithFirebaseFirst(GetPlayerToken(), data, Logged("Login with Firebase: ", callBack));
}

Task<std::optional<FBLoginResponse>> APIHelper::LoginWithFirebaseAsync(const LoginData& data) {
    // Goes through the callback version above, so the outcome is logged here too.
    return Awaitable(LoginWithFirebase, data);
}

Task<std::optional<FBLoginResponse>> APIHelper::LoginWithFirebaseFirstAsync(const LoginData& data) {
    return Awaitable(LoginWithFirebaseFirst, data);
}

RoutineHandle APIHelper::StartRoutine(Routine routine) {
    return APIService::getInstance().StartRoutine(std::move(routine));
}

}  // namespace scoop
