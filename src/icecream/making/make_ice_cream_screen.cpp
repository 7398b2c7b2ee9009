/*
 * Switches the screen to one kind of ice cream: the other controllers are deactivated first, and
 * then the matching one is activated and started.
 */
#include "icecream/making/make_ice_cream_screen.hpp"

#include "icecream/making/making_controller.hpp"

namespace scoop {

void MakeIceCreamScreen::ToMakeIceCreamMode(IceCreamType mode) {
    Ref<MakingController> chosen;
    for (const Ref<MakingController>& controller : {m_BasicMakeIceCream, m_MakeConeIceCream, m_MakeRollIceCream}) {
        if (!controller) continue;
        if (controller->Kind() == mode)
            chosen = controller;
        else
            controller->SetActive(false);
    }
    // Without a controller of that kind, the others are hidden by now and nothing starts.
    if (!chosen) return;
    chosen->SetActive(true);
    chosen->StartMakingIceCream();
}

}  // namespace scoop
