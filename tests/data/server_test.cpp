/*
 * Drives the game's server calls against a loopback server and checks both directions: what the
 * requests look like on the wire, and what the client makes of good, odd and broken replies. Each
 * test sets a canned reply or starts a call, steps the engine until the request or the answer
 * arrives, then compares. The configuration tests go further and read the tables through DBHelper,
 * since an update writes to the database and its stored versions shape the next request.
 */
#include "foundation/application_config.hpp"
#include "server_fixture.hpp"

namespace scoop {
namespace {

using testing::EndsWith;
using testing::StartsWith;

class ServerTest : public ServerFixture {
protected:
    // The callback holds a copy of the Completion, and completing that copy also finishes the task
    // awaited here. The reply has to be registered before the call goes out. The result is the
    // callback's own verdict on the update.
    bool UpdateConfig(const std::string& reply) {
        server.On("/server-config/update_version", reply);
        const Completion<bool> done;
        APIHelper::CheckUpdateGameConfig([done](bool ok) { done.Complete(ok); });
        return Await(done.GetTask());
    }
};

TEST_F(ServerTest, RequestsArriveAsTheProtocolSays) {
    // The log checks at the end of the test need the requests to be logged.
    ApplicationConfig::TEST_MODE = ApplicationConfig::SHOW_LOG = true;
    APIService& api = APIService::getInstance();
    const struct {
        // Where a call sends no query, the expected line still ends in "?", because the comparison
        // always joins path and query with one.
        Action send;
        std::string line, token, hash, body;
    } cases[] = {
        {[&] { api.V2_AddShopItem("a|b", "abc", {}); }, "POST /v2/shop/add_shop_item?token=a%7Cb", "a|b",
         "900150983cd24fb0d6963f7d28e17f72", "abc"},
        {[&] {
             api.V2_ReadMail("t", {3, 7}, {});
         },
         "POST /mail/read?", "t", "", R"({"email_ids":[3,7]})"},
        {[&] { api.V2_ClaimMail("t", 3, {}); }, "POST /mail/claim_reward?", "t", "", R"({"email_id":3})"},
        {[&] { api.V2_GetMail("t", {}); }, "POST /mail/get_mail?token=t", "t", "", ""},
        {[&] { api.ChangeName("t", "Zoë &co", {}); }, "GET /player/change_name?token=t&name=Zo%C3%AB+%26co", kToken, "",
         ""},
        {[&] {
             api.UpdatePlayerData("t", {{"name", "x"}}, {});
         },
         "POST /v2/player/update_player_data?token=t", kToken, "", R"({"name":"x"})"},
        {[&] { APIHelper::RequestDate({}); }, "GET /v2/info?", kToken, "", ""},
        {[&] { APIHelper::LoginDevice({}); },
         "GET /auth/login_device?token=test-player%7Cs3cret&config_set_name=main&client_version=1", kToken, "", ""},
    };
    // An empty name must send nothing. If it did, this request would arrive first and the first
    // case would be compared with it.
    api.ChangeName("t", "", {});
    std::size_t sent = 0;
    for (const auto& each : cases) {
        SCOPED_TRACE(each.line);
        each.send();
        // The count of requests seen so far doubles as the index of the next one, so the cases
        // must run one at a time and each must send a single request.
        ASSERT_TRUE(StepUntil([&] { return server.Requests().size() > sent; }));
        const auto request = server.Requests().at(sent++);
        EXPECT_EQ(request.method + " " + request.path + "?" + request.query, each.line);
        EXPECT_EQ(request.body, each.body);
        // The token passed to a call and the saved player's token must not both be sent.
        // ChangeName, for instance, has "t" in its query but the saved token in the header.
        EXPECT_EQ(request.headers.count("token"), 1u);
        EXPECT_EQ(request.Header("token"), each.token);
        EXPECT_EQ(request.Header("hash"), each.hash);
        EXPECT_EQ(request.Header("Content-Type"), request.method == "POST" ? "application/json; charset=utf-8" : "");
        EXPECT_EQ(request.Header("_qx_platform") + request.Header("_qx_version"), "android1");
    }
    // This shows that the address was logged at all, without which the next check would prove
    // nothing.
    EXPECT_TRUE(Logged("/auth/login_device?config_set_name"));
    EXPECT_FALSE(Logged("s3cret"));
}

TEST_F(ServerTest, RepliesAreReadAsFarAsTheyMakeSense) {
    const struct {
        int status;
        // The outcome reads "ok code name". A wrong type costs just its own member: "letters" as a
        // code reads as 0 and 5 as data reads as no data, while the call still succeeds.
        std::string body, outcome;
    } cases[] = {
        {201, R"({"success": 1, "data": {"name": "Mia"}, "extra": []})", "true 0 Mia"},
        {200, R"({"success": 1, "error_code": "letters", "data": 5})", "true 0 no data"},
        {200, R"({"success": 0, "error_code": 507})", "false 507 no data"},
        {200, "<html>", "false -1 no reply"},
        {200, "[1]", "false -1 no reply"},
        {304, "", "false -1 no reply"},
        {500, kOk, "false -1 no reply"},
        {200, kOk + std::string(5 << 20, ' '), "false -1 no reply"},
    };
    // The last case is valid JSON followed by 5 << 20, or 5,242,880, spaces, so it is the size and
    // not the content that makes it fail.
    for (const auto& each : cases) {
        server.On("/v2/player/check_name", each.body, each.status);
        const Completion<std::string> outcome;
        APIService::getInstance().V2_CheckName("t", "Mia", [&](bool ok, int code, const auto& reply) {
            outcome.Complete(fmt::format("{} {} {}", ok, code,
                                         !reply        ? "no reply"
                                         : reply->data ? reply->data->name
                                                       : "no data"));
        });
        // The callback refers to the local outcome, so the wait has to end before the round does.
        EXPECT_EQ(Await(outcome.GetTask()), each.outcome) << each.body.substr(0, 80);
    }
}

TEST_F(ServerTest, AConfigurationUpdateReplacesTheTablesThatItBrings) {
    const auto boxes = DBHelper::GetList<DBGachaBox>().size();
    EXPECT_TRUE(UpdateConfig(R"({"success": 1, "data": {
        "versions": [{"id": 1, "name": "shop_item", "version": 7}, {"id": 2, "name": "unheard_of", "version": 1}],
        "common": [], "gacha_box": null,
        "shop_item": [{"id": 1, "name_code": "a", "data": {"price": 5}}, {"id": 2, "name_code": "b", "db_data": "{\"price\": 6}"}]}})"));
    const std::string query = server.Requests().at(0).query;
    EXPECT_THAT(query, StartsWith("config_set_name=update_1&common_version=0&achievement_version=0&"));
    EXPECT_THAT(query, EndsWith("&pvp_ranking_version=0"));
    // 68 separators make 69 parameters: the name of the set and 68 more.
    EXPECT_EQ(std::ranges::count(query, '&'), 68);
    // The empty "common" list cleared its table, so the default 1 comes back; the null for
    // gacha_box below left that table as it was.
    EXPECT_EQ(DBHelper::GetConfigInt("base_viewer", 1), 1);
    EXPECT_EQ(DBHelper::GetList<DBGachaBox>().size(), boxes);
    const auto a = DBHelper::GetShopByNameCode("a");
    const auto b = DBHelper::GetShopByNameCode("b");
    ASSERT_TRUE(a && b);
    // One price comes as an object and the other as JSON inside a string; 5 + 6 = 11 shows that
    // both forms are read.
    EXPECT_EQ(a.value_or(DBShopItem()).data.price + b.value_or(DBShopItem()).data.price, 11);

