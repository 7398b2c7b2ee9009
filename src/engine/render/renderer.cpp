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
    Painter(const DrawOrder& order, Frame& frame) : m_Order(order), m_Frame(frame), m_ScopeClips(order.scopes.size()) {}

    void PaintAll() {
        for (const DrawOrder::Item& item : m_Order.items) {
            if (item.graphic->color.a * item.alpha < kFaintest) continue;
            m_Clips.assign(1, ClipOf(item.scope));
            m_State = item;
            m_Greyed = item.graphic->greyedOut;
            if (PixelsPerUnit() > 0) RunCallback("Draw", [&] { item.graphic->Draw(*this); });
        }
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
        if (shape.brush.color.a >= kFaintest) m_Frame.Add(shape.polygon, shape.brush, m_Clips.back());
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
};

struct State {
    std::function<void()> contextProvider;
    std::optional<Device> device;
    Frame frame;
    int drawCalls = 0;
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
    Painter(order, frame).PaintAll();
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

void Renderer::ReleaseIdleTextures() { Texture::ReleaseUndrawn(); }

void Renderer::Release() {
    TheState().device.reset();
    Texture::ForgetAll();
}

}  // namespace scoop
