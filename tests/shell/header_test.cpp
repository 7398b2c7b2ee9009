/*
 * Checks the header's gold counter and its settings button. The counter changes when the header is
 * shown, told by a notification or updated directly, and it runs to the new amount over a short
 * time.
 */
#include "data/db_helper.hpp"
#include "foundation/notifications/game_event.hpp"
#include "foundation/notifications/ingame_notification_center.hpp"
#include "foundation/notifications/notification_center.hpp"
#include "shell/kit/kit.hpp"
#include "shell/overlay/ui_header.hpp"
#include "support/data/saves.hpp"
#include "support/interface_test.hpp"

namespace scoop {
namespace {

class HeaderTest : public InterfaceTest {
protected:
    // Waits for the running count to end, since an earlier reading could catch a number in
    // between.
    std::string Gold() {
        Wait(0.7);
        return player.Read("UIHeader/Gold");
    }

    UIHeader& header = UIHeader::getInstance();
};

TEST_F(HeaderTest, ItCountsToTheGoldWhenTheRightHubSaysSo) {
    kit::Backdrop(canvas);
    header.Show();
    EXPECT_EQ(Gold(), "0");

    EditSave();
    // Both centres carry the same event, but the header listens only to NotificationCenter, so
    // this post must change nothing.
    IngameNotificationCenter::DefaultCenter().PostNotification(GameEvent::UPDATE_MONEY);
    EXPECT_EQ(Gold(), "0");
    NotificationCenter::DefaultCenter().PostNotification(GameEvent::UPDATE_MONEY);
    EXPECT_EQ(Gold(), "10000");
    player.Shot("shell/header");

    // This amount does not fit in 32 bits.
    DBHelper::GameData().gold = 5'000'000'000;
    header.UpdateUI();
    EXPECT_EQ(Gold(), "5B");
}

TEST_F(HeaderTest, ItsSettingsButtonWorksOnlyWhileItIsShown) {
    int requests = 0;
    UIHeader::OnSettingsRequested().Add(&header, [&] { ++requests; });
    // The place is taken while the button is shown, so that the same spot can be tapped after
    // hiding.
    const Vec2 place = player.PositionOf("SettingsButton");
    player.Tap(place);
    header.Hide();
    player.Tap(place);
    EXPECT_EQ(requests, 1);

    header.SetLowOrderLayer();
    header.SetNormalOrderLayer();
    EXPECT_EQ(header.m_Canvas->sortingOrder, 400);
}

}  // namespace
}  // namespace scoop
