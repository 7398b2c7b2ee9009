/*
 * Builds the making screen's template: a root stretched over its parent, with a controller for
 * each of three kinds. Each is made with its own view builder and kept in the field through which
 * ToMakeIceCreamMode finds it.
 */
#include "icecream/cone/cone_making_view.hpp"
#include "icecream/cone/make_ice_cream_cone_controller.hpp"
#include "icecream/cup/cup_making_view.hpp"
#include "icecream/cup/make_ice_cream_controller.hpp"
#include "icecream/making/make_ice_cream_screen.hpp"
#include "icecream/making/making_view.hpp"
#include "icecream/roll/make_roll_ice_cream_controller.hpp"

namespace scoop {
namespace {

void BuildMakeIceCreamScreen(Node& root) {
    root.Place(Stretch());
    auto& screen = root.Add<MakeIceCreamScreen>();
    screen.m_BasicMakeIceCream = making::AddController<MakeIceCreamController>(root, "CupMaking", BuildCupMaking);
    screen.m_MakeConeIceCream = making::AddController<MakeIceCreamConeController>(root, "ConeMaking", BuildConeMaking);
    screen.m_MakeRollIceCream = making::AddController<MakeRollIceCreamController>(root, "RollMaking", BuildRollMaking);
}

// The key is the class's own constant, so the registration follows if the path changes.
const RegisterTemplate kTemplate(MakeIceCreamScreen::kTemplate, BuildMakeIceCreamScreen);

}  // namespace
}  // namespace scoop
