// A making controller's side of the viewer's request: what a confirmed choice is called and earns, and the panel.
#include <algorithm>

#include "content/game_data_manager.hpp"
#include "engine/render/canvas.hpp"
#include "icecream/made/find_material.hpp"
#include "icecream/making/making_controller.hpp"
#include "icecream/request/recommend_ice_cream_complete.hpp"
#include "icecream/request/recommend_ice_cream_object.hpp"

namespace scoop {

const IceCreamCreationModel& MakingController::Request() {
    return GameDataManager::getInstance().m_RecommendedIceCreamData.iceCreamModel;
}

// Both totals are static and outlive a controller, so they are set anew for each request. The
// requested recipe has to be in GameDataManager by now, since MaxStars counts from it.
void MakingController::BeginRequest() {
    GameDataManager::CURRENT_RECOMMEND_STAR = 0;
    GameDataManager::MAX_RECOMMEND_STAR = MaxStars();
    m_RecommendOBJ->SetRecommend();
}

int MakingController::MaxStars() const {
    const auto requested = [](DecorationPos position) { return Request().DecoIndex(position) != -1; };
    // A request with two decorated positions and the rest at -1 can earn 3 + 2 = 5 stars.
    return 3 + static_cast<int>(std::ranges::count_if(DecoPositions(), requested));
}

void MakingController::AddStars(int count) {
    // A wrong choice arrives as 0 and leaves the card untouched.
    if (count <= 0 || !ScoresStars()) return;
    GameDataManager::CURRENT_RECOMMEND_STAR += count;
    m_RecommendOBJ->UpdateStar();
}

std::string MakingController::NameCodes(IceCreamMaterialCategory category, const std::vector<int>& indexes) {
    std::string text;
    for (int index : indexes) {
        const MaterialSO* item = FindMaterial(category, index);
        // The separator goes in only once there is text, so three items with an unknown one in the
        // middle give "a | null | b".
        text += (text.empty() ? "" : " | ") + (item ? item->namecode : "null");
    }
    return text;
}

void MakingController::ConfirmSingleCream() {
    namecodeMaterial = NameCodes(m_Materials.cream, {creamIndex});
    // The comparison counts as 1 star or 0. The empty check comes first, as front() on an empty
    // vector is undefined.
    AddStars(!Request().creamIndexs.empty() && Request().creamIndexs.front() == creamIndex);
}

void MakingController::ConfirmCup() {
    namecodeMaterial = NameCodes(m_Materials.cup, {cupIndex});
    AddStars(cupIndex == Request().cupIndex);
}

void MakingController::ConfirmDeco() {
    const IceCreamCreationModel made = MadeRecipe();
    std::vector<int> placed;
    int matches = 0;
    for (DecorationPos position : DecoPositions()) {
        placed.push_back(made.DecoIndex(position));
        // A position left empty as requested earns nothing: with 3, -1, 5 requested and 3, -1, 4
        // placed, matches ends at 1.
        matches += placed.back() != -1 && placed.back() == Request().DecoIndex(position);
    }
    namecodeMaterial = NameCodes(m_Materials.decoration, placed);
    AddStars(matches);
}

void MakingController::ConfirmTopping() {
    namecodeMaterial = NameCodes(m_Materials.topping, {toppingIndex});
    AddStars(toppingIndex == Request().toppingIndex);
}

void MakingController::ShowRecommendIceCream() {
    FadeGroup(*m_RecommendCanvasGroup, true);
    m_RecommendIceCream->ShowPanel(false);
}

void MakingController::HideRecommendIceCream() { m_RecommendIceCream->HidePanel(); }

}  // namespace scoop
