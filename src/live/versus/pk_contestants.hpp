#pragma once

#include "engine/core/object.hpp"
#include "services/analytics/tracking_steps.hpp"

namespace scoop {

class Rig;
class Text;

// The names and portraits of the player and her rival, which every screen of the versus mode shows.
struct PKContestants {
    Ref<Text> m_MyName, m_EnemyName;
    Ref<Rig> m_MyRigAvatar, m_EnemyRigAvatar;

    // With the rival that was drawn last.
    void ShowContestants() const;
};

// Plays "appear" once, and then "idle".
void PlayEntrance(Rig& rig);
void TrackPKStep(Tracking_PKStep step, bool won = false, int pressTime = 0);

}  // namespace scoop
