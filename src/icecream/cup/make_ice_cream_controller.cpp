#include "icecream/cup/make_ice_cream_controller.hpp"

#include <set>

#include "content/game_data_manager.hpp"

namespace scoop {

// The syrup takes the star that the other kinds give their one cream, and each flavour has one besides.
int MakeIceCreamController::MaxStars() const {
    const std::set flavours(Request().creamIndexs.begin(), Request().creamIndexs.end());
    return MakingController::MaxStars() + static_cast<int>(flavours.size());
}

bool MakeIceCreamController::ScoresStars() const {
    return GameDataManager::getInstance().m_GameMode == GameEnums::GameMode::MakeIceCream;
}

void MakeIceCreamController::OnChooseDonePutCream() {
    AddStars(IceCreamCreationModel::CompareIceCreamIndexes(MadeRecipe().creamIndexs, Request().creamIndexs));
}

}  // namespace scoop
