/*
 * Creates five mode popups, changes the scene and checks which of them are destroyed with the old
 * one.
 */
#include "engine/core/scenes.hpp"
#include "live/versus/popup_pk.hpp"
#include "modes/collaboration/popup_collaboration.hpp"
#include "modes/lunch_milktea/lunch/popup_lunch.hpp"
#include "modes/supermarket_parttime/parttime/popup_part_time_job.hpp"
#include "modes/supermarket_parttime/supermarket/popup_supermarket.hpp"
#include "support/shell/game_screen_test.hpp"

namespace scoop {
namespace {

// An empty scene is enough, since only leaving the old one matters.
const RegisterScene kNext("Next", [] {});

using ModePopups = GameScreenTest;

TEST_F(ModePopups, TheLunchAndVersusPopupsGoWithTheirSceneAndTheOthersStay) {
    // These references turn false once their component is destroyed, so holding them across the
    // load does not keep the popups alive.
    const Ref<Component> lunch = PopupLunch::getInstance(), versus = PopupPK::getInstance();
    const Ref<Component> kept[] = {PopupSupermarket::getInstance(), PopupPartTimeJob::getInstance(),
                                   PopupCollaboration::getInstance()};
    LoadScene("Next");
    EXPECT_FALSE(lunch);
    EXPECT_FALSE(versus);
    for (const Ref<Component>& popup : kept) EXPECT_TRUE(popup);
}

}  // namespace
}  // namespace scoop
