#pragma once

#include <cstdint>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace scoop {

class Image;
class Text;
struct PlayerFollowAchievmentData;

// The home screen's strip with the current follower rank and the way to the next. It keeps the ranks that it last read,
// so that a gain can be counted up to the old goal before the new rank is celebrated.
class PlayerAchievementPanel : public Component {
public:
    static inline Ref<PlayerAchievementPanel> instance;
    // Builds it on a node of about 380 x 72.
    static void Build(Node& root);
    // The profile, with the list of ranks over it.
    static void OpenRankList();

    Ref<Node> achievementHolder, maxAchievementHolder, blinkAnim;
    Ref<Image> imgCurrentAchievement, imgNextAchievement, imgMaxAchievement, progressFiller;
    Ref<Text> txtFollowerProgress, txtCurrentTitle, txtNextTitle, txtMaxTitle;

    void UpdateUI();
    void UpdateFollowerCountValue(std::int64_t value);
    void PlayAnimAchievementUnlocked();
    Vec2 GetFollowerTextPosition() const;
    Node& NextAchivementBadge() const;
    void OnClickOpenAchievementPopup();

    void Awake() override;

private:
    const PlayerFollowAchievmentData* playerAchievementDataNext = nullptr;
    Vec2 txtFollowerProgressOriginalScale{1};
};

}  // namespace scoop
