// A player who touches whatever is on the screen, from a seed. After every event the save must hold no negative
// balance, and every so often the way home must still be there. An error in the log or a crash ends the run.
//
// `./run test` plays a short slice; `./run soak` sets SCOOP_SOAK and plays a million events over eight runs.

#include <fmt/format.h>

#include <deque>
#include <fstream>
#include <random>

#include "data/db_helper.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/scenes.hpp"
#include "engine/input/input.hpp"
#include "home/game_scene.hpp"
#include "icecream/made/base_ice_cream.hpp"
#include "icecream/made/table_ice_cream.hpp"
#include "live/ice_cream/ice_cream_mukbang.hpp"
#include "live/session/mouth.hpp"
#include "play/steps/home_steps.hpp"
#include "shell/popup/popup_manager.hpp"
#include "support/test_folder.hpp"

namespace scoop {
namespace {

struct SoakRun {
    std::uint64_t seed;
    int level;  // Of the save it starts from; 0 for an empty data folder.
    int events;
};

// SCOOP_SOAK may give the events of each run; eight runs of 125000 make the million.
std::vector<SoakRun> Runs() {
    const char* soak = std::getenv("SCOOP_SOAK");
    if (!soak) return {{1, 1, 1500}, {2, 4, 1500}, {3, 7, 1500}};
    const int events = std::atoi(soak) > 1 ? std::atoi(soak) : 125'000;
    std::vector<SoakRun> runs;
    for (int level = 0; level <= 7; ++level) runs.push_back({100 + static_cast<std::uint64_t>(level), level, events});
    return runs;
}

// How far a run has got, kept beside the data folder so that a launch that quits can be followed by the next.
std::filesystem::path ProgressFile() { return TestFolder().parent_path() / "events"; }

int EventsDone() {
    int done = 0;
    std::ifstream(ProgressFile()) >> done;
    return done;
}

std::vector<std::string> Overdrawn(const DBGameData& save) {
    std::vector<std::string> faults;
    const auto expect = [&](bool holds, const char* what, auto value) {
        if (!holds) faults.push_back(fmt::format("{} is {}", what, value));
    };
    expect(save.gold >= 0, "gold", save.gold);
    expect(save.ruby >= 0, "ruby", save.ruby);
    expect(save.follower >= 0, "follower", save.follower);
    expect(save.exp >= 0, "exp", save.exp);
    expect(save.level >= 1, "level", save.level);
    expect(save.data.skip_ads_token >= 0, "skip_ads_token", save.data.skip_ads_token);
    expect(save.data.lunch_point >= 0, "lunch_point", save.data.lunch_point);
    expect(save.data.gold_spent >= 0, "gold_spent", save.data.gold_spent);
    expect(save.data.ruby_spent >= 0, "ruby_spent", save.data.ruby_spent);
    if (save.stamina) expect(save.stamina->value >= 0, "stamina", save.stamina->value);
    return faults;
}

// What an ice-cream live is waiting for, when one is on.
std::string DescribeLive() {
    const auto* live = Node::FindAnywhere<IceCreamMukbang>();
    if (!live || !IsShown(live->GetNode())) return {};
    std::string lines = fmt::format("The live: she can eat {}\n", live->m_Mouth && live->m_Mouth->m_CanEat);
    for (const Ref<TableIceCream>& place : live->m_ListIceCreamLive) {
        lines += fmt::format("  place {}: shown {}, eaten {}, eat state {}\n", place->m_Index, place->m_IsActive,
                             place->Is_Eaten(), place->m_IceCream ? place->m_IceCream->current_state : -1);
    }
    return lines;
}

bool IsHome() {
    return GameScene::IsOnHome() && !GameScene::instance->isCheckingUnlockFeature &&
           PopupManager::Instance().GetVisiblePopupCount() == 0;
}

class Monkey {
public:
    Monkey(Player& player, std::uint64_t seed, int done) : m_Player(player), m_Random(seed), m_Done(done) {
        m_Random.discard(static_cast<unsigned long long>(done) * 8);  // A later launch goes on with other choices.
    }

