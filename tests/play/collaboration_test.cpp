/*
 * Plays collaboration streams from the search for a partner, through the making and the comparison
 * of two ice creams, to the live, the reward and the way home. Stream goes as far as the end popup
 * and checks the stages on its way; one of the two claim helpers then takes the reward, so it has
 * to follow Stream. The last two tests stop earlier, to look at how the partner is drawn and at a
 * comparison that fails.
 */
#include <optional>
#include <set>

#include "content/game_data_manager.hpp"
#include "content/game_resource_manager.hpp"
#include "data/db_helper.hpp"
#include "engine/render/image.hpp"
#include "engine/render/line.hpp"
#include "engine/render/particles.hpp"
#include "engine/render/text.hpp"
#include "engine/rig/rig.hpp"
#include "foundation/text/language_utils.hpp"
#include "foundation/text/localization.hpp"
#include "icecream/making/progress_steps.hpp"
#include "live/ending/end_live_popup.hpp"
#include "live/ending/mission_end_gold_multiplier.hpp"
#include "live/session/live_room.hpp"
#include "modes/collaboration/live/collab_mukbang.hpp"
#include "modes/collaboration/making/collab_ice_cream_done_screen.hpp"
#include "modes/collaboration/making/collab_making.hpp"
#include "modes/collaboration/popup_collaboration.hpp"
#include "modes/collaboration/search/find_collaborator_screen.hpp"
#include "platform/local/local_services.hpp"
#include "play/steps/ad_steps.hpp"
#include "play/steps/collaboration_steps.hpp"
#include "play/steps/home_steps.hpp"
#include "play/steps/live_steps.hpp"
#include "play/steps/making_steps.hpp"
#include "shell/items/material_lists.hpp"
#include "support/sdk/remote_values.hpp"

