// The roll's kitchen: a cold plate in a steel counter, seen from above, with the player's table and wall behind it.
#include "engine/audio/audio.hpp"
#include "engine/render/renderer.hpp"
#include "engine/tween/tween.hpp"
#include "engine/world/animator.hpp"
#include "engine/world/camera.hpp"
#include "engine/world/collider.hpp"
#include "icecream/making/making_view.hpp"
#include "icecream/props/prop_views.hpp"
#include "icecream/roll/make_roll_ice_cream_controller.hpp"
#include "icecream/roll/roll_cut_step_controller.hpp"
#include "icecream/roll/roll_mixing_steps.hpp"
#include "icecream/roll/roll_part.hpp"
#include "icecream/roll/roll_put_cream_step_controller.hpp"
#include "icecream/roll/roll_tools.hpp"
#include "shell/widgets/relays.hpp"

namespace scoop {
namespace {

using props::AddSprite;
using props::AddTrigger;

constexpr int kStrips = 4;
constexpr float kStripWidth = 1.24f;
constexpr float kStripLength = 3;
// Where a finished roll lies on its strip.
constexpr float kRollRest = 1.1f;
constexpr Vec2 kToolRest{0, -3.25f};
constexpr Vec2 kCupPlace{0, 2.75f};
constexpr char kSpreadTag[] = "RollSpreadTrigger";

Picture Art(const std::string& name) { return Picture::Load("Images/IceCream/Roll/" + name); }

// The heights of the kitchen that a step played by hand shows whole: from the top of what stands on the table to a
// little below the foot of the tools on the counter: their mat, the thermometer and the dial.
constexpr float kStageTop = 4.3f;
constexpr float kStageBottom = -4.5f;
// The steps with the cup show the rolls that stand in it whole too, up to their top when it is full.
constexpr float kRollsTop = 5.1f;
// What covers the screen's edges over the kitchen, in the interface's units: the request card and the progress bar at
// the top, the guide line at the bottom.
constexpr float kCoveredTop = 250;
constexpr float kCoveredBottom = 84;
// The width of the player's wall and table.
constexpr float kBackdropWidth = 8.6f;
// While the tools are faded out, their picture is kept for so long after each frame.
constexpr float kToolsKeptSeconds = 1;

// Scales the kitchen so that one of its units is a hundred of the interface's, or less where the screen is too short to
// show the whole stage, and the rolls above it, between the covered edges, and widens the wall and the table to the
// screen's edges. Puts the camera's two places so that the stage begins under the covered top, and in the steps with
// the cup the rolls: the cups are on the stage already, and a camera that rose to them would bring the wall's shelves
// under the request card and the progress bar.
// The tools on the counter show whole or not at all: where the bottom panel of a choice would stand over some of them,
// they fade out as it fades in, and back as it goes. Faded out, they draw nothing, and their picture would make way for
// others; it is expected meanwhile, so that the frame that brings them back has nothing to fetch or send.
// A root in the world cannot be its controller's child, so this also makes it last exactly as long as the controller.
class KitchenRoot : public Component {
public:
    KitchenRoot(Ref<MakeRollIceCreamController> owner, Ref<Sprite> tools)
        : m_Owner(std::move(owner)), m_Tools(std::move(tools)) {}

