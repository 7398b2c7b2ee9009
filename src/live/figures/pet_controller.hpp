#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio.hpp"
#include "engine/input/pointer.hpp"

namespace scoop {

class Rig;

struct PetIdleActionData {
    std::string animName;
    float animTime = 0;
};

// A pet, with its origin under its paws. It idles, does something else now and then, and answers a tap.
class PetController : public Component, public ClickHandler {
public:
    Ref<Rig> m_Pet;
    std::vector<PetIdleActionData> m_AltIdleData;
    AudioClip m_Sound;
    float emotingTime = 3;
    float waitForActionTime = 5;
    // Off in cells and previews.
    bool canPlayAnimAction = true;

    void ToIdle();
    void PlayAnimAction();

    void OnEnable() override { ToIdle(); }
    void Update() override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    Routine WaitTillEndAction(float timeWait);
    Routine WaitTillEndEmote();
    void StopEverything();

    bool isEmoting = false;
    bool isAltIdling = false;
    float currentWaitForActionTime = 0;
};

}  // namespace scoop
