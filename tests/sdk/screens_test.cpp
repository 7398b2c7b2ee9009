/*
 * Drives the SDK's own screens the way a player would, by tapping, reading and waiting for named
 * nodes. It covers the connection, update and rating popups, the logger panel and the fading
 * image. Conditions such as reachability, language and app version are changed in between, and the
 * tests check what is then on screen. Shots are taken of several screens on the way.
 */
#include "engine/core/template.hpp"
#include "engine/render/image.hpp"
#include "sdk/ads_analytics/ads/ads_manager.hpp"
#include "sdk/core/screens/animation_scripts.hpp"
#include "sdk/core/screens/force_update.hpp"
#include "sdk/core/screens/sdk_rate_us.hpp"
#include "sdk/core/screens/sdk_texts.hpp"
#include "sdk/core/ui_debug_log.hpp"
#include "sdk_test.hpp"

namespace scoop::sdk {
namespace {

using ScreensTest = SdkTest;

TEST_F(ScreensTest, ALostConnectionPausesTheGameUntilItIsBack) {
    std::vector<bool> pauses;
    Kernel::NeedPauseGame.Add(nullptr, [&](bool pause) { pauses.push_back(pause); });
    CreateKernelObject().autoCheckInternet = true;
    Wait(1);
    Settings().reachability = platform::Reachability::NotReachable;
    player.WaitFor("NoInternetPopup");
    Wait(1);
    player.Shot("sdk/no_internet");
    // Closes the popup while the connection is still missing, so it has to come back within the 31
    // seconds allowed.
    player.Tap("SdkContinue");
    player.WaitFor("NoInternetPopup", 31s);

    Settings().reachability = platform::Reachability::LocalNetwork;
    // Returning from the background with a connection closes the popup without a tap. Every
    // showing pauses the game and every closing resumes it, hence two pairs of true and false.
    Background(1s);
    EXPECT_FALSE(player.Sees("NoInternetPopup"));
    EXPECT_THAT(pauses, ElementsAre(true, false, true, false));
}

TEST_F(ScreensTest, APopupSpeaksTheLanguageOfTheMomentItShows) {
    std::string language = "pt";
    // Reads the language on each call, so changing the variable later shows whether a popup asks
    // for its texts again.
    SdkTexts::Translate = [&](const std::string& term, const std::string& english) {
        return language == "pt" ? "pt:" + term : english;
    };
    CreateKernelObject().autoCheckInternet = true;
    Wait(1);
    Settings().reachability = platform::Reachability::NotReachable;
    player.WaitFor("NoInternetPopup");
    EXPECT_EQ(player.Read("NoInternetPopup/Title"), "pt:sdk_no_internet_title");
    EXPECT_EQ(player.Read("SdkContinue"), "pt:sdk_continue");

    language = "en";
    player.Tap("SdkContinue");
    player.WaitFor("NoInternetPopup", 31s);
    EXPECT_EQ(player.Read("NoInternetPopup/Title"), "No connection");
    // The hook is shared and refers to this test's local language, so it must be cleared before
    // that variable goes away.
    SdkTexts::Translate = nullptr;
}

TEST_F(ScreensTest, AnOlderVersionIsAskedToUpdate) {
    const struct {
        const char* version;
        int interval;
        bool asked;
    } cases[] = {{"2.0", 1, false}, {"10.0", 1, false}, {"1.9", 0, true}, {"1.10.3", 1, true}};
    for (const auto& [version, interval, asked] : cases) {
        SCOPED_TRACE(version);
        Settings().appVersion = version;
        StartSdk({{"force_update",
                   fmt::format(R"({{"set":true,"interval":{},"version":"2.0.0","canClose":true}})", interval)}});
        EXPECT_EQ(ForceUpdate::instan->updated, !asked);
        if (asked) {
            player.Shot("sdk/force_update");
            // An interval of 0 makes the update compulsory: there is no close button in spite of
            // canClose, and the popup stays after SdkUpdate is tapped. With an interval of 1 that
            // tap closes it.
            EXPECT_EQ(player.Sees("SdkClose"), interval != 0);
            player.Tap("SdkUpdate");
            EXPECT_THAT(Local().device.openedUrls, SizeIs(1));
        }
        EXPECT_EQ(player.Sees("ForceUpdatePopup"), interval == 0);
        Restart();
    }
    ExpectError("\"two\" is no version number");
    StartSdk({{"force_update", R"({"set":true,"version":"two"})"}});
    EXPECT_FALSE(player.Sees("ForceUpdatePopup"));
}

TEST_F(ScreensTest, TheRatingPanelShowsTheChosenStars) {
    auto& panel = Template::Load("Sdk/SdkRateUs").Instantiate<SdkRateUs>();
    panel.ShowRateUs();
    Wait(0.5);
    // Choosing the third star lights it and leaves the fourth dark. Rating then leads to the
    // feedback view, whose close button hides the whole panel.
    player.Tap("Star3");
    EXPECT_EQ(player.WaitFor("Star3").Require<Image>().picture.Name(), "star_on");
    EXPECT_EQ(player.WaitFor("Star4").Require<Image>().picture.Name(), "star_off");
    player.Shot("sdk/rate_us");
    player.Tap("SdkRate");
    Wait(0.5);
    player.Tap("Feedback/SdkClose");
    EXPECT_FALSE(panel.IsActive());
}

TEST_F(ScreensTest, TheLoggerBuffersForcedLinesUntilAPanelFiltersThem) {
    // These are 51 lines, 0 to 50, and the buffer keeps 50, so "0" drops out. Had the unforced
    // line been kept as well, "2" would be in front.
    for (int line = 0; line <= 50; ++line) UIDebugLog::LogError(std::to_string(line), true);
    UIDebugLog::Log("not forced");
    EXPECT_EQ(UIDebugLog::GetLogs().front(), "1");
    UIDebugLog::Clear();
    UIDebugLog::Log("early", true);

    Template::Load("Sdk/UIDebugLog").Instantiate();
    UIDebugLog::Log("loaded", false, LogType::Ads);
    UIDebugLog::Log("not accepted", false, LogType::Bypass);
    player.Shot("sdk/log_panel");
    // The filter affects only what the panel displays. GetLogs still holds both lines afterwards.
    player.Tap("FilterService");
    EXPECT_THAT(player.Read("Lines"),
                testing::AllOf(testing::EndsWith("loaded"), testing::Not(testing::HasSubstr("early"))));
    EXPECT_THAT(UIDebugLog::GetLogs(), ElementsAre("early", "<color=#FFE27A>Ads</color>: loaded"));
}

TEST_F(ScreensTest, APanelOfOneAreaStillShowsBufferedLines) {
    UIDebugLog::Log("early", true);
    Node::Build(nullptr, "Log", [](Node& root) {
        auto& panel = Template::Load("Sdk/UIDebugLog").Instantiate<UIDebugLog>(&root);
        // The buffered line belongs to no accepted area, yet the panel must still show it.
        panel.acceptedLogs = {LogType::Ads};
    });
    EXPECT_EQ(player.Read("Lines"), "early");
}

TEST_F(ScreensTest, AnImagePulsesThereAndBack) {
    const Node& node =
        Node::Build(nullptr, "Pulse", [](Node& root) { root.Add<FadeScript>().img = root.Add<Image>(); });
    // The waits add up, so alpha is checked at 0.5, 1.1, 1.7 and 2.3 seconds. It rises from 0.1 to
    // 1 and falls back, passing 0.55, the halfway value, each time.
    for (const auto& [seconds, alpha] : {std::pair{0.5, 0.55}, {0.6, 1.0}, {0.6, 0.55}, {0.6, 0.1}}) {
        Wait(seconds);
        EXPECT_NEAR(node.Require<Image>().color.a, alpha, 0.05);
    }
}

}  // namespace
}  // namespace scoop::sdk
