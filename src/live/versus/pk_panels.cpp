/*
 * Fills the screen before the match and the splash, and passes the ready click to the parent
 * popup.
 */
#include "live/versus/pk_panels.hpp"

#include "content/game_data_manager.hpp"
#include "engine/rig/rig.hpp"
#include "live/versus/pk_buffs.hpp"
#include "live/versus/popup_pk.hpp"

namespace scoop {

void PKPreparePanel::ResetState() {
    // The new rival must exist before ShowContestants() reads it.
    GameDataManager::getInstance().GenerateRivalData();
    ShowContestants();
    m_BuffBtn->UpdateUI();
    TrackPKStep(Tracking_PKStep::Prepare);
}

void PKPreparePanel::OnClickReady() { m_ParentPopup->ToMakeIceCream(); }

void PKVSScreen::Show() {
    ShowContestants();
    PlayEntrance(*m_Animation);
}

}  // namespace scoop
