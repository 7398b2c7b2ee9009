/*
 * Plays a gain of followers as one routine in stages: the number rises, floats, flies to
 * PlayerAchievementPanel and is counted in there. OpenAsync hands back a task that
 * OnFinishAnimation completes through actionNext; without a panel the routine skips straight from
 * floating to that end. animationSequence holds the tween of the present stage, so that a new
 * opening or OnDisable can kill it.
 */
#include "home/ranks/popup_follower_gain.hpp"

#include "content/game_data_manager.hpp"
#include "engine/core/screen.hpp"
#include "engine/core/time.hpp"
#include "engine/render/image.hpp"
#include "engine/render/text.hpp"
#include "home/ranks/player_achievement_panel.hpp"
#include "home/ranks/rank_texts.hpp"
#include "shell/sound/sound_config.hpp"

namespace scoop {

Task<bool> PopupFollowerGain::OpenAsync(std::int64_t currentFollower, int newFollower) {
    const Completion<bool> done;
    PopupFollowerGain& popup = getInstance();
    popup.actionNext = [done] { done.Complete(true); };
    popup.Show();
    // A second opening uses the same popup, so the earlier routine and tween must stop before new
    // ones move the same nodes.
    popup.StopAllRoutines();
    popup.animationSequence.Kill();
    popup.StartRoutine(popup.Play(currentFollower, newFollower));
    return done.GetTask();
}

Routine PopupFollowerGain::Play(std::int64_t currentFollower, int newFollower) {
    newFollowerText->SetText("+" + ShortFollowers(newFollower));
    co_await (animationSequence = Rise());

    animationSequence = tween::Sequence(this)
                            .Append(tween::LocalMoveY(followerTextContainer, 20, 0.8f).SetEase(Ease::InOutSine))
                            .Append(tween::LocalMoveY(followerTextContainer, -20, 0.8f).SetEase(Ease::InOutSine))
                            .SetLoops(-1, LoopType::Yoyo);
    co_await Seconds(floatingDuration);
    // The floating loops without end, so it has to be killed before the flight moves the same
    // container.
    animationSequence.Kill();

    if (const auto panel = PlayerAchievementPanel::instance) {
        animationSequence =
            tween::Sequence(this)
                .Append(tween::Move(followerTextContainer, panel->GetFollowerTextPosition(), moveToPanelDuration)
                            .SetEase(Ease::InOutQuad))
                .Join(tween::Scale(followerTextContainer, 0.3f, moveToPanelDuration).SetEase(Ease::InOutQuad))
                .Join(tween::Fade(backdgroundShadow, 0, moveToPanelDuration * 0.8f).SetEase(Ease::InQuad));
        co_await animationSequence;
        followerTextContainer->SetActive(false);
        SoundConfig::getInstance().PlaySoundCoinCollect();
        // currentFollower already holds the gain, so 1200 with a gain of 300 counts from 900 to
        // 1200.
        co_await CountIn(currentFollower - newFollower, currentFollower);
    }
    OnFinishAnimation();
}

Tween PopupFollowerGain::Rise() {
    followerTextContainer->SetActive(true);
    followerTextContainer->SetLocalPosition({0, -Screen::Size().y / 2});
    followerTextContainer->SetScale(1);
    newFollowerText->color.a = viewImage->color.a = backdgroundShadow->color.a = 0;
    return tween::Sequence(this)
        .Append(tween::LocalMove(followerTextContainer, {0, 100}, 0.8f).SetEase(Ease::OutBack))
        .Join(tween::Fade(newFollowerText, 1, 0.6f))
        .Join(tween::Fade(viewImage, 1, 0.6f))
        .Join(tween::Fade(backdgroundShadow, 0.7f, 0.6f));
}

Routine PopupFollowerGain::CountIn(std::int64_t start, std::int64_t end) {
    const Ref<PlayerAchievementPanel> panel = PlayerAchievementPanel::instance;
    if (!panel) co_return;
    animationSequence = tween::Value(panel, 0, 1, countingDuration, [=](float eased) {
        panel->UpdateFollowerCountValue(static_cast<std::int64_t>(start + eased * (end - start)));
    });
    co_await animationSequence;
    // Lands on the exact total, since the steps before it are worked out in floating point and cut
    // to whole numbers.
    if (panel) panel->UpdateFollowerCountValue(end);

    // Looks up the goal as it stood before the gain. Counting from 900 to 1200 with the next rank
    // at 1000, 1200 >= 1000 and the unlock plays.
    if (const auto* next = GameDataManager::GetNextFollowAchievement(start); next && end >= next->follower_need) {
        co_await Seconds(0.3);
        if (panel) panel->PlayAnimAchievementUnlocked();
        // Outlasts the one second of the badge animation, whose end refreshes the panel.
        co_await Seconds(1.5);
    }
    co_await Seconds(0.5);
}

void PopupFollowerGain::OnFinishAnimation() {
    // Emptied before the call, so that the same action cannot run twice.
    if (const Action next = std::exchange(actionNext, {})) next();
    Hide();
}

}  // namespace scoop
