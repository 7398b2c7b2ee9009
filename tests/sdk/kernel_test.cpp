/*
 * Takes the kernel through launches on the local platform and checks registration order,
 * readiness, first-launch reporting, notification topics, campaign segments and social login.
 * Tests that need a kernel either build a small one with BuildKernel or start the shipped one with
 * StartSdk. Time then moves by Wait or Step, and results are read from the journal, the
 * preferences and the log. Values that the launch itself uses have to be set before the kernel is
 * built. Restart begins another launch on the same data, so counts taken after it cover the
 * launches before it too.
 */
#include "sdk/ads_analytics/ads/ads_manager.hpp"
#include "sdk/ads_analytics/facebook_controller.hpp"
#include "sdk/core/user_segment.hpp"
#include "sdk_test.hpp"

namespace scoop::sdk {
namespace {

using KernelTest = SdkTest;

// Notes its name in the caller's list when the kernel registers it, which makes the registration
// order visible. The list is held by reference, so it must still exist whenever Register runs.
struct Probe : BaseService {
    explicit Probe(Texts& shared, std::string label = "probe") : steps(shared), name(std::move(label)) {}
    void Register() override { steps.push_back(name); }

    Texts& steps;
    std::string name;
};

// A type of its own, so that lookup by exact type and lookup that accepts derived types give
// different answers.
struct SecondProbe : Probe {
    using Probe::Probe;
};

TEST_F(KernelTest, LoadsOnceAndRegistersItsServicesInOrderASecondLater) {
    Texts steps;
    BuildKernel([&](Node& node, auto&) {
        node.AddChild("A").Add<SecondProbe>(steps, "first");
        node.AddChild("B").Add<Probe>(steps, "second");
        Node& hidden = node.AddChild("C");
        // The node is switched off below, and the last expectation shows that its service cannot
        // be resolved.
        hidden.Add<FacebookController>().forceInitialized = false;
        hidden.SetActive(false);
    });
    Kernel::KernelLoaded.Add(nullptr, [&] { steps.push_back("loaded"); });
    EXPECT_FALSE(Kernel::IsReady());
    Wait(0.9);
    // KernelLoaded has already fired by now. A handler added afterwards is not called, so "too
    // late" must not turn up in the list.
    Kernel::KernelLoaded.Add(nullptr, [&] { steps.push_back("too late"); });
    EXPECT_THAT(steps, ElementsAre("loaded"));
    Wait(1);
    EXPECT_THAT(steps, ElementsAre("loaded", "first", "second"));

    // The derived probe registered first, yet Resolve passes over it and returns the exact type.
    // ResolveDirty accepts the derived one.
    EXPECT_EQ(Kernel::Resolve<Probe>()->name, "second");
    EXPECT_EQ(Kernel::ResolveDirty<Probe>()->name, "first");
    EXPECT_EQ(Kernel::Resolve<FacebookController>(), nullptr);
}

TEST_F(KernelTest, GivesUpOnALateServiceAfterThirtySecondsOfGameTime) {
    Texts steps;
    Kernel& kernel = BuildKernel([&](Node& node, auto&) { node.Add<Probe>(steps).forceInitialized = false; });
    // The 40 seconds at scale 0 count nothing towards the limit. After them, 14 + 15 = 29 seconds
    // leave the kernel waiting with only a warning logged, and 2 more make 31, past the limit of
    // 30.
    Time::SetScale(0);
    Wait(40);
    Time::SetScale(1);
    Wait(14);
    EXPECT_FALSE(Logged("is not ready Probe"));
    Wait(15);
    EXPECT_TRUE(Logged("is not ready Probe"));
    EXPECT_FALSE(Kernel::IsReady());

    ExpectError("time out CheckService ready");
    Wait(2);
    EXPECT_TRUE(Kernel::IsReady());
    EXPECT_THAT(Sent("service_not_ready"), ElementsAre("name=Probe"));

    // A new check takes readiness away again, even after a timeout. This time the probe reports
    // itself initialized, which ends the wait without another timeout.
    kernel.CheckConsent();
    Wait(1);
    EXPECT_FALSE(Kernel::IsReady());
    Kernel::Resolve<Probe>()->SetInitialized(true);
    Wait(0.2);
    EXPECT_TRUE(Kernel::IsReady());
}

TEST_F(KernelTest, ReportsTheFirstOpeningAndTheDeviceOncePerInstallation) {
    // 4999 is reported as "4" further down, so the amount is cut to whole units and not rounded up
    // to 5.
    Local().device.systemMemoryMb = 4999;
    StartSdk();
    EXPECT_THAT(EventNames(), ElementsAre("app_loading", "my_first_open", "app_loading"));
    EXPECT_THAT(Sent("LaunchApp", "attribution"), SizeIs(1));
    EXPECT_EQ(Local().journal.Property("device_segment"), "mid_range_low");

    Restart();
    StartSdk();
    EXPECT_EQ(Kernel::appOpenCount.Value(), 2);
    // The journal runs on across the restart, so a single my_first_open in total means that the
    // second launch sent none.
    EXPECT_THAT(Sent("my_first_open"), SizeIs(1));
    EXPECT_EQ(Local().journal.Property("system_memory"), "4");
}

TEST_F(KernelTest, WaitsForTheRemoteValuesOnTheFirstRunOnly) {
    // The Restart at the end of the first pass turns the second into a later launch on the same
    // data. The first pass is still waiting at 0.5 seconds and ready by 1.5, while the second is
    // ready at 0.5 already.
    for (const bool firstRun : {true, false}) {
        BuildKernel([](Node& node, auto&) { node.Add<FireBaseController>().waitFirstTime = true; });
        Wait(0.5);
        EXPECT_EQ(Kernel::IsReady(), !firstRun);
        Wait(1);
        EXPECT_TRUE(Kernel::IsReady());
        Restart();
    }
}

TEST_F(KernelTest, ANewTokenWhileNotificationsAreOffOnlyUnsubscribes) {
    StartSdk();
    auto& analytics = *Kernel::Resolve<FireBaseController>();
    analytics.EnableNotifications();
    Wait(0.2);
    EXPECT_THAT(Local().messaging.topics, ElementsAre("game"));

    Prefs().SetInt("disableNoti", 1);
    // This text serves as a marker: if it is still there at the end, no new token was requested in
    // answer to the one received.
    Local().messaging.nextToken = "not asked for";
    Local().messaging.tokenReceived("secret");
    Wait(0.2);
    EXPECT_THAT(Local().messaging.topics, IsEmpty());
    EXPECT_EQ(Local().messaging.nextToken, "not asked for");
    EXPECT_FALSE(Logged("secret"));
}

TEST_F(KernelTest, EscapesTheHelpPagesValues) {
    Settings().supportUrl = "https://help.example";
    // Unescaped, the ampersand would end app_version at "1" and add a parameter x. Escaped, the
    // value arrives whole as 1%26x%3D2, just as a/b becomes a%2Fb.
    Settings().appVersion = "1&x=2";
    Prefs().SetString("CustomerUserId", "a/b");
    Kernel::OpenHelpAndSupport();
    EXPECT_THAT(
        Local().device.openedUrls.at(0),
        testing::MatchesRegex(
            "https://help.example/home\\?bundle_id=org.scoopstream.game&platform=android&user_id=a%2Fb"
            "&fb_analytics_instance_id=&fb_instance_id=&af_user_id=[^&]+&membership=free&app_version=1%26x%3D2"));
}

TEST_F(KernelTest, ClassifiesACampaignByTheFirstEntryThatMatches) {
    // Summer_IAP_Mix fits both entries, and Hybrid wins because it stands first. Case does not
    // matter, since "mix" finds "Mix".
    StartSdk({{"campaign_segment", R"({"Hybrid":["mix"],"IAP":["iap","MIX"]})"}, {"payer_segment", "Whale"}});
    UserSegment::SetUserSegment("type", "Summer_IAP_Mix");
    EXPECT_EQ(Prefs().GetString("KELVO_USER_SEGMENT"), "Hybrid");
    // A segment set directly has to outlast InitOnStart, which must not bring back the Hybrid
    // found from the campaign name.
    UserSegment::SetUserCampaignSegment(UserCampaignSegment::IAA);
    UserSegment::InitOnStart();
    EXPECT_EQ(UserSegment::userCampaignSegment, UserCampaignSegment::IAA);
    EXPECT_EQ(UserSegment::userPaySegment, UserPaySegment::Whale);
}

// A keyword counts wherever it stands in the name, so the shipped ones are those that no word holds by chance. A name
// that matches nothing keeps the segment before it, which is never Organic here.
TEST_F(KernelTest, WithoutARemoteMappingTheShippedOneClassifiesCampaigns) {
    StartSdk();
    // Marks a row whose campaign must leave the segment unchanged.
    constexpr const char* kKept = nullptr;
    const std::pair<const char*, const char*> cases[] = {{"Summer_IAP_IAA_BR", "Hybrid"},
                                                         {"tt_Purchase_US", "IAP"},
                                                         {"remix_launch", kKept},
                                                         {"Video-IAA-Q4", "IAA"},
                                                         {"AsiaPacific_first_impression", kKept},
                                                         {"taxpayer_adreview", kKept},
                                                         {"Brand_Search", kKept},
                                                         {"Retarget IAP Whales", "IAP"},
                                                         {"ORGANIC", "Organic"}};
    // Carries the expected segment from row to row, so the order of the table matters and its
    // first row has to name one. AsiaPacific_first_impression contains the letters "iap" but comes
    // after Video-IAA-Q4, so IAA is still expected.
    std::string segment;
    for (const auto& [campaign, after] : cases) {
        if (after) segment = after;
        UserSegment::SetUserSegment("type", campaign);
        EXPECT_EQ(Prefs().GetString("KELVO_USER_SEGMENT"), segment) << campaign;
        EXPECT_EQ(EnumName(UserSegment::userCampaignSegment), segment) << campaign;
    }
    EXPECT_EQ(Prefs().GetString("KELVO_CAMPAIGN_TYPE"), "type");
}

TEST_F(KernelTest, SocialLoginHandsOverItsTokenWithoutLoggingIt) {
    StartSdk();
    auto& social = *Kernel::Resolve<FacebookController>();
    Texts heard;
    // Both handlers are in place before the cancelled attempt. The final list of exactly "secret"
    // and "out" therefore also shows that cancelling called neither of them.
    social.onLoggingCallback.Add(nullptr, [&](const std::string& token) { heard.push_back(token); });
    social.loggedOutCallback.Add(nullptr, [&] { heard.push_back("out"); });
    social.LoginWithFacebook();
    Step(2);
    EXPECT_TRUE(Logged("User cancelled login"));
    EXPECT_EQ(AdsManager::AppLeaving, 10);

    Local().social.account = {"secret", "7"};
    social.LoginWithFacebook();
    Step(2);
    social.LogOut();
    Wait(0.3);
    EXPECT_THAT(heard, ElementsAre("secret", "out"));
    EXPECT_FALSE(Logged("secret"));
}

}  // namespace
}  // namespace scoop::sdk