    // The events of the run so far, over every launch: each act, and each tap and back key on the way home.
    int Done() const { return m_Done; }

    // One thing a player might do, and how long they then look at the screen.
    void Act() {
        const std::vector<Node*> touchable = Touchable();
        const int roll = Roll(100);
        if (Sees("AdPanel") && roll < 30) {
            Note("closes the video");
            TapAny("AdClose");
        } else if (roll < 70 && !touchable.empty()) {
            Node& node = *touchable[Roll(static_cast<int>(touchable.size()))];
            Note("taps " + node.Path());
            Tap(CentreOf(node));
        } else if (roll < 75 && !touchable.empty()) {
            Node& node = *touchable[Roll(static_cast<int>(touchable.size()))];
            const int frames = 10 + Roll(170);
            Note(fmt::format("holds {} for {} frames", node.Path(), frames));
            Input::FeedPointerMove(CentreOf(node));
            Input::FeedPointerButton(true);
            m_Player.Step(frames);
            Input::FeedPointerButton(false);
            m_Player.Step();
        } else if (roll < 78 && touchable.size() >= 2) {
            Node& from = *touchable[Roll(static_cast<int>(touchable.size()))];
            Node& to = *touchable[Roll(static_cast<int>(touchable.size()))];
            Note(fmt::format("drags {} to {}", from.Path(), to.Path()));
            Drag(CentreOf(from), CentreOf(to));
        } else if (roll < 86 && !touchable.empty() && Mouth()) {
            Feed(touchable);
        } else if (roll < 82 && !touchable.empty()) {
            Node& from = *touchable[Roll(static_cast<int>(touchable.size()))];
            const Vec2 to(static_cast<float>(Roll(640)), static_cast<float>(Roll(1136)));
            Note(fmt::format("drags {} to ({}, {})", from.Path(), to.x, to.y));
            Drag(CentreOf(from), to);
        } else if (roll < 89) {
            Note("presses back");
            m_Player.Back();
        } else if (roll < 92) {
            const int seconds = 1 + Roll(600);
            Note(fmt::format("leaves the game for {} s", seconds));
            m_Player.GetEngine().Background(std::chrono::seconds(seconds));
        } else if (roll < 93) {
            Note("comes back the next day");
            m_Player.GetEngine().Background(24h);
        } else {
            Note("taps the screen anywhere");
            Tap(Vec2(static_cast<float>(Roll(640)), static_cast<float>(Roll(1136))));
        }
        m_Player.Step(1 + Roll(40));
        Counted();
    }

    // In a live the food goes to her mouth, roughly, and stays there a moment, as a player feeds her. The finger may
    // be well below the part that is bitten: a cone is held some 260 units under its top.
    void Feed(const std::vector<Node*>& touchable) {
        Node& from = *touchable[Roll(static_cast<int>(touchable.size()))];
        const Vec2 to =
            CentreOf(*Mouth()) + Vec2(static_cast<float>(Roll(161) - 80), static_cast<float>(Roll(481) - 340));
        const int frames = 10 + Roll(140);
        Note(fmt::format("feeds {} to ({}, {}) for {} frames", from.Path(), to.x, to.y, frames));
        Drag(CentreOf(from), to, frames);
    }

