/*
 * Takes a test from a viewer's request, or straight from the home screen, through a live to its
 * end popup. Bites are fed by dragging the food to the mouth and watching its state rise.
 * EatIceCreams repeats that for each ice cream of the live until it is eaten. At the end popup,
 * one step tries the multiplied reward without earning it and another takes the plain one.
 */
#include "play/steps/live_steps.hpp"

#include "content/game_data_manager.hpp"
#include "icecream/made/base_ice_cream.hpp"
#include "icecream/made/table_ice_cream.hpp"
#include "live/ending/end_live_popup.hpp"
#include "live/ending/mission_end_gold_multiplier.hpp"
#include "live/ice_cream/cone_ice_cream_live.hpp"
#include "live/ice_cream/spoon_mukbang.hpp"
#include "play/steps/ad_steps.hpp"
#include "play/steps/making_steps.hpp"
#include "shell/startup/game_scene_port.hpp"
#include "support/data/saves.hpp"

namespace scoop {

void TakeRequest(Player& player, const std::string& shots) {
    player.Tap("StartButton");
    player.WaitFor("BeginLive/Request");
    player.WaitUntil([&] { return player.CanTap("MakeButton"); }, "the make button");
    SettleAndShoot(player, shots, "request");
    player.Tap("MakeButton");
    player.WaitGone("BeginLive");
}

void SkipToLive(Player& player, IceCreamType kind, const IceCreamCreationModel& recipe) {
    auto& session = GameDataManager::getInstance();
    // The session has to hold the kind and the recipe before the screen changes. The step
    // afterwards lets the game run on before the caller looks for the live.
    session.m_MakeIceCreamMode = kind;
    session.m_MyIceCreamData = recipe;
    GameScenePort::current->ToLiveMukbangScreen();
    player.Step();
}

void FeedBite(Player& player, int place, const std::string& shots) {
    FeedBiteTo(player, *player.Find<IceCreamMukbang>().m_Mouth, place, shots);
}

void FeedBiteTo(Player& player, const Mouth& mouth, int place, const std::string& shots) {
    auto& live = player.Find<IceCreamMukbang>();
    // Places count from 1 and the list from 0. A number outside the list throws from at().
    TableIceCream& food = *live.m_ListIceCreamLive.at(place - 1);
    player.WaitUntil([&] { return mouth.m_CanEat; }, "the end of her chewing");
    // Read before the press, so that a bite shows as any state above this one.
    const int state = food.m_IceCream->current_state;
    player.Press(food);
    // The food follows the finger, but the part that must reach the mouth may lie elsewhere. The
    // goal is therefore shifted by the finger's hold less that part's position: with the spoon at
    // (100, 50) and the eating area at (100, 120), the finger stops 70 below the mouth's y.
    Vec2 goal = mouth.GetNode().Position();
    if (const auto* cone = dynamic_cast<ConeIceCreamLive*>(&food))
        goal += cone->m_Spoon->Position() - cone->EatRect()->Position();
    if (const auto* spooned = dynamic_cast<SpoonMukbang*>(&live))
        goal += spooned->m_Spoon->Position() - spooned->m_RectToEat->Position();
    player.MoveTo(goal);
    Shoot(player, shots, "bite");
    player.WaitUntil([&] { return food.m_IceCream->current_state > state; }, "a bite", 2s);
    player.Release();
}

void EatIceCreams(Player& player, const std::string& shots) {
    auto& live = player.Find<IceCreamMukbang>();
    // Passes m_Index on as the place, which relies on it being the position in the list plus one.
    // An inactive ice cream is skipped. Only the first one, at state 3, leaves a picture.
    for (const Ref<TableIceCream>& place : live.m_ListIceCreamLive) {
        while (place->m_IsActive && !place->Is_Eaten()) {
            const bool shoot = place->m_Index == 1 && place->m_IceCream->current_state == 3;
            FeedBite(player, place->m_Index, shoot ? shots : "");
        }
    }
}

void RefuseMultiplierVideo(Player& player) {
    auto& bar = player.Find<MissionEndGoldMultiplier>();
    // The gold is taken from the save before the video, to compare with at the end.
    const std::int64_t gold = Saved().gold;
    player.Tap("ClaimAdButton");
    CloseVideoEarly(player);
    // Seeing the multiplier at 4 shows where the arrow is. The extra second then gives a late
    // payment time to reach the save before the comparison.
    player.WaitUntil([&] { return bar.CurrentMultiplier() == 4; }, "the arrow to sweep again");
    player.Wait(1s);
    EXPECT_EQ(Saved().gold, gold);
}

void ClaimLiveReward(Player& player, const std::string& shots) {
    const Ref<EndLivePopup> popup = player.Find<EndLivePopup>();
    SettleAndShoot(player, shots, "end");
    player.Tap(popup->m_BtnClaimFree);
    player.WaitUntil([&] { return !popup->IsActive(); }, "the end popup to close");
}

}  // namespace scoop
