/*
 * Opens the share panel twice, cancelling it once and sharing once, and checks the callbacks, the
 * file handed to the device and that the panel removes itself. The one-second waits let it open
 * before a tap.
 */
#include "shell/dialogs/layout_share_image.hpp"

#include "foundation/images/image_cache.hpp"
#include "platform/local/local_services.hpp"
#include "support/engine_test.hpp"
#include "support/got.hpp"
#include "support/player.hpp"

namespace scoop {
namespace {

using SharePanel = EngineTest;

TEST_F(SharePanel, SharesTheSavedPictureOrCancelsAndThenGoes) {
    Player player{*this};
    std::string chosen;
    const auto open = [&]() -> Ref<LayoutShareImage> {
        const Picture photo = Picture::FromBitmap(Bitmap::Filled(300, 400, Color::Hex(0x8fe0c8)));
        return LayoutShareImage::showLayoutShare(
            photo, [&] { chosen += "share"; }, [&] { chosen += "cancel "; });
    };
    const Ref<LayoutShareImage> cancelled = open();
    player.Wait(1s);
    player.Shot("shell/share_image");
    player.Tap("CancelButton");
    // The cancelled panel is given just over three seconds to go, and must be gone before the next
    // one opens.
    player.Wait(3.1s);
    EXPECT_FALSE(cancelled);

    open();
    player.Wait(1s);
    player.Tap("ShareButton");
    // One string collects both answers, so it also shows that neither callback ran twice.
    EXPECT_EQ(chosen, "cancel share");
    EXPECT_THAT(platform::Local().device.sharedFiles,
                testing::ElementsAre(TestFolder() / "CachedImages/ScreenShot.png"));
    // The height is that of the given picture, 300 by 400, so the saved file holds the photo and
    // not the screen.
    EXPECT_EQ(Got(MyUtils::GetTextureFromFile("ScreenShot.png")).height, 400);
}

}  // namespace
}  // namespace scoop
