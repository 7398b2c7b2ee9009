/*
 * Plays one new player through every mode with the shared step functions, starts the game again on
 * the same save, and separately compares the analytics of a first session with a table. Journey
 * reads the running game's save before each play to choose a mode, so the game's own unlocks and
 * counts steer the route. Each play ends in Home, which clears the prompts and counts it, because
 * the next choice needs a quiet home screen. Balances are checked between plays, and afterwards
 * again from the journal of gold changes.
 */
#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <set>

#include "content/game_data_manager.hpp"
#include "content/game_features_utils.hpp"
#include "data/db_helper.hpp"
#include "foundation/text/string_utils.hpp"
#include "icecream/making/making_controller.hpp"
#include "modes/supermarket_parttime/parttime/pj_game_controller.hpp"
#include "platform/local/local_services.hpp"
#include "play/steps/collaboration_steps.hpp"
#include "play/steps/cone_steps.hpp"
#include "play/steps/home_steps.hpp"
#include "play/steps/live_steps.hpp"
#include "play/steps/lunch_steps.hpp"
#include "play/steps/milktea_steps.hpp"
#include "play/steps/parttime_steps.hpp"
#include "play/steps/roll_steps.hpp"
#include "play/steps/supermarket_steps.hpp"
#include "play/steps/versus_steps.hpp"
#include "services/analytics/my_partner_sdk.hpp"
#include "services/analytics/travin_tracking.hpp"

namespace scoop {
namespace {

using enum GameFeature;

// Twice the lives that the level table asks for on the way to level 7.
constexpr int kMostPlays = 40;

// A new player from the very first start, choosing at home what to play next: whatever has just opened, and otherwise
// an ice-cream live or another visit to a place they know. Every mode leaves a picture the first time it is played.
class Journey {
public:
    explicit Journey(Player& player) : m_Player(player) {}

    // Must come before PlayNext, which takes for granted that the intro is over and the home
    // screen is up. The visit is spelled out in steps here so that the picture can be taken inside
    // the shop before anything is in the cart.
    void Begin() {
        WatchIntro(m_Player);
        EnterSupermarket(m_Player);
        Look("supermarket");
        for (const char* sweet : {"strawberry_donut", "rainbow_cake", "bubble_tea"}) TakeProduct(m_Player, sweet);
        ScanCart(m_Player);
        PayByCard(m_Player);
        EatCart(m_Player);
        Finish("SuperMarket");
    }

    // One thing to play from a quiet home screen, and back to it.
    void PlayNext() {
        // The order is the priority: a new kind of ice cream goes before a new mode, and a mode
        // that opened at the same time waits for a later call. Each return ends the call after one
        // play.
        if (NewKind()) return IceCreamLive();
        if (Opened(Lunch) && !Played("Lunch")) return PlayLunch();
        if (Opened(PartTimeJob) && !Played("PartTimeJob")) return WorkShift();
        if (Opened(Collaboration) && !Played("Collaboration")) return Collaborate();
        if (Opened(PK) && !Played("PK")) return PlayVersus();
        if (Opened(Milktea) && !Played("Milktea")) return ServeMilkTea();
        // Otherwise one play in three is a visit to the shops.
        if (++m_Fillers % 3 == 0) return Shop();
        // Reached by fillers 1 and 2, while filler 3 went to the shop, then by 4 and 5, and so on.
        // Plays of something new return earlier and do not move this count.
        IceCreamLive();
    }

    int Plays() const { return m_Plays; }
    // Level 7, and the mode that it opens played.
    static bool Done() { return DBHelper::GameData().level >= 7 && Played("Milktea"); }

private:
    static bool Opened(GameFeature feature) { return GameFeaturesUtils::IsUnlockedFeature(feature); }
    // The game keeps these counts under the names of modes and of ice cream kinds alike, so the
    // strings here must match its keys exactly.
    static bool Played(const std::string& mode) { return DBHelper::Progress().play_ice_cream_mode_count.Get(mode) > 0; }

