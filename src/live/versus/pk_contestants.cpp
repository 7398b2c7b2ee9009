/*
 * Shared pieces of the versus screens: filling in both contestants' names and portraits, playing
 * an entrance animation and reporting a step to analytics. The rival comes from GameDataManager,
 * so one must be drawn before the contestants are shown.
 */
#include "live/versus/pk_contestants.hpp"

#include "content/game_data_manager.hpp"
#include "data/db_helper.hpp"
#include "engine/render/text.hpp"
#include "engine/rig/rig.hpp"
#include "foundation/text/language_utils.hpp"
#include "live/streamer/streamer_rig.hpp"
#include "services/analytics/game_tracking.hpp"

namespace scoop {

void PKContestants::ShowContestants() const {
    const PKRivalData& rival = GameDataManager::getInstance().m_PKRivalData;
    // A username is shown as written, without reading markup in it. With no player the name stays
    // blank.
    m_MyName->style.markup = false;
    const auto player = DBHelper::GetPlayer();
    m_MyName->SetText(player ? std::string(player->username) : "");
    m_EnemyName->SetText(LanguageUtils::GetLocalizeShort(rival.name, LanguageCategory::NPC_Name));
    DressStreamer(*m_MyRigAvatar, PlayerSkin());
    DressStreamer(*m_EnemyRigAvatar, rival.skinName);
    RestartIdle(*m_MyRigAvatar);
    RestartIdle(*m_EnemyRigAvatar);
}

void PlayEntrance(Rig& rig) {
    rig.ClearTracks();
    rig.SetAnimation(0, "appear", false);
    rig.AddAnimation(0, "idle", true);
}

// Sends the step twice, counted from one and as its own value: a value of 2 goes out as 3 and 2.
void TrackPKStep(Tracking_PKStep step, bool won, int pressTime) {
    GameTracking::Track_PK(static_cast<int>(step) + 1, won, static_cast<int>(step), pressTime);
}

}  // namespace scoop
