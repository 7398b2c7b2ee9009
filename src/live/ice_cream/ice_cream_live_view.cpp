/*
 * Builds the ice cream lives: the places on the table, the spoon, the request panel and what the
 * tutorial needs. BuildLive comes first and gives the parts on which the rest is hung; the places
 * follow, sorted by depth, and the tutorial comes last because it needs to know how far forward
 * they reach. BuildLiveScreen puts three such lives, for cups, cones and rolls, under one screen.
 * The screen and the lives start hidden.
 */
#include "live/ice_cream/ice_cream_live_view.hpp"

#include "engine/ui/layout.hpp"
#include "icecream/cone/cone_ice_cream_controller.hpp"
#include "icecream/cup/ice_cream_live.hpp"
#include "icecream/request/request_views.hpp"
#include "live/ice_cream/cone_ice_cream_live.hpp"
#include "live/ice_cream/live_cone_ice_cream_mukbang.hpp"
#include "live/ice_cream/live_dialogue.hpp"
#include "live/ice_cream/live_ice_cream_mukbang_screen.hpp"
#include "live/ice_cream/roll_ice_cream_live.hpp"
#include "live/ice_cream/spoon_mukbang.hpp"
#include "live/session/live_tracking.hpp"
#include "shell/kit/kit.hpp"

namespace scoop {
namespace {

// An ice cream at its own size, less the far ends of its decorations.
constexpr Vec2 kPlaceSize{340, 480};

TableIceCream& BuildCup(Node& node, Node& foot, IceCreamType kind) {
    kit::Shadow(foot, Center(0, 10).Size(340, 80));
    TableIceCream* cup = nullptr;
    if (kind == IceCreamType::Roll)
        cup = &node.Add<RollIceCreamLive>();
    else
        cup = &node.Add<IceCreamLive>();
    cup->m_IceCreamContainer = kit::Group(foot, "IceCream", Center());
    return *cup;
}

TableIceCream& BuildCone(Node& node, Node& foot) {
    auto& cone = node.Add<ConeIceCreamLive>();
    kit::Piece(foot, "StandBack", Center(), ConeIceCreamController::kStandBack);
    // The cone is made between the two halves of the stand, so that it is drawn inside it.
    cone.m_IceCreamContainer = kit::Group(foot, "IceCream", Center());
    // The canvas lets the cone alone rise to another draw order while it is carried; at rest it
    // keeps its place between the halves.
    cone.cursorCanvas = cone.m_IceCreamContainer->Add<Canvas>();
    kit::Piece(foot, "StandFront", Center(), ConeIceCreamController::kStandFront);
    cone.m_Spoon = kit::Group(foot, "Finger", Center());
    // The cone hangs with its origin 330 below the finger, so that the finger is near its top.
    cone.m_SpoonPos = kit::Marker(cone.m_Spoon, "ConeTip", Center(0, -330));
    return cone;
}

TableIceCream& BuildPlace(Node& table, IceCreamType kind, int index, Vec2 position, float scale) {
    // The pivot is at the bottom, so a position is the point on which the ice cream stands, and
    // scaling does not move it.
    Node& node =
        kit::Touchable(table, "Place" + std::to_string(index), Center(position).Pivot(0.5f, 0).Size(kPlaceSize));
    node.SetScale(scale);
    Node& foot = kit::Group(node, "Foot", Bottom());
    TableIceCream& place = kind == IceCreamType::Cone ? BuildCone(node, foot) : BuildCup(node, foot, kind);
    place.m_Index = index;
    return place;
}

// In the tutorial the table goes down, so that her words stand over her head: as far as the design says, or as far as
// the screen leaves room below the front ice cream. The words rise by what the table could not go down, as far as the
// top bar lets them.
class TutorialPlaces : public Layout {
public:
    static constexpr float kDrop = 110;
    static constexpr float kSpeechHeight = 570;
    static constexpr Vec2 kSpeechSize{560, 128};

    TutorialPlaces(Node& speech, float frontReach) : m_Speech(speech), m_FrontReach(frontReach) {}