    void LateUpdate() override {
        if (!m_Owner) return GetNode().Destroy();
        const Camera* camera = Camera::Main();
        if (!camera) return;
        const Vec2 fit = Screen::Size() / kDesignSize;
        const Vec2 screen = Screen::Size() / std::min(fit.x, fit.y);
        const float worldPerUnit = 2 * camera->orthographicSize / screen.y;
        const float uncovered = screen.y - kCoveredTop - kCoveredBottom;
        const float shrink = std::min(1.0f, uncovered / (100 * (kRollsTop - kStageBottom)));
        const float scale = 100 * shrink * worldPerUnit;
        GetNode().SetScale(scale);
        const float across = std::max(1.0f, screen.x / (100 * shrink * kBackdropWidth));
        for (const Ref<Sprite>& backdrop : {m_Owner->m_WallBG, m_Owner->m_TableBG})
            backdrop->GetNode().SetScale({across, 1});

        // Where the camera stands for a height of the kitchen to lie just under the covered top.
        const float topOnScreen = screen.y / 2 - kCoveredTop;
        const auto cameraFor = [&](float top) { return top * scale - topOnScreen * worldPerUnit; };
        const float zoom = m_Owner->m_MinCameraSize / m_Owner->m_StandardCameraSize;
        m_Owner->m_NormalPos->SetLocalPosition({0, cameraFor(kStageTop) / scale});
        m_Owner->m_CupPos->SetLocalPosition({0, cameraFor(kRollsTop) / (zoom * scale)});
        ShowToolsWholeOrNot(*camera, std::min(fit.x, fit.y));
    }

private:
    void ShowToolsWholeOrNot(const Camera& camera, float pixelsPerUnit) {
        const Vec2 lowest(0, m_Tools->picture.Bounds().min.y / 100);
        const Vec2 foot = camera.WorldToScreen(m_Tools->GetNode().WorldTransform().Apply(lowest));
        const bool clear = foot.y >= making::kBottomPanelHeight * pixelsPerUnit;
        const CanvasGroup& panel = *m_Owner->m_BottomGroup;
        const float shown = panel.GetNode().IsActive() ? panel.alpha : 0;
        m_Tools->color = kWhite.WithAlpha(clear ? 1 : 1 - shown);
        if (m_Tools->color.a < 1 && m_Tools->GetNode().IsActive())
            Renderer::Expect(m_Tools->GetNode(), kToolsKeptSeconds);
    }

    Ref<MakeRollIceCreamController> m_Owner;
    Ref<Sprite> m_Tools;
};

// Springs up whenever it is shown.
class PopIn : public Component {
public:
    explicit PopIn(float from) : m_From(from) {}

