/*
 * Lays the collaboration's own beginning, backdrop, step reports and ending over three kinds of
 * making. Starting reports step 1, dresses the scene from the partner's data and resets the game,
 * so both partner fields must be filled before it. The making itself stays in the base class, and
 * ends here by awaiting the comparison and then calling OnFinishMakeIceCream. The roll also takes
 * the home screen and backdrop away until its decoration step.
 */
#include "modes/collaboration/making/collab_making.hpp"

#include "content/game_resource_manager.hpp"
#include "engine/core/log.hpp"
#include "engine/core/node.hpp"
#include "engine/render/image.hpp"
#include "modes/collaboration/making/collab_ice_cream_done_screen.hpp"
#include "services/analytics/game_tracking.hpp"
#include "shell/startup/game_scene_port.hpp"

namespace scoop {

// SetCollaboratorBackground is virtual, so the roll lays out its whole room from this same call.
// The flag is set after ResetGame, which therefore cannot undo it.
template <class Making>
void CollabMaking<Making>::StartMakingIceCream() {
    RecordStep(1, "", 0);
    SetCollaboratorBackground();
    this->ResetGame();
    this->isShowFirstTut = true;
}

template <class Making>
const TableDecoSO* CollabMaking<Making>::PartnerTable() const {
    const auto& content = GameResourceManager::getInstance();
    const TableDecoSO* table = content.FindTableWithName(collaboratorData.tableNameCode);
    return table ? table : content.GetTableItem(1);
}

template <class Making>
void CollabMaking<Making>::SetCollaboratorBackground() {
    if (const TableDecoSO* table = PartnerTable()) this->m_TableImg->picture = table->image;
}

template <class Making>
void CollabMaking<Making>::RecordStep(int stepNumber, const std::string& material, float seconds) {
    constexpr int kTotalSteps = 12;
    // After their beginning, the cup and the roll report under the mode's name.
    const bool byLocation = stepNumber == 1 || this->Kind() == IceCreamType::Cone;
    const std::string placement =
        byLocation ? EnumName(this->m_LiveLocation) : EnumName(GameEnums::GameMode::Collaboration);
    GameTracking::Track_LiveStream(placement, stepNumber, kTotalSteps, material, seconds, false);
}

template <class Making>
std::optional<typename Making::PartnerPicks> CollabMaking<Making>::Partner() const {
    return {{collaboratorRecommendData.iceCreamModel, collaboratorData.rigData, collaboratorData.skinName}};
}

// The model comes by value because OpenAsync takes references: the copy lives in this coroutine's
// frame until the popup has closed. A failure reaches the callback too, so the stream still moves
// on to its live.
template <class Making>
Task<> CollabMaking<Making>::ShowDoneScreen(IceCreamCreationModel iceCreamModel, Vec2 iceCreamPos, bool result) {
    try {
        co_await Collab_IceCreamDoneScreen::OpenAsync(iceCreamModel, collaboratorRecommendData.iceCreamModel,
                                                      iceCreamPos, result);
    } catch (...) {
        // The popup has no way out but forward.
        LogCurrentException("the comparison screen");
    }
    if (OnFinishMakeIceCream) OnFinishMakeIceCream();
}

// The template's bodies are in this source file, so each kind needs its instantiation here for
// other sources to link.
template class CollabMaking<MakeIceCreamController>;
template class CollabMaking<MakeIceCreamConeController>;
template class CollabMaking<MakeRollIceCreamController>;

void Collab_MakeRollIceCreamController::StartMakingIceCream() {
    CollabMaking::StartMakingIceCream();
    ShowCovers(false);
}

void Collab_MakeRollIceCreamController::OnDisable() {
    CollabMaking::OnDisable();
    ShowCovers(true);
}

void Collab_MakeRollIceCreamController::SetCollaboratorBackground() {
    const auto& content = GameResourceManager::getInstance();
    const WallDecoSO* wall = content.FindWallWithName(collaboratorData.wallNameCode);
    ShowRoom(wall ? wall : content.GetWallItem(1), PartnerTable());
}

Routine Collab_MakeRollIceCreamController::IToChooseDecoStep() {
    ShowCovers(true);
    co_await CollabMaking::IToChooseDecoStep();
}

// Acts only on a change: the start hides, the decoration step shows, and the call from OnDisable
// then does nothing. If the making stops before decorating, that last call is what brings them
// back.
void Collab_MakeRollIceCreamController::ShowCovers(bool shown) {
    if (std::exchange(m_CoversShown, shown) == shown) return;
    if (m_Backdrop) m_Backdrop->SetActive(shown);
    if (!GameScenePort::current) return;
    if (shown)
        GameScenePort::current->ShowUIHome();
    else
        GameScenePort::current->HideUIHome();
}

}  // namespace scoop
