/*
 * Plays ads through the ad, app-open and consent services and checks which events come, in which
 * order and when. The fixture adds the name of each event it listens to onto one string, which
 * Hear() and HearAfterInput() hand over and empty after some time has passed. Each expectation
 * therefore covers just the stretch since the one before. Taps and key presses go through the real
 * panels.
 */
#include "engine/core/time.hpp"
#include "platform/ad_format_names.hpp"
#include "platform/local/local_services.hpp"
#include "support/engine_test.hpp"
#include "support/player.hpp"

namespace scoop::platform {
namespace {

constexpr AdFormat kFormats[] = {AdFormat::Rewarded, AdFormat::Interstitial, AdFormat::AppOpen, AdFormat::Banner,
                                 AdFormat::Mrec};

class AdsTest : public EngineTest {
protected:
    AdsTest() {
        // Ads must run while they hold the game's clock still.
        Time::SetScale(0);
        for (const AdFormat format : kFormats) {
            AdEvents& events = Ads().Events(format);
            Listen(events.loaded, "loaded");
            Listen(events.loadFailed, "loadFailed");
            Listen(events.displayed, "displayed");
            Listen(events.displayFailed, "displayFailed");
            Listen(events.revenuePaid, "paid");
            Listen(events.clicked, "clicked");
            Listen(events.rewarded, "rewarded");
            Listen(events.hidden, "hidden");
        }
    }

    template <class... Args>
    void Listen(Event<Args...>& event, const char* name) {
        // Names are joined by spaces in order of arrival, as in "displayed paid"; the format is
        // not noted. The listener keeps the bare pointer, so the name must outlive the event, as a
        // literal does.
        event.Add(nullptr, [=, this](Args...) { m_Heard += std::string(m_Heard.empty() ? "" : " ") + name; });
    }

    // The events of the next stretch of time; there must have been none before its first frame.
    std::string Hear(double seconds = 0.1) {
        EXPECT_EQ(m_Heard, "");
        return HearAfterInput(seconds);
    }

    // A gesture runs frames of its own.
    std::string HearAfterInput(double seconds = 0.1) {
        Wait(seconds);
        // Emptying the record here is what lets the next Hear() insist on starting from nothing.
        return std::exchange(m_Heard, "");
    }

    // With the settings as shipped, a load of any format but Rewarded ends in "loadFailed", so
    // tests of the others call this first.
    static void FillAll() { Settings().adFormats = {"rewarded", "interstitial", "app_open", "banner", "mrec"}; }

    void LoadAndShow(AdFormat format) {
        Ads().Load(format, "unit");
        // A second load of the same unit must not raise a second "loaded".
        Ads().Load(format, "unit");
        EXPECT_EQ(Hear(), "loaded");
        Ads().Show(format, "unit");
        // Showing uses the ad up at once. The events of the show are left for the caller to hear.
        EXPECT_FALSE(Ads().IsReady(format, "unit"));
    }

