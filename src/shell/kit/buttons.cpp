/*
 * Builds buttons and item cells out of pictures, labels and behaviour components. A shaped button
 * starts as a face node, gets its label or icon, and ends in MakeButton, which adds squash, sound
 * and greying to the plain tap handling of MakeTappable. Text and icons are scaled from the face's
 * actual size, so the face has to be placed before its parts are made. MakeCell takes the same
 * path and hands back references to its parts, with the marks hidden.
 */
#include "shell/kit/buttons.hpp"

#include "engine/render/effects.hpp"
#include "foundation/components/back_button.hpp"
#include "foundation/components/tween_button.hpp"
#include "shell/effects/big_shiny_button.hpp"
#include "shell/kit/graphics.hpp"
#include "shell/sound/sound_button.hpp"

namespace scoop::kit {
namespace {

constexpr Vec2 kButtonSize{260, 92};
constexpr float kSmallestTarget = 72;
// Clear of the outline, and of the lip along the bottom.
constexpr Insets kFaceInsets{20, 4, 20, 16};

Node& Face(NodeArg parent, const std::string& name, const Placement& placement, Tone tone) {
    Image& face = Panel(parent, name, placement.SizeOr(kButtonSize), Art::Toned("button", tone));
    // The pattern scales with the face's height but stops at 1.15. With a picture 80 high, a face
    // of 92 just reaches that limit and taller ones stay there.
    face.patternScale = std::min(1.15f, face.GetNode().Size().y / face.picture.Size().y);
    return face.GetNode();
}

TextStyle FaceText(const Node& face, Tone tone) {
    // A face 92 high gets text of about 33. The limits take over below a height of about 56 and
    // above about 111.
    return TextOn(tone, std::clamp(face.Size().y * 0.36f, 20.0f, 40.0f));
}

template <class T>
T& Part(const Node& widget, std::string_view name) {
    // The first part with both the type and the name wins, so names should be unique within a
    // widget.
    for (T* part : widget.GetAllInChildren<T>(true))
        if (part->GetNode().Name() == name) return *part;
    throw std::logic_error(widget.Path() + " has no \"" + std::string(name) + "\"");
}

}  // namespace

Button& MakeTappable(NodeArg node, Handler onClick) {
    // Taps land on a graphic. A node that already draws something uses that; only a bare node gets
    // a TouchArea.
    Graphic* graphic = node->Get<Graphic>();
    if (!graphic) graphic = &node->Add<TouchArea>();
    graphic->raycastTarget = true;
    const float side = std::min(node->Size().x, node->Size().y);
    // Widens small targets: a shorter side of 40 gets (72 - 40) / 2 = 16 all round, and one of 72
    // or more gets nothing. A node without a size keeps the margin it had.
    if (side > 0) graphic->touchMargin = std::max(0.0f, (kSmallestTarget - side) / 2);

    auto& button = node->Add<Button>();
    button.onClick.Add(&button, std::move(onClick.action));
    return button;
}

Button& MakeButton(NodeArg node, Handler onClick) {
    Button& button = MakeTappable(node, std::move(onClick));
    node->Add<TweenButton>();
    node->Add<SoundButton>();
    // The reference is sound because the event is a member of the same button. SetGreyed looks the
    // graphics up at each change, so parts added after this call turn grey too.
    button.onInteractableChanged.Add(&button, [&button](bool interactable) { SetGreyed(button, !interactable); });
    return button;
}

Button& TextButton(NodeArg parent, const std::string& name, const Placement& placement, const Caption& caption,
                   Handler onClick, Tone tone) {
    Node& face = Face(parent, name, placement, tone);
    Label(face, "Label", Stretch(kFaceInsets), caption, FaceText(face, tone));
    return MakeButton(face, std::move(onClick));
}

Button& IconTextButton(NodeArg parent, const std::string& name, const Placement& placement, const Art& icon,
                       const Caption& caption, Handler onClick, Tone tone) {
    Node& face = Face(parent, name, placement, tone);
    IconLabel(face, "Content", Stretch(kFaceInsets), icon, caption, FaceText(face, tone));
    return MakeButton(face, std::move(onClick));
}

Button& AdButton(NodeArg parent, const std::string& name, const Placement& placement, const Caption& caption,
                 Handler onClick) {
    return IconTextButton(parent, name, placement, "ad", caption, std::move(onClick), Tone::Sky);
}

Button& PriceButton(NodeArg parent, const std::string& name, const Placement& placement, const Caption& price,
                    Handler onClick, const Art& currency) {
    return IconTextButton(parent, name, placement, currency, price, std::move(onClick), Tone::Gold);
}

Button& RoundButton(NodeArg parent, const std::string& name, const Placement& placement, const Art& icon,
                    Handler onClick, Tone tone) {
    Node& face = Icon(parent, name, placement.SizeOr(Vec2(84)), Art::Toned("round", tone)).GetNode();
    // At the standard 84 the icon is about 50 across and sits about 3 off the centre.
    const float side = face.Size().x;
    Icon(face, "Icon", Center(0, side * 0.035f).Size(side * 0.6f), icon);
    return MakeButton(face, std::move(onClick));
}

Button& HoldButton(NodeArg parent, const std::string& name, const Placement& placement, const Caption& caption,
                   Handler onDown, Handler onUp, Tone tone) {
    Node& face = Icon(parent, name, placement.SizeOr(Vec2(170)), Art::Toned("round", tone)).GetNode();
    const float side = face.Size().x;
    Label(face, "Label", Center(0, side * 0.04f).Size(side * 0.72f, side * 0.5f), caption, TextOn(tone, side * 0.2f));
    // No click handler here: the button supplies the look and the interactable state, while the
    // relay below does the acting.
    Button& button = MakeButton(face);
    auto& relay = face.Add<PointerRelay>();
    // Shared by both handlers, which outlive this call, so that a release acts only after a press
    // that counted.
    const auto held = std::make_shared<bool>(false);
    relay.onDown.Add(&button, [&button, held, act = std::move(onDown.action)](const PointerEvent&) {
        *held = button.IsInteractable();
        if (*held && act) act();
    });
    relay.onUp.Add(&button, [held, act = std::move(onUp.action)](const PointerEvent&) {
        // The flag is cleared before acting, so a second release does nothing. Interactability is
        // not asked again: a button disabled during the hold still gets its release, and whatever
        // the press began can end.
        if (std::exchange(*held, false) && act) act();
    });
    return button;
}

Button& PictureButton(NodeArg parent, const std::string& name, const Placement& placement, const Art& art,
                      Handler onClick) {
    return MakeButton(Icon(parent, name, placement, art), std::move(onClick));
}

Button& CloseButton(NodeArg parent, const Placement& placement, Handler onClick) {
    return WithBackKey(RoundButton(parent, "CloseButton", placement, "glyph_close", std::move(onClick), Tone::Berry));
}

Button& WithBackKey(Button& button) {
    button.GetNode().Add<BackButton>();
    return button;
}

Button& Shiny(Button& button) {
    Node& node = button.GetNode();
    // It has a squash of its own.
    if (auto* squash = node.Get<TweenButton>()) squash->SetEnabled(false);
    auto& shine = node.Add<Shine>();
    node.Add<BigShinyButton>().shinyComp = shine;
    return button;
}

Text& LabelOf(NodeArg widget) { return Part<Text>(*widget, "Label"); }

Image& IconOf(NodeArg widget) { return Part<Image>(*widget, "Icon"); }

void SetGreyed(NodeArg node, bool greyed) {
    for (Graphic* graphic : node->GetAllInChildren<Graphic>(true)) graphic->greyedOut = greyed;
}

CellParts Cell(NodeArg parent, const std::string& name, const Placement& placement, Handler onClick, Tone tone) {
    return MakeCell(parent->AddChild(name, placement), std::move(onClick), tone);
}

CellParts MakeCell(Node& node, Handler onClick, Tone tone) {
    // Sets the size before any part is added, because the parts are laid out against it. A size
    // that the placement already has is kept.
    node.Place(node.GetPlacement().SizeOr(Vec2(132)));
    auto& card = node.Add<Image>(Art::Toned("card", tone).picture);
    Image& icon = Icon(node, "Icon", Stretch(Insets{14, 12, 14, 22}));
    Image& selected = Hidden(SelectedFrame(node));
    Image& check = Hidden(Check(node));
    Image& lock = Hidden(Lock(node));
    Image& adBadge = Hidden(AdBadge(node));
    const LabelParts price = Pill(node, "Price", Bottom(14, 3).Size(108, 36), {}, "gold");
    // The card image is on the node by now, so MakeButton takes its taps there and adds no
    // TouchArea. The values follow the field order of CellParts; several are plain Node
    // references, so swapping two of them would still compile.
    return {MakeButton(node, std::move(onClick)),
            card,
            icon,
            selected.GetNode(),
            check.GetNode(),
            lock.GetNode(),
            adBadge.GetNode(),
            Hidden(price.node),
            price.label};
}

}  // namespace scoop::kit
