/*
 * Offers the game server's operations as calls that return at once and answer through a typed
 * callback. Callers reach the shared object through getInstance, and Awake gives it the addresses
 * that later requests are built on. Most operations take the player token as an argument; the
 * stored one from APIHelper fills the header where an operation puts none there. The paths, time
 * limits and reply limit below apply to all instances, while the addresses belong to the object.
 */
#pragma once

#include "data/server/api_replies.hpp"
#include "foundation/single_instance.hpp"

namespace scoop {

// The client of the game server. Each operation sends one request, never retries, and calls back once, on the main
// thread in a later frame; the callback may be empty. With no address set, every request fails without a reply.
class APIService : public SingleInstance<APIService> {
public:
    // Counting on from -1, Dev is 0, Staging 1 and Live 2.
    enum class ServerMode { Cheat = -1, Dev, Staging, Live };
    using Callback = ApiCallback<BaseResponse>;

    // The paths are appended to API_ENDPOINT as they stand, each with its own leading slash, so an
    // endpoint that ends in a slash would give two in a row.
    static constexpr char API_REQUEST_VERSION[] = "/server-config/request_version";
    static constexpr char API_UPDATE_VERSION[] = "/server-config/update_version";
    static constexpr char SERVER_TIME[] = "/v2/info";
    static constexpr char API_LOGIN[] = "/auth/login_device";
    static constexpr char API_LOGIN_WITH_FB[] = "/auth/login_firebase";
    static constexpr char API_LOGIN_WITH_FB_FIRST[] = "/auth/login_firebase_first";
    static constexpr char API_V2_UPDATE_GAME_DATA[] = "/v2/game_data/update_game_data";
    static constexpr char API_V2_GET_MAIL[] = "/mail/get_mail";
    static constexpr char API_V2_READ_MAIL[] = "/mail/read";
    static constexpr char API_V2_CLAIM_MAIL_REWARD[] = "/mail/claim_reward";
    static constexpr char API_V2_DELETE_MAIL[] = "/mail/delete";
    static constexpr char API_V2_ADD_OFFER_ITEM[] = "/v2/offer/add_offer_item";
    // The same path as API_V2_UPDATE_PLAYER_DATA. The two operations differ in their headers and
    // in the reply they read, so a change of path concerns both.
    static constexpr char API_UPDATE_PLAYER_DATA[] = "/v2/player/update_player_data";
    static constexpr char API_UPDATE_MEDAL[] = "/player/update_medal";
    static constexpr char API_CHANGE_NAME[] = "/player/change_name";
    static constexpr char API_V2_CREATE_PLAYER[] = "/v2/player/create_player";
    static constexpr char API_V2_UPDATE_PLAYER_DATA[] = "/v2/player/update_player_data";
    static constexpr char API_V2_LOAD_PLAYER_DATA[] = "/v2/player/load_player_data";
    static constexpr char API_V2_CHECK_NAME[] = "/v2/player/check_name";
    static constexpr char API_V2_CLEAR_PLAYER_DATA[] = "/v2/player/clear_player_data";
    static constexpr char API_V2_ADD_PURCHASE_REWARD[] = "/v2/purchase/update_purchase";
    static constexpr char API_V2_ADD_SHOPITEM[] = "/v2/shop/add_shop_item";
    static constexpr char API_V2_UPDATE_STAMINA[] = "/v2/stamina/update_stamina";

    // 5 << 20 is 5,242,880 bytes, set as the limit for the reply of each request, configuration
    // tables included.
    static constexpr std::size_t MAX_CONTENT_STREAM_BUFFER = 5 << 20;
    // In seconds. The second is the configuration update's.
    static inline int REQUEST_TIME_OUT = 5;
    // Both limits are read when a request is built, so a change affects later requests only.
    // Setting this one to 0 makes the update fall back to REQUEST_TIME_OUT.
    static inline int UPDATE_TIME_OUT = 20;

    ServerMode m_ServerMode = ServerMode::Live;
    // Empty until UpdateAPIEndpoint has run.
    std::string API_ENDPOINT;
    std::string ASSETS_ENDPOINT;  // The picture server.

