/*
 * Dresses the streamer, restarts the idle and lays emotes over it on track 1. A flag and a timed
 * routine keep emotes from overlapping.
 */
#include "live/figures/character_avatar.hpp"

#include "engine/core/random.hpp"
#include "engine/rig/rig.hpp"
#include "live/streamer/streamer_rig.hpp"

namespace scoop {

void CharacterAvatar::InitSkin() { DressStreamer(*m_Character, PlayerSkin()); }

void CharacterAvatar::ResetState() {
    InitSkin();
    ToIdle();
    // Lets an avatar that was switched off in the middle of an emote play one again.
    isEmoting = false;
}

void CharacterAvatar::ToIdle() { RestartIdle(*m_Character); }

void CharacterAvatar::PlayRandomEmote() {
    static constexpr const char* kEmotes[] = {"excited", "gloat", "happy", "love", "surprised"};
    Emote(Random::Pick(kEmotes));
}

void CharacterAvatar::Emote(const std::string& animation) {
    constexpr float kEmoteSeconds = 2;
    // Raises the flag and tests its old value in one step; an emote asked for meanwhile is
    // dropped, not queued.
    if (std::exchange(isEmoting, true)) return;
    m_Character->SetAnimation(1, animation, true);
    // The same two seconds time the return to idle and the end of the lock.
    m_Character->AddAnimation(1, "idle", true, kEmoteSeconds);
    StartRoutine(WaitTillEndEmote(kEmoteSeconds));
}

Routine CharacterAvatar::WaitTillEndEmote(float time) {
    co_await Seconds(time);
    isEmoting = false;
}

void IdleCharacterAvatar::ResetState() {
    DressStreamer(*m_Character, skinName);
    ToIdle();
}

void IdleCharacterAvatar::ToIdle() { RestartIdle(*m_Character); }

}  // namespace scoop