    // The ways out of popups and modes, the back key and, in a flow that has neither, playing on lead home within a
    // bound; false if they do not.
    bool GoHome() {
        // Each way out gets its turn first, so that a question is answered both ways.
        constexpr const char* kWaysOut[] = {"AdClose",    "CloseButton",  "HomeButton",     "ExitButton",
                                            "QuitButton", "BackButton",   "LaterButton",    "OkButton",
                                            "YesButton",  "MiddleButton", "ContinueButton", "ClaimButton"};
        constexpr int kWays = std::size(kWaysOut);
        constexpr int kTries = 600;
        const bool startedInALive = InALive();
        for (int tryNumber = 0; tryNumber < kTries; ++tryNumber) {
            if (IsHome() || Engine::IsQuitRequested() || testing::Test::HasFailure()) return true;
            const auto popup = PopupManager::Instance().GetTopVisiblePopup();
            const std::string within = popup ? popup->PopupId + "/" : "";
            bool tapped = false;
            for (int way = 0; way < kWays && !tapped; ++way) {
                const std::string name = kWaysOut[(way + tryNumber) % kWays];
                tapped = TapAny(within + name) || (!within.empty() && TapAny(name));
            }
            if (tapped) {
                m_Player.Wait(0.5s);
                Counted();
            } else if (tryNumber % 4 == 0) {
                Note("presses back on the way home");
                m_Player.Back();
                m_Player.Wait(0.5s);
                Counted();
            } else if (const std::vector<Node*> touchable = Touchable(); Mouth() && !touchable.empty()) {
                // A live ends when she has eaten everything.
                Feed(touchable);
                m_Player.Step(1 + Roll(40));
                Counted();
            } else {
                Act();
            }
        }
        // A making goes only forward, to its live, and so do a new player's first shopping and a paid one: the way
        // home is to finish them, which a random player may not.
        const bool firstShopping = Sees("PopupSupermarket") && DBHelper::Progress().game_start_count == 0;
        const bool paid = (Sees("PopupSupermarket/Counter") || Sees("PopupSupermarket/SupermarketLive")) &&
                          !Sees("PopupSupermarket/SafeArea/ExitButton");
        // A collaboration's making, whose popup takes no back key, goes on to the shared live in the same way. A live
        // that this way home has only just reached is fed on the next one; one that it began in must have ended.
        return IsHome() || Sees("MakeIceCreamScreen") || Sees("PopupCollaboration/MakingScreen") || firstShopping ||
               paid || (!startedInALive && InALive());
    }

    std::string Trail() const {
        std::string lines;
        for (const std::string& line : m_Trail) lines += "  " + line + "\n";
        return lines;
    }

    void Note(std::string what) {
        m_Trail.push_back(fmt::format("{} in {}: {}", ++m_Events, Scenes::ActiveName(), std::move(what)));
        if (m_Trail.size() > 60) m_Trail.pop_front();
    }

private:
    // After every event the save must hold no negative balance; the count is kept for the next launch.
    void Counted() {
        if (const DBGameData* save = DBHelper::GetGameData().get()) {
            for (const std::string& fault : Overdrawn(*save)) ADD_FAILURE() << fault;
        }
        if (++m_Done % 1000 == 0) fmt::print("{} events\n", m_Done);
        std::ofstream(ProgressFile()) << m_Done;
    }

    int Roll(int below) { return static_cast<int>(m_Random() % static_cast<std::uint64_t>(below)); }

    static bool Sees(const std::string& path) { return !Target(path).Matches().empty(); }

    static bool InALive() { return Sees("Mouth") || Sees("PartnerMouth"); }

    // Where the streamer, or her partner, of a live takes her bites.
    Node* Mouth() {
        std::vector<Node*> mouths = Target("Mouth").Matches();
        for (Node* partner : Target("PartnerMouth").Matches()) mouths.push_back(partner);
        return mouths.empty() ? nullptr : mouths[Roll(static_cast<int>(mouths.size()))];
    }

    // The shown controls that a touch at their centre would reach, in hierarchy order.
    static std::vector<Node*> Touchable() {
        std::vector<Node*> found;
        std::vector<Node*> pending = Node::Roots();
        std::reverse(pending.begin(), pending.end());
        while (!pending.empty()) {
            Node* node = pending.back();
            pending.pop_back();
            if (!IsShown(*node)) continue;
            if (HandlesPointer(*node)) {
                const Node* hit = Input::HitTest(CentreOf(*node));
                if (hit && hit->IsWithin(*node)) found.push_back(node);
            }
            std::vector<Node*> children = node->Children();
            pending.insert(pending.end(), children.rbegin(), children.rend());
        }
        return found;
    }

