/*
 * Each server operation here fills in a Request and hands it to Send, which fixes the address and
 * headers at once and starts the exchange. Exchange has a worker parse the text that comes back
 * and passes the JSON to Send's closure, which reads it into the typed reply and works out the
 * callback's arguments. The operations differ mainly in where they put the token and whether they
 * have a body. The addresses must be set, normally by Awake, before the first send.
 */
#include "data/server/api_service.hpp"

#include "content/config/build_configs.hpp"
#include "data/records/lenient_json.hpp"
#include "data/server/api_helper.hpp"
#include "data/store/record_table.hpp"
#include "engine/core/workers.hpp"
#include "foundation/simple_log.hpp"
#include "foundation/utils/device_utils.hpp"
#include "foundation/utils/digest_utils.hpp"
#include "platform/http.hpp"
#include "platform/settings.hpp"

namespace scoop {

// The operations fill this by position as path, query, headers and body, so the order of the
// members matters: query and headers have the same type, and swapping them would still compile.
struct APIService::Request {
    std::string path;
    platform::HttpFields query;
    platform::HttpFields headers;
    // An empty text counts as a body too: V2_GetMail passes "" to make a POST without content.
    std::optional<std::string> body;  // With one, it is a POST.
    // Zero or less means REQUEST_TIME_OUT.
    int timeout = 0;
    bool disableCache = false;

