/*
 * Builds the SDK's widgets in code as child nodes of a given parent. The Add functions make a node
 * at a placement, put an image or text on it and return that component, so a caller can go on
 * adjusting it. Both button makers end in MakeButton, which turns any image into a pressable face.
 */
#include "sdk/core/screens/sdk_widgets.hpp"

namespace scoop::sdk::widgets {
namespace {

// Shrinks its node while it is pressed.
class Squash : public Component, public PressHandler {
    // Only the scale changes, so the node keeps its place in the layout while pressed.
    void OnPointerDown(const PointerEvent&) override { GetNode().SetScale(0.93f); }
    void OnPointerUp(const PointerEvent&) override { GetNode().SetScale(1); }
    // A node hidden in mid-press would otherwise come back still at 0.93.
    void OnDisable() override { GetNode().SetScale(1); }
};

}  // namespace

Picture Art(const std::string& name) { return Picture::Load("Images/Sdk/" + name); }

Image& AddImage(Node& parent, const std::string& name, const std::string& art, const Placement& placement) {
    // The picture is loaded first because its own size is used when the placement gives none.
    const Picture picture = Art(art);
    return parent.AddChild(name, placement.SizeOr(picture.Size())).Add<Image>(picture);
}

Text& AddText(Node& parent, const std::string& name, const std::string& text, const TextStyle& style,
              const Placement& placement) {
    return parent.AddChild(name, placement).Add<Text>(text, style);
}

Button& MakeButton(Image& face) {
    face.raycastTarget = true;
    face.GetNode().Add<Squash>();
    return face.GetNode().Add<Button>();
}

Button& AddButton(Node& parent, const std::string& name, const std::string& caption, const Placement& placement) {
    Image& face = AddImage(parent, name, "button", placement);
    // The bottom margin is 10 larger than the top one, which lifts the caption's centre 5 above
    // the middle of the face.
    AddText(face.GetNode(), "Caption", caption, kCaption, Stretch({16, 4, 16, 14}));
    return MakeButton(face);
}

Button& AddFlatButton(Node& parent, const std::string& name, const std::string& caption, const TextStyle& style,
                      Color color, const Placement& placement) {
    Node& node = parent.AddChild(name, placement);
    AddText(node, "ButtonText", caption, style, Stretch());
    return MakeButton(node.Add<Image>(color));
}

}  // namespace scoop::sdk::widgets
