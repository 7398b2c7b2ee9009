/*
 * Adds pictures, texts and small composites to the node tree and hands back the component or parts
 * that a view changes later. Nearly every picture passes through Panel, which creates the node
 * with its Image; Icon, Piece, Card and the badges only adjust the result. Texts pass through
 * Label, which sets the floor for shrinking and attaches the translation. Composites such as Pill
 * and NameTag create their own node first, because the insets and text sizes of their children are
 * computed from its height. Nothing is kept between calls.
 */
#include "shell/kit/graphics.hpp"

#include "engine/render/effects.hpp"
#include "engine/ui/layout.hpp"
#include "shell/effects/icon_notice.hpp"
#include "shell/kit/lists.hpp"
#include "shell/widgets/localize_text.hpp"

namespace scoop::kit {
namespace {

// Makes its node as tall as the lines of its text at the text's width, with a gap above and below them, where the
// letters that reach below the line and their outline have room.
class FitToLines : public Layout {
public:
    FitToLines(Text& text, float gap) : m_Text(text), m_Gap(gap) {}

    void Apply() override {
        // The width stays as it is, so the lines break where they did and only the height follows.
        // The text is measured at its label's present width, which must therefore be settled
        // before this runs.
        Node& node = GetNode();
        node.SetSize({node.Size().x, m_Text->PreferredSize(m_Text->GetNode().Size().x).y + 2 * m_Gap});
    }

private:
    Ref<Text> m_Text;
    float m_Gap;
};

void Localize(Node& label, const std::string& term) {
    // Only the first slash divides: "Common/claim" gives the category "Common" and the key
    // "claim", and a further slash would stay in the key. Without a slash, substr yields the whole
    // term, and the test below throws before slash + 1 is used.
    const size_t slash = term.find('/');
    const auto category = ParseEnum<LanguageCategory>(term.substr(0, slash));
    if (slash == std::string::npos || !category)
        throw std::invalid_argument("the term \"" + term + "\" does not begin with a category");
    label.Add<LocalizeText>(term.substr(slash + 1), *category);
}

// Lays the tail over the bubble's outline, which lies a little inside its rectangle.
void AddTail(Node& bubble, Tail tail, float shift) {
    // One picture serves every side. It is used unturned for Down, so the other angles are counted
    // from a tail that points down.
    const auto add = [&](const Placement& placement, float degrees) {
        Icon(bubble, "Tail", placement, "bubble_tail").GetNode().SetRotation(degrees);
    };
    switch (tail) {
        case Tail::Down: return add(Bottom(7, shift), 0);
        case Tail::Up: return add(Top(3, shift), 180);
        case Tail::Left: return add(Left(3, shift), -90);
        case Tail::Right: return add(Right(3, shift), 90);
        case Tail::None: return;
    }
}

}  // namespace

Image& Panel(NodeArg parent, const std::string& name, const Placement& placement, const Art& art, Color tint) {
    // An empty Art gets 100 x 100, so that a picture set later by the rules already has a
    // rectangle to appear in.
    const Vec2 natural = art.picture ? art.picture.Size() : Vec2(100);
    auto& image = parent->AddChild(name, placement.SizeOr(natural)).Add<Image>(art.picture);
    image.color = tint;
    return image;
}

Image& Icon(NodeArg parent, const std::string& name, const Placement& placement, const Art& art) {
    Image& image = Panel(parent, name, placement, art);
    image.preserveAspect = true;
    return image;
}

Image& Piece(NodeArg parent, const std::string& name, const Placement& placement, const Art& art) {
    Image& image = Panel(parent, name, placement, art);
    // The pivot is a fraction of the size, measured from the least corner of the bounds. Bounds
    // beginning at (-20, -30) in a picture of 100 x 60 give (0.2, 0.5), which is where the
    // drawing's origin lies. Without a picture there are no bounds, and the pivot stays as it was.
    if (art.picture) image.GetNode().SetPivot(-art.picture.Bounds().min / art.picture.Size());
    return image;
}

Image& Card(NodeArg parent, const std::string& name, const Placement& placement, Tone tone) {
    return Panel(parent, name, placement, Art::Toned("card", tone));
}

Image& Well(NodeArg parent, const std::string& name, const Placement& placement) {
    return Panel(parent, name, placement, "well");
}

Image& Fill(NodeArg parent, const std::string& name, const Placement& placement, Color color) {
    return parent->AddChild(name, placement).Add<Image>(color);
}

Image& Avatar(NodeArg parent, const std::string& name, const Placement& placement, const Art& art) {
    Node& avatar = parent->AddChild(name, placement.SizeOr(Vec2(96)));
    // The disc is inset by 6% of the width, 5.76 at the default 96. The width is read once, so
    // resizing the avatar later leaves the inset as it is.
    Image& disc = Panel(avatar, "Disc", Stretch(avatar.Size().x * 0.06f), "circle", kCream);
    disc.GetNode().Add<Mask>();
    Image& picture = Icon(disc, "Icon", Stretch(), art);
    // The ring is a sibling of the disc, not its child, so the mask does not clip it. The picture
    // returned lies two levels below the avatar's own node.
    Panel(avatar, "Ring", Stretch(), "avatar_frame");
    return picture;
}

Image& Shadow(NodeArg parent, const Placement& placement) { return Panel(parent, "Shadow", placement, "shadow"); }

Text& Label(NodeArg parent, const std::string& name, const Placement& placement, const Caption& caption,
            const TextStyle& style) {
    Node& node = parent->AddChild(name, placement);
    // Shrinking to fit stops at the least size that reads; what is too long for its box then is the box's fault.
    TextStyle floored = style;
    // Size times minScale must not fall below kSmallestText: a style twice that size gets at least
    // 0.5. A style already at or below it keeps its own minScale, because the quotient would be 1
    // or more.
    if (floored.size > kSmallestText) floored.minScale = std::max(floored.minScale, kSmallestText / floored.size);
    auto& label = node.Add<Text>(caption.text, floored);
    // The plain text is already in place, and a term only adds the component that translates it. A
    // malformed term throws here, when the node has already joined its parent.
    if (!caption.term.empty()) Localize(node, caption.term);
    return label;
}

LabelParts Pill(NodeArg parent, const std::string& name, const Placement& placement, const Caption& caption,
                const Art& icon, Tone tone) {
    Image& pill = Panel(parent, name, placement.SizeOr({170, 48}), Art::Toned("pill", tone));
    // Read back from the node, since the height may come from the placement or from the default.
    // At 48 the margin is 11.52, the text 25.92 and the icon 62.4.
    const float height = pill.GetNode().Size().y;
    pill.patternScale = height / pill.picture.Size().y;
    const float margin = height * 0.24f;
    // With an icon the left inset is the pill's whole height instead of the margin, which keeps
    // the text clear of it.
    Text& label = Label(pill, "Label", Stretch(Insets{icon.picture ? height : margin, 0, margin, 0}), caption,
                        TextOn(tone, std::max(20.0f, height * 0.54f)));
    Ref<Image> image;
    if (icon.picture) image = Icon(pill, "Icon", Left(height * 0.36f).Size(height * 1.3f), icon);
    return {pill.GetNode(), label, image};
}

LabelParts NameTag(NodeArg parent, const std::string& name, const Placement& placement, Tone tone, HAlign align) {
    Image& pill = Panel(parent, name, placement.SizeOr({236, 44}), Art::Toned("pill", tone));
    const Vec2 size = pill.GetNode().Size();
    pill.patternScale = size.y / pill.picture.Size().y;
    TextStyle style = TextOn(tone, std::max(kSmallestText, size.y * 0.54f)).Align(align);
    // TextOn gives a style for one line, so wrapping has to be turned on again.
    style.wrap = true;
    // The size was raised to kSmallestText at least, so this never exceeds 1. Label arrives at the
    // same floor and leaves it unchanged.
    style.minScale = kSmallestText / style.size;
    const float end = size.y * 0.3f;
    Text& label = Label(pill, "Label", Stretch(Insets{end, 0, end, 0}), {}, style);
    // One line leaves the pill as placed.
    constexpr float kLineHeight = 1.2f;
    // The gap is what one line leaves over, halved. At a height of 44 with text of 23.76, the line
    // takes 28.51 and the gap is 7.74, which adds up to 44 again; a second line adds its own
    // height. Where the minimum of 4 applies, even one line makes the pill taller than placed.
    pill.GetNode().Add<FitToLines>(label, std::max(4.0f, (size.y - style.size * kLineHeight) / 2));
    return {pill.GetNode(), label, nullptr};
}

LabelParts IconLabel(NodeArg parent, const std::string& name, const Placement& placement, const Art& icon,
                     const Caption& caption, const TextStyle& style) {
    constexpr float kGap = 8;
    // The icon is 1.8 times the text up to 60, but never less than 1.5 times: text of 28 gives
    // 50.4, 36 gives 60 and 48 gives 72.
    const float side = std::max(style.size * 1.5f, std::min(style.size * 1.8f, 60.0f));
    Node& row = Row(parent, name, placement, kGap);
    Image& image = Icon(row, "Icon", Center().Size(side), icon);
    Text& label = Label(row, "Label", Center().Size(0, side), caption, style.OneLine());
    // The label starts with no width and takes that of its text, up to what the icon and gap
    // leave. A row of 300 with text of 48 allows 300 - 72 - 8 = 220. The row's width is read only
    // now, so a later change does not move this limit.
    label.GetNode().Add<SizeFitter>().maxWidth = std::max(0.0f, row.Size().x - side - kGap);
    return {row, label, image};
}

LabelParts Bubble(NodeArg parent, const std::string& name, const Placement& placement, const Caption& caption,
                  Tail tail, float tailShift) {
    Node& bubble = Panel(parent, name, placement.SizeOr({320, 120}), "bubble").GetNode();
    AddTail(bubble, tail, tailShift);
    return {bubble, Label(bubble, "Label", Stretch(Insets{22, 10, 22, 16}), caption, kBody.Size(26)), nullptr};
}

Image& NoticeBadge(NodeArg parent, const Placement& placement) {
    // Switched off before IconNotice is added, so the component joins a node that is already
    // inactive.
    Image& badge = Hidden(Icon(parent, "icon_notice", placement.SizeOr(Vec2(38)), "notice"));
    badge.GetNode().Add<IconNotice>();
    return Overlay(badge);
}

Rig& NoticeRig(NodeArg parent, const Placement& placement) {
    return Overlay(Skeleton(parent, "Item_Noti", placement, "Animation/Notice/Item_Noti", "idle"));
}

Image& Lock(NodeArg parent, const Placement& placement) { return Icon(parent, "Lock", placement, "lock"); }

Image& Check(NodeArg parent, const Placement& placement) { return Overlay(Icon(parent, "Check", placement, "check")); }

Image& AdBadge(NodeArg parent, const Placement& placement) { return Overlay(Icon(parent, "AdBadge", placement, "ad")); }

// Negative insets push the frame outwards, by 5 at the left, top and right and by 1 at the bottom:
// a cell of 100 x 100 gets one of 110 x 106.
Image& SelectedFrame(NodeArg parent) { return Panel(parent, "Selected", Stretch(Insets{-5, -5, -5, -1}), "selected"); }

std::vector<Ref<Image>> Stars(NodeArg parent, const std::string& name, const Placement& placement, int count,
                              float size) {
    Node& row = parent->AddChild(name, placement.SizeOr({size * count, size}));
    std::vector<Ref<Image>> stars;
    for (int i = 0; i < count; ++i) {
        // Centres the row on 0: three stars of 64 stand at -64, 0 and 64, four at -96, -32, 32 and
        // 96. The float divisor keeps the half step that an even count needs.
        const float x = (i - (count - 1) / 2.0f) * size;
        stars.emplace_back(Icon(row, "Star" + std::to_string(i + 1), Center(x, 0).Size(size), "star_on"));
    }
    return stars;
}

Rig& Skeleton(NodeArg parent, const std::string& name, const Placement& placement, const std::string& path,
              const std::string& animation, float scale) {
    Node& node = parent->AddChild(name, placement);
    node.SetScale(scale);
    // An empty path gives a rig without data, to be filled in later.
    auto& rig = node.Add<Rig>(path.empty() ? RigData() : RigData::Load(path));
    if (!animation.empty()) rig.SetAnimation(0, animation, true);
    return rig;
}

Rig& Hand(NodeArg parent, const std::string& name, const Placement& placement, const std::string& animation) {
    return Overlay(Skeleton(parent, name, placement, "Animation/Hand/Hand_Rig", animation));
}

Rig& HandFromAbove(NodeArg parent, const std::string& name, const Placement& placement, const std::string& animation) {
    // Skeleton leaves the hand at scale 1, so the mirroring below can replace the scale outright.
    Rig& hand = Hand(parent, name, placement, animation);
    // The hand's wrist lies down and to the right of its fingertip; mirrored and turned, it stands straight above it.
    hand.GetNode().SetScale({-1, 1});
    hand.GetNode().SetRotation(-142);
    return hand;
}

}  // namespace scoop::kit