    // A kind of ice cream that has opened and not been made yet; the next request is for it.
    static bool NewKind() {
        // With nothing in the list this is false, and the choice passes on to the modes.
        return std::ranges::any_of(GameDataManager::GetPlayModeList(),
                                   [](IceCreamType kind) { return !Played(EnumName(kind)); });
    }

    void Look(const std::string& mode) {
        // The insertion reports false for a name already in the set, so "making_cone" is shot at
        // the first cone and later cones skip the wait as well.
        if (!m_Seen.insert(mode).second) return;
        m_Player.Wait(0.7s);
        m_Player.Shot("journey/" + mode);
    }

    // For modes that end with the live reward popup. Lunch claims before it returns to its menu,
    // and the shift and the milk tea have a claim button of their own, so those three call Home
    // directly.
    void Finish(const std::string& mode) {
        ClaimLiveReward(m_Player);
        Home(mode);
    }

    void Home(const std::string& mode) {
        DismissPrompts(m_Player);
        ++m_Plays;
        // A reference to the running game's data, read after the reward and the prompts, so the
        // printed line shows what the play left behind. A negative balance is reported without
        // stopping the journey.
        const DBGameData& save = DBHelper::GameData();
        EXPECT_GE(save.gold, 0) << "after " << mode;
        fmt::print("play {}: {}, level {}, exp {}, gold {}\n", m_Plays, mode, save.level, save.exp, save.gold);
    }

    void IceCreamLive() {
        TakeRequest(m_Player);
        // The kind is asked of the making screen, since the request decides it and not this class.
        // It picks the matching steps, names the pictures in lower case, and goes to Finish in its
        // original case.
        const IceCreamType kind = m_Player.Find<MakingController>().Kind();
        const std::string name = StringUtils::ToLower(EnumName(kind));
        switch (kind) {
            case IceCreamType::Cone: MakeCone(m_Player, PlainCone()); break;
            case IceCreamType::Roll: MakeRoll(m_Player, PlainRoll()); break;
            // Any kind other than a cone or a roll is made as a cup, which covers Basic.
            default: MakeCup(m_Player, PlainCup()); break;
        }
        Look("making_" + name);
        WaitOutDoneScreen(m_Player);
        // The 1 is the place to feed from, so the picture shows a live with one bite taken;
        // EatIceCreams then finishes what is left.
        FeedBite(m_Player, 1);
        Look("live_" + name);
        EatIceCreams(m_Player);
        Finish(EnumName(kind));
    }

    void Shop() {
        ShopAndEat(m_Player);
        Finish("SuperMarket");
    }

    void PlayLunch() {
        EnterLunch(m_Player);
        ServeLightMeal(m_Player);
        TakeDrink(m_Player, "Milk");
        Look("lunch");
        EatLunch(m_Player);
        ClaimLiveReward(m_Player);
        m_Player.WaitFor("PopupLunch/Menu");
        // A food that the meal has unlocked is announced a moment later.
        for (int quiet = 0; quiet < 8; ++quiet) {
            // Without an announcement the loop ends after eight looks, 2 s in all. A tap sets the
            // count to 0 and the loop step makes it 1, so seven more quiet looks, 1.75 s, must
            // follow the last one. Leaving sooner could let an announcement cover the menu.
            m_Player.Wait(0.25s);
            if (!m_Player.CanTap("ContinueButton")) continue;
            m_Player.Tap("ContinueButton");
            quiet = 0;
        }
        QuitLunch(m_Player);
        Home("Lunch");
    }

    // The state is looked at before each dessert, so a shift that ends during one serving starts
    // no other. The double button marks that the result is up, but the claim is taken without
    // doubling.
    void WorkShift() {
        EnterPartTimeJob(m_Player);
        m_Player.Tap("StartPanel/StartButton");
        WaitForDessertOrder(m_Player);
        Look("parttime");
        while (m_Player.Find<PJGameController>().CurrentState() != PJGameState::GameOver) ServeDessert(m_Player);
        m_Player.WaitFor("DoubleButton");
        m_Player.Tap("ClaimButton");
        Home("PartTimeJob");
    }

