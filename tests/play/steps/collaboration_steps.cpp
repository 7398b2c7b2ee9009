/*
 * Takes a player through a stream with a partner: the search, the making side by side, the
 * comparison and the feeding. The steps lean on one another's screens, so they run in that order,
 * with PartnerMakes after FindPartner has reached the making.
 */
#include "play/steps/collaboration_steps.hpp"

#include "icecream/made/table_ice_cream.hpp"
#include "icecream/making/making_controller.hpp"
#include "live/ice_cream/ice_cream_mukbang.hpp"
#include "modes/collaboration/making/collab_making.hpp"
#include "modes/collaboration/making/make_ice_cream_collab_screen.hpp"
#include "modes/collaboration/popup_collaboration.hpp"
#include "play/steps/cone_steps.hpp"
#include "play/steps/live_steps.hpp"
#include "play/steps/roll_steps.hpp"

namespace scoop {

void FindPartner(Player& player, const std::string& shots) {
    player.Tap("CollabButton");
    player.WaitFor("PopupCollaboration/SearchScreen");
    player.Wait(2s);
    Shoot(player, shots, "search");
    // Once the search's frame has faded out behind her and her name has come in.
    player.Wait(4.9s);
    Shoot(player, shots, "found");
    player.Wait(5.7s);
    Shoot(player, shots, "dance");
    player.WaitFor("MakingScreen");
    player.Wait(2.4s);
    Shoot(player, shots, "meeting");
    player.Find<MakingController>();
}

// Only the recipe is replaced; the rest of her recommendation stays as drawn. The popup, the
// making screen and its three kinds of making each hold the recommendation, so all five are set,
// and the result does not depend on which kind is being played.
void PartnerMakes(const IceCreamCreationModel& recipe) {
    auto& popup = PopupCollaboration::getInstance();
    RecommendIceCreamModel hers = popup.GetCollaboratorIceCreamModel();
    hers.iceCreamModel = recipe;
    popup.SetCollaboratorIceCreamModel(hers);
    MakeIceCreamCollabScreen& making = *popup.makeIceCreamCollabScreen;
    making.m_CollaboratorRecommendData = hers;
    making.m_BasicMakeIceCream->m_CollaboratorRecommendData() = hers;
    making.m_MakeConeIceCream->m_CollaboratorRecommendData() = hers;
    making.m_MakeRollIceCream->m_CollaboratorRecommendData() = hers;
}

void MakeBesidePartner(Player& player, const std::string& shots) {
    switch (player.Find<MakingController>().Kind()) {
        case IceCreamType::Cone: return MakeCone(player, PlainCone(), shots);
        case IceCreamType::Roll: return MakeRoll(player, PlainRoll(), shots);
        default: return MakeCup(player, PlainCup(), shots);
    }
}

std::string WatchComparison(Player& player, const std::string& shots) {
    // Read first, because the label goes away with the screen that is waited out below.
    std::string verdict = player.Read("Collab_IceCreamDoneScreen/Verdict");
    SettleAndShoot(player, shots, "verdict");
    player.WaitGone("Collab_IceCreamDoneScreen", 60s);
    return verdict;
}

void FeedBothStreamers(Player& player, const std::string& shots) {
    auto& live = player.Find<IceCreamMukbang>();
    const Mouth* mouths[] = {live.m_Mouth.Get(), &player.WaitFor("PartnerMouth").Require<Mouth>()};
    // Counts on from one ice cream to the next, so the turns never restart: bites 0, 2, 4 go to
    // the live's own mouth and 1, 3, 5 to the partner's. Bite 1, her first, is the one that is
    // shot.
    int bites = 0;
    for (const Ref<TableIceCream>& place : live.m_ListIceCreamLive)
        for (; !place->Is_Eaten(); ++bites)
            FeedBiteTo(player, *mouths[bites % 2], place->m_Index, bites == 1 ? shots : "");
}

}  // namespace scoop