    void OnEnable() override {
        tween::Kill(GetNode());
        GetNode().SetScale(m_From);
        tween::Scale(GetNode(), 1, 0.3f).SetEase(Ease::OutBack, 3);
    }

private:
    float m_From;
};

Particles& BuildShavings(Node& parent) {
    return parent.AddChild("Shavings")
        .Add<Particles>(ParticleSettings{.pictures = {Art("shaving"), Art("snowflake")},
                                         .area = {90, 10},
                                         .life = {0.3f, 0.6f},
                                         .speed = {80, 260},
                                         .size = {14, 30},
                                         .endScale = 0.4f,
                                         .spin = {-300, 300},
                                         .drag = 3});
}

// Leaves the mask over the strip's length between two heights.
void SpanMask(SpriteMask& mask, float bottom, float top) {
    Node& node = mask.GetNode();
    node.SetScale({node.Scale().x, top - bottom});
    node.SetLocalPosition({0, (bottom + top) / 2});
}

void PoseCurl(RollPart& strip, float progress) {
    constexpr float kThickFrom = 0.35f;
    const float height = Lerp(-1.35f, kRollRest, progress);
    SpanMask(*strip.m_SpriteMask, progress < 1 ? height : kStripLength / 2, kStripLength / 2);
    strip.m_CreamGroup->SetLocalPosition({0, height});
    strip.m_CreamGroup->SetRotation(2.5f * std::sin(progress * 8 * kPi));
    strip.m_RollPart->SetActive(progress < kThickFrom);
    strip.m_RollPart->GetNode().SetScale({1, Lerp(0.7f, 1.25f, progress / kThickFrom)});
    strip.m_RollPart2->SetActive(progress >= kThickFrom);
    strip.m_RollPart2->GetNode().SetScale({1, Lerp(0.65f, 1.0f, InverseLerp(kThickFrom, 1, progress))});
    strip.m_ToolFollower->SetLocalPosition({0, height - Lerp(0.12f, 0.34f, progress)});
}

void BuildCurlAnimator(RollPart& strip, Sprite& scrape) {
    Particles& shavings = BuildShavings(*strip.m_ToolFollower);
    auto& animator = strip.GetNode().Add<Animator>();
    strip.m_Animator = animator;
    animator.AddState("Empty", {.pose = [&scrape](float) { scrape.SetActive(false); }});
    const auto pose = [&strip, &scrape, &shavings](float progress) {
        PoseCurl(strip, progress);
        scrape.SetActive(true);
        shavings.Emit(1);
    };
    animator.AddState("RollAnimation", {0.3f, pose, {{0.3f, [&strip] { strip.OnDoneCurling(); }}}});
}

RollPart& BuildStrip(Node& parent, int index) {
    Node& root = parent.AddChild("Strip", Center(kStripWidth * (static_cast<float>(index) - (kStrips - 1) / 2.0f), 0));
    auto& strip = root.Add<RollPart>();
    strip.m_Index = index + 1;
    Sprite& scrape = AddSprite(root, "Scrape", {0, 0}, Art("scrape"));
    strip.m_SpriteMask = root.AddChild("Mask").Add<SpriteMask>();
    strip.m_CreamPart = AddSprite(root, "Cream", {0, 0});
    strip.m_CreamPart->mask = strip.m_SpriteMask;

    strip.m_CreamGroup = root.AddChild("Curl");
    strip.m_RollPart = AddSprite(strip.m_CreamGroup, "Thin", {0, 0});
    strip.m_RollPart2 = AddSprite(strip.m_CreamGroup, "Thick", {0, 0});

    Node& finished = root.AddChild("Finished", Center(0, kRollRest));
    strip.m_RollFinalContainer = finished;
    finished.Add<Collider2D>(Vec2(kStripWidth, 1.6f));
    strip.m_CollectIceCream = finished.Add<InteractController>();
    strip.m_RollFinal = AddSprite(finished.AddChild("Pop").Add<PopIn>(1.25f), "Roll", {0, 0});
    // Over the other strips and the cup as it flies.
    strip.m_RollFinal->sortingOrder = 1;
    kit::SparkleBurst(finished, "Sparkles", Center(), kit::Fire::OnEnable).sortingOrder = 2;

    strip.m_StartPoint = root.AddChild("Start", Center(0, -1.9f));
    strip.m_EndPoint = root.AddChild("End", Center(0, kRollRest));
    strip.m_ToolFollower = root.AddChild("ToolFollower");
    strip.m_TouchCurlController = AddTrigger(root, "Edge", {0, -0.6f}, {0.7f, 1.9f}).Add<Collider2DController>();
    BuildCurlAnimator(strip, scrape);
    return strip;
}

// Returns the tools on the counter.
Sprite& BuildRoom(Node& room, MakeRollIceCreamController& controller) {
    // High enough that the lowest shelf of a wall stays above a screen of the design's height.
    controller.m_WallBG = AddSprite(room, "Wall", {0, 9});
    // Its animation is drawn one above it.
    controller.m_WallBG->sortingOrder = -2;
    controller.m_TableBG = AddSprite(room, "Table", {0, 1.9f});
    controller.m_TableBG_Cooking = AddSprite(room, "Ingredients", {0, 0}, Art("table_ingredients")).GetNode();
    controller.m_TableBG_Cooking2 = AddSprite(room, "Crockery", {0, 0}, Art("table_crockery")).GetNode();
    AddSprite(room, "Counter", {0, 0}, Art("counter"));
    Sprite& tools = AddSprite(room, "Tools", {0, 0}, Art("counter_tools"));

    // The made ice cream is measured in the interface's units.
    controller.m_IceCreamContainer_GameScene = room.AddChild("Cup", Center(kCupPlace));
    controller.m_IceCreamContainer_GameScene->SetScale(0.007f);

    // The kitchen's root places these two.
    controller.m_NormalPos = room.AddChild("NormalPos");
    controller.m_CupPos = room.AddChild("CupPos");
    return tools;
}

void BuildTray(Node& room, MakeRollIceCreamController& controller) {
    Node& tray = AddSprite(room, "Tray", {0, 0}, Art("plate")).GetNode();
    controller.m_IceTray = tray;
    controller.m_MakeAnimation = kit::Skeleton(tray, "Cream", Center(), "Animation/IceCream/Roll_Tray");
    controller.m_RawCreamContainer = tray.AddChild("Strips");
    for (int i = 0; i < kStrips; ++i)
        controller.m_RawCreamList.emplace_back(BuildStrip(*controller.m_RawCreamContainer, i));
    controller.m_IceParticle =
        tray.AddChild("Frost").Add<Particles>(ParticleSettings{.pictures = {Art("snowflake"), Art("mist")},
                                                               .rate = 7,
                                                               .area = {560, 380},
                                                               .life = {1.6f, 2.6f},
                                                               .speed = {14, 40},
                                                               .direction = {60, 120},
                                                               .size = {20, 44},
                                                               .endScale = 1.5f,
                                                               .spin = {-40, 40},
                                                               .fadeIn = 0.3f,
                                                               .fadeOut = 0.5f});
}

// Builds the five hand steps, which share one guide line.
class StepBuilder {
public:
    StepBuilder(Node& room, MakeRollIceCreamController& controller) : m_Room(room), m_Controller(controller) {
        m_Guide = kit::FadeGroup(controller, "StepGuide", Bottom(48).Size(560, 56));
        m_Guide->alpha = 0;
        m_GuideText = kit::Pill(m_Guide, "Pill", Center().Size(560, 56), "", {}, kit::Tone::Lilac).label;
    }