    void Collaborate() {
        FindPartner(m_Player);
        MakeBesidePartner(m_Player);
        WatchComparison(m_Player);
        m_Player.WaitFor("Chat/Guest");
        Look("collaboration");
        FeedBothStreamers(m_Player);
        m_Player.WaitFor("PopupEndLiveCollab");
        Finish("Collaboration");
    }

    void PlayVersus() {
        OpenVersus(m_Player);
        ReachMatch(m_Player);
        Look("versus");
        TapThroughMatch(m_Player);
        m_Player.WaitFor("PopupEndLivePK");
        Finish("PK");
    }

    void ServeMilkTea() {
        StartMilktea(m_Player);
        // The first order is taken apart from the loop, so that the picture shows it before the
        // making starts.
        const MilkTeaModel first = TakeMilkteaOrder(m_Player);
        Look("milktea");
        MakeMilktea(m_Player, first);
        while (!m_Player.Sees("DoubleButton")) {
            // Either button ends the wait, as the number of customers is not known here. If the
            // result came, the check below is skipped and the loop ends; otherwise the inner call
            // takes the order before MakeMilktea gets it.
            m_Player.WaitUntil([&] { return m_Player.Sees("DoubleButton") || m_Player.Sees("RemakeButton"); },
                               "the next customer or the result");
            if (m_Player.Sees("RemakeButton")) MakeMilktea(m_Player, TakeMilkteaOrder(m_Player));
        }
        m_Player.Tap("ClaimButton");
        ReachHome(m_Player);
        Home("Milktea");
    }

