#include "icecream/making/make_ice_cream_screen.hpp"
#include "icecream/making/making_view.hpp"

namespace scoop {
namespace {

void BuildMakeIceCreamScreen(Node& root) {
    root.Place(Stretch());
    auto& screen = root.Add<MakeIceCreamScreen>();
    (void)screen;
}

const RegisterTemplate kTemplate(MakeIceCreamScreen::kTemplate, BuildMakeIceCreamScreen);

}  // namespace
}  // namespace scoop
