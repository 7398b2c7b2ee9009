#pragma once

#include "content/session/play_records.hpp"
#include "icecream/cone/make_ice_cream_cone_controller.hpp"
#include "icecream/cup/make_ice_cream_controller.hpp"
#include "icecream/roll/make_roll_ice_cream_controller.hpp"
#include "modes/collaboration/collaborator_data.hpp"

namespace scoop {

// Turns the making of one kind into the one beside a partner: at her table, with her picks marked in lists that ignore
// the viewer's request, without tutorial hands, and ending in the comparison of the two ice creams.
template <class Making>
class CollabMaking : public Making {
public:
    // After the comparison, or at once if that fails.
    Action OnFinishMakeIceCream;
    RecommendIceCreamModel collaboratorRecommendData;
    CollaboratorData collaboratorData;

    RecommendIceCreamModel& m_CollaboratorRecommendData() { return collaboratorRecommendData; }
    CollaboratorData& m_CollaboratorData() { return collaboratorData; }

    // Leaves the music as it is.
    void StartMakingIceCream() override;

protected:
    explicit CollabMaking(GameEnums::LiveLocation location) : Making(location) {}

    virtual void SetCollaboratorBackground();
    // The first table if hers is unknown.
    const TableDecoSO* PartnerTable() const;

    void RecordStep(int stepNumber, const std::string& material, float seconds) override;
    void RetireDoneHand() override {}
    void ShowRecommendIceCream() override {}
    bool ListsRequestFirst() const override { return false; }
    std::optional<typename Making::PartnerPicks> Partner() const override;
    Task<> ShowDoneScreen(IceCreamCreationModel iceCreamModel, Vec2 iceCreamPos, bool result) override;
};

// The basic cup, which asks for no interstitial between its steps.
class Collab_MakeIceCreamController : public CollabMaking<MakeIceCreamController> {
public:
    Collab_MakeIceCreamController() : CollabMaking(GameEnums::LiveLocation::MakeIceCream_Collab) {}
};

class Collab_MakeIceCreamConeController : public CollabMaking<MakeIceCreamConeController> {
public:
    Collab_MakeIceCreamConeController() : CollabMaking(GameEnums::LiveLocation::MakeIceCream_Collab_Cone) {}
};

// The roll, before the partner's wall. While it plays in the world, the home screen and the popup's backdrop are away.
class Collab_MakeRollIceCreamController : public CollabMaking<MakeRollIceCreamController> {
public:
    Collab_MakeRollIceCreamController() : CollabMaking(GameEnums::LiveLocation::MakeIceCream_Collab_Roll) {}

    Ref<Node> m_Backdrop;

    void StartMakingIceCream() override;
    void OnDisable() override;

protected:
    void SetCollaboratorBackground() override;
    Routine IToChooseDecoStep() override;

private:
    void ShowCovers(bool shown);

    bool m_CoversShown = true;
};

}  // namespace scoop