    RollMixingStepController& Mix() {
        auto& step = NewTrayStep<RollMixingStepController>("MixStep", RollMixTool::kCreamTag, {2.6f, 1.8f});
        step.m_Tool = NewTool<RollMixTool>(step, "Spatulas", "spatulas", 0);
        return step;
    }

    RollPourMilkStepController& Milk() {
        auto& step = NewTrayStep<RollPourMilkStepController>("MilkStep", MilkteaProp::kDropZoneTag, {2.6f, 1.8f});
        step.m_MilkBottle = props::BuildMilkBottle(step, "Milk", kToolRest);
        step.m_MilkBottle->m_IdleState->Add<PopIn>(0.6f);
        step.m_PourSound = step.GetNode().Add<AudioSource>();
        return step;
    }

    RollMixMilkStepController& Spread() {
        auto& step = NewTrayStep<RollMixMilkStepController>("SpreadStep", kSpreadTag, {5, 3.2f});
        step.m_MixTool = NewTool<RollMixTool2>(step, "Spreader", "spreader", 70);
        step.m_MixTool->m_TriggerCollideTag = kSpreadTag;
        step.m_TutMixAnim = kit::Hand(step, "Gesture", Center(1.7f, -1), "stir");
        step.m_ProgressImage = making::StepBar(m_Controller, "SpreadBar");
        kit::Hidden(*step.m_ProgressImage->GetNode().Parent());
        step.m_CreamSound = step.GetNode().Add<AudioSource>();
        return step;
    }

    RollCutStepController& Cut() {
        auto& step = NewStep<RollCutStepController>("CutStep");
        for (int i = 1; i < kStrips; ++i) step.m_RollCutList.emplace_back(BuildCutMark(step.GetNode(), i));
        step.m_KnifeCursor = NewTool<RollMixTool2>(step, "Knife", "knife", 76, RollCut::kKnifeTag);
        step.m_Knife = kit::Skeleton(step, "Cutting", Center(), "Animation/IceCream/Roll_Knife");
        step.m_CutSound = step.GetNode().Add<AudioSource>();
        return step;
    }

    RollPutCreamStepController& Curl() {
        auto& step = NewStep<RollPutCreamStepController>("CurlStep");
        step.m_RawCreamList = m_Controller.m_RawCreamList;
        step.m_ToolOriginalPos = step.GetNode().AddChild("ToolRest", Center(2.3f, 3.5f));
        step.m_LandingSparkles = kit::SparkleBurst(m_Room, "Landing", Center(kCupPlace + Vec2(0, 1.8f)));

        auto& tool = NewTool<RollPutCreamTool>(step, "Scraper", "spatula", -14, RollPart::kToolTag);
        step.m_KnifeCursor = tool;
        tool.m_BaseInteractCollider = tool.GetNode().Require<Collider2D>();
        tool.m_BaseInteractCollider->size = {1.8f, 2.6f};
        tool.m_CreamSound = tool.GetNode().Add<AudioSource>();
        // The blade's edge is on the pivot. A press anywhere near the strip takes the curl up again.
        tool.m_CurlingState = tool.GetNode().AddChild("Curling");
        tool.m_CurlingState->Add<Collider2D>(Vec2(2.4f, 4.4f), Vec2(0, -0.8f));
        AddSprite(tool.m_CurlingState, "Picture", {0, -1.1f}, Art("spatula")).sortingOrder = kToolOrder;
        return step;
    }

private:
    static constexpr int kToolOrder = 3;

