#pragma once

#include "content/items/materials.hpp"
#include "engine/core/component.hpp"
#include "engine/core/event.hpp"

namespace scoop {

class AudioSource;
class Rig;
class StirringStateController;

// The stove: a flavour is poured into the pot, the player lights the fire and stirs, and the fire goes out again.
class CookingStateController : public Component {
public:
    Ref<StirringStateController> m_StirringStateController;
    Ref<Rig> m_PotAnim, m_StoveAnim, m_BottleAnim;
    Ref<Node> m_TutPressCook;
    Ref<AudioSource> m_KitchenFireSound;

    Event<> m_OnDoneCooking;

    // From any moment of the cooking.
    void ResetState();
    void EnterChooseState();
    // Ends when the bottle has been put away.
    Routine ChooseIngredient(const ICConeCreamSO* cream);
    void EnterCookingState() { AllowCooking(true); }
    void OnClickCookBtn();
    void OnDoneStirring();
    void StopKitchenFireSound();

    void Awake() override;

private:
    void AllowCooking(bool allow);
    Routine LightStove();

    bool canClickCookBtn = false;
};

// The skin in which the pot and the machine hold that cream.
inline std::string CreamSkin(const ICConeCreamSO& cream) { return "Siro/" + cream.anim_namecode; }

}  // namespace scoop
