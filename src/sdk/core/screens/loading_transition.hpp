#pragma once

#include <functional>

#include "engine/core/component.hpp"
#include "sdk/core/remote/player_pref_remote.hpp"

namespace scoop {
class CanvasGroup;
class Graphic;
}  // namespace scoop

namespace scoop::sdk {

// The full-screen cover that hides the switch into an interstitial. Its node carries a canvas. It runs on real time,
// and hides by itself if no one takes it down.
class LoadingTransition : public Component {
public:
    static inline Ref<LoadingTransition> Instance;

    // Catches the pointer while enabled.
    Ref<Graphic> graphicRaycaster;
    Ref<CanvasGroup> canvasGroup;
    // The contents of the two variants; the first defaults to the first child.
    Ref<Node> loadingAds;
    Ref<Node> loadingIap;
    PlayerPrefRemoteFloat delay_after_in_load_before_ads{"delay_after_in_load_before_ads", 1};
    PlayerPrefRemoteFloat delay_after_ads_to_action{"delay_after_ads_to_action", 0.5f};
    bool fadeIn = true;
    bool fadeOut = false;
    // Whether each variant fades at all; one that does not stays transparent.
    bool showLoadingAds = true;
    bool showLoadingIap = true;
    // Set it before showing to skip the safety hide, for that showing only.
    bool TurnOffForceHide = false;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { TurnOffForceHide = false; }

    // Makes this the cover that the ad service uses, and hides it.
    void Register();
    void CheckRegister();
    // Start these two from another component, since they outlast the cover's activity. The first ends when the ad may
    // start.
    Routine LoadingIn(int index, bool isIap);
    Routine LoadingOut(Action actionAfterShow);
    void Show(int index) { SetActive(true); }
    void Hide() { SetActive(false); }
    bool IsShowing() const { return IsActive(); }

private:
    bool VariantFades() const { return m_IsIap ? showLoadingIap : showLoadingAds; }

    bool m_Registered = false;
    bool m_IsIap = false;
};

}  // namespace scoop::sdk
