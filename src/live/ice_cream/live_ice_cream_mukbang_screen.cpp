/*
 * Activates the live whose kind matches the mode, deactivates the others, and starts the match
 * once it is active.
 */
#include "live/ice_cream/live_ice_cream_mukbang_screen.hpp"

#include "live/ice_cream/ice_cream_mukbang.hpp"

namespace scoop {

void LiveIceCreamMukbangScreen::ToMukbangScreenMode(IceCreamType mode) {
    for (const Ref<IceCreamMukbang>& live : {m_BasicMukbang, m_ConeMukbang, m_RollMukbang}) {
        live->SetActive(live->Kind() == mode);
        if (live->Kind() == mode) live->StartMukbang();
    }
}

}  // namespace scoop