    // Borrowed from the Play callback, so a Journey must not outlive that callback.
    Player& m_Player;
    std::set<std::string> m_Seen;
    int m_Plays = 0;
    // Counts only the plays chosen when nothing new was open; m_Plays counts them all.
    int m_Fillers = 0;
};

TEST(Journey, ANewPlayerReachesLevelSevenThroughEveryModeWithoutRunningOutOfGold) {
    Play([](Player& player) {
        Journey journey(player);
        // This visit is play 1, so the loop adds at most 39. A player who stalls leaves the loop
        // there and fails the level or mode checks at the end, instead of hanging the test.
        journey.Begin();
        while (!Journey::Done() && journey.Plays() < kMostPlays) journey.PlayNext();
        player.Shot("journey/home");

        // Every change of gold on the way, spending included.
        std::vector<std::int64_t> balances;
        for (const auto& change : platform::Local().journal.Events("asset_change"))
            if (change.Text("asset_type") == "gold") balances.push_back(std::stoll(change.Text("change_after")));
        // An assertion that stops, because the minimum of an empty list is undefined. The list
        // also catches a dip below zero within a play, which the check in Home could miss.
        ASSERT_GT(balances.size(), 20u);
        EXPECT_GE(std::ranges::min(balances), 0);
        fmt::print("{} plays, {} changes of gold, the lowest {}\n", journey.Plays(), balances.size(),
                   std::ranges::min(balances));
    });

    // The next start finds the same player, with every button open.
    Play([](Player& player) {
        ReachHome(player);
        for (const char* button : {"StartButton", "SupermarketButton", "LunchButton", "PartTimeJobButton",
                                   "CollabButton", "PKButton", "MilkteaButton", "LuckyWheelButton"})
            EXPECT_TRUE(player.CanTap(button)) << button;
    });
    // Read from the save once both sessions have ended. The level must be exactly 7, as a higher
    // one would not show that everything had opened by then.
    const DBGameData save = Saved();
    EXPECT_EQ(save.level, 7) << "so that all of this opened by level 7";
    for (const GameFeature feature : EnumValues<GameFeature>())
        if (feature != None) EXPECT_TRUE(save.data.IsUnlockedFeature(feature)) << EnumName(feature);
    for (const char* mode :
         {"SuperMarket", "Basic", "Roll", "Cone", "Lunch", "PartTimeJob", "Collaboration", "PK", "Milktea"})
        EXPECT_GT(save.data.play_ice_cream_mode_count.Get(mode), 0) << mode;
}

// A step of a new player's first session, as the session reaches it, with its number in the funnel of the journey
// that begins in the supermarket; a step without one is counted only among the first-play steps.
struct JourneyStep {
    const char* name;
    std::optional<int> number;
};

// One table gives both expected lists, in the order of its rows. Unlock_Lunch has no number, so
// the funnel goes from 17 straight to 19 while the first-play list still has a step between them.
constexpr JourneyStep kFirstSession[] = {
    {"Intro", std::nullopt},
    {"Enter_SM", 1},
    {"Buy_SM_1", 2},
    {"Buy_SM_2", 3},
    {"Buy_SM_3", 4},
    {"Shopping", 5},
    {"Scan_1", 6},
    {"Scan_2", 7},
    {"Scan_3", 8},
    {"Paying", 9},
    {"BeginLive_SM", 10},
    {"EatSM_1", 11},
    {"EatSM_2", 12},
    {"EatSM_3", 13},
    {"EndLive_SM", 14},
    {"LiveReward_SM", 15},
    {"Level_Up", 16},
    {"Daily_Login", 17},
    {"Unlock_Lunch", std::nullopt},
    {"Enter_Lunch", 19},
    {"TakeTray", 20},
    {"TakeFood", 21},
    {"TakeDrink", 22},
    {"BeginLive_Lunch", 23},
    {"EndLive_Lunch", 24},
    {"LiveReward_Lunch", 25},
};

TEST(Journey, TheFirstSessionCountsEachOfItsStepsOnceAndInOrder) {
    Play([](Player& player) {
        std::vector<std::string> funnel;
        // The callback holds the local list by reference, so it has to be taken off before this
        // function returns.
        MyPartnerSDK::WatchFunnel([&](const FunnelStep& step) {
            if (step.funnelName == "FirstJourney") funnel.push_back(fmt::format("{} {}", step.action, step.priority));
        });

        WatchIntro(player);
        EnterSupermarket(player);
        for (const char* sweet : {"strawberry_donut", "rainbow_cake", "bubble_tea"}) TakeProduct(player, sweet);
        ScanCart(player);
        PayByCard(player);
        EatCart(player);
        ClaimLiveReward(player);
        const std::vector<std::string> prompts = DismissPrompts(player);
        // The daily gift may have opened by itself and been dealt with among the prompts. If not,
        // it is opened and claimed by hand, because the table expects Daily_Login before the lunch
        // steps.
        if (std::ranges::find(prompts, "PopupDailyLogin") == prompts.end()) {
            player.Tap("DailyLoginButton");
            player.Wait(0.7s);
            player.Tap("PopupDailyLogin/ClaimButton");
            player.WaitFor("PopupDailyLogin/Stamp");
            DismissPrompts(player);
        }

        EnterLunch(player);
        ServeLightMeal(player);
        TakeDrink(player, "Milk");
        EatLunch(player);
        ClaimLiveReward(player);
        player.WaitFor("PopupLunch/Menu");
        // An empty callback replaces the one that refers to the list, and the list is complete
        // from here on.
        MyPartnerSDK::WatchFunnel({});

        std::vector<std::string> numbered;
        std::vector<std::string> named;
        for (const JourneyStep& step : kFirstSession) {
            if (step.number) numbered.push_back(fmt::format("{} {}", step.name, *step.number));
            named.emplace_back(step.name);
        }
        // Compares length and order as well as content, so a step that is repeated, left out or
        // early fails. An entry reads like "Enter_SM 1".
        EXPECT_THAT(funnel, testing::ElementsAreArray(numbered));
        // Sends on what tracking still holds back, so that the journal has the last steps before
        // it is read.
        TravinTracking::Flush();
        std::vector<std::string> firstPlays;
        for (const auto& event : platform::Local().journal.Events("first_play_step"))
            firstPlays.push_back(event.Text("step_name"));
        EXPECT_THAT(firstPlays, testing::ElementsAreArray(named));
    });
}

}  // namespace
}  // namespace scoop