    platform::HttpRequest ToHttp(const std::string& endpoint) const;
    // The path and query for the log, which never sees the token.
    std::string Describe() const;
};

namespace {

// Matches the exact lower-case name. ToHttp looks for it among the headers, Describe strikes it
// from the query.
bool IsToken(const platform::HttpFields::value_type& field) { return field.first == "token"; }

// RequestVersion for the set "main" gives "/server-config/request_version?config_set_name=main";
// without fields there is no "?".
std::string Address(const std::string& path, const platform::HttpFields& query) {
    return query.empty() ? path : path + "?" + platform::FormEncode(query);
}

// Fits both the query and the headers, and several operations use it for both.
platform::HttpFields TokenField(const std::string& token) { return {{"token", token}}; }

// Sends the request and parses its reply on a worker. Whatever is not a usable reply comes back as a non-object.
void Exchange(platform::HttpRequest request, std::string description, std::function<void(const Json&)> done) {
    SimpleLog::Log("Request", description);
    platform::Http().Send(std::move(request), [description, done](const platform::HttpResponse& response) {
        SimpleLog::Log("Reply", description, response.status);
        // Any other status gives a null value without a trip through the worker. Its body is
        // dropped, even if the server explained the error there.
        if (response.status != 200 && response.status != 201 && response.status != 304) return done(Json());
        // The two functions below share this holder: the first fills it on the worker, the second
        // reads it once that is finished.
        const auto json = std::make_shared<Json>();
        // The response is only borrowed, so the worker takes a copy of its text. With exceptions
        // turned off, malformed text gives a discarded value instead of throwing on the worker.
        Workers::Run([json, text = response.body] { *json = Json::parse(text, nullptr, false); },
                     [json, done] { done(*json); });
    });
}

}  // namespace

platform::HttpRequest APIService::Request::ToHttp(const std::string& endpoint) const {
    platform::HttpRequest http{.url = endpoint + Address(path, query)};
    if (body) {
        http.method = platform::HttpMethod::Post;
        http.body = *body;
        http.headers.emplace_back("Content-Type", "application/json; charset=utf-8");
    }
    http.headers.insert(http.headers.end(), headers.begin(), headers.end());
    // Only the headers are searched. A token in the query alone, as in LoginDevice, does not stop
    // the stored player token from being added here.
    if (std::ranges::none_of(headers, IsToken)) http.headers.emplace_back("token", APIHelper::GetPlayerToken());
    http.headers.emplace_back("_qx_platform", MyUtils::GetCurrentRuntimePlatform());
    http.headers.emplace_back("_qx_version", std::to_string(BuildConfigs::NullableInstance()->CONFIG_VERSION));
    http.timeoutSeconds = timeout > 0 ? timeout : REQUEST_TIME_OUT;
    http.maxReplyBytes = MAX_CONTENT_STREAM_BUFFER;
    http.disableCache = disableCache;
    return http;
}

std::string APIService::Request::Describe() const {
    platform::HttpFields shown = query;
    // Works on a copy, so the request keeps its token. When the token is the only field, the bare
    // path is logged.
    std::erase_if(shown, IsToken);
    return Address(path, shown);
}

template <class Reply>
void APIService::Send(Request request, ApiCallback<Reply> callback) const {
    // The closure owns the callback and captures nothing of the service; the address has already
    // been copied into the request.
    Exchange(request.ToHttp(API_ENDPOINT), request.Describe(), [callback = std::move(callback)](const Json& json) {
        if (!callback) return;
        std::optional<Reply> reply;
        if (!ReadLeniently(json, reply)) return callback(false, kNoUsableReply, reply);
        // A success value other than 1 is a refusal. With success 0 and error_code 7 the callback
        // gets false, 7 and the reply itself; with success 1 the code is 0, whatever the reply
        // says. Success does not prove that the data came along, which is what HasToken checks for
        // tokens.
        const bool ok = reply->success == 1;
        callback(ok, ok ? 0 : reply->error_code, reply);
    });
}

APIService& APIService::getInstance() { return FindOrCreate("APIServices"); }

void APIService::Awake() {
    if (ClaimInstance()) UpdateAPIEndpoint();
}

// Requests already sent keep their address, since Send builds the full one on the spot.
void APIService::UpdateAPIEndpoint() {
    m_ServerMode = ServerMode::Live;
    API_ENDPOINT = platform::Settings().gameServerUrl;
    ASSETS_ENDPOINT = platform::Settings().pictureServerUrl;
}

void APIService::RequestVersion(const std::string& config_set_name, ApiCallback<RequestVersionResponse> callback) {
    Send({API_REQUEST_VERSION, {{"config_set_name", config_set_name}}}, callback);
}

void APIService::UpdateVersion(const std::vector<DBConfigVersion>& localVersions, const std::string& config_set_name,
                               ApiCallback<UpdateVersionResponse> callback) {
    platform::HttpFields query = {{"config_set_name", config_set_name}};
    // A local table "common" at version 12 becomes common_version=12. Without local versions only
    // the set's name is sent.
    for (const DBConfigVersion& local : localVersions)
        query.emplace_back(local.name + "_version", std::to_string(local.version));
    // The reply may carry whole tables, so it gets the longer limit.
    Send({.path = API_UPDATE_VERSION, .query = query, .timeout = UPDATE_TIME_OUT}, callback);
}

void APIService::RequestDate(ApiCallback<RequestServerTimeResponse> callback) {
    // A cached reply would give a time that has passed.
    Send({.path = SERVER_TIME, .disableCache = true}, callback);
}

void APIService::LoginDevice(const std::string& token, const std::string& config_set_name, int version,
                             ApiCallback<LoginResponse> callback) {
    // This token is the argument, while the header carries the one from APIHelper, so the two can
    // differ.
    Send({API_LOGIN,
          {{"token", token}, {"config_set_name", config_set_name}, {"client_version", std::to_string(version)}}},
         callback);
}

void APIService::LoginWithFirebase(const std::string& token, const LoginData& loginData,
                                   ApiCallback<FBLoginResponse> callback) {
    Send({API_LOGIN_WITH_FB, TokenField(token), {}, JsonText(ToJson(loginData))}, callback);
}

void APIService::LoginWithFirebaseFirst(const std::string& token, const LoginData& loginData,
                                        ApiCallback<FBLoginResponse> callback) {
    Send({API_LOGIN_WITH_FB_FIRST, TokenField(token), {}, JsonText(ToJson(loginData))}, callback);
}

void APIService::BaseUpdate(const std::string& token, const std::string& url_path, const std::string& data,
                            Callback callback) {
    // The digest is taken over the very text that becomes the body, so the text must not change in
    // between. Naming the token among the headers keeps ToHttp from adding the stored one, so
    // query and header agree.
    Send({url_path, TokenField(token), {{"hash", MyUtils::Md5Sum(data)}, {"token", token}}, data}, callback);
}

void APIService::UpdateGameData(const std::string& token, const DBGameData& dbGameData, Callback callback) {
    BaseUpdate(token, API_V2_UPDATE_GAME_DATA, JsonText(ToJson(dbGameData)), callback);
}

void APIService::V2_AddOfferItem(const std::string& token, const std::string& listItems, Callback callback) {
    BaseUpdate(token, API_V2_ADD_OFFER_ITEM, listItems, callback);
}

void APIService::V2_UpdatePlayerData(const std::string& token, const std::string& jsonData, Callback callback) {
    BaseUpdate(token, API_V2_UPDATE_PLAYER_DATA, jsonData, callback);
}

void APIService::V2_AddPurchaseReward(const std::string& token, const std::string& data, Callback callback) {
    BaseUpdate(token, API_V2_ADD_PURCHASE_REWARD, data, callback);
}

void APIService::V2_AddShopItem(const std::string& token, const std::string& listItems, Callback callback) {
    BaseUpdate(token, API_V2_ADD_SHOPITEM, listItems, callback);
}

void APIService::UpdateStamina(const std::string& token, const std::string& staminaData, Callback callback) {
    BaseUpdate(token, API_V2_UPDATE_STAMINA, staminaData, callback);
}

void APIService::V2_CreatePlayer(const CreatePlayerData& data, ApiCallback<CreatePlayerResponse> callback) {
    // Without a token argument, the request carries the stored player token in its header.
    Send({.path = API_V2_CREATE_PLAYER, .body = JsonText(ToJson(data))}, callback);
}

void APIService::UpdatePlayerData(const std::string& token, const TextMap<std::string>& data,
                                  ApiCallback<UpdatePlayerDataResponse> callback) {
    // Posts to the same path as V2_UpdatePlayerData, but without the hash header.
    Send({API_UPDATE_PLAYER_DATA, TokenField(token), {}, JsonText(ToJson(data))}, callback);
}

void APIService::ChangeName(const std::string& token, const std::string& name,
                            ApiCallback<ChangeNameResponse> callback) {
    if (!name.empty()) Send({API_CHANGE_NAME, {{"token", token}, {"name", name}}}, callback);
}

void APIService::V2_CheckName(const std::string& token, const std::string& name,
                              ApiCallback<CheckNameResponse> callback) {
    Send({API_V2_CHECK_NAME, {{"token", token}, {"name", name}}, TokenField(token)}, callback);
}

void APIService::V2_LoadPlayerData(const std::string& token, ApiCallback<LoadAllPlayerDataResponse> callback) {
    Send({API_V2_LOAD_PLAYER_DATA, TokenField(token), TokenField(token)}, callback);
}

void APIService::V2_ClearPlayerData(const std::string& token, ApiCallback<LoadAllPlayerDataResponse> callback) {
    // The empty body makes this a POST; without it the request would be a GET, like
    // V2_LoadPlayerData.
    Send({API_V2_CLEAR_PLAYER_DATA, TokenField(token), TokenField(token), ""}, callback);
}

void APIService::V2_GetMail(const std::string& token, ApiCallback<V2_GetMailResponse> callback) {
    Send({API_V2_GET_MAIL, TokenField(token), TokenField(token), ""}, callback);
}

void APIService::V2_ReadMail(const std::string& token, const std::vector<int>& mail_ids, Callback callback) {
    // The ids 3 and 8 go out as {"email_ids":[3,8]}, and an empty list is sent too. The token is
    // in the header alone.
    Send({API_V2_READ_MAIL, {}, TokenField(token), JsonText({{"email_ids", mail_ids}})}, callback);
}

void APIService::V2_ClaimMail(const std::string& token, int mail_id, Callback callback) {
    Send({API_V2_CLAIM_MAIL_REWARD, {}, TokenField(token), JsonText({{"email_id", mail_id}})}, callback);
}

void APIService::V2_DeleteMail(const std::string& token, const std::vector<int>& mail_ids, Callback callback) {
    // Same form of body as V2_ReadMail; the path alone makes it a deletion.
    Send({API_V2_DELETE_MAIL, {}, TokenField(token), JsonText({{"email_ids", mail_ids}})}, callback);
}

}  // namespace scoop