    template <class Step>
    Step& NewStep(const std::string& name) {
        auto& step = kit::Hidden(m_Room.AddChild(name)).Add<Step>();
        step.m_SelectionGuideCanvasGroup = m_Guide;
        step.m_SelectionGuideText = m_GuideText;
        step.m_TutAnim = kit::Hand(step, "Hand", Center());
        step.m_TutAnim->sortingOrder = kToolOrder + 1;
        step.m_TutHand = step.m_TutAnim->GetNode();
        return step;
    }

    template <class Step>
    Step& NewTrayStep(const std::string& name, const std::string& tag, Vec2 area) {
        Step& step = NewStep<Step>(name);
        step.m_MakeAnim = m_Controller.m_MakeAnimation;
        step.m_InteractArea = AddTrigger(step, "Area", {0, 0}, area, tag);
        return step;
    }

    // It rests turned by that angle, and is carried nearly upright.
    template <class Tool>
    static Tool& NewTool(RollStepController& step, const std::string& name, const std::string& picture, float restAngle,
                         const std::string& tag = {}) {
        auto& tool = step.GetNode().AddChild(name, Center(kToolRest)).Add<Tool>();
        props::BuildProp(tool, {3.2f, 2.4f}, {0.4f, 0.8f}, tag);
        tool.m_IdleState->template Add<PopIn>(0.6f);
        tool.m_IdleState->SetRotation(restAngle);
        tool.m_Spoon->SetRotation(10);
        for (const Ref<Node>& look : {tool.m_IdleState, tool.m_Spoon})
            AddSprite(look, "Picture", {0, 0}, Art(picture)).sortingOrder = kToolOrder;
        return tool;
    }

    static RollCut& BuildCutMark(Node& parent, int index) {
        const Vec2 place(kStripWidth * (static_cast<float>(index) - kStrips / 2.0f), 0);
        Node& root = AddTrigger(parent, "Mark", place, {0.4f, kStripLength - 0.6f});
        auto& mark = root.Add<RollCut>();
        mark.m_Index = index;
        mark.m_BeginCutPos = root.AddChild("Begin", Center(0, kStripLength / 2));
        mark.m_SpriteMask = root.AddChild("Mask").Add<SpriteMask>();
        Sprite& dashes = AddSprite(root, "Dashes", {0, 0}, Art("cut_dashes"));
        dashes.mask = AddSprite(root, "Groove", {0, 0}, Art("cut_groove")).mask = mark.m_SpriteMask;
        dashes.outsideMask = true;

        Particles& shavings = BuildShavings(root);
        shavings.settings.area = {10, 10};
        const auto pose = [&mark, &shavings](float progress) {
            const float tip = kStripLength * (0.5f - progress);
            SpanMask(*mark.m_SpriteMask, tip, kStripLength / 2);
            shavings.GetNode().SetLocalPosition({0, tip});
            shavings.Emit(1);
        };
        mark.m_Animator = root.Add<Animator>();
        mark.m_Animator->AddState("Empty", {});
        mark.m_Animator->AddState("Cut", {0.42f, pose});
        return mark;
    }

    Node& m_Room;
    MakeRollIceCreamController& m_Controller;
    Ref<CanvasGroup> m_Guide;
    Ref<Text> m_GuideText;
};

void BuildKitchen(Node& root, MakeRollIceCreamController& controller) {
    root.KeepAcrossScenes();
    Node& room = kit::Hidden(root.AddChild("Room"));
    controller.m_PlayObject = room;
    root.Add<KitchenRoot>(controller, BuildRoom(room, controller));
    BuildTray(room, controller);

    StepBuilder steps(room, controller);
    controller.m_MixStepController = steps.Mix();
    controller.m_PourMilkController = steps.Milk();
    controller.m_MixMilkController = steps.Spread();
    controller.m_CutStepController = steps.Cut();
    controller.m_PutCreamController = steps.Curl();
}

}  // namespace

void BuildRollMaking(MakeRollIceCreamController& controller) {
    controller.m_UIScreen = kit::Hidden(kit::Group(controller, "Screen"));
    making::BuildTable(controller.m_UIScreen, controller);
    Node::Build(nullptr, "RollKitchen", [&controller](Node& root) { BuildKitchen(root, controller); });
    making::BuildControls(controller);
}

}  // namespace scoop
