#include "sdk/core/inspector/inspector_panel.hpp"

#include <fmt/format.h>

#include "engine/core/screen.hpp"
#include "engine/render/canvas.hpp"
#include "engine/render/effects.hpp"
#include "engine/render/layout_mark.hpp"
#include "engine/ui/scroll_view.hpp"
#include "platform/device.hpp"
#include "sdk/core/inspector/kelvo_sdk_inspector.hpp"
#include "sdk/core/screens/sdk_widgets.hpp"

namespace scoop::sdk {
namespace {

constexpr Vec2 kReferenceScreen{800, 600};
constexpr float kLeft = 20, kIndent = 20, kTop = 100, kRowHeight = 80, kMargins = 180;
constexpr Color kValid{0, 1, 0, 1}, kInvalid{1, 0, 0, 1};
constexpr TextStyle kRowStyle{.size = 28, .align = HAlign::Left, .markup = false};

// Gives the number of rows made beneath this one.
int CreateItem(Node& content, const LibRequiredDataValidateResult& result, int index, int depth) {
    // The font has one weight, so an outline in the text's own colour stands for bold.
    const TextStyle style =
        result.IsValid ? kRowStyle.Colored(kValid) : kRowStyle.Colored(kInvalid).Outlined(1, kInvalid);
    const Placement row = TopLeft(kLeft + depth * kIndent, kTop + kRowHeight * index).Pivot(0, 1);
    widgets::AddText(content, "Item " + result.Name, result.Name, style, row.Size(Screen::Width() - 50, kRowHeight));
    KelvoSdkInspector::LogInfo(fmt::format("createItem {} , {} , {} , {} , {} , {} , (0.00, 1.00) , (0.00, 1.00)",
                                           result.Name, index, depth, Screen::Width(), Screen::Height(),
                                           platform::Device().ScreenDpi()));
    int beneath = 0;
    for (const auto& dependency : result.deps)
        beneath += 1 + CreateItem(content, dependency, index + beneath + 1, depth + 1);
    return beneath;
}

void CreateCloseButton(Node& canvas) {
    const Placement corner = TopRight(30, 30).Size(100, 50).Pivot(1, 1);
    widgets::AddFlatButton(canvas, "CloseButton", "Close", TextStyle().Size(28).Colored(kBlack), kValid, corner)
        .onClick.Add(&canvas, &Node::Destroy);
}

}  // namespace

void ShowInspectorPanel(const std::vector<LibRequiredDataValidateResult>& results) {
    Node::Build(nullptr, "Canvas", [&](Node& canvas) {
        canvas.Add<Canvas>(widgets::kToolOrder).SetScaling(kReferenceScreen, 0);
        canvas.Add<LayoutMark>(LayoutRole::Tool);
        Node& scroll = canvas.AddChild("ScrollView", Stretch());
        Node& viewport = scroll.AddChild("Viewport", Stretch());
        viewport.Add<Image>(Color{0.5f, 0.5f, 0.5f, 1}).raycastTarget = true;
        viewport.Add<RectMask>();
        Node& content = viewport.AddChild("Content", TopBand(0));
        scroll.Add<ScrollView>().content = content;
        int rows = 0;
        for (const auto& result : results) rows += 1 + CreateItem(content, result, rows, 0);
        content.SetSizeDelta({0, rows * kRowHeight + kMargins});
        CreateCloseButton(canvas);
    });
}

}  // namespace scoop::sdk