    static APIService& getInstance();
    void Awake() override;
    // Takes the production addresses from the settings.
    void UpdateAPIEndpoint();

    // Answers with the server's table versions alone; UpdateVersion is the one that brings the
    // tables themselves.
    void RequestVersion(const std::string& config_set_name, ApiCallback<RequestVersionResponse> callback);
    // The local versions tell the server what the device holds. In the reply, a table without a
    // value is unchanged, which is not the same as an empty one.
    void UpdateVersion(const std::vector<DBConfigVersion>& localVersions, const std::string& config_set_name,
                       ApiCallback<UpdateVersionResponse> callback);
    void RequestDate(ApiCallback<RequestServerTimeResponse> callback);

    void LoginDevice(const std::string& token, const std::string& config_set_name, int version,
                     ApiCallback<LoginResponse> callback);
    void LoginWithFirebase(const std::string& token, const LoginData& loginData, ApiCallback<FBLoginResponse> callback);
    // Takes the same data and gives the same type of reply as LoginWithFirebase; on this side only
    // the path differs.
    void LoginWithFirebaseFirst(const std::string& token, const LoginData& loginData,
                                ApiCallback<FBLoginResponse> callback);

    // Posts the text with its MD5 digest in the "hash" header, as do the six after it.
    void BaseUpdate(const std::string& token, const std::string& url_path, const std::string& data, Callback callback);
    // Turns the record into JSON text first. The five after it take text that is already finished,
    // and it is hashed and posted unchecked, so the caller must pass valid JSON.
    void UpdateGameData(const std::string& token, const DBGameData& dbGameData, Callback callback);
    void V2_AddOfferItem(const std::string& token, const std::string& listItems, Callback callback);
    void V2_UpdatePlayerData(const std::string& token, const std::string& jsonData, Callback callback);
    void V2_AddPurchaseReward(const std::string& token, const std::string& data, Callback callback);
    void V2_AddShopItem(const std::string& token, const std::string& listItems, Callback callback);
    void UpdateStamina(const std::string& token, const std::string& staminaData, Callback callback);

    void V2_CreatePlayer(const CreatePlayerData& data, ApiCallback<CreatePlayerResponse> callback);
    // Builds the JSON from the map itself and answers with the player, where V2_UpdatePlayerData
    // gives the plain base reply.
    void UpdatePlayerData(const std::string& token, const TextMap<std::string>& data,
                          ApiCallback<UpdatePlayerDataResponse> callback);
    // An empty name sends nothing and never calls back.
    void ChangeName(const std::string& token, const std::string& name, ApiCallback<ChangeNameResponse> callback);
    // Unlike ChangeName, this sends an empty name as well, so the callback still gets its answer.
    void V2_CheckName(const std::string& token, const std::string& name, ApiCallback<CheckNameResponse> callback);
    void V2_LoadPlayerData(const std::string& token, ApiCallback<LoadAllPlayerDataResponse> callback);
    // Answers with the same type as V2_LoadPlayerData, so a caller can handle the player and game
    // data of both in the same way.
    void V2_ClearPlayerData(const std::string& token, ApiCallback<LoadAllPlayerDataResponse> callback);

    void V2_GetMail(const std::string& token, ApiCallback<V2_GetMailResponse> callback);
    void V2_ReadMail(const std::string& token, const std::vector<int>& mail_ids, Callback callback);
    // Claims one mail per call, while reading and deleting take a list.
    void V2_ClaimMail(const std::string& token, int mail_id, Callback callback);
    void V2_DeleteMail(const std::string& token, const std::vector<int>& mail_ids, Callback callback);

private:
    // Defined in the source file, which keeps its layout out of this header. A declaration may
    // take it by value while it is incomplete.
    struct Request;

    // The body is in the source file too, so a new operation that calls this has to be defined
    // there.
    template <class Reply>
    void Send(Request request, ApiCallback<Reply> callback) const;
};

}  // namespace scoop
