#include "engine/render/renderer.hpp"

#include "engine/core/node.hpp"
#include "engine/core/screen.hpp"
#include "engine/render/draw_context.hpp"
#include "engine/render/draw_order.hpp"
#include "engine/render/gl/device.hpp"
#include "engine/render/gl/texture.hpp"
#include "engine/render/graphic.hpp"
#include "engine/render/picture_data.hpp"
#include "engine/world/camera.hpp"

namespace scoop {
namespace {

constexpr float kFaintest = 1.0f / 512;
// How far a corner may be from its box's corner, in pixels, for a polygon to count as an upright rectangle.
constexpr float kCornerSlack = 1e-3f;
// Past this many pieces of the screen left uncovered, nothing is taken to hide what lies below.
constexpr std::size_t kMostUncoveredParts = 32;

// A polygon on its way to the frame.
struct Painted {
    Polygon polygon;
    Brush brush;
    Frame::ClipId clip;
};

bool IsUprightRectangle(const Polygon& polygon) {
    const Rect box = polygon.Bounds();
    const auto near = [](float a, float b) { return std::abs(a - b) <= kCornerSlack; };
    return polygon.Corners().size() == 4 && std::ranges::all_of(polygon.Corners(), [&](const Corner& corner) {
               return (near(corner.position.x, box.min.x) || near(corner.position.x, box.max.x)) &&
                      (near(corner.position.y, box.min.y) || near(corner.position.y, box.max.y));
           });
}

// Whether every pixel inside the polygon is painted over, whatever was there.
bool HidesWhatIsBelow(const Painted& shape) {
    return shape.clip == Frame::kWholeScreen && shape.brush.opaque && shape.brush.color.a >= 1 &&
           IsUprightRectangle(shape.polygon);
}

// The first polygon that can show: those below a set of opaque rectangles that together cover the screen would only be
// painted over. A screen or a popup that hides another is usually such a set, a wall and a floor say.
std::size_t FirstShown(std::span<const Painted> shapes, const Rect& screen) {
    std::vector<Rect> uncovered{screen};
    for (std::size_t i = shapes.size(); i-- > 0;) {
        if (!HidesWhatIsBelow(shapes[i])) continue;
        const Rect piece = shapes[i].polygon.Bounds();
        std::vector<Rect> left;
        for (const Rect& part : uncovered) {
            const Rect overlap = Intersection(part, piece);
            if (!(overlap.Width() > 0 && overlap.Height() > 0)) {
                left.push_back(part);
                continue;
            }
            for (const Rect& side : Surroundings(overlap, part))
                if (side.Width() > 0 && side.Height() > 0) left.push_back(side);
        }
        if (left.empty()) return i;
        if (left.size() > kMostUncoveredParts) return 0;
        uncovered = std::move(left);
    }
    return 0;
}

Brush Greyed(Brush brush) {
    if (brush.shader == Shader::Picture || brush.shader == Shader::Shine) {
        brush.shader = Shader::Grey;
    } else {
        const float grey = 0.3f * brush.color.r + 0.59f * brush.color.g + 0.11f * brush.color.b;
        brush.color = {grey, grey, grey, brush.color.a};
    }
    return brush;
}

// Lets the graphics of a draw order draw themselves into a frame.
class Painter final : public DrawContext {
public:
    Painter(const DrawOrder& order, Frame& frame, std::vector<Painted>& painted)
        : m_Order(order), m_Frame(frame), m_ScopeClips(order.scopes.size()), m_Painted(painted) {}

    // Every graphic draws, so that masks and listeners see the same; what they paint reaches the frame only where it
    // can show. Gives how many reached it.
    std::size_t PaintAll() {
        m_Painted.clear();
        for (const DrawOrder::Item& item : m_Order.items) {
            if (item.graphic->color.a * item.alpha < kFaintest) continue;
            m_Clips.assign(1, ClipOf(item.scope));
            m_State = item;
            m_Greyed = item.graphic->greyedOut;
            if (PixelsPerUnit() > 0) RunCallback("Draw", [&] { item.graphic->Draw(*this); });
        }
        const std::span<const Painted> shown =
            std::span(m_Painted).subspan(FirstShown(m_Painted, {Vec2(0), m_Frame.Size()}));
        for (const Painted& shape : shown) m_Frame.Add(shape.polygon, shape.brush, shape.clip);
        return shown.size();
    }

    void DrawPicture(const Picture& picture, const Rect& rect, Color color, const Affine& transform) override {
        Polygon polygon(rect, UvOf(picture));
        polygon.Transform(transform);
        DrawPolygon(polygon, BrushOf(picture, color));
    }

