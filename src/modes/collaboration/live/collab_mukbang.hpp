#pragma once

#include "content/session/play_records.hpp"
#include "live/ice_cream/live_cone_ice_cream_mukbang.hpp"
#include "live/ice_cream/spoon_mukbang.hpp"
#include "modes/collaboration/collaborator_data.hpp"

namespace scoop {

// Turns the live of one kind into the one with a partner, in her room. Four ice creams, the player's and hers by turns,
// may be fed to either mouth, and one bar counts all bites. It has no request, donation bubble, premium food or
// tutorial.
template <class Live>
class CollabMukbang : public Live {
public:
    Ref<MukbangCharacter> m_CollabCharacter;
    // Without it only the player eats.
    Ref<Mouth> m_CollabMouth;

    // After the end popup has closed.
    Action m_OnFinishCollaborationMukbang;
    std::function<CollaboratorData()> m_GetCollaboratorDataCallback;
    std::function<RecommendIceCreamModel()> m_GetCollaboratorIceCreamModelCallback;

    void StartMukbang() override;
    void Awake() override;
    void Update() override;

    // Her one bite of the held ice cream.
    void FeedCollaborator();
    // The finger comes into her area, or leaves it.
    void OnNearCollaboratorMouth();
    void OnFarCollaboratorMouth();
    // Forgets the spoonful and her finger.
    void ResetCollabEatState();

protected:
    void SetBackground() override;
    void ResetData() override;
    void ResetState() override;
    void ResetEatState() override;
    void ShowMouthArea(bool shown) override;
    void FollowFood(const Node& biteRect) override;
    void ReactToRelease() override;

    bool ShouldShowPremiumFood() const override { return false; }
    int GetNormalFoodCount() const override { return 4; }
    const IceCreamCreationModel& RecipeFor(const TableIceCream& place) const override;
    void StartTut() override { StartMukbang_Real(); }
    void StartMukbang_Real() override;
    void TrackBite(const Mouth& mouth) override;
    Routine DoneEatAll() override;
    Task<> ShowDoneScreen() override;

private:
    void TrackFirstJourney(const std::string&) const override {}

    IceCreamCreationModel m_CollabRecipe;
    // Her bites, and the ice creams that she finished.
    int m_CollabBite = 0;
    int m_CollabFoodEaten = 0;
    bool m_FeedingCollaborator = false;
};

class Collab_LiveIceCreamMukbang : public CollabMukbang<LiveIceCreamMukbang> {};
class Collab_LiveConeIceCreamMukbang : public CollabMukbang<LiveConeIceCreamMukbang> {};
class Collab_LiveRollIceCreamMukbang : public CollabMukbang<LiveRollIceCreamMukbang> {};

}  // namespace scoop
