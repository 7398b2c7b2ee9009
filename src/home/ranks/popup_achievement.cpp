/*
 * Builds the ladder of follower ranks once and marks it afresh at each opening. Show compares each
 * cell's requirement with the saved follower count, sorts the cells into reached and below, and
 * then picks the highest reached one as the current rank. AchievementPrefab::Mark turns that
 * verdict into pictures and texts.
 */
#include "home/ranks/popup_achievement.hpp"

#include "content/game_data_manager.hpp"
#include "data/db_helper.hpp"
#include "engine/render/image.hpp"
#include "engine/render/text.hpp"
#include "home/ranks/rank_texts.hpp"
#include "shell/game_utils.hpp"

namespace scoop {

void AchievementPrefab::Mark(State state) {
    // A rank that needs no followers shows no requirement.
    m_FollowerText->SetActive(milestone.follower_need > 0);
    m_FollowerText->SetText(ProfileText("need_follower", ShortFollowers(milestone.follower_need)));
    m_AchievementNameText->SetText(RankName(milestone.rank));
    m_HedgeDone->SetActive(state == State::Reached);
    m_HedgeNotDone->SetActive(state != State::Reached);
    m_CurrentPoint->SetActive(state == State::Current);
    m_Icon->greyedOut = state == State::Below;
    m_BG->picture = state == State::Below ? m_Disabled : state == State::Current ? m_Current : m_Unlocked;
}

void PopupAchievement::Show() {
    SingletonPopup::Show();
    if (m_ListAchievementObject.empty()) BuildCells();

    using enum AchievementPrefab::State;
    Ref<AchievementPrefab> current;
    for (const Ref<AchievementPrefab>& cell : m_ListAchievementObject) {
        const int need = cell->milestone.follower_need;
        const bool reached = DBHelper::GameData().follower >= need;
        cell->Mark(reached ? Reached : Below);
        // The highest reached requirement wins, whatever the order of the cells. With ranks at 0,
        // 100 and 500 and 250 followers, the first two are marked Reached, and after the loop the
        // one at 100 is marked again as Current.
        if (reached && (!current || need > current->milestone.follower_need)) current = cell;
    }
    if (current) current->Mark(Current);
}

void PopupAchievement::BuildCells() {
    const auto& milestones = GameDataManager::GetFollowAchievementList();
    for (auto row = milestones.rbegin(); row != milestones.rend(); ++row) {
        auto& cell = m_AchievementPrefab.Instantiate<AchievementPrefab>(m_AchievementContainer.Get());
        cell.milestone = *row;
        GameUtils::GetAchievementIcon(row->rank, cell.m_Icon->GetNode());
        m_ListAchievementObject.push_back(cell);
    }
}

}  // namespace scoop
