/*
 * Builds bars, toggles, a text field and tabs from kit panels and engine widgets. The bars stack
 * up: ProgressBar makes a track with a fill, Meter puts a slider on that track, and CountBar and
 * DragBar extend the slider. Switch and CheckBox draw their marks and leave the behaviour to
 * MakeToggle. Tabs fills a row with Tab buttons, whose taps go through the TabBar to redraw the
 * choice and then tell the listeners.
 */
#include "shell/kit/controls.hpp"

#include "shell/kit/buttons.hpp"
#include "shell/kit/graphics.hpp"
#include "shell/kit/lists.hpp"
#include "shell/kit/roots.hpp"
#include "shell/sound/sound_button.hpp"
#include "shell/sound/sound_config.hpp"

namespace scoop::kit {
namespace {

// It sounds on the tap, not on the change, because rules set toggles too.
class ToggleSound : public Component, public ClickHandler {
public:
    void OnPointerClick(const PointerEvent&) override {
        // Requires the Toggle on this same node, where MakeToggle puts it. A disabled toggle stays
        // silent.
        if (GetNode().Require<Toggle>().IsInteractable()) SoundConfig::getInstance().PlaySoundClick();
    }
};

Toggle& MakeToggle(Node& node, NodeArg onMark, Ref<Node> offMark) {
    // The node is a bare group, so it needs an area to catch taps. The margin brings a check box
    // of 56 to 72 across, the smallest target that buttons keep.
    node.Add<TouchArea>().touchMargin = 8;
    auto& toggle = node.Add<Toggle>();
    // Hidden to match a toggle that begins off. The off mark may be null, as for a check box,
    // whose frame stays in view.
    toggle.onMark = Hidden(*onMark);
    toggle.offMark = offMark;
    node.Add<ToggleSound>();
    toggle.onInteractableChanged.Add(&toggle, [&toggle](bool interactable) { SetGreyed(toggle, !interactable); });
    return toggle;
}

}  // namespace

Image& ProgressBar(NodeArg parent, const std::string& name, const Placement& placement, Tone tone) {
    Image& track = Panel(parent, name, placement.SizeOr({400, 36}), "bar_track");
    // Rim and fill scale together with the height: if the track's picture is 72 high, a bar of 36
    // gets a scale of 0.5 and its fill is inset by 3.
    const float scale = track.GetNode().Size().y / track.picture.Size().y;
    Image& fill = Panel(track, "Fill", Stretch(6 * scale), Art::Toned("bar", tone));
    track.patternScale = fill.patternScale = scale;
    fill.fillFrom = FillFrom::Left;
    fill.cappedFill = true;
    fill.fillAmount = 0;
    return fill;
}

Image& ProgressRing(NodeArg parent, const std::string& name, const Placement& placement, Color color) {
    Image& track = Panel(parent, name, placement.SizeOr(Vec2(96)), "ring_track");
    // The inset keeps a ratio of 6 to 140 to the ring's width, so a ring of 96 gets about 4.1.
    Image& fill = Panel(track, "Fill", Stretch(track.GetNode().Size().x * 6 / 140), "ring", color);
    fill.fillFrom = FillFrom::Clockwise;
    fill.fillAmount = 0;
    return fill;
}

Slider& Meter(NodeArg parent, const std::string& name, const Placement& placement, Tone tone, const Art& rider) {
    Image& fill = ProgressBar(parent, name, placement, tone);
    Node& bar = *fill.GetNode().Parent();
    const float height = bar.Size().y;
    auto& slider = bar.Add<Slider>();
    slider.fill = fill;
    if (rider.picture) {
        // The handle runs on a course shortened by half the bar's height at each end: a 400 x 36
        // bar leaves 364. The handle itself is about 61 in size there.
        Node& course = Group(bar, "Course", Stretch(Insets{height / 2, 0, height / 2, 0}));
        slider.handle = Icon(course, "Handle", Left().Size(height * 1.7f), rider).GetNode();
    }
    // Moved by code only, until DragBar turns this on again.
    slider.SetInteractable(false);
    return slider;
}

FillBar& CountBar(NodeArg parent, const std::string& name, const Placement& placement, Tone tone) {
    Slider& slider = Meter(parent, name, placement, tone);
    Node& node = slider.GetNode();
    auto& bar = node.Add<FillBar>();
    bar.slider = slider;
    bar.imgBg = node.Require<Image>();
    bar.imgBar = slider.fill;
    // Text takes 0.6 of the height, 21.6 on a bar of 36, and stays at 20 on bars lower than about
    // 33.
    bar.displayText = Label(node, "Label", Stretch(-4), {}, TextOn(tone, std::max(20.0f, node.Size().y * 0.6f)));
    return bar;
}

Slider& DragBar(NodeArg parent, const std::string& name, const Placement& placement, Tone tone) {
    Slider& slider = Meter(parent, name, placement, tone, "slider_knob");
    auto& track = slider.GetNode().Require<Image>();
    track.raycastTarget = true;
    // Makes a bar of 36 answer over a height of 76.
    track.touchMargin = 20;
    slider.SetInteractable(true);
    return slider;
}

Toggle& Switch(NodeArg parent, const std::string& name, const Placement& placement) {
    Node& node = Group(parent, name, placement.SizeOr({116, 60}));
    Image& off = Icon(node, "Off", Stretch(), "switch_off");
    return MakeToggle(node, Icon(node, "On", Stretch(), "switch_on"), off.GetNode());
}

Toggle& CheckBox(NodeArg parent, const std::string& name, const Placement& placement) {
    Node& node = Group(parent, name, placement.SizeOr(Vec2(56)));
    Icon(node, "Box", Stretch(), "checkbox");
    Image& mark = Icon(node, "On", Stretch(-2).Shift(4, 4), "glyph_check");
    mark.color = kMint;
    return MakeToggle(node, mark, nullptr);
}

TextInput& TextField(NodeArg parent, const std::string& name, const Placement& placement, const Caption& placeholder) {
    Image& field = Panel(parent, name, placement.SizeOr({420, 76}), "field");
    field.raycastTarget = true;
    const Placement line = Stretch(Insets{22, 8, 22, 4});
    TextStyle style = kBody.Align(HAlign::Left).OneLine();
    // Typed text is shown as it is, so a tag in it is not taken for markup.
    style.markup = false;
    auto& input = field.GetNode().Add<TextInput>();
    input.placeholder = Label(field, "Placeholder", line, placeholder, style.Colored(kMauve.WithAlpha(0.6f))).GetNode();
    input.label = Label(field, "Label", line, {}, style);
    return input;
}

Button& Tab(NodeArg parent, const Placement& placement, const TabSpec& spec, Handler onClick) {
    constexpr Insets kInsets{12, 6, 12, 10};
    Node& tab = Panel(parent, spec.name, placement.SizeOr({160, 76}), "tab_off").GetNode();
    const TextStyle style = TextOn(Tone::Plain, 26);
    // Without an icon the tab gets a label even if the caption is empty, so SetTabChosen still
    // finds a text.
    if (!spec.icon.picture)
        Label(tab, "Label", Stretch(kInsets), spec.caption, style);
    else if (spec.caption.text.empty())
        Icon(tab, "Icon", Stretch(kInsets), spec.icon);
    else
        IconLabel(tab, "Content", Stretch(kInsets), spec.icon, spec.caption, style);
    Button& button = MakeButton(tab, std::move(onClick));
    // Has to follow MakeButton, which adds the SoundButton.
    tab.Require<SoundButton>().m_ButtonSoundType = ButtonSoundType::Tab;
    return button;
}

void SetTabChosen(NodeArg tab, bool chosen) {
    tab->Require<Image>().picture = Art(chosen ? "tab_on" : "tab_off").picture;
    // A tab with only an icon has no text to restyle. The size is carried over, so only the tone
    // changes.
    if (Text* label = tab->GetInChildren<Text>(true)) {
        label->style = TextOn(chosen ? Tone::Pink : Tone::Plain, label->style.size);
        label->color = label->style.color;
    }
}

// The index is not checked against the tabs; one outside them, such as -1, shows none as chosen.
void TabBar::Select(int index) {
    m_Selected = index;
    for (int i = 0; i < std::ssize(tabs); ++i) SetTabChosen(tabs[i], i == index);
}

TabBar& Tabs(NodeArg parent, const std::string& name, const Placement& placement, const std::vector<TabSpec>& tabs) {
    constexpr float kGap = 6;
    Node& row = Row(parent, name, placement.SizeOr({520, 76}), kGap);
    auto& bar = row.Add<TabBar>();
    for (int i = 0; i < std::ssize(tabs); ++i) {
        // The gap is added once before dividing, because n tabs have n - 1 gaps. Four tabs in 520
        // get 526 / 4 - 6 = 125.5 each, and 4 x 125.5 + 3 x 6 is 520 again.
        const Placement share = Center().Size((row.Size().x + kGap) / tabs.size() - kGap, row.Size().y);
        bar.tabs.emplace_back(Tab(row, share, tabs[i], [&bar, i] {
            // Selects before raising the event, so listeners already see the new index in
            // Selected. A tap on the chosen tab raises it again.
            bar.Select(i);
            bar.onSelect(i);
        }));
    }
    // Needs the finished list of tabs, and draws the first as chosen without raising onSelect.
    bar.Select(0);
    return bar;
}

}  // namespace scoop::kit
