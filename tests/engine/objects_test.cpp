/*
 * Checks the life of nodes and components: the order of their steps, destruction, scene changes,
 * events and placement. Probe appends its name and the step to the global list calls, and
 * TakeCalls returns that list and empties it, so each expectation covers the steps since the last
 * one. Start and Update run when a frame is stepped, while Awake and Enable follow as soon as a
 * node has been built.
 */
#include "engine/core/scenes.hpp"
#include "engine/core/template.hpp"
#include "support/engine_test.hpp"

namespace scoop {
namespace {

using testing::ElementsAre;
using ObjectsTest = EngineTest;

std::vector<std::string> calls;

struct Probe : Component {
    explicit Probe(std::string probeName = "") : name(std::move(probeName)) {}
    void Note(const std::string& step) {
        // Noted before hiding or throwing, so the step that does either is in the list as well.
        calls.push_back(name + step);
        if (step == hideIn) SetActive(false);
        if (step == throwIn) throw std::runtime_error("boom");
    }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("Enable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnDisable() override { Note("Disable"); }
    void OnDestroy() override { Note("Destroy"); }

    std::string name, hideIn, throwIn;
};

std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

TEST_F(ObjectsTest, StepsRunAfterBindingAndThroughParents) {
    Node& root = Node::Build(nullptr, "Root", [](Node& node) {
        // Named after it was added, and still noted as "aAwake": steps wait until the whole build
        // function has run. For the same reason "c" gets no step, as its node is hidden by then.
        node.Add<Probe>().name = "a";
        node.AddChild("Child").Add<Probe>("b");
        Node& hidden = node.AddChild("Hidden");
        hidden.Add<Probe>("c");
        hidden.SetActive(false);
    });
    EXPECT_THAT(TakeCalls(), ElementsAre("aAwake", "bAwake", "aEnable", "bEnable"));
    Step();
    EXPECT_THAT(TakeCalls(), ElementsAre("aStart", "bStart", "aUpdate", "bUpdate"));
    // Hiding and showing the root reaches the child too. Awake and Start are not repeated, and the
    // frame in between brings no Update.
    root.SetActive(false);
    Step();
    root.SetActive(true);
    Step();
    EXPECT_THAT(TakeCalls(), ElementsAre("aDisable", "bDisable", "aEnable", "bEnable", "aUpdate", "bUpdate"));
}

TEST_F(ObjectsTest, AnObjectMayHideItselfOrThrowInItsSteps) {
    // Hidden in Awake, "a" is not enabled and so gets no Disable either. Hidden in Enable, "b"
    // gets its Disable but no Start.
    Node::Build(nullptr, "A", [](Node& node) { node.Add<Probe>("a").hideIn = "Awake"; });
    Node::Build(nullptr, "B", [](Node& node) { node.Add<Probe>("b").hideIn = "Enable"; });
    ExpectError("Start of C: boom");
    // The error is reported with the step and the node's name, and "c" still gets its Update in
    // the same frame.
    Node::Build(nullptr, "C", [](Node& node) { node.Add<Probe>("c").throwIn = "Start"; });
    Step();
    EXPECT_THAT(TakeCalls(),
                ElementsAre("aAwake", "bAwake", "bEnable", "bDisable", "cAwake", "cEnable", "cStart", "cUpdate"));
}

TEST_F(ObjectsTest, DestructionWaitsForTheEndOfTheFrameAndEmptiesHandles) {
    Node& root = Node::Create("Root");
    const Ref<Probe> probe = root.AddChild("Child").Add<Probe>();
    Step();
    TakeCalls();
    probe->GetNode().Destroy();
    root.Destroy();
    root.Destroy();
    // Destroy just marks the nodes. The handle holds for the rest of the frame, which still brings
    // an Update, and destroying the root twice as well as its child gives a single Disable and
    // Destroy.
    EXPECT_TRUE(probe);
    Step();
    EXPECT_THAT(TakeCalls(), ElementsAre("Update", "Disable", "Destroy"));
    EXPECT_FALSE(probe);
    EXPECT_THROW(probe->IsActive(), NullHandleError);
}

// Each part of a change of scene has a frame of its own, and the load is done only once the new objects have started,
// before their first steps.
TEST_F(ObjectsTest, ASceneChangeSpreadsOverFramesAndKeepsOnlyWhatAskedToStay) {
    const RegisterScene scene("Next", [] {
        calls.emplace_back("build");
        Node::Create("A").Add<Probe>("a");
        Node::Create("B").Add<Probe>("b");
    });
    const Ref<Node> passing = Node::Create("Passing");
    passing->Add<Probe>("old");
    Probe& kept = Node::Create("Kept").Add<Probe>("kept");
    kept.GetNode().KeepAcrossScenes();
    Step();
    TakeCalls();

    const Task<> load = Scenes::LoadAsync("Next");
    kept.StartRoutine([load]() -> Routine {
        co_await load;
        calls.emplace_back("loaded");
    });
    std::vector<std::vector<std::string>> frames;
    // The limit of five frames makes a load that does not finish fail the test instead of hanging
    // it.
    while (!load.IsDone() && frames.size() < 5) {
        Step();
        frames.push_back(TakeCalls());
    }
    EXPECT_TRUE(kept.IsActive());
    EXPECT_FALSE(passing);
    EXPECT_EQ(Scenes::ActiveName(), "Next");
    // The first frame removes the old nodes, the second builds the scene after the updates, and
    // the third runs the new Starts, then whatever awaited the load, then the updates.
    EXPECT_THAT(frames, ElementsAre(ElementsAre("oldDisable", "oldDestroy", "keptUpdate"),
                                    ElementsAre("keptUpdate", "build", "aAwake", "bAwake", "aEnable", "bEnable"),
                                    ElementsAre("aStart", "bStart", "loaded", "keptUpdate", "aUpdate", "bUpdate")));

    // Loads asked for together come one after the other.
    const Task<> again = Scenes::LoadAsync("Next");
    const Task<> last = Scenes::LoadAsync("Next");
    // A load takes three frames, so after three the first is done and the second has yet to
    // finish. The second replaces what the first built, which leaves one "A".
    Step(3);
    EXPECT_TRUE(again.IsDone());
    EXPECT_FALSE(last.IsDone());
    Step(3);
    EXPECT_TRUE(last.IsDone());
    EXPECT_EQ(std::ranges::count(Node::Roots(), "A", &Node::Name), 1);
}

TEST_F(ObjectsTest, AnEventRunsOnASnapshotAndSkipsDeadOwners) {
    Event<int> event;
    auto owner = std::make_unique<Object>();
    HandlerId second = 0;
    // The first handler removes the second and destroys the third's owner while the event is
    // running. The second still runs, being in the snapshot, but the third is skipped. On the
    // second call neither is left, so "1" is the only note.
    event.Add(nullptr, [&](int) {
        event.Remove(second);
        owner.reset();
    });
    second = event.Add(nullptr, [](int value) { calls.push_back(std::to_string(value)); });
    event.Add(owner.get(), [](int) { calls.push_back("dead"); });
    event(1);
    event(2);
    EXPECT_THAT(TakeCalls(), ElementsAre("1"));
}

TEST_F(ObjectsTest, RectanglesFollowAnchorsAndPosesSurviveAChangeOfParent) {
    // With its pivot in the lower left corner, Inner spans 100 to 500 across and 0 to 200 up.
    // Corner's centre lies 30 and 20 in from the top right, at (470, 180), and reaches 20 to each
    // side.
    Node& panel = Node::Create("Panel").AddChild("Inner", Center(100, 0).Size(400, 200).Pivot(0, 0));
    Node& corner = panel.AddChild("Corner", TopRight(30, 20).Size(40));
    EXPECT_EQ(corner.WorldRect(), (Rect{{450, 160}, {490, 200}}));
    // The insets go left, top, right, bottom: 100 + 10 and 500 - 30 across, 0 + 40 and 200 - 20
    // up.
    EXPECT_EQ(panel.AddChild("Inset", Stretch({10, 20, 30, 40})).WorldRect(), (Rect{{110, 40}, {470, 180}}));

    Node& turned = Node::Create("Turned");
    turned.SetRotation(90);
    turned.SetScale(2);
    // The second argument keeps the pose in the world, so the local values have to undo the new
    // parent's: -90 against its 90 degrees and 0.5 against its scale of 2.
    corner.SetParent(&turned, true);
    EXPECT_LT(Distance(corner.Position(), {470, 180}), 0.01f);
    EXPECT_NEAR(corner.Rotation(), -90, 0.01f);
    EXPECT_NEAR(corner.Scale().x, 0.5f, 0.01f);
}

}  // namespace
}  // namespace scoop
