/*
 * Draws a console with an open panel and a closed state that has a lone button. Awake builds both
 * once, and the buttons then change only fields such as IsShow, FontScale and the colour index.
 * LateUpdate carries those fields over to the nodes each frame, so code elsewhere can also open or
 * close the console by setting IsShow. Derived classes supply the lines, the clearing and an
 * optional row of buttons.
 */
#include "sdk/core/tools/overlay_console.hpp"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/screen.hpp"
#include "engine/render/canvas.hpp"
#include "engine/render/effects.hpp"
#include "engine/render/layout_mark.hpp"
#include "engine/ui/scroll_view.hpp"
#include "platform/device.hpp"
#include "sdk/core/screens/sdk_widgets.hpp"

namespace scoop::sdk {
namespace {

constexpr float kBaseFontSize = 16;
constexpr float kPadding = 10;

// A tenth of the screen's height in whole pixels, taken at the first call and shared by all
// consoles, so a later change of screen size does not alter it.
int ButtonHeight() {
    static const int height = Screen::Height() / 10;
    return height;
}

}  // namespace

float OverlayConsole::ScaleFactor() {
    // A 320 dpi screen with the default base gives 3.2. DpiBase must be set before the first call,
    // which building the panel already makes.
    if (!scaleFactor) scaleFactor = platform::Device().ScreenDpi() / DpiBase;
    return *scaleFactor;
}

int OverlayConsole::FontSize() { return static_cast<int>(std::nearbyint(ScaleFactor() * kBaseFontSize * FontScale)); }

TextStyle OverlayConsole::LinesStyle() {
    // With a GUISkin the colour index is not used, but wrapping, size and alignment are still
    // overridden below.
    TextStyle style = GUISkin.value_or(TextStyle().Colored(fontColor[_color]));
    style.wrap = true;
    // Five presses of "Size -" bring FontScale from 1 to about 0, so the size is held at 1 or
    // more.
    return style.Size(std::max(FontSize(), 1)).Align(HAlign::Left).Align(VAlign::Top);
}

void OverlayConsole::Awake() {
    // The reference size is the screen's own, so one canvas unit is one pixel.
    GetNode().Add<Canvas>(widgets::kToolOrder).SetScaling(Screen::Size(), 0);
    GetNode().Add<LayoutMark>(LayoutRole::Tool);
    BuildPanel();
    m_ShowRow = GetNode().AddChild("Closed", Stretch());
    AddRow(*m_ShowRow, {{"Show", [this] { IsShow = true; }}}, 0);
    // Comes last, so that the panel and its buttons are already built if the console is activated
    // later.
    if (autoHideOnDevice) SetActive(false);
}

void OverlayConsole::BuildPanel() {
    m_Panel = GetNode().AddChild("Open", Stretch());
    m_Panel->Add<Image>(kBlack.WithAlpha(0.92f)).raycastTarget = true;
    const Row rows[] = {
        {{"Clear", [this] { ClearLines(); }}, {"Close", [this] { IsShow = false; }}},
        OwnRow(),
        {{"Size +", [this] { Resize(1); }}, {"Size -", [this] { Resize(-1); }}, {"Color", [this] { Nextcolor(); }}},
    };
    float top = 0;
    for (const Row& row : rows) {
        AddRow(*m_Panel, row, top);
        // An empty OwnRow takes no height, so the last row moves up and the scroll area gains the
        // space.
        if (!row.empty()) top += RowHeight();
    }

    Node& view = m_Panel->AddChild("Scroll", Stretch({kPadding, top + kPadding, kPadding, kPadding}));
    view.Add<TouchArea>();
    view.Add<RectMask>();
    // The text starts with no height, and the SizeFitter then grows it downwards only, which gives
    // the ScrollView its length to scroll.
    m_Lines = widgets::AddText(view, "Lines", "", LinesStyle(), TopBand(0));
    m_Lines->GetNode().Add<SizeFitter>(false, true);
    view.Add<ScrollView>().content = m_Lines->GetNode();
}

void OverlayConsole::AddRow(Node& parent, const Row& row, float top) {
    constexpr float kGap = 4;
    for (std::size_t column = 0; column < row.size(); ++column) {
        Placement cell = TopBand(RowHeight() - kGap, top + kGap).Size(-kGap, RowHeight() - kGap);
        // Columns share the width by anchors: in a row of three, the second button runs from 1/3
        // to 2/3, less the gap of 4.
        cell.anchorMin.x = static_cast<float>(column) / row.size();
        cell.anchorMax.x = static_cast<float>(column + 1) / row.size();
        const auto& [label, action] = row[column];
        Button& button = widgets::AddFlatButton(parent, label, label, {}, widgets::kPlum, cell);
        button.onClick.Add(this, action);
        // Kept so that LateUpdate can resize the captions along with the lines.
        m_Captions.emplace_back(button.GetNode().GetInChildren<Text>(true));
    }
}

float OverlayConsole::RowHeight() { return ButtonHeight() * ScaleFactor(); }

// Affects the text while the buttons keep the height they were built with. At a scale of 2, one
// step up takes the font from 32 to 38 (38.4 rounded).
void OverlayConsole::Resize(int steps) {
    DpiBase += 10 * steps;
    FontScale += 0.2f * steps;
}

void OverlayConsole::LateUpdate() {
    m_Panel->SetActive(IsShow);
    m_ShowRow->SetActive(!IsShow && ShowButton);
    const TextStyle style = LinesStyle();
    // Done even while closed, since the "Show" caption is among them.
    for (const Ref<Text>& caption : m_Captions) caption->style.size = style.size;
    // A closed console skips collecting and joining its lines.
    if (!IsShow) return;
    m_Lines->style = style;
    m_Lines->color = style.color;
    m_Lines->SetText(fmt::format("{}", fmt::join(Lines(), "\n")));
}

}  // namespace scoop::sdk