    void DrawPolygon(const Polygon& polygon, const Brush& brush) override {
        if (polygon.IsEmpty()) return;
        Frame::Shape shape{polygon, m_Greyed ? Greyed(brush) : brush};
        shape.polygon.Transform(m_State.toScreen);
        if (m_MaskShapes) {
            shape.brush.color = kWhite;
            m_MaskShapes->push_back(shape);
            return;
        }
        shape.brush.color.a *= m_State.alpha;
        if (shape.brush.color.a >= kFaintest) m_Painted.push_back({shape.polygon, shape.brush, m_Clips.back()});
    }

    void PushMask(const Picture& picture, const Rect& rect, const Affine& transform, bool outside) override {
        m_Clips.push_back(MaskBy(m_Clips.back(), outside, [&] { DrawPicture(picture, rect, kWhite, transform); }));
    }

    void PopMask() override {
        if (m_Clips.size() > 1) m_Clips.pop_back();
    }

    float ArtScale() const override { return m_State.space == DrawOrder::Space::World ? 1 / kUnitsPerWorldUnit : 1; }

    float PixelsPerUnit() const override {
        const Affine& transform = m_State.toScreen;
        return std::sqrt(std::abs(transform.x.x * transform.y.y - transform.x.y * transform.y.x));
    }

private:
    Frame::ClipId MaskBy(Frame::ClipId outer, bool inverted, const Action& draw) {
        std::vector<Frame::Shape> shapes;
        m_MaskShapes = &shapes;
        RunCallback("Draw", draw);
        m_MaskShapes = nullptr;
        return m_Frame.ClipToShapes(outer, shapes, inverted);
    }

    // A scope's clip is made when the first graphic inside it is drawn.
    Frame::ClipId ClipOf(int scope) {
        if (scope < 0) return Frame::kWholeScreen;
        if (const std::optional<Frame::ClipId>& made = m_ScopeClips[scope]) return *made;
        const Frame::ClipId clip = MakeClip(m_Order.scopes[scope]);
        m_ScopeClips[scope] = clip;
        return clip;
    }

    Frame::ClipId MakeClip(const DrawOrder::Scope& scope) {
        const Frame::ClipId outer = ClipOf(scope.scope);
        m_State = scope;
        if (scope.shape) return MaskBy(outer, scope.inverted, [&] { scope.shape->Draw(*this); });
        const Rect rect = scope.node->LocalRect();
        if (scope.toScreen.x.y == 0 && scope.toScreen.y.x == 0)
            return m_Frame.ClipToRect(outer, scope.toScreen.Apply(rect));
        return MaskBy(outer, false, [&] { DrawPicture({}, rect, kWhite, {}); });
    }

    const DrawOrder& m_Order;
    Frame& m_Frame;
    std::vector<std::optional<Frame::ClipId>> m_ScopeClips;
    // The graphic's own clip, and then those of the masks that it has pushed.
    std::vector<Frame::ClipId> m_Clips;
    DrawOrder::Inherited m_State;
    bool m_Greyed = false;
    // While set, what is drawn is the shape of a mask.
    std::vector<Frame::Shape>* m_MaskShapes = nullptr;
    std::vector<Painted>& m_Painted;
};

struct State {
    std::function<void()> contextProvider;
    std::optional<Device> device;
    Frame frame;
    // Kept from frame to frame for its room.
    std::vector<Painted> painted;
    int drawCalls = 0;
    std::size_t shapes = 0;
};

State& TheState() {
    static State state;
    return state;
}

Device& TheDevice() {
    State& state = TheState();
    if (!state.device) {
        if (!state.contextProvider)
            throw std::logic_error("nothing can be drawn: the host has set no context provider");
        state.contextProvider();
        state.device.emplace();
    }
    return *state.device;
}

}  // namespace

void Renderer::SetContextProvider(std::function<void()> provider) { TheState().contextProvider = std::move(provider); }

void Renderer::DrawFrame() {
    Device& device = TheDevice();
    Frame& frame = TheState().frame;
    frame.Begin(Screen::Size());
    const DrawOrder order(DrawOrder::Purpose::Drawing);
    TheState().shapes = Painter(order, frame, TheState().painted).PaintAll();
    const Camera* camera = Camera::Main();
    TheState().drawCalls = device.Draw(frame, camera ? camera->background.WithAlpha(1) : kBlack);
    Texture::ReleaseIdle();
}

Bitmap Renderer::ReadScreen() {
    TheDevice();
    return Device::Capture(Screen::Width(), Screen::Height(), DrawFrame);
}

Bitmap Renderer::ReadScreen(const Rect& area) { return ReadScreen().Cropped(area); }

int Renderer::DrawCalls() { return TheState().drawCalls; }
std::size_t Renderer::Shapes() { return TheState().shapes; }

void Renderer::ReleaseIdleTextures() { Texture::ReleaseUndrawn(); }

void Renderer::Release() {
    TheState().device.reset();
    Texture::ForgetAll();
}

}  // namespace scoop