    EXPECT_TRUE(UpdateConfig(
        R"({"success": 1, "data": {"versions": [{"name": "shop_item", "version": 9, "config_set_name": "b"}]}})"));
    // The version stored by the first update now leads the query, and the unknown table name is
    // not among the first parameters.
    EXPECT_THAT(server.Requests().at(1).query,
                StartsWith("config_set_name=update_1&shop_item_version=7&common_version=0"));
    EXPECT_EQ(ToJson(SavedRecords<DBConfigVersion>()).dump(),
              R"([{"id":1,"name":"shop_item","version":9,"config_set_name":"b"}])");
}

TEST_F(ServerTest, AConfigurationUpdateThatFailsChangesNothing) {
    const auto items = DBHelper::GetListShopItems().size();
    ExpectError("Could not store the server's configuration");
    // Had this refused reply been applied, its empty "common" would have cleared the table and
    // base_viewer would read 1.
    EXPECT_FALSE(UpdateConfig(R"({"success": 0, "data": {"common": []}})"));
    // The repeated id 1 breaks the shop's rows, and the emptied "common" and its version 2 must be
    // undone along with them.
    EXPECT_FALSE(UpdateConfig(R"({"success": 1, "data": {"versions": [{"name": "common", "version": 2}], "common": [],
        "shop_item": [{"id": 1, "name_code": "a"}, {"id": 1, "name_code": "b"}]}})"));
    EXPECT_EQ(DBHelper::GetConfigInt("base_viewer", 1), 10000);
    EXPECT_EQ(DBHelper::GetListShopItems().size(), items);
    EXPECT_TRUE(APIHelper::IsNeedUpdateVersion());
}

TEST_F(ServerTest, TheCountryIsEmptyUnlessTheServiceNamesOne) {
    platform::Settings().geoIpUrl = server.Url();
    for (const auto& [body, country] : {std::pair{R"({"countryCode": "BR"})", "BR"}, {"[]", ""}, {"rubbish", ""}}) {
        server.On("/json", body);
        const Completion<std::string> answer;
        APIHelper::RequestCountry([answer](const std::string& code) { answer.Complete(code); });
        EXPECT_EQ(Await(answer.GetTask()), country);
    }
    // The player's token is set on this device but must not go out to the country service.
    EXPECT_EQ(server.Requests().at(0).Header("token"), "");
}

}  // namespace
}  // namespace scoop
