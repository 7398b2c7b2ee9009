/*
 * Drives MyFacebookUtil through login, user info and picture requests, using the local platform's
 * social state as the other end. The fixture initialises the service and steps the engine before
 * each test. A test that needs a signed-in user calls AddAccount first; without it a login ends
 * unsuccessfully. Outcomes are read after further steps, from the returned task, the callbacks,
 * the shared user info or the saved files.
 */
#include "engine/render/bitmap.hpp"
#include "engine/render/canvas.hpp"
#include "services/services_test.hpp"
#include "services/social/fb_user_ui.hpp"
#include "services/social/my_facebook_util.hpp"
#include "support/got.hpp"

namespace scoop {
namespace {

class SocialLogin : public ServicesTest {
protected:
    SocialLogin() {
        social.InitFacebook();
        Step(2);
    }
    static void AddAccount() { Local().social.account = platform::SocialAccessToken{"secret-token", "42"}; }

    MyFacebookUtil& social = MyFacebookUtil::getInstance();
};

TEST_F(SocialLogin, EveryAwaitedLoginCompletesAndASupersededOneFails) {
    const Task<LoginFBResult> cancelled = social.DoLoginFB();
    Step(2);
    EXPECT_FALSE(cancelled.Result().success);
    EXPECT_FALSE(MyFacebookUtil::IsLoginFB());

    AddAccount();
    // The second login starts before the engine has stepped, so both are pending together: the
    // first must end as failed instead of hanging, and the second gets the account's id.
    const Task<LoginFBResult> first = social.DoLoginFB();
    const Task<LoginFBResult> second = social.DoLoginFB();
    Step(2);
    EXPECT_FALSE(first.Result().success);
    EXPECT_EQ(Got(second.Result().userInfo).m_FBID, "42");
    EXPECT_THAT(Local().social.requestedPermissions, ElementsAre("public_profile", "email"));
    EXPECT_FALSE(Logged("secret-token"));
}

TEST_F(SocialLogin, TheNameAndThePictureAreKeptAndAFailedRequestIsReported) {
    AddAccount();
    std::vector<std::string> heard;
    social.DoLoginFB([&](const FBUserInfo& user) { heard.push_back(user.m_FBName); },
                     [&](const std::string&) { heard.push_back("failed"); });
    Step(2);
    // The graph has no "/me" entry yet. The login has already reported a user with an empty name,
    // and this explicit request goes to the failure callback instead. The callbacks given to
    // DoLoginFB serve the later requests too, hence "", "failed", "Mia".
    social.DoGetUserInfo();
    Step(2);
    Local().social.graph["/me"].fields["name"] = "Mia";
    Local().social.graph["/me/picture?type=large&width=720&height=720"].raw = Bitmap::Filled(8, 8, kWhite).EncodePng();
    social.DoGetUserInfo();
    Step(4);

    EXPECT_THAT(heard, ElementsAre("", "failed", "Mia"));
    EXPECT_EQ(MyFacebookUtil::GetFBUserInfo().m_FBName, "Mia");
    EXPECT_TRUE(std::filesystem::exists(platform::DataFolder() / "CachedImages" / "Avatar"));
}

TEST_F(SocialLogin, ThePanelTurnsFromItsButtonToTheUser) {
    AddAccount();
    Node& canvas = Node::Create("Canvas").Add<Canvas>().GetNode();
    Template::Load(FBUserUI::kTemplate).Instantiate(&canvas);
    player.Tap("LoginButton");
    player.WaitGone("LoginButton");

    platform::Settings().socialGraphUrl = "https://graph.example";
    // The address joins the configured base, the user id 42 and the size 128, used for both height
    // and width.
    EXPECT_EQ(MyFacebookUtil::GetFBUserInfo().getAvatarURL(128),
              "https://graph.example/42/picture?type=square&height=128&width=128");
}

}  // namespace
}  // namespace scoop