    Player player{*this};

private:
    std::string m_Heard;
};

TEST_F(AdsTest, AsShippedOnlyRewardedVideosFill) {
    for (const AdFormat format : kFormats) {
        Ads().Load(format, "unit");
        EXPECT_EQ(Hear(), format == AdFormat::Rewarded ? "loaded" : "loadFailed");
        EXPECT_EQ(Ads().IsReady(format, "unit"), format == AdFormat::Rewarded);
    }
    // Readiness belongs to one unit, not to the whole format.
    EXPECT_FALSE(Ads().IsReady(AdFormat::Rewarded, "another unit"));
}

TEST_F(AdsTest, FullScreenAdsRunThreeSecondsAndOnlyAVideoRewards) {
    FillAll();
    for (const AdFormat format : {AdFormat::Rewarded, AdFormat::Interstitial, AdFormat::AppOpen}) {
        LoadAndShow(format);
        // The two waits straddle the end at 3 seconds: nothing ends by 2.9, and everything has
        // ended by 3.1.
        EXPECT_EQ(Hear(2.9), "displayed paid");
        EXPECT_EQ(Hear(0.2), format == AdFormat::Rewarded ? "rewarded hidden" : "hidden");
        EXPECT_FALSE(player.Sees("AdPanel"));
    }
}

TEST_F(AdsTest, ClosingEarlyGivesNoReward) {
    FillAll();
    for (const AdFormat format : {AdFormat::Rewarded, AdFormat::Interstitial, AdFormat::AppOpen}) {
        SCOPED_TRACE(kAdFormatNames[static_cast<int>(format)]);
        LoadAndShow(format);
        EXPECT_EQ(Hear(1), "displayed paid");
        if (format == AdFormat::Rewarded) player.Shot("platform/rewarded");
        player.Tap("AdContent");
        player.Tap("AdClose");
        // Taps run frames, so "clicked" may already be recorded and Hear() would fail. Five
        // seconds outlast the whole ad, so a reward that came late would show up here.
        EXPECT_EQ(HearAfterInput(5), "clicked hidden");
        EXPECT_FALSE(player.Sees("AdPanel"));
    }

    LoadAndShow(AdFormat::Rewarded);
    Input::FeedKey(Key::Back);
    Step();
    EXPECT_FALSE(Input::KeyWentDown(Key::Back)) << "The game below must not hear the key";
    EXPECT_TRUE(player.Sees("AdPanel")) << "The key acts when it is let go";
    Input::FeedKeyUp(Key::Back);
    Step();
    EXPECT_FALSE(Input::KeyWentUp(Key::Back));
    // Nothing was heard since the show, so its first two events are in this stretch too. Closing
    // by key gives no reward either.
    EXPECT_EQ(HearAfterInput(5), "displayed paid hidden");
    EXPECT_FALSE(player.Sees("AdPanel"));
}

TEST_F(AdsTest, ThePanelsSpeakTheDevicesLanguage) {
    Local().device.language = SystemLanguage::Portuguese;
    LoadAndShow(AdFormat::Rewarded);
    EXPECT_EQ(Hear(1), "displayed paid");
    // One of the three seconds has passed, hence the 2 in the text.
    EXPECT_EQ(player.Read("AdContent"), "PUBLICIDADE Vídeo premiado Sua recompensa chega em 2 s");
    EXPECT_EQ(player.Read("AdClose"), "Fechar");
    player.Tap("AdClose");
    HearAfterInput();

    // A language without a translation reads English.
    Local().device.language = SystemLanguage::German;
    Settings().adConsentRequired = true;
    Consent().ShowPrivacyOptionsForm([](const std::string&) {});
    EXPECT_EQ(player.Read("PrivacyForm/Card/Label"), "Privacy options");
    EXPECT_EQ(player.Read("PanelClose"), "Close");
}

TEST_F(AdsTest, AShowThatCannotPlayEndsInAFailure) {
    FillAll();
    // Nothing was loaded, so the show has no ad to play.
    Ads().Show(AdFormat::Rewarded, "unit");
    EXPECT_EQ(Hear(), "displayFailed");

    LoadAndShow(AdFormat::Rewarded);
    EXPECT_EQ(Hear(), "displayed paid");
    LoadAndShow(AdFormat::Interstitial);
    // The second ad fails because the first still plays. The first is undisturbed and runs on to
    // its reward and end.
    EXPECT_EQ(Hear(4), "displayFailed rewarded hidden");

    Local().adPlayer.displayError = "Broken";
    LoadAndShow(AdFormat::Rewarded);
    // A player error replaces the whole run: no "displayed", no payment and no "hidden".
    EXPECT_EQ(Hear(4), "displayFailed");
}

TEST_F(AdsTest, ViewsLoadHiddenAndPayOnce) {
    FillAll();
    for (const auto& [format, panel] : {std::pair{AdFormat::Banner, "AdBanner"}, {AdFormat::Mrec, "AdRectangle"}}) {
        Ads().CreateView(format, "unit", AdPosition::BottomCenter);
        // Creating a view also loads it, but it stays out of sight until ShowView.
        EXPECT_EQ(Hear(), "loaded");
        EXPECT_FALSE(player.Sees(panel));
        Ads().ShowView(format, "unit");
        EXPECT_EQ(Hear(), "paid");
        player.Tap("AdContent");
        EXPECT_EQ(HearAfterInput(), "clicked");
        player.Shot(std::string("platform/") + panel);

        const Rect drawn = player.WaitFor(panel).Child(0).WorldRect();
        EXPECT_NEAR(drawn.min.y, 0, 0.1);
        EXPECT_NEAR(drawn.Center().x, 320, 0.1);
        // The layout is in density-independent units, so it takes the screen density to compare it
        // with the drawn height.
        EXPECT_NEAR(drawn.Height(), Ads().ViewLayout(format, "unit").Height() * Ads().ScreenDensity(), 0.1);

        Ads().HideView(format, "unit");
        EXPECT_FALSE(player.Sees(panel));
        Ads().ShowView(format, "unit");
        // Neither showing the view again nor creating it a second time may load or pay anew; the
        // silence below covers both, and the removal as well.
        Ads().CreateView(format, "unit", AdPosition::BottomCenter);
        Ads().DestroyView(format, "unit");
        EXPECT_EQ(Hear(), "");
        EXPECT_FALSE(player.Sees(panel));
    }
}

TEST_F(AdsTest, TheAppOpenNetworkServesAnAdOnce) {
    std::shared_ptr<AppOpenAd> held;
    const auto load = [&] {
        AppOpenAds().Load("unit", [&](auto ad, const std::string& error) {
            // The callback gets either an ad or an error text, not both and not neither.
            EXPECT_EQ(error.empty(), ad != nullptr);
            held = ad;
        });
        Step();
    };
    load();
    // Only rewarded ads fill before FillAll(), so this load brings an error.
    EXPECT_FALSE(held);
    FillAll();
    load();
    ASSERT_TRUE(held);
    Listen(held->opened, "opened");
    Listen(held->impressionRecorded, "impression");
    Listen(held->paid, "paid");
    Listen(held->failedToOpen, "failed");
    // Drops this test's hold on the ad while its own event is still being raised. The listener
    // added after this one must be called all the same.
    held->closed.Add(nullptr, [&] { held.reset(); });
    Listen(held->closed, "closed");
    held->Show();
    // The same ad cannot be shown twice: this call accounts for "failed", while the first show
    // goes on to its close.
    held->Show();
    EXPECT_EQ(Hear(4), "opened impression paid failed closed");

    std::vector<AppState> states;
    AppOpenAds().appStateChanged.Add(nullptr, [&](AppState state) { states.push_back(state); });
    Background(1min);
    EXPECT_THAT(states, testing::ElementsAre(AppState::Background, AppState::Foreground));
}

TEST_F(AdsTest, ThePrivacyFormReportsItsDismissal) {
    EXPECT_FALSE(Consent().PrivacyOptionsRequired());
    Settings().adConsentRequired = true;
    std::optional<std::string> error;
    Consent().ShowPrivacyOptionsForm([&](const std::string& text) { error = text; });
    Wait(1);
    // An empty optional means the callback has not run. After the dismissal it holds an empty
    // text, which stands for no error.
    EXPECT_FALSE(error);
    player.Shot("platform/privacy");
    player.Tap("PanelClose");
    Step();
    EXPECT_EQ(error, "");
    EXPECT_FALSE(player.Sees("PrivacyForm"));
}

}  // namespace
}  // namespace scoop::platform
