/*
 * Runs a timed introduction of the next rank and, on OK, a departure in which its badge flies to
 * PlayerAchievementPanel. TryShow decides whether to start Introduce, which blanks the parts and
 * reveals them in turn. canClick opens only at its end, and ClickOk closes it again as it starts
 * Leave. The popup stays up until the flight is over, because the badge is one of its own nodes.
 */
#include "home/ranks/popup_next_achievement.hpp"

#include "content/game_data_manager.hpp"
#include "data/db_helper.hpp"
#include "engine/render/canvas.hpp"
#include "engine/render/image.hpp"
#include "engine/render/text.hpp"
#include "home/gifts/stamp.hpp"
#include "home/ranks/player_achievement_panel.hpp"
#include "home/ranks/rank_texts.hpp"
#include "shell/game_utils.hpp"
#include "shell/sound/sound_config.hpp"

namespace scoop {
namespace {

template <class Part>
void FadeTo(const Ref<Part>& part, float alpha) {
    tween::Fade(part, alpha, 0.3f).SetEase(Ease::InOutSine);
}

// The wait of 0.2 seconds is shorter than the fade of 0.3, so a part revealed straight after
// another starts while that one is still fading in.
template <class Part>
Delay Reveal(const Ref<Part>& part) {
    FadeTo(part, 1);
    return Seconds(0.2);
}

}  // namespace

bool PopupNextAchievement::TryShow() {
    // The flag is spent even when there is no next rank, so later calls return false either way.
    if (std::exchange(FIRST_SHOW_NEXT_ACHIEVEMENT, true)) return false;
    const auto* next = GameDataManager::GetNextFollowAchievement(DBHelper::GameData().follower);
    if (!next) return false;
    PopupNextAchievement& popup = getInstance();
    popup.Show();
    popup.StopAllRoutines();
    popup.StartRoutine(popup.Introduce(next));
    return true;
}

Routine PopupNextAchievement::Introduce(const PlayerFollowAchievmentData* next) {
    canClick = false;
    m_Title->color.a = m_RankName->color.a = m_Background->color.a = m_PopupFrame->color.a = m_StarsImage->color.a = 0;
    m_TargetFollowerGroup->alpha = 0;
    m_RankImage->SetActive(false);
    GameUtils::GetAchievementIcon(next->rank, m_RankImage->GetNode());
    m_TargetFollower->SetText(ShortFollowers(next->follower_need));
    m_RankName->SetText(RankName(next->rank));

    FadeTo(m_Background, 0.8f);
    co_await Seconds(0.1);
    co_await Reveal(m_Title);
    co_await Reveal(m_PopupFrame);
    co_await Seconds(0.2);
    SlamDown(m_RankImage->GetNode(), kStampSeconds, [] { SoundConfig::getInstance().PlaySoundSuccess_2(); });
    co_await Reveal(m_StarsImage);
    co_await Reveal(m_TargetFollowerGroup);
    co_await Reveal(m_RankName);
    canClick = true;
}

void PopupNextAchievement::ClickOk() {
    // A second tap finds canClick false, so Leave cannot start twice.
    if (std::exchange(canClick, false)) StartRoutine(Leave());
}

Routine PopupNextAchievement::Leave() {
    // The badge is left out of the fades, as it has yet to fly.
    for (const Ref<Image>& image : {m_Background, m_StarsImage, m_PopupFrame}) FadeTo(image, 0);
    for (const Ref<Text>& text : {m_Title, m_RankName}) FadeTo(text, 0);
    FadeTo(m_TargetFollowerGroup, 0);
    co_await Seconds(0.5);

    if (const auto panel = PlayerAchievementPanel::instance) {
        Node& badge = m_RankImage->GetNode();
        Node& home = panel->NextAchivementBadge();
        tween::Sequence(home)
            .Append(tween::Move(badge, home.Position(), 0.5f).SetEase(Ease::InOutSine))
            .Join(tween::Scale(badge, 0.3f, 0.5f).SetEase(Ease::InOutSine))
            .AppendCallback(Guard([&badge] {
                SoundConfig::getInstance().PlaySoundTabIngame();
                badge.SetActive(false);
            }))
            .Append(tween::Scale(home, 1.1f, 0.5f).SetEase(Ease::InOutSine))
            .Append(tween::Scale(home, 1, 0.5f).SetEase(Ease::InOutSine));
        // Three steps of 0.5 seconds, with the shrinking joined to the move, make 1.5 in all.
        co_await Seconds(1.5);
    }
    Hide();
}

}  // namespace scoop
