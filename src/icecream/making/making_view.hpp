#pragma once

#include <string>

#include "icecream/making/making_controller.hpp"
#include "shell/kit/kit.hpp"

// The pieces that the views of all kinds are put together from. A kind's own view takes its controller, already added
// to a node that fills the screen, so that the controller of another mode gets the same view:
//
//     void BuildCupMaking(BaseMakeIceCreamController& controller) {
//         making::BuildTable(root, controller);   // ...the kind's own steps, and last:
//         making::BuildControls(controller);
//     }
//
// On the smallest screen the request card and the progress bar end 325 above the centre, and the bottom panel with its
// guide and Done begins 280 below it.
namespace scoop::making {

// How far in front of the table's back edge the ice cream stands.
inline constexpr float kStandingDepth = 130;
// How far up from the bottom of the screen the bottom panel reaches, with its guide and Done.
inline constexpr float kBottomPanelHeight = 294;

// A picture of "Images/IceCream/Making".
Picture MakingArt(const std::string& name);

// The tiled wall of the kitchen steps, with its shelves. It covers the parent.
Node& KitchenWall(kit::NodeArg parent, const std::string& name);
// Keeps its node on another that is not its parent.
class Follower : public Component {
public:
    explicit Follower(Ref<Node> leader) : m_Leader(std::move(leader)) {}

    void LateUpdate() override { GetNode().SetPosition(m_Leader->Position()); }

private:
    Ref<Node> m_Leader;
};

// The kitchen's counter top, hanging from the parent's pivot as the table does. Wherever the counter is moved, its
// front edge stays on the bottom of the design screen, with drawers and doors under it: what a screen taller than the
// design shows below that. The screen is a node that fills the screen.
Node& KitchenCounter(kit::NodeArg parent, const std::string& name, Node& screen);

// A marker for MoveTable: the table's back edge comes to lie that far above the screen's centre.
Node& TableMarker(MakingController& controller, const std::string& name, float height);
// m_Table, whose pivot is the middle of its back edge, with m_TableImg, the m_IceCreamContainer in front of that edge,
// and the markers of the last three steps.
void BuildTable(kit::NodeArg parent, MakingController& controller);
// The round preview, with m_DemoCream and m_DemoToppingContainer. What it returns holds both, one over the other.
Node& BuildPreview(MakingController& controller);
// Everything in front: the pour, the progress bar, the bottom panel, the hands and, if it has a request, the card.
void BuildControls(MakingController& controller);

// What to do in a step that is played by hand, on a pill below the progress bar. The term is one of Gameplay.
Node& Hint(kit::NodeArg parent, const std::string& name, const std::string& term, const std::string& english);
// That step's bar, beside the request card; the whole bar is the result's parent.
Image& StepBar(kit::NodeArg parent, const std::string& name);

// Builds a hidden controller of that class, filling the parent, with the view of its kind.
template <class Controller, class View>
Controller& AddController(Node& parent, const std::string& name, View view) {
    const auto build = [&view](Node& root) {
        root.Place(Stretch());
        root.SetActive(false);
        view(root.Add<Controller>());
    };
    return Node::Build(&parent, name, build).template Require<Controller>();
}

}  // namespace scoop::making