namespace scoop {
namespace {

constexpr Color kGreen{0, 1, 0};
// These are 255, 235 and 4 out of 255, written out to float precision because the colours are
// compared with EXPECT_FLOAT_EQ.
constexpr Color kYellow{1, 0.92156863f, 0.015686275f};

// Alpha is left out, so a line or text that is still fading matches by its colour alone.
void ExpectColour(const Color& drawn, const Color& wanted) {
    EXPECT_FLOAT_EQ(drawn.r, wanted.r);
    EXPECT_FLOAT_EQ(drawn.g, wanted.g);
    EXPECT_FLOAT_EQ(drawn.b, wanted.b);
}

// Up to the end popup. Unless she is given a recipe, she makes the one that she drew.
void Stream(Player& player, IceCreamType kind, const std::string& shots,
            const std::optional<IceCreamCreationModel>& hers = {}) {
    // The mode has to be set before the search starts; the check of Kind() below confirms that it
    // was taken up.
    SetRemoteValue("cf_list_play_mode", EnumName(kind));
    SetRemoteValue("max_comment_donate_time", "-1");
    FindPartner(player, shots);
    // Where the search left the two side by side.
    const FindCollaboratorScreen& search = *PopupCollaboration::getInstance().findCollaboratorScreen;
    EXPECT_FLOAT_EQ(search.m_CollaboratorHolder->LocalPosition().x, -115);
    EXPECT_FLOAT_EQ(search.m_PlayerContainer->LocalPosition().x, 156);
    // ASSERT_EQ leaves Stream at once if the wrong kind came up, since the steps below are meant
    // for the kind asked for. It needs a function that returns void.
    ASSERT_EQ(player.Find<MakingController>().Kind(), kind);
    // Her recipe has to be in place before the two start making, because the score further down is
    // worked out from it.
    if (hers) PartnerMakes(*hers);
    MakeBesidePartner(player, shots);
    player.WaitFor("Collab_IceCreamDoneScreen");
    EXPECT_FALSE(player.Sees("Verdict"));
    EXPECT_EQ(player.Read("PerfectBonus"), "+100");

    const Line& line = player.WaitFor("ComparisonLine").Require<Line>();
    // The line starts out white. The first other colour seen must already be the full yellow, so
    // the blink has to switch in one step and not blend.
    player.WaitUntil([&] { return line.color != kWhite; }, "the line to blink");
    ExpectColour(line.color, kYellow);
    // The score is worked out again from the two recipes with the screen's own function, so the
    // checks below fit whatever the partner drew.
    const int score = Collab_IceCreamDoneScreen::CompareIceCreams(
        GameDataManager::getInstance().m_MyIceCreamData,
        PopupCollaboration::getInstance().GetCollaboratorIceCreamModel().iceCreamModel);
    // Five and more is green, three and four are yellow, less is white. A score of 4 fails the
    // first test, passes the second and so expects yellow.
    ExpectColour(player.WaitFor("Collab_IceCreamDoneScreen/Verdict/Text").Require<Text>().color, score >= 5   ? kGreen
                                                                                                 : score >= 3 ? kYellow
                                                                                                              : kWhite);
    const auto verdict = Collab_IceCreamDoneScreen::VerdictOf(score);
    // A good match sparkles about the foot of each ice cream, in the screen's units whatever the ice cream's scale.
    const auto& screen = Collab_IceCreamDoneScreen::getInstance();
    for (const Ref<Node>& mover : {screen.m_AnimMover, screen.m_CollaboratorAnimMover}) {
        const Node* sparkles = mover->Find("Sparkles");
        // Sparkles have to exist exactly when the verdict is a good match; without them there is
        // nothing to measure and the loop moves on.
        EXPECT_EQ(sparkles != nullptr, verdict.goodMatch);
        if (!sparkles) continue;
        const ParticleSettings& settings = sparkles->Require<Particles>().settings;
        // Turns the particles' own units into the screen's. If the ice cream stood at half the
        // screen's scale, a size of 20 would come out as 10.
        const float units = sparkles->WorldScale().x / screen.GetNode().WorldScale().x;
        // As large as it grows in its bounce.
        const float bounce = screen.m_BouncingScale / screen.m_ZoomedScale;
        for (const auto& [value, wanted] : {std::pair(settings.size.max, 10.0f),
                                            {settings.size.min, 10.0f},
                                            {settings.sphere, 50.0f},
                                            {settings.speed.max, 100.0f}}) {
            EXPECT_GE(value * units, wanted * 0.999f);
            EXPECT_LE(value * units, wanted * bounce * 1.001f);
        }
        EXPECT_EQ(settings.life.max, 1);
        EXPECT_EQ(sparkles->Position(), mover->Position());
    }
    EXPECT_EQ(WatchComparison(player, shots),
              LanguageUtils::GetLocalizeString(verdict.term, verdict.text, LanguageCategory::Collaboration));

    // The reference is kept across the feeding: the bar must be empty once the guest is chatting
    // and full when the end popup arrives.
    const Image& bar = *player.Find<IceCreamMukbang>().m_MukbangProgress->m_ProgressFill;
    player.WaitFor("Chat/Guest");
    EXPECT_FLOAT_EQ(bar.fillAmount, 0);
    FeedBothStreamers(player, shots);
    player.WaitFor("PopupEndLiveCollab");
    EXPECT_FLOAT_EQ(bar.fillAmount, 1);
}

// A video cut short pays nothing and lets the arrow sweep again; taps while a video is on its way are not taken.
void ClaimMultipliedAndGoHome(Player& player) {
    auto& bar = player.Find<MissionEndGoldMultiplier>();
    EndLivePopup& popup = player.Find<EndLivePopup>();
    player.Wait(1s);
    // Read before the refused video, so a payment made for that video would also upset the sum
    // below.
    const std::int64_t gold = Saved().gold;
    RefuseMultiplierVideo(player);
    EXPECT_TRUE(player.CanTap("ClaimButton"));

    player.Tap("ClaimAdButton");
    // Read after the tap, when the arrow has to have stopped: the payment is checked against this
    // very number.
    const std::int64_t multiplier = bar.CurrentMultiplier();
    // The handlers are called directly, which gets past anything that would keep the buttons from
    // being tapped. Neither call may pay or close the popup while the video is on its way.
    popup.OnClickDoneMultiplier();
    popup.OnClickDone();
    WatchVideo(player);
    player.WaitUntil([&] { return !popup.IsActive(); }, "the end popup to close");
    // The base reward is 300, so a multiplier of 3 adds 900.
    EXPECT_EQ(Saved().gold, gold + 300 * multiplier);
    // A late call on the closed popup must not pay a second time.
    popup.OnClickDone();
    EXPECT_EQ(Saved().gold, gold + 300 * multiplier);
    DismissPrompts(player);
    EXPECT_FALSE(player.Sees("PopupCollaboration"));
}

// `streams` includes the stream just played, because it is counted before the reward is claimed: 1
// after the first, 2 after the second. Gold must rise by at least 300 and followers by at least
// one.
void ClaimAndGoHome(Player& player, int streams, const std::string& shots) {
    const DBGameData unclaimed = Saved();
    EXPECT_EQ(unclaimed.data.play_ice_cream_mode_count.Get("Collaboration"), streams);
    EXPECT_EQ(unclaimed.data.last_mode_play, "Collaboration");
    ClaimLiveReward(player, shots);
    EXPECT_GE(Saved().gold, unclaimed.gold + 300);
    EXPECT_GT(Saved().follower, unclaimed.follower);
    DismissPrompts(player);
    EXPECT_FALSE(player.Sees("PopupCollaboration"));
}

// Takes the first live_stream event with this step number, so after several streams it would still
// answer for the earliest. Without a match the result is empty, which fails the comparison with a
// readable message.
std::string PlacementOfStep(const std::string& number) {
    for (const auto& event : platform::Local().journal.Events("live_stream"))
        if (event.Text("step_number") == number) return event.Text("placement");
    return {};
}

TEST(Collaboration, ACupStreamPaysAndASecondStartsClean) {
    SaveAtLevel(5);
    Play([](Player& player) {
        ReachHome(player);
        // She has made the same cup, and then one that shares only its cup, its middle decoration and its syrup.
        Stream(player, IceCreamType::Basic, "collaboration/cup", PlainCup());
        ClaimAndGoHome(player, 1, "collaboration/cup");
        EXPECT_EQ(PlacementOfStep("1"), "MakeIceCream_Collab");
        EXPECT_EQ(PlacementOfStep("2"), "Collaboration");
        IceCreamCreationModel alike = PlainCup();
        alike.creamIndexs = {2, 2, 2, 2};
        alike.toppingIndex = -1;
        Stream(player, IceCreamType::Basic, "collaboration/cup_alike", alike);
        ClaimAndGoHome(player, 2, {});
    });
}

TEST(Collaboration, AConeStreamOnATabletInPortuguese) {
    SaveAtLevel(5);
    Play(
        [](Player& player) {
            ReachHome(player);
            Localization::SetLanguage("pt");
            // No recipe is passed, so she makes the one she drew, and Stream derives the expected
            // verdict from it.
            Stream(player, IceCreamType::Cone, "collaboration/cone");
            ClaimAndGoHome(player, 1, "collaboration/cone");
            EXPECT_EQ(PlacementOfStep("2"), "MakeIceCream_Collab_Cone");
        },
        {.width = 852, .seed = 2});
}

TEST(Collaboration, ARollStreamOnATallPhone) {
    SaveAtLevel(5);
    Play(
        [](Player& player) {
            ReachHome(player);
            Stream(player, IceCreamType::Roll, "collaboration/roll");
            SettleAndShoot(player, "collaboration/roll", "end");
            ClaimMultipliedAndGoHome(player);
        },
        {.height = 1422, .seed = 3});
}

TEST(Collaboration, ThePartnerNeverLooksLikeThePlayerAndMissingSkinsOrItemsDoNotHang) {
    SaveAtLevel(5);
    Play([](Player& player) {
        ReachHome(player);
        player.Tap("CollabButton");
        auto& search = player.Find<FindCollaboratorScreen>();
        // A reference, so each new draw below is seen through it without fetching the partner
        // again.
        const CollaboratorData& partner = PopupCollaboration::getInstance().GetCollaboratorData();
        std::set<std::string> skins;
        for (int draw = 0; draw < 30; ++draw) {
            search.GenerateListRandomDecoration();
            skins.insert(partner.skinName);
        }
        // Comparing whole sets asks for two things: each of these five turned up within the thirty
        // draws, and no other skin did.
        EXPECT_EQ(skins, (std::set<std::string>{"Berry", "Chef", "Luna", "Minty", "Sunny"}));
        player.Wait(4s);
        EXPECT_EQ(player.Read("Partner/Plate"), partner.name);

        // Without walls, pets, tables or foods to draw, she has the first wall and the rest stays as it was.
        const auto& content = GameResourceManager::getInstance();
        std::map<DecoItemType, std::vector<const DecoItemSO*>> kept;
        // std::exchange takes each list out and leaves an empty one behind. The lists belong to a
        // shared singleton, so they are put back below before anything else draws from them.
        for (const DecoItemType type : {DecoItemType::Wall, DecoItemType::Pet, DecoItemType::Table, DecoItemType::Food})
            kept[type] = std::exchange(const_cast<std::vector<const DecoItemSO*>&>(content.Decorations(type)), {});
        const Picture table = search.m_Room->m_TableImg->picture;
        search.GenerateListRandomDecoration();
        EXPECT_EQ(search.m_CollaboratorWall->picture, content.GetWallItem(1)->image);
        EXPECT_EQ(partner.wallNameCode, content.GetWallItem(1)->namecode);
        EXPECT_EQ(search.m_Room->m_TableImg->picture, table);
        // The picture of the table stays, but its name code is empty, as no table was drawn for
        // her.
        EXPECT_EQ(partner.tableNameCode, "");
        EXPECT_EQ(partner.petNameCode, "");
        for (auto& [type, items] : kept) const_cast<std::vector<const DecoItemSO*>&>(content.Decorations(type)) = items;

        // Both hair rigs become the phone's rig, which lacks her skins, so the draw has to settle
        // for "default".
        search.m_RedHair = search.m_OrangeHair = RigData::Load("Animation/Phone/Phone_Rig");
        search.GenerateListRandomDecoration();
        EXPECT_EQ(partner.skinName, "default");
    });
}

TEST(Collaboration, HerPicksAreMarkedAndABrokenComparisonStillLeadsToTheLive) {
    SaveAtLevel(5);
    Play([](Player& player) {
        ReachHome(player);
        SetRemoteValue("cf_list_play_mode", "Basic");
        FindPartner(player);
        const auto& hers = PopupCollaboration::getInstance().GetCollaboratorIceCreamModel().iceCreamModel;
        for (const auto& item : player.Find<MakingController>().m_DecorItemAdapter->Data()) {
            // She may use one cream for several scoops, so the count is compared with zero and not
            // with one.
            EXPECT_EQ(item.enableAvatar, std::ranges::count(hers.creamIndexs, item.index) > 0);
            EXPECT_FALSE(item.recommend);
        }

        Collab_IceCreamDoneScreen::getInstance().m_ResultAnim = nullptr;
        // The error has to be announced before the making leads to the comparison screen, where
        // the missing animation raises it. The live must still open afterwards.
        player.GetEngine().ExpectError("the comparison screen");
        MakeBesidePartner(player);
        player.WaitFor("CollabLiveScreen/CupLive");
    });
}

}  // namespace
}  // namespace scoop
