/*
 * Checks signing in with a provider and then with the game's server, played here by a loopback
 * server. Its replies must be set before the login starts. An account that already has progress is
 * refused at first with code 3; the device's level then decides whether the account's progress is
 * taken at once or the player is asked, and a second request carries the answer.
 */
#include "data/login/login_manager.hpp"
#include "data/login/play_game_services.hpp"
#include "foundation/utils/file_utils.hpp"
#include "server_fixture.hpp"
#include "support/player.hpp"

namespace scoop {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr char kLoginPath[] = "/auth/login_firebase";
constexpr char kAccount[] = R"({"success": 1, "data": {"token": "account|t", "player": {"uid": "account"}}})";

class LoginTest : public ServerFixture {
protected:
    // The account has progress, so a plain login is refused.
    Task<LoginFirebaseResult> LogInAtLevel(int level) {
        server.Handle(kLoginPath, [](const auto& request) {
            // An update type of 0 is the first, plain attempt. Any other value says how to settle
            // the conflict and is accepted.
            const bool plain = Json::parse(request.body).at("update_type") == 0;
            return LoopbackServer::Reply{plain ? R"({"error_code": 3, "data": {"slevel": 12, "sruby": 340}})"
                                               : kAccount};
        });
        // The level must be in the save before the login, which reads it when the refusal arrives.
        EditSave([&](DBGameData& save) { save.level = level; });
        return LoginManager::LoginToServer(user);
    }

    // There is no user name here, so the stored login takes the part of the address before the @,
    // as checked below.
    const LoginData user{.ftoken = "identity", .email = "mia@example.org"};
    Player player{*this};
};

TEST_F(LoginTest, ThePlayerPicksAProviderAndSignsIn) {
    // The task is kept and not awaited, because it ends only after the popup has been tapped.
    const auto provider = LoginManager::ShowLoginSelect();
    Wait(1);
    player.Shot("login/select");
    EXPECT_TRUE(player.Sees("GoogleButton"));
    EXPECT_FALSE(player.Sees("AppleButton") || player.Sees("PlayServiceButton"));
    player.Tap("FacebookButton");
    EXPECT_EQ(Await(provider), LoginProvider::Facebook);
    player.WaitGone("PopupLoginSelect");

    // Without an account on the platform side the login yields nothing; the same call succeeds
    // once the data below is in place.
    EXPECT_FALSE(Await(LoginManager::DoLoginFacebook()));
    auto& local = platform::Local();
    local.social.account = {"access", "7"};
    local.social.graph["/me"].fields = {{"id", "7"}, {"name", "Mia"}};
    local.signIn.outcome = platform::Outcome::Completed;
    local.signIn.user = {"u1", "Mia", "mia@example.org", "photo"};
    local.signIn.identityToken = "identity";
    EXPECT_EQ(
        ToJson(Await(LoginManager::DoLoginFacebook())).dump(),
        R"({"ftoken":"identity","update_type":0,"username":"Mia","avatar_url":"photo","email":"mia@example.org","f_user_id":"u1","login_provider":1})");

    local.signIn.gameServicesSucceed = true;
    EXPECT_TRUE(Await(PlayGameServices::getInstance().LoginGoogleAsync()).success);
}

TEST_F(LoginTest, OnlyACompleteReplyReplacesThePlayer) {
    // The first pair fixes the element type for the others. A reply without the player's data
    // counts as a failure with code 2, even if it reports success, while the server's own code 123
    // is passed on.
    for (const auto& [reply, code] :
         {std::pair{kOk, 2}, {R"({"success": 1, "data": {}})", 2}, {"rubbish", 2}, {R"({"error_code": 123})", 123}}) {
        server.On(kLoginPath, reply);
        server.On("/auth/login_firebase_first", reply);
        EXPECT_EQ(Await(LoginManager::LoginToServer(user)), (LoginFirebaseResult{false, code, false})) << reply;
        EXPECT_EQ(Await(LoginManager::LoginToServerFirst(user)), (LoginFirebaseResult{false, code, false})) << reply;
        EXPECT_EQ(Saved().playerUid, DBHelper::GetPlayerId());
    }
    server.On(kLoginPath, kAccount);
    EXPECT_EQ(Await(LoginManager::LoginToServer(user)), (LoginFirebaseResult{true, 0, true}));
    EXPECT_EQ(DBHelper::GetPlayer()->uid, "account");
    // Taking over the account drops the device's progress; only the player's record is there at
    // once.
    EXPECT_FALSE(DBHelper::GetGameData());

    EXPECT_THAT(server.Requests().back().body, HasSubstr("identity"));
    // The identity token goes to the server but must not be left in the file on the device.
    EXPECT_THAT(*MyUtils::ReadStringFromFile("login_data"), Not(HasSubstr("identity")));
    EXPECT_EQ(LoginManager::GetLoginData()->username, "mia");
}

TEST_F(LoginTest, ABeginnerTakesTheAccountsProgressWithoutBeingAsked) {
    EXPECT_EQ(Await(LogInAtLevel(1)), (LoginFirebaseResult{true, 0, true}));
    EXPECT_EQ(Json::parse(server.Requests().back().body).at("update_type"), 2);
    EXPECT_TRUE(SavedRecords<DBGameData>().empty());
}

TEST_F(LoginTest, AnyoneElseMayCloseTheChoiceOrKeepTheDevicesProgress) {
    const auto closed = LogInAtLevel(5);
    // The popup shows the values from the refusal, level 12 and 340 rubies, and not those of the
    // device.
    EXPECT_EQ(player.Read("Level") + " " + player.Read("Ruby"), "12 340");
    Wait(1);
    player.Shot("login/link");
    player.Back();
    // Closing the popup gives the default result and leaves the old token in force.
    EXPECT_EQ(Await(closed), LoginFirebaseResult());
    EXPECT_EQ(APIHelper::GetPlayerToken(), kToken);

    const auto kept = LogInAtLevel(5);
    player.Tap("OverrideServerButton");
    EXPECT_EQ(Await(kept), (LoginFirebaseResult{true, 0, false}));
    // The restart shows that the kept progress was stored under the account's id.
    StartEngine();
    EXPECT_EQ(DBHelper::GetPlayerId(), "account");
    EXPECT_EQ(DBHelper::GameData().level, 5);
}

}  // namespace
}  // namespace scoop
