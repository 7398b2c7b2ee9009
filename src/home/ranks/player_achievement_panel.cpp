/*
 * Fills the home strip that shows the current follower rank and the progress to the next. UpdateUI
 * is the full refresh: it reads the saved follower count, looks up both ranks, remembers the next
 * one and ends in UpdateFollowerCountValue, which redraws just the progress text and bar against
 * that remembered goal. PopupFollowerGain calls the same method repeatedly while it counts, then
 * PlayAnimAchievementUnlocked if the goal was passed. The end of that animation runs UpdateUI
 * again and so moves the panel to its new goal.
 */
#include "home/ranks/player_achievement_panel.hpp"

#include "content/game_data_manager.hpp"
#include "data/db_helper.hpp"
#include "engine/render/image.hpp"
#include "engine/render/text.hpp"
#include "engine/tween/tween.hpp"
#include "foundation/notifications/game_event.hpp"
#include "foundation/notifications/notification_center.hpp"
#include "home/game_scene.hpp"
#include "home/profile/popup_profile.hpp"
#include "home/ranks/popup_achievement.hpp"
#include "home/ranks/rank_texts.hpp"
#include "shell/game_utils.hpp"
#include "shell/sound/sound_config.hpp"

namespace scoop {
namespace {

// Cuts a title after ten UTF-8 characters, not bytes. A byte of the form 10xxxxxx continues a
// character, so it is not counted. In a text of eleven letters the eleventh raises the count to 11
// and the cut falls just before it; a text of exactly ten comes back whole.
std::string Shortened(const std::string& text) {
    constexpr int kLongest = 10;
    int characters = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const bool continuesCharacter = (text[i] & 0xC0) == 0x80;
        if (!continuesCharacter && ++characters > kLongest) return text.substr(0, i) + "...";
    }
    return text;
}

}  // namespace

void PlayerAchievementPanel::OpenRankList() {
    PopupProfile::getInstance().Show();
    PopupAchievement::getInstance().Show();
}

void PlayerAchievementPanel::Awake() {
    instance = this;
    // Taken before the unlock animation can run, so that repeated plays scale from the same base
    // and cannot add up.
    txtFollowerProgressOriginalScale = txtFollowerProgress->GetNode().Scale();
    NotificationCenter::DefaultCenter().AddObserver(GameEvent::EVENT_LOCALIZE_CHANGE, this,
                                                    &PlayerAchievementPanel::UpdateUI);
    UpdateUI();
}

void PlayerAchievementPanel::UpdateUI() {
    const std::int64_t followers = DBHelper::GameData().follower;
    const PlayerFollowAchievmentData* current = GameDataManager::GetCurrentFollowAchievement(followers);
    const PlayerFollowAchievmentData* next = playerAchievementDataNext =
        GameDataManager::GetNextFollowAchievement(followers);
    if (!current) return SetActive(false);

    txtCurrentTitle->SetText(Shortened(RankName(current->rank)));
    GameUtils::GetAchievementIcon(current->rank, imgCurrentAchievement->GetNode());
    achievementHolder->SetActive(next != nullptr);
    maxAchievementHolder->SetActive(!next);
    if (next) {
        txtNextTitle->SetText(Shortened(RankName(next->rank)));
        GameUtils::GetAchievementIcon(next->rank, NextAchivementBadge());
    } else {
        txtMaxTitle->SetText(RankName(current->rank));
        GameUtils::GetAchievementIcon(current->rank, imgMaxAchievement->GetNode());
    }
    UpdateFollowerCountValue(followers);
}

void PlayerAchievementPanel::UpdateFollowerCountValue(std::int64_t value) {
    if (!playerAchievementDataNext) return;
    const int goal = playerAchievementDataNext->follower_need;
    txtFollowerProgress->SetText(ShortFollowers(value) + "/" + ShortFollowers(goal));
    // The running fill is stopped first, since a count-in calls this again well within the half
    // second and two tweens would pull at the same bar.
    tween::Kill(progressFiller);
    // With 750 of 1000 the bar goes to 0.75; with 1200 it stays at 1, as happens when a gain is
    // counted past the old goal.
    tween::Fill(progressFiller, std::clamp(static_cast<float>(value) / goal, 0.0f, 1.0f), 0.5f).SetEase(Ease::OutCubic);
}

void PlayerAchievementPanel::PlayAnimAchievementUnlocked() {
    blinkAnim->SetActive(true);
    Node& badge = NextAchivementBadge();
    // The steps take 0.3 + 0.2 + 0.2 + 0.3 = 1 second. UpdateUI waits for their end, so the badge
    // that bounces is still the one just earned.
    tween::Sequence(this)
        .Append(tween::Scale(badge, 1.3f, 0.3f).SetEase(Ease::OutBack))
        .Append(tween::Scale(badge, 1.1f, 0.2f).SetEase(Ease::InOutSine))
        .Append(tween::Scale(badge, 1.25f, 0.2f).SetEase(Ease::InOutSine))
        .Append(tween::Scale(badge, 1, 0.3f).SetEase(Ease::OutBounce))
        .OnComplete([this] {
            blinkAnim->SetActive(false);
            NextAchivementBadge().SetScale(1);
            UpdateUI();
        });
    Node& progress = txtFollowerProgress->GetNode();
    tween::Sequence(this)
        .Append(tween::Scale(progress, txtFollowerProgressOriginalScale * 1.2f, 0.2f))
        .Append(tween::Scale(progress, txtFollowerProgressOriginalScale, 0.3f).SetEase(Ease::OutBounce));
    SoundConfig::getInstance().PlaySoundSuccess();
}

Vec2 PlayerAchievementPanel::GetFollowerTextPosition() const { return txtFollowerProgress->GetNode().Position(); }

Node& PlayerAchievementPanel::NextAchivementBadge() const { return imgNextAchievement->GetNode(); }

void PlayerAchievementPanel::OnClickOpenAchievementPopup() {
    if (GameScene::IsOnHome()) OpenRankList();
}

}  // namespace scoop
