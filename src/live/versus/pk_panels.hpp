#pragma once

#include "engine/core/component.hpp"
#include "live/versus/pk_contestants.hpp"

namespace scoop {

class PKBuffPurchase;
class PopupPK;

// Introduces a new rival, and offers buffs before the player says that she is ready.
class PKPreparePanel : public Component, public PKContestants {
public:
    Ref<PopupPK> m_ParentPopup;
    Ref<PKBuffPurchase> m_BuffBtn;

    void ResetState();
    void OnClickReady();
};

// The splash before a match, on which the two face each other.
class PKVSScreen : public Component, public PKContestants {
public:
    Ref<Rig> m_Animation;

    void Show();
};

}  // namespace scoop
