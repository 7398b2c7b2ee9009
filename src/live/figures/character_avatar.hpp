#pragma once

#include <string>

#include "engine/core/component.hpp"

namespace scoop {

class Rig;

// The little streamer on a phone's screen, in the saved skin. An emote lasts two seconds and is not interrupted.
// Give it an empty rig.
class CharacterAvatar : public Component {
public:
    Ref<Rig> m_Character;
    bool isEmoting = false;

    void InitSkin();
    void ResetState();
    void ToIdle();

    void PlayAnimSurprised() { Emote("surprised"); }
    void PlayAnimLove() { Emote("love"); }
    void PlayAnimExcited() { Emote("excited"); }
    void PlayAnimGloat() { Emote("gloat"); }
    void PlayAnimHappy() { Emote("happy"); }
    // Any of the five.
    void PlayRandomEmote();

    void OnEnable() override { ResetState(); }

private:
    void Emote(const std::string& animation);
    Routine WaitTillEndEmote(float time);
};

// A streamer in a fixed skin who only idles.
class IdleCharacterAvatar : public Component {
public:
    Ref<Rig> m_Character;
    std::string skinName;

    void ResetState();
    void ToIdle();

    void OnEnable() override { ResetState(); }
};

}  // namespace scoop