    static Vec2 CentreOf(const Node& node) { return ScreenRectOf(node).Center(); }

    bool TapAny(const std::string& path) {
        for (Node* node : Target(path).Matches()) {
            const Node* hit = Input::HitTest(CentreOf(*node));
            if (!hit || !hit->IsWithin(*node)) continue;
            Note("taps " + node->Path());
            Tap(CentreOf(*node));
            return true;
        }
        return false;
    }

    void Tap(Vec2 at) {
        Input::FeedPointerMove(at);
        Input::FeedPointerButton(true);
        m_Player.Step(2);
        Input::FeedPointerButton(false);
        m_Player.Step();
    }

    // Drags, and holds the finger still at the end for that many frames.
    void Drag(Vec2 from, Vec2 to, int held = 0) {
        Input::FeedPointerMove(from);
        Input::FeedPointerButton(true);
        m_Player.Step();
        constexpr int kFrames = 18;
        for (int frame = 1; frame <= kFrames; ++frame) {
            Input::FeedPointerMove(from + (to - from) * (static_cast<float>(frame) / kFrames));
            m_Player.Step();
        }
        m_Player.Step(held);
        Input::FeedPointerButton(false);
        m_Player.Step();
    }

    Player& m_Player;
    std::mt19937_64 m_Random;
    std::deque<std::string> m_Trail;
    int m_Events = 0;
    int m_Done;
};

class RandomPlayer : public testing::TestWithParam<SoakRun> {};

TEST_P(RandomPlayer, KeepsEveryBalanceAndCanAlwaysGetHome) {
    const SoakRun run = GetParam();
    const TestOptions options{.seed = run.seed};
    // A player who has played before, so that no mode holds them in a first game that must be finished.
    if (run.level > 0)
        SaveAtLevel(
            run.level, [](DBGameData& save) { save.data.game_start_count = 20; }, options);
    // A launch ends when the game asks to quit; the next one goes on from there.
    for (int launches = 0; EventsDone() < run.events && !HasFailure(); ++launches) {
        ASSERT_LT(launches, 1000) << "the game keeps quitting";
        Play(
            [&](Player& player) {
                const int done = EventsDone();
                Monkey monkey(player, run.seed, done);
                player.Wait(3s);
                std::uniform_int_distribution<int> stretch(50, 300);
                std::mt19937 homeward(static_cast<unsigned>(run.seed + done));
                int nextHome = done + stretch(homeward);
                bool reachedHome = run.level > 0;
                while (monkey.Done() < run.events) {
                    monkey.Act();
                    // A new player's first journey leads them by the hand until it reaches home.
                    if (!reachedHome && IsHome()) reachedHome = true;
                    if (monkey.Done() >= nextHome && reachedHome && !testing::Test::HasFailure()) {
                        nextHome = monkey.Done() + stretch(homeward);
                        monkey.Note("heads home");
                        if (!monkey.GoHome())
                            ADD_FAILURE() << "No way home from here.\n" << DescribeScreen() << DescribeLive();
                        if (!testing::Test::HasFailure() && DBHelper::GetGameData()) {
                            for (const std::string& fault : Overdrawn(Saved())) ADD_FAILURE() << "saved " << fault;
                        }
                    }
                    if (testing::Test::HasFailure()) {
                        ADD_FAILURE() << fmt::format("Seed {}, level {}, event {}; the last events:\n{}", run.seed,
                                                     run.level, monkey.Done(), monkey.Trail());
                        return;
                    }
                    if (Engine::IsQuitRequested()) return;
                }
            },
            options);
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlayer, testing::ValuesIn(Runs()), [](const auto& info) {
    return fmt::format("Seed{}Level{}", info.param.seed, info.param.level);
});

}  // namespace
}  // namespace scoop