    void Apply() override {
        constexpr float kMargin = 6;
        constexpr float kTopBar = 86;
        const Rect frame = GetNode().Parent()->LocalRect();
        const float edge = TableEdge().offset.y;
        // What is left between the front ice cream and the bottom of the frame, from 0 to 110.
        // With the table's edge at -200, a reach of 336 and the bottom at -640, it is -200 - 336 -
        // 6 + 640 = 98.
        const float drop = std::clamp(edge - m_FrontReach - kMargin - frame.min.y, 0.0f, kDrop);
        GetNode().SetAnchoredPosition({0, edge - drop});
        // The position is that of the bubble's center, so half its height is kept free below the
        // top bar.
        const float highest = frame.max.y - kTopBar - kSpeechSize.y / 2;
        const float speech = edge + kSpeechHeight;
        // A drop of 98 leaves 12 missing, and the words rise by 12. The outer max keeps them from
        // sinking below their usual height when the top bar leaves too little room.
        m_Speech->SetAnchoredPosition({0, std::max(speech, std::min(speech + kDrop - drop, highest))});
    }

private:
    Ref<Node> m_Speech;
    float m_FrontReach;
};

// The front ice cream reaches that far below the table's edge.
void BuildTutorial(IceCreamMukbang& live, const LiveParts& parts, float frontReach) {
    live.m_TablePos = parts.room;
    live.m_NormalTablePos = kit::Marker(live, "NormalTablePos", TableEdge());
    const kit::LabelParts bubble = kit::Bubble(parts.cursor, "Speech", Center().Size(TutorialPlaces::kSpeechSize));
    live.m_TutTablePos = kit::Marker(live, "TutorialTablePos", TableEdge());
    // The layout holds on to the bubble in order to move it, so the bubble is made first.
    live.m_TutTablePos->Add<TutorialPlaces>(bubble.node, frontReach);
    live.m_TextBubble = kit::Hidden(bubble.node).Add<LiveDialogue>();
    live.m_TextBubble->m_TxtBubbleContent = bubble.label;
    kit::Appear(bubble.node);
    live.m_NoInteractPanel = kit::Hidden(kit::Touchable(live, "NoInteract"));
}

template <class Live>
Live& BuildSoloLive(Node& screen, const std::string& name) {
    // The component is added first, since its kind decides both the location and what stands on
    // the table.
    auto& live = kit::Hidden(kit::Group(screen, name)).Add<Live>();
    // Three across a table as wide as the narrowest screen, each a little way from its edge.
    BuildIceCreamLive(live, {.location = LiveLocationOf(live.Kind())}, {{-196, -256}, {0, -312}, {196, -256}}, 0.57f);
    return live;
}

}  // namespace

LiveParts BuildIceCreamLive(IceCreamMukbang& live, const LiveLayout& layout, const std::vector<Vec2>& places,
                            float foodScale) {
    const LiveParts parts = BuildLive(live, layout);
    // The premium food stands 24 behind the last place, so there must be at least one place.
    live.m_PremiumFoodContainer = kit::Group(parts.food, "PremiumFood", Center(places.back() + Vec2(0, 24)));
    live.m_PremiumFoodContainer->SetScale(0.88f);
    for (const Vec2& position : places) {
        // Taken from the list before the new place joins it, which numbers the places 1, 2, 3 in
        // the order given.
        const int index = static_cast<int>(live.m_ListIceCreamLive.size()) + 1;
        live.m_ListIceCreamLive.emplace_back(BuildPlace(parts.food, live.Kind(), index, position, foodScale));
    }
    // What stands further forward is drawn later.
    std::vector<Node*> backToFront = parts.food.Children();
    // The higher a node stands, the further back it is: -232 comes before -256, and that before
    // -312. Nodes at the same height keep their order.
    std::ranges::stable_sort(backToFront, {}, [](const Node* node) { return -node->AnchoredPosition().y; });
    // Moving each one to the end in turn leaves them in the sorted order. The loop runs over a
    // copy of the list, which the moves do not disturb.
    for (Node* node : backToFront) node->SetAsLastSibling();

    // A live that is not spooned, such as one where the cone is carried whole, gets no spoon.
    if (auto* spooned = dynamic_cast<SpoonMukbang*>(&live)) {
        const SpoonParts spoon = BuildSpoon(parts.cursor);
        spooned->m_Spoon = kit::Hidden(spoon.spoon);
        spooned->m_RectToEat = spoon.bowl;
        spooned->m_IceCreamBite = spoon.cream;
        spooned->m_SiroBite = spoon.syrup;
    }
    live.m_CompletePanel = BuildRequestPanel(parts.request, "Request", Center());
    // Its shadow reaches a little below its foot.
    const float front = std::ranges::min(places, {}, [](Vec2 place) { return place.y; }).y;
    // Places lie below the table's edge and have negative heights, so a front at -312 gives a
    // reach of 24 + 312 = 336.
    BuildTutorial(live, parts, 24 - front);
    return parts;
}

LiveIceCreamMukbangScreen& BuildLiveScreen(kit::NodeArg parent) {
    Node& node = kit::Hidden(kit::Group(parent, "LiveScreen"));
    auto& screen = node.Add<LiveIceCreamMukbangScreen>();
    screen.m_BasicMukbang = BuildSoloLive<LiveIceCreamMukbang>(node, "CupLive");
    screen.m_ConeMukbang = BuildSoloLive<LiveConeIceCreamMukbang>(node, "ConeLive");
    screen.m_RollMukbang = BuildSoloLive<LiveRollIceCreamMukbang>(node, "RollLive");
    return screen;
}

}  // namespace scoop
