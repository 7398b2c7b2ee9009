/*
 * Fits the shared ice cream making into a versus match: the player's current wall is hung when the
 * choice of ingredients begins, and the match popup takes over after the done screen.
 */
#include "live/versus/make_ice_cream_controller_pk.hpp"

#include "content/game_data_manager.hpp"
#include "content/game_resource_manager.hpp"
#include "data/db_helper.hpp"
#include "engine/render/image.hpp"
#include "icecream/making/ice_cream_done_screen.hpp"
#include "live/session/live_room.hpp"
#include "live/versus/popup_pk.hpp"

namespace scoop {

void MakeIceCreamController_PK::ChangeBackground() {
    ShowWall(*m_Wall, GameResourceManager::getInstance().GetWallItem(DBHelper::Progress().current_wall));
}

void MakeIceCreamController_PK::TestDone() {
    auto& session = GameDataManager::getInstance();
    session.m_MyIceCreamData = GameResourceManager::getInstance().GetRandomIceCreamModel();
    // No pour has set these two, so both are set by hand to agree with the result passed below.
    toppingResult = ToppingState::Enough;
    GameDataManager::PERFECT_TOPPING = true;
    ShowDoneScreen(session.m_MyIceCreamData, Vec2(0), true);
}

void MakeIceCreamController_PK::EnterChooseIngredientStep() {
    // Reads the saved wall at each entry, so that one changed since the last cup is shown.
    ChangeBackground();
    BaseMakeIceCreamController::EnterChooseIngredientStep();
}

Task<> MakeIceCreamController_PK::ShowDoneScreen(IceCreamCreationModel iceCreamModel, Vec2 iceCreamPos, bool result) {
    co_await IceCreamDoneScreen::OpenAsync(iceCreamModel, iceCreamPos, result);
    // The player may have quit meanwhile.
    if (IsActive()) m_ParentPopup->ToLivePanel();
}

}  // namespace scoop
