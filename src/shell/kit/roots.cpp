/*
 * Builds what a view stands on: the canvas with its popup order, the areas that dim or block, the
 * backgrounds and the framed panel. ScreenRoot and PopupRoot both begin with OverlayRoot, then add
 * a blocker or a group with a backdrop. Frame builds on StillFrame and adds the entrance and the
 * back key.
 */
#include "shell/kit/roots.hpp"

#include "engine/ui/layout.hpp"
#include "foundation/components/scrolling_bg.hpp"
#include "shell/kit/buttons.hpp"
#include "shell/kit/effects.hpp"
#include "shell/kit/graphics.hpp"
#include "shell/popup/popup_bg.hpp"

namespace scoop::kit {
namespace {

constexpr float kRibbonHeight = 100;
constexpr Insets kFrameInsets{40, 72, 40, 44};

struct Wash {
    Color top;
    Color bottom;
};

Wash WashOf(Tone tone) {
    switch (tone) {
        case Tone::Green: return {Color::Hex(0xd6f7ea), Color::Hex(0x9fe5cf)};
        case Tone::Plain: return {Color::Hex(0xfff3de), Color::Hex(0xffdcc0)};
        case Tone::Berry: return {Color::Hex(0xffb3c0), Color::Hex(0xff8099)};
        case Tone::Gold: return {Color::Hex(0xfff0b8), Color::Hex(0xffd77a)};
        case Tone::Sky: return {Color::Hex(0xd5efff), Color::Hex(0x9fd4ff)};
        case Tone::Lilac: return {Color::Hex(0xe9defe), Color::Hex(0xc6b0fb)};
        case Tone::Grey: return {Color::Hex(0xeee9ec), Color::Hex(0xcdc3c8)};
        case Tone::Pink: break;
    }
    // Pink leaves the switch to end here, and so would a value outside the enum, so every call
    // gets a wash.
    return {Color::Hex(0xffdde9), Color::Hex(0xffb3cf)};
}

}  // namespace

Canvas& OverlayRoot(Node& root, PopupOrder layer, int offset) {
    auto& canvas = root.Add<Canvas>(static_cast<int>(layer) + offset);
    // A canvas nested in another is stretched over its parent; a root canvas is not placed here.
    if (!canvas.IsRoot()) root.Place(Stretch());
    auto& order = root.Add<PopupOrderController>();
    // The controller receives the same layer and offset that gave the canvas its order above.
    // Change them together, or the two disagree.
    order.m_PopupOrder = layer;
    order.m_Offset = offset;
    order.m_Canvas = canvas;
    return canvas;
}

Canvas& ScreenRoot(Node& root, PopupOrder layer, int offset) {
    Canvas& canvas = OverlayRoot(root, layer, offset);
    // Added at once, ahead of the contents that the view adds after this call.
    Touchable(root, "Blocker");
    return canvas;
}

Image& PopupRoot(Node& root, PopupOrder layer, int offset) {
    OverlayRoot(root, layer, offset);
    root.Add<CanvasGroup>();
    return Dim(root);
}

Image& Dim(NodeArg parent) {
    Image& backdrop = Fill(parent, "BG", Stretch(), kPopupDim);
    // The kit's pictures let the pointer through, so this one has to be told to take it.
    backdrop.raycastTarget = true;
    return backdrop;
}

Canvas& Layer(NodeArg parent, const std::string& name, int order) { return Group(parent, name).Add<Canvas>(order); }

Node& Group(NodeArg parent, const std::string& name, const Placement& placement) {
    return parent->AddChild(name, placement);
}

CanvasGroup& FadeGroup(NodeArg parent, const std::string& name, const Placement& placement) {
    return Group(parent, name, placement).Add<CanvasGroup>();
}

Node& Touchable(NodeArg parent, const std::string& name, const Placement& placement) {
    return Group(parent, name, placement).Add<TouchArea>().GetNode();
}

Node& Backdrop(NodeArg parent, Tone tone) {
    const Wash wash = WashOf(tone);
    Node& backdrop = Fill(parent, "Backdrop", Stretch(), wash.top).GetNode();
    // The gradient, tinted with the bottom colour, lies over a plain fill of the top colour, and
    // together they make the wash.
    Panel(backdrop, "Wash", Stretch(), "gradient", wash.bottom);
    auto& drift =
        Panel(backdrop, "Pattern", Stretch(), "pattern", kWhite.WithAlpha(0.38f)).GetNode().Add<ScrollingBG>();
    // Equal speeds on both axes make the pattern drift diagonally.
    drift.m_VelocityX = drift.m_VelocityY = 0.06f;
    return backdrop;
}

Image& Cover(NodeArg parent, const std::string& name, const Art& art) {
    Image& image = Panel(parent, name, Center(), art);
    // The ratio is fixed here, from the picture or, without one, from the design size. A picture
    // of other proportions set later needs aspectRatio set again.
    const Vec2 size = art.picture ? art.picture.Size() : kDesignSize;
    image.GetNode().Add<AspectRatioFitter>().aspectRatio = size.x / size.y;
    return image;
}

Text& Ribbon(NodeArg parent, const std::string& name, const Placement& placement, const Caption& title) {
    Image& ribbon = Panel(parent, name, placement.SizeOr({460, kRibbonHeight}), "ribbon");
    // The larger bottom inset lifts the title: a ribbon of 460 x 100 leaves it 336 x 62.
    return Label(ribbon, "Title", Stretch(Insets{62, 8, 62, 30}), title, kTitle.Size(36).OneLine());
}

FrameParts StillFrame(NodeArg parent, const Placement& placement, const Caption& title, Handler onClose) {
    Image& panel = Panel(parent, "Frame", placement.SizeOr({560, 640}), "frame");
    // A tap on the panel must not reach a backdrop that closes the popup.
    panel.raycastTarget = true;
    // A frame of 560 x 640 leaves a body of 480 x 524.
    Node& body = Group(panel, "Body", Stretch(kFrameInsets));
    Icon(panel, "Crest", Top(-72), "crest");
    // The ribbon is 120 narrower than the panel, within limits: 560 gives 440, 400 is raised to
    // 300 and 640 is held at 480.
    const float width = std::clamp(panel.GetNode().Size().x - 120, 300.0f, 480.0f);
    Text& label = Ribbon(panel, "Ribbon", Top(10).Size(width, kRibbonHeight), title);
    Ref<Button> close;
    if (onClose.action)
        close = RoundButton(panel, "CloseButton", TopRight(24, 22).Size(76), "glyph_close", onClose, Tone::Berry);
    return {panel, body, label, close};
}

FrameParts Frame(NodeArg parent, const Placement& placement, const Caption& title, Handler onClose) {
    // The handler is moved away here, so from now on only parts.close tells whether there was one.
    FrameParts parts = StillFrame(parent, placement, title, std::move(onClose));
    Appear(parts.panel);
    if (parts.close) WithBackKey(*parts.close);
    return parts;
}

}  // namespace scoop::kit
