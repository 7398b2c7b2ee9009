/*
 * Exercises the two notification hubs and the scheduling of local reminders through the engine
 * fixture. Handlers are registered under a name together with an owner object, and a post runs
 * them and may carry a data payload. The two hubs differ in how they treat repeated registrations
 * and handlers that throw, so most cases put the same calls to both or change the observer list
 * during a post. The reminder case reads back the entries held by the local platform service.
 */
#include "foundation/notifications/ingame_notification_center.hpp"
#include "foundation/notifications/local_notification_mgr.hpp"
#include "foundation/notifications/notification_center.hpp"
#include "platform/local/local_services.hpp"
#include "support/engine_test.hpp"

namespace scoop {
namespace {

struct Wallet : Object {
    void OnUpdateMoney(const NotificationData& data) { gold += data.Get<int>(GameEventParams::UPDATE_MONEY_AMOUNT); }
    int gold = 0;
};

class Hubs : public EngineTest {
protected:
    IngameNotificationCenter& ingame = IngameNotificationCenter::DefaultCenter();
    NotificationCenter& byName = NotificationCenter::DefaultCenter();
    const NotificationData five = NotificationData().With(GameEventParams::UPDATE_MONEY_AMOUNT, 5);
    Object first;
    Object second;
    std::string heard;
};

TEST_F(Hubs, ChangesDuringAPostCountFromTheNextOne) {
    Object late;
    // The first post walks the observers it began with: this handler removes both owners, yet the
    // second still runs, giving "12". The late observer waits for the second post, which adds "3".
    ingame.AddObserver("Ping", &first, [&] {
        heard += "1";
        ingame.RemoveObserver("Ping", &first);
        ingame.RemoveObserver("Ping", &second);
        ingame.AddObserver("Ping", &late, [&] { heard += "3"; });
    });
    ingame.AddObserver("Ping", &second, [&] { heard += "2"; });
    ingame.PostNotification("Ping");
    ingame.PostNotification("Ping");
    EXPECT_EQ(heard, "123");
}

TEST_F(Hubs, AnOwnerDestroyedInTheMiddleOfAPostIsSkipped) {
    auto wallet = std::make_unique<Wallet>();
    // The lambda destroys the next observer's owner before its turn. The hub has to notice this
    // during the post, or it would call a member function on a freed Wallet.
    ingame.AddObserver("Pay", &first, [&] { wallet.reset(); });
    ingame.AddObserver("Pay", wallet.get(), &Wallet::OnUpdateMoney);
    ingame.AddObserver("Pay", &second, [&] { heard += "2"; });
    ingame.PostNotification("Pay", five);
    EXPECT_EQ(heard, "2");
}

TEST_F(Hubs, AreApartAndCountRegistrationsDifferently) {
    Wallet wallet;
    for (int i = 0; i < 3; ++i) {
        ingame.AddObserver(GameEvent::UPDATE_MONEY, &wallet, &Wallet::OnUpdateMoney);
        byName.AddObserver(GameEvent::UPDATE_MONEY, &wallet, &Wallet::OnUpdateMoney);
    }
    // One removal takes away one of the three in-game registrations, so the post pays 2 * 5 = 10.
    // The hub by name pays once for its three, giving 15, and after one removal pays nothing.
    ingame.RemoveObserver(GameEvent::UPDATE_MONEY, &wallet);
    ingame.PostNotification(GameEvent::UPDATE_MONEY, five);
    EXPECT_EQ(wallet.gold, 10);
    byName.PostNotification(GameEvent::UPDATE_MONEY, five);
    byName.RemoveObserver(GameEvent::UPDATE_MONEY, &wallet);
    byName.PostNotification(GameEvent::UPDATE_MONEY, five);
    EXPECT_EQ(wallet.gold, 15);
}

TEST_F(Hubs, AFailingHandlerEndsAnIngamePostButNotOneByName) {
    Wallet wallet;
    ingame.AddObserver("Pay", &wallet, &Wallet::OnUpdateMoney);
    ingame.AddObserver("Pay", &second, [&] { heard += "ingame"; });
    byName.AddObserver("Pay", &wallet, &Wallet::OnUpdateMoney);
    byName.AddObserver("Pay", &second, [&] { heard += "by name"; });

    // The post carries no payload, so reading the amount throws. Here the exception reaches the
    // caller and the second observer is not run; the hub by name logs an error and carries on.
    EXPECT_THROW(ingame.PostNotification("Pay"), std::out_of_range);
    ExpectError("money_amount");
    byName.PostNotification("Pay");
    EXPECT_EQ(heard, "by name");
}

using Reminders = EngineTest;

TEST_F(Reminders, EachStartMovesTheWeekOnAndLeavesTheFivePushes) {
    const DateTime firstRun = DateTime::Now();
    LocalNotificationMgr::SendFirstSessionNotifications();
    Skip(24h);
    LocalNotificationMgr::SendNotiSessionStart(false);

    const auto& entries = platform::Local().notifications.Entries();
    std::map<int, int> daysById;
    // Ids below zero are folded into key 0, so the expected map need not know their exact values.
    // Days are counted from the first run, not from the session start a day later.
    for (const auto& [id, entry] : entries) daysById[std::max(id, 0)] = (entry.fireTime - firstRun).Days();
    const std::map<int, int> expected{{0, 0},    {2, 21},   {3, 29},   {4, 9},    {5, 17},   {6, 25},
                                      {1002, 2}, {1003, 3}, {1004, 4}, {1005, 5}, {1006, 6}, {1007, 7}};
    EXPECT_EQ(daysById, expected);
    EXPECT_EQ(entries.at(5).title, "Hey you! Check your daily rewards at once!");
    EXPECT_EQ(entries.at(1003).text, "Let's find out what it is!");
    EXPECT_FALSE(Logged("Missing term"));
}

}  // namespace
}  // namespace scoop
