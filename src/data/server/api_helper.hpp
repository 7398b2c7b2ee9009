#pragma once

#include "data/server/api_replies.hpp"
#include "engine/core/task.hpp"

namespace scoop {

// How the rest of the game speaks to the server. It keeps the player token, whose part before the first "|" is the
// player id, and stores the configuration that the server sends.
class APIHelper {
public:
    static inline std::string CONFIG_SET_NAME = "main";
    static inline std::string PLAYER_TOKEN;
    // The public geo-IP lookup's answer for this device, or an unusable address when the setting is unset.
    static std::string API_GET_COUNTRY();

    static std::string GetPlayerToken();
    static void SetPlayerToken(const std::string& token);
    // The player id stays.
    static void ClearPlayerToken();
    // False after a restart until the token has been read or set.
    static bool IsLoggedIn() { return !PLAYER_TOKEN.empty(); }
    // Takes the server's token and player in place of the device's own, and moves the game data to the new id.
    static void AdoptAccount(const std::string& token, std::shared_ptr<DBPlayer> player);

    static bool IsNeedUpdateVersion();
    // Tells the server which table versions the device holds and stores the newer tables: all of them, or none.
    static void CheckUpdateGameConfig(std::function<void(bool)> onFinish);
    // Stores those of the server's versions whose names are among the keys. Throws when that fails.
    static void UpdateNewVersion(const std::vector<DBConfigVersion>& listConfigs, const std::vector<std::string>& keys);
    static void UpdateLowPriorityConfig() {}

    // Gives the device's country code, or an empty text.
    static void RequestCountry(std::function<void(const std::string&)> callback);
    static void RequestVersion(ApiCallback<RequestVersionResponse> callback);
    static void RequestDate(ApiCallback<RequestServerTimeResponse> callback);
    // Saves the player that the server answers with.
    static void LoginDevice(ApiCallback<LoginResponse> onFinish);
    static void LoginWithFirebase(const LoginData& data, ApiCallback<FBLoginResponse> callBack);
    static void LoginWithFirebaseFirst(const LoginData& data, ApiCallback<FBLoginResponse> callBack);
    static Task<std::optional<FBLoginResponse>> LoginWithFirebaseAsync(const LoginData& data);
    static Task<std::optional<FBLoginResponse>> LoginWithFirebaseFirstAsync(const LoginData& data);

    // Runs a routine on the client's object, which outlives scenes.
    static RoutineHandle StartRoutine(Routine routine);
};

}  // namespace scoop
