/*
 * Exercises the services that tie the game to its device: deep links, the internet watch, the
 * main-thread queue, the clock, the notification permission and the privacy button. Each test
 * changes platform::Settings() or the local device, lets frames or seconds pass, and checks what
 * the service did in response. Several services act only as time moves on, so the waits are part
 * of what is checked.
 */
#include <thread>

#include "engine/ui/button.hpp"
#include "services/app/gdpr_privacy_button.hpp"
#include "services/app/main_thread_executor.hpp"
#include "services/app/my_deeplink_manager.hpp"
#include "services/app/my_internet_manager.hpp"
#include "services/app/my_time_manager.hpp"
#include "services/app/native_android_helper.hpp"
#include "services/services_test.hpp"
#include "shell/overlay/popup_loading.hpp"

namespace scoop {
namespace {

using AppServices = ServicesTest;

TEST_F(AppServices, ALinkNamesAFeatureByItsExactNameOrNumber) {
    // Set before the manager is first fetched, because the launch link must already be understood
    // at that point.
    platform::Settings().launchUrl = "scoop://open?Shop";
    MyDeeplinkManager& links = MyDeeplinkManager::getInstance();
    EXPECT_EQ(links.GetActiveFeatureFromDeeplink(), GameFeature::Shop);

    std::optional<GameFeature> opened;
    links.m_OnActiveDeeplink.Add(nullptr, [&](GameFeature feature) { opened = feature; });
    // The feature is the part between the first question mark and the next, so "x?3?y" gives 3.
    // Names are case-sensitive, 10 is accepted while 11 and -2 are not, and a link without a
    // question mark names nothing.
    const std::pair<const char*, GameFeature> cases[] = {
        {"x?3?y", GameFeature::DailyLogin}, {"x?shop", GameFeature::None}, {"x?10", GameFeature::Lunch},
        {"x?11", GameFeature::None},        {"x?-2", GameFeature::None},   {"Shop", GameFeature::None}};
    for (const auto& [url, feature] : cases) {
        // Resetting makes None distinct from no event at all: an unknown link must still be
        // reported, as None.
        opened.reset();
        Local().device.linkActivated(url);
        EXPECT_EQ(opened, feature) << url;
    }
}

TEST_F(AppServices, TheInternetWatchCoversTheGameAfterThreeTriesUntilTheNetworkIsBack) {
    platform::Settings().reachability = platform::Reachability::NotReachable;
    MyInternetManager::getInstance();
    // The cover must be absent at 35.5 seconds and present one second later, which pins the moment
    // of the third failed try.
    Wait(35.5s);
    EXPECT_FALSE(player.Sees("PopupNoInternet"));
    Wait(1s);
    EXPECT_TRUE(player.Sees("PopupNoInternet"));

    // A stay in the background must not stop the watch, or the cover would remain after the
    // network returns.
    Background(1s);
    Wait(1s);
    platform::Settings().reachability = platform::Reachability::Carrier;
    Wait(2s);
    EXPECT_FALSE(player.Sees("PopupNoInternet"));
    EXPECT_FALSE(PopupLoading::getInstance().bgTransparent->IsActive());
}

TEST_F(AppServices, QueuedActionsRunOnceInOrderAndNewOnesWaitAFrame) {
    std::vector<int> ran;
    MainThreadExecutor::Initialize();
    // Queues from another thread, while the actions run in Step on the test's own thread. join()
    // ends the worker before ran is touched, so the vector needs no lock.
    std::thread([&] {
        MainThreadExecutor::RunNextFrame([&] {
            ran.push_back(1);
            MainThreadExecutor::RunNextFrame([&] { ran.push_back(3); });
        });
        // An empty action must be passed over without stopping the ones queued after it.
        MainThreadExecutor::RunNextFrame({});
        MainThreadExecutor::RunNextFrame([&] { ran.push_back(2); });
    }).join();
    Step();
    // The action queued from inside the first one waits for a later frame, otherwise 3 would
    // already be here.
    EXPECT_THAT(ran, ElementsAre(1, 2));
    Step(3);
    EXPECT_THAT(ran, ElementsAre(1, 2, 3));
}

TEST_F(AppServices, TheClockCountsHundredthsAndLosesItsSyncInTheBackground) {
    MyTimeManager& clock = MyTimeManager::getInstance();
    clock.LogTimeOpenGame();
    Skip(12.349s);
    // Hundredths are cut off, not rounded: 12.349 gives 12.34, where rounding would give 12.35.
    EXPECT_EQ(clock.GetTimeFromOpenGame(), 12.34f);
    clock.SetToday();
    EXPECT_TRUE(clock.m_IsSyncTimeWithServer);
    Background(1s);
    EXPECT_FALSE(clock.m_IsSyncTimeWithServer);
}

TEST_F(AppServices, TheNotificationPermissionIsAskedOnlyWhereItIsNeededAndMissing) {
    // Android asks for this permission from API level 33 on. The list of requests keeps growing,
    // so a total still at 1 for level 34 means that the second call did not ask again.
    for (const auto& [level, requests] : {std::pair(32, 0u), {33, 1u}, {34, 1u}}) {
        platform::Settings().androidApiLevel = level;
        NativeAndroidHelper::RequestNotificationPermission();
        Step(2);
        EXPECT_EQ(Local().android.permissionRequests.size(), requests) << level;
    }
}

TEST_F(AppServices, ThePrivacyButtonShowsOnlyWhileOptionsAreRequired) {
    const auto addButton = [&]() -> Button& {
        Button& button = Node::Create("Privacy").Add<Button>();
        button.GetNode().Add<GDPRPrivacyButton>();
        // The privacy component needs a frame to decide whether its button is shown.
        Step();
        return button;
    };
    EXPECT_FALSE(addButton().IsActive());
    platform::Settings().adConsentRequired = true;
    Button& button = addButton();
    button.Click();
    player.WaitFor("PrivacyForm");
    // The requirement ends while the form is open, so closing the form must leave the button
    // disabled.
    platform::Settings().adConsentRequired = false;
    player.Tap("PanelClose");
    Step(2);
    EXPECT_FALSE(button.IsInteractable());
}

}  // namespace
}  // namespace scoop
