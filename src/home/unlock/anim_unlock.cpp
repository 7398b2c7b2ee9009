/*
 * Plays the looping animations of an unlock picture, clearing the rig's tracks first so that each
 * showing starts over.
 */
#include "home/unlock/anim_unlock.hpp"

#include "content/config/game_config_manager.hpp"
#include "engine/rig/rig.hpp"

namespace scoop {

void AnimUnlock::PlayAnim() {
    WearHair();
    PlayFromStart();
}

void AnimUnlock::WearHair() {
    if (m_UseSkinForMainChar)
        m_Animation->AddSkin(GameConfigManager::CheckUseRedHairVersion() ? "Hair/Red" : "Hair/Vovuruze");
}

void AnimUnlock::PlayFromStart() {
    m_Animation->ClearTracks();
    if (m_HaveAppear) m_Animation->SetAnimation(0, "appear", false);
    // With an entrance, idle loops on track 1 alongside "appear" on track 0; without one it takes
    // track 0 itself.
    m_Animation->SetAnimation(m_HaveAppear ? 1 : 0, "idle", true);
}

void AnimUnlock_Milktea::PlayAnim() {
    WearHair();
    m_Animation->ClearTracks();
    int track = 0;
    for (const char* layer : {"1_idle", "2_scale", "3_light", "body", "happy"})
        m_Animation->SetAnimation(track++, layer, true);
}

}  // namespace scoop
