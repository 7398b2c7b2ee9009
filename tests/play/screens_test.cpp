// The screens of a new level, of each kind's making and live, of versus and of collaboration, in Portuguese on a tall
// phone, a common one and a tablet, and in English on the common one, for looking at side by side:
// build/shots/screens/<shape>/. Each must still be reached by touch alone at each shape. The other screens are shot at
// these shapes by their own playthroughs.

#include "content/game_data_manager.hpp"
#include "engine/render/font/text_layout.hpp"
#include "engine/render/text.hpp"
#include "foundation/text/localization.hpp"
#include "home/profile/popup_rename.hpp"
#include "live/ice_cream/ice_cream_mukbang.hpp"
#include "play/screen_shapes.hpp"
#include "play/steps/collaboration_steps.hpp"
#include "play/steps/cone_steps.hpp"
#include "play/steps/home_steps.hpp"
#include "play/steps/live_steps.hpp"
#include "play/steps/making_steps.hpp"
#include "play/steps/roll_steps.hpp"
#include "play/steps/versus_steps.hpp"
#include "support/sdk/remote_values.hpp"

namespace scoop {
namespace {

// Whether the byte begins a character of UTF-8 text.
bool IsFirstByte(char byte) { return (static_cast<unsigned char>(byte) & 0xc0) != 0x80; }

class Screens : public ShapeTest {
protected:
    // A player with every mode, at home, in a chat without donations.
    void PlayWithEveryMode(const std::function<void(Player&)>& session) const {
        SaveAtLevel(7, [](DBGameData& save) {
            Localization::SetLanguage(GetParam().language);
            save.data.game_start_count = 20;
        });
        Play(
            [&](Player& player) {
                ReachHome(player);
                SetRemoteValue("max_comment_donate_time", "-1");
                session(player);
            },
            Options());
    }
};

// The new level's popup, both ends of its list, and the features that it brings.
TEST_P(Screens, ANewLevel) {
    SaveAtLevel(3, [](DBGameData&) { Localization::SetLanguage(GetParam().language); });
    Play(
        [this](Player& player) {
            ReachHome(player);
            ComeHomeAtLevel(7);
            player.WaitFor("PopupPlayerLevelUp/Unlocks");
            SettleAndShoot(player, Shots("level"), "up");
            player.Scroll("PopupPlayerLevelUp/Unlocks/List", {-2000, 0});
            Shoot(player, Shots("level"), "up_end");
            player.Tap("PopupPlayerLevelUp/OkButton");
            for (const char* feature : {"parttime", "versus", "wheel", "milktea"}) {
                player.WaitFor("PopupUnlockNewFeature");
                player.Wait(2.6s);
                Shoot(player, Shots("unlock"), feature);
                player.Tap("PopupUnlockNewFeature/HomeButton");
            }
            DismissPrompts(player);
            Shoot(player, Shots("level"), "home");
        },
        Options());
}

// A request, its making and its live, for each kind of ice cream.
TEST_P(Screens, EachKindOfLive) {
    PlayWithEveryMode([this](Player& player) {
        // Once each kind has been played, the requests take them in turn.
        constexpr IceCreamType kKinds[] = {IceCreamType::Basic, IceCreamType::Cone, IceCreamType::Roll};
        for (const IceCreamType kind : kKinds) DBHelper::GameData().data.play_ice_cream_mode_count[EnumName(kind)] = 1;
        DBHelper::GameData().data.last_mode_play = "Roll";
        for (const IceCreamType kind : kKinds) {
            const std::string shots = Shots(std::string(EnumName(kind)));
            TakeRequest(player, shots);
            ASSERT_EQ(GameDataManager::getInstance().m_MakeIceCreamMode, kind);
            LookAtRequest(player, shots);
            if (kind == IceCreamType::Cone)
                MakeCone(player, PlainCone(), shots);
            else if (kind == IceCreamType::Roll)
                MakeRoll(player, PlainRoll(), shots);
            else
                MakeCup(player, PlainCup(), shots);
            WaitOutDoneScreen(player);
            player.Find<IceCreamMukbang>();
            player.Wait(2s);  // The clouds of the way there part.
            SettleAndShoot(player, shots, "live");
            EatIceCreams(player, shots);
            ClaimLiveReward(player, shots);
            DismissPrompts(player);
        }
    });
}

TEST_P(Screens, VersusAndCollaboration) {
    PlayWithEveryMode([this](Player& player) {
        OpenVersus(player);
        SettleAndShoot(player, Shots("versus"), "preparation");
        ReachMatch(player, Shots("versus"));
        SettleAndShoot(player, Shots("versus"), "match");
        TapThroughMatch(player);
        player.WaitFor("PopupEndLivePK/Me/Crown");
        ClaimLiveReward(player, Shots("versus"));
        DismissPrompts(player);

        SetRemoteValue("cf_list_play_mode", "Basic");
        // The longest name that a player may choose, in wide capitals, is written whole on the streamers' card.
        constexpr std::string_view kName = "WOLFGANG MAXWELL";
        static_assert(kName.size() == PopupRename::kLongestName);
        DBHelper::GetPlayer()->username = std::string(kName);
        FindPartner(player, Shots("collaboration"));
        for (const char* tag : {"Streamers/PlayerName/Label", "Streamers/PartnerName/Label"}) {
            const Text& label = player.WaitFor(tag).Require<Text>();
            const TextLayout drawn(label.GetText(), label.style, label.GetNode().Size());
            EXPECT_EQ(drawn.Glyphs().size(), std::ranges::count_if(label.GetText(), IsFirstByte)) << label.GetText();
            EXPECT_FALSE(label.Overflows()) << label.GetText();
        }
        EXPECT_EQ(player.Read("Streamers/PlayerName"), kName);
        // Two cups alike, for the verdict of a good match.
        PartnerMakes(PlainCup());
        MakeBesidePartner(player, Shots("collaboration"));
        player.WaitFor("Collab_IceCreamDoneScreen");
        WatchComparison(player, Shots("collaboration"));
        FeedBothStreamers(player, Shots("collaboration"));
        player.WaitFor("PopupEndLiveCollab");
        ClaimLiveReward(player, Shots("collaboration"));
        DismissPrompts(player);
    });
}

INSTANTIATE_TEST_SUITE_P(InPortuguese, Screens, testing::ValuesIn(kShapes), ShapeName);
INSTANTIATE_TEST_SUITE_P(InEnglish, Screens, testing::ValuesIn(kInEnglish), ShapeName);

}  // namespace
}  // namespace scoop
