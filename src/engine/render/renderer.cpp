#include "engine/render/renderer.hpp"

#include <unordered_map>

#include "engine/core/frame_profile.hpp"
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
// Textures count their time in frames drawn, at most so many a second.
constexpr float kFramesASecond = 60;
// What is held back keeps its textures for so many frames after it is let go, as it may fade or grow in from nothing
// and paint nothing meanwhile.
constexpr int kKeptAfterHeld = 30;

// A polygon on its way to the frame.
struct Painted {
    Polygon polygon;
    Brush brush;
    Frame::ClipId clip;
};

bool IsUprightRectangle(const Polygon& polygon, float slack = kCornerSlack) {
    const Rect box = polygon.Bounds();
    const auto near = [slack](float a, float b) { return std::abs(a - b) <= slack; };
    return polygon.Corners().size() == 4 && std::ranges::all_of(polygon.Corners(), [&](const Corner& corner) {
               return (near(corner.position.x, box.min.x) || near(corner.position.x, box.max.x)) &&
                      (near(corner.position.y, box.min.y) || near(corner.position.y, box.max.y));
           });
}

float AreaOf(const Rect& rect) { return rect.Width() > 0 && rect.Height() > 0 ? rect.Width() * rect.Height() : 0; }

// What is left of the parts around the cover.
std::vector<Rect> Subtracted(std::span<const Rect> parts, const Rect& cover) {
    std::vector<Rect> left;
    for (const Rect& part : parts) {
        const Rect overlap = Intersection(part, cover);
        if (AreaOf(overlap) <= 0) {
            left.push_back(part);
            continue;
        }
        for (const Rect& side : Surroundings(overlap, part))
            if (AreaOf(side) > 0) left.push_back(side);
    }
    return left;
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
        std::vector<Rect> left = Subtracted(uncovered, shapes[i].polygon.Bounds());
        if (left.empty()) return i;
        if (left.size() > kMostUncoveredParts) return 0;
        uncovered = std::move(left);
    }
    return 0;
}

// Below this many pixels a piece of the screen is not worth keeping track of as hiding what lies below it, nor a
// picture worth cutting around what hides it.
constexpr float kSmallestCover = 4'096;
constexpr float kSmallestCut = 16'384;
// At most this many rectangles are left of a picture cut around what hides it, else it is drawn whole.
constexpr std::size_t kMostPieces = 8;
// From this many pixels the frame replaces what is below an opaque polygon rather than blending over it; an opaque
// picture is cut only into pieces that are replaced in the same way.
constexpr float kReplacedFrom = 40'000;

// What is left of `seen` around the covers, or nothing when that is more than `most` pieces.
std::optional<std::vector<Rect>> Uncovered(const Rect& seen, std::span<const Rect> covers, std::size_t most) {
    std::vector<Rect> uncovered{seen};
    for (const Rect& cover : covers) {
        if (!cover.Overlaps(seen)) continue;
        std::vector<Rect> left = Subtracted(uncovered, cover);
        if (left.size() > most) return std::nullopt;
        uncovered = std::move(left);
        if (uncovered.empty()) break;
    }
    return uncovered;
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
    // `held`: what is held back, and whether all that it draws is loaded.
    Painter(const DrawOrder& order, Frame& frame, std::vector<Painted>& painted,
            std::vector<std::pair<const Node*, bool>> held)
        : m_Order(order),
          m_Frame(frame),
          m_ScopeClips(order.scopes.size()),
          m_Painted(painted),
          m_Held(std::move(held)) {}

    // Every graphic draws, so that masks and listeners see the same; what they paint reaches the frame only where it
    // can show. Gives how many reached it.
    std::size_t PaintAll() {
        LetGoOfReady();
        m_Painted.clear();
        for (const DrawOrder::Item& item : m_Order.items)
            if (!IsHeld(item.graphic->GetNode())) Paint(item);
        // What a cover hides now shows when it goes, as a screen built under a transition does.
        const Rect screen{Vec2(0), m_Frame.Size()};
        for (const Painted& shape : m_Painted) {
            if (OnScreen(shape)) shape.brush.texture->Expect(0, false, Frame::IsReduced(shape.polygon, shape.brush));
        }
        const std::span<const Painted> shown = std::span(m_Painted).subspan(FirstShown(m_Painted, screen));
        const std::span<const Painted> kept = LeftUncovered(shown);
        for (const Painted& shape : kept) m_Frame.Add(shape.polygon, shape.brush, shape.clip);
        return kept.size();
    }

    // Of what was held back, what is ready to show.
    std::vector<const Node*> letGo;

private:
    void Paint(const DrawOrder::Item& item) {
        if (item.graphic->color.a * item.alpha < kFaintest) return;
        m_Clips.assign(1, ClipOf(item.scope));
        m_State = item;
        m_Node = &item.graphic->GetNode();
        m_Greyed = item.graphic->greyedOut;
        if (PixelsPerUnit() > 0) RunCallback("Draw", [&] { item.graphic->Draw(*this); });
    }

    bool OnScreen(const Painted& shape) const {
        const Rect screen{Vec2(0), m_Frame.Size()};
        const std::optional<Rect> clip = RectOf(shape.clip);
        return shape.brush.texture && Intersection(shape.polygon.Bounds(), clip.value_or(screen)).Overlaps(screen);
    }

    static bool IsUnder(const Node& node, const Node& subtree) {
        for (const Node* at = &node; at; at = at->Parent())
            if (at == &subtree) return true;
        return false;
    }

    bool IsHeld(const Node& node) const {
        return std::ranges::any_of(m_Held, [&](const auto& held) { return IsUnder(node, *held.first); });
    }

    // Lets what is held back go once every texture that it draws is loaded, with its reduced copies where it is
    // painted small; until then they are fetched and sent ahead.
    void LetGoOfReady() {
        for (const auto& [held, loaded] : std::vector(m_Held)) {
            m_Painted.clear();
            for (const DrawOrder::Item& item : m_Order.items)
                if (IsUnder(item.graphic->GetNode(), *held)) Paint(item);
            bool ready = loaded;
            for (const Painted& shape : m_Painted) {
                if (!OnScreen(shape)) continue;
                const bool reduced = Frame::IsReduced(shape.polygon, shape.brush);
                shape.brush.texture->Expect(kKeptAfterHeld, true, reduced);
                ready = ready && shape.brush.texture->IsLoaded(reduced);
            }
            if (!ready) continue;
            std::erase(m_Held, std::pair(held, loaded));
            letGo.push_back(held);
        }
    }

public:
    void DrawPicture(const Picture& picture, const Rect& rect, Color color, const Affine& transform) override {
        Polygon polygon(rect, UvOf(picture));
        polygon.Transform(transform);
        DrawPolygon(polygon, BrushOf(picture, color));
    }

    void DrawPolygon(const Polygon& polygon, const Brush& brush) override {
        if (polygon.IsEmpty()) return;
        Frame::Shape shape{polygon, m_Greyed ? Greyed(brush) : brush};
        shape.brush.source = m_Node;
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
    // The rectangle that a clip keeps, when it is one.
    std::optional<Rect> RectOf(Frame::ClipId clip) const {
        if (clip == Frame::kWholeScreen) return Rect{Vec2(0), m_Frame.Size()};
        const auto found = m_ClipRects.find(clip);
        return found == m_ClipRects.end() ? std::nullopt : std::optional(found->second);
    }

    // The polygons less what opaque rectangles in front of them hide: those hidden whole are left out, and large
    // upright pictures are cut around them. A cut follows the rectangle's own edges, so every pixel that still shows
    // is painted as before.
    std::span<const Painted> LeftUncovered(std::span<const Painted> shown) {
        m_Kept.clear();
        m_Covers.clear();
        for (std::size_t i = shown.size(); i-- > 0;) {
            const Painted& shape = shown[i];
            const std::optional<Rect> clip = RectOf(shape.clip);
            const Rect bounds = shape.polygon.Bounds();
            const Rect seen = clip ? Intersection(bounds, *clip) : bounds;
            const bool upright = IsUprightRectangle(shape.polygon);
            // A cover's edges must be exactly those of its box, so that what is cut along them meets it pixel for
            // pixel.
            const bool opaque =
                clip && shape.brush.opaque && shape.brush.color.a >= 1 && IsUprightRectangle(shape.polygon, 0);
            const float area = AreaOf(seen);
            const bool cuttable = upright && area >= kSmallestCut;
            const std::optional<std::vector<Rect>> pieces = Uncovered(seen, m_Covers, kMostPieces);
            if (pieces && pieces->empty()) continue;
            if (cuttable && pieces && !(pieces->size() == 1 && pieces->front() == seen) &&
                (!opaque || area < kReplacedFrom ||
                 std::ranges::all_of(*pieces, [](const Rect& piece) { return AreaOf(piece) >= kReplacedFrom; }))) {
                for (const Rect& piece : *pieces) {
                    Painted part = shape;
                    part.polygon.Cut(piece);
                    if (!part.polygon.IsEmpty()) m_Kept.push_back(part);
                }
            } else if (area >= kSmallestCover && pieces) {
                m_Kept.push_back(Trimmed(shape, clip));
            } else {
                m_Kept.push_back(shape);
            }
            if (opaque && area >= kSmallestCover) m_Covers.push_back(seen);
        }
        std::ranges::reverse(m_Kept);
        return m_Kept;
    }

    // Whether the frame replaces what is below the polygon rather than blending over it.
    bool Replaces(const Polygon& polygon, const Brush& brush, std::optional<Rect> clip) const {
        if (!(brush.opaque && brush.color.a >= 1 && clip)) return false;
        Polygon seen = polygon;
        seen.Cut(*clip);
        return seen.Area() >= kReplacedFrom;
    }

    // The shape less the sides of it that covers reaching across it hide. The corners that are left keep their order,
    // starting from two of the shape's own, so that the frame measures how much the picture shrinks along its edges.
    Painted Trimmed(const Painted& shape, std::optional<Rect> clip) const {
        Painted trimmed = shape;
        for (const Rect& cover : m_Covers) {
            const Rect bounds = trimmed.polygon.Bounds();
            if (!cover.Overlaps(bounds)) continue;
            const bool across = cover.min.x <= bounds.min.x && cover.max.x >= bounds.max.x;
            const bool down = cover.min.y <= bounds.min.y && cover.max.y >= bounds.max.y;
            if (across && cover.min.y <= bounds.min.y)
                trimmed.polygon.Cut({0, cover.max.y}, {0, 1});
            else if (across && cover.max.y >= bounds.max.y)
                trimmed.polygon.Cut({0, cover.min.y}, {0, -1});
            else if (down && cover.min.x <= bounds.min.x)
                trimmed.polygon.Cut({cover.max.x, 0}, {1, 0});
            else if (down && cover.max.x >= bounds.max.x)
                trimmed.polygon.Cut({cover.min.x, 0}, {-1, 0});
        }
        const std::span<const Corner> before = shape.polygon.Corners();
        const std::span<Corner> after = trimmed.polygon.Corners();
        const auto own = [&](const Corner& corner) {
            return std::ranges::any_of(before, [&](const Corner& was) { return was.position == corner.position; });
        };
        if (trimmed.polygon.IsEmpty() || std::ranges::all_of(after, own) ||
            Replaces(trimmed.polygon, shape.brush, clip) != Replaces(shape.polygon, shape.brush, clip))
            return shape;
        for (std::size_t i = 0; i < after.size(); ++i) {
            if (!own(after[(i + 1) % after.size()]) || !own(after[(i + 2) % after.size()])) continue;
            std::ranges::rotate(after, after.begin() + static_cast<std::ptrdiff_t>(i));
            return trimmed;
        }
        return shape;
    }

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
        m_Node = scope.shape ? &scope.shape->GetNode() : scope.node;
        if (scope.shape) return MaskBy(outer, scope.inverted, [&] { scope.shape->Draw(*this); });
        const Rect rect = scope.node->LocalRect();
        if (scope.toScreen.x.y == 0 && scope.toScreen.y.x == 0) {
            const Rect kept = scope.toScreen.Apply(rect);
            const Frame::ClipId clip = m_Frame.ClipToRect(outer, kept);
            if (const std::optional<Rect> outside = RectOf(outer)) m_ClipRects[clip] = Intersection(*outside, kept);
            return clip;
        }
        return MaskBy(outer, false, [&] { DrawPicture({}, rect, kWhite, {}); });
    }

    const DrawOrder& m_Order;
    Frame& m_Frame;
    std::vector<std::optional<Frame::ClipId>> m_ScopeClips;
    // The graphic's own clip, and then those of the masks that it has pushed.
    std::vector<Frame::ClipId> m_Clips;
    DrawOrder::Inherited m_State;
    // Of what is being drawn.
    const Node* m_Node = nullptr;
    bool m_Greyed = false;
    // While set, what is drawn is the shape of a mask.
    std::vector<Frame::Shape>* m_MaskShapes = nullptr;
    std::vector<Painted>& m_Painted;
    std::vector<std::pair<const Node*, bool>> m_Held;
    // Clips that keep a rectangle, and what they keep.
    std::unordered_map<Frame::ClipId, Rect> m_ClipRects;
    std::vector<Painted> m_Kept;
    // Opaque rectangles in front of the polygon being looked at.
    std::vector<Rect> m_Covers;
};

// Paints nothing: it only hears which textures the graphics draw from, and has them expected.
class Expecter final : public DrawContext {
public:
    Expecter(int keptFrames, bool now, bool activeOnly = false)
        : activeOnly(activeOnly), m_KeptFrames(keptFrames), m_Now(now) {}

    void DrawPicture(const Picture& picture, const Rect& /*rect*/, Color /*color*/,
                     const Affine& /*transform*/) override {
        if (picture) Note(picture.Data()->Shown().texture.get());
    }
    void DrawPolygon(const Polygon& /*polygon*/, const Brush& brush) override { Note(brush.texture); }
    void PushMask(const Picture& picture, const Rect& rect, const Affine& transform, bool /*outside*/) override {
        DrawPicture(picture, rect, kWhite, transform);
    }
    void PopMask() override {}
    float ArtScale() const override { return 1; }
    float PixelsPerUnit() const override { return 1; }

    // All are loaded or fetched.
    bool ready = true;
    // All are loaded, with their reduced copies if they have been drawn small.
    bool loaded = true;
    // Of the subtree, only what is switched on.
    const bool activeOnly;
    // When set, what it has noted.
    std::vector<std::weak_ptr<Texture>>* noted = nullptr;

    void Note(Texture* texture) {
        if (!texture) return;
        if (noted) noted->push_back(texture->weak_from_this());
        // A popup waits for the reduced copies of what it has shown small before, so they are made ahead.
        if (!texture->Expect(m_KeptFrames, m_Now, activeOnly && texture->DrawnSmall())) ready = false;
        if (!texture->IsLoaded(texture->DrawnSmall())) loaded = false;
    }

private:
    int m_KeptFrames;
    bool m_Now;
};

void ExpectAll(const Node& node, Expecter& expecter) {
    if (expecter.activeOnly && !node.IsActive()) return;
    for (const auto& component : node.Components()) {
        if (auto* graphic = dynamic_cast<Graphic*>(component.get()))
            RunCallback("Expect", [&] { graphic->Draw(expecter); });
    }
    for (const Node* child : node.Children()) ExpectAll(*child, expecter);
}

struct State {
    std::function<void()> contextProvider;
    std::optional<Device> device;
    Frame frame;
    // Kept from frame to frame for its room.
    std::vector<Painted> painted;
    int drawCalls = 0;
    std::optional<Renderer::SlowDraw> slowest;
    bool timingDraws = false;
    // Frames drawn since the warming up was asked for.
    std::optional<int> warmingUp;
    // Subtrees whose drawing is held back until their textures are fetched.
    struct Held {
        Ref<const Node> node;
        // For so many frames.
        int frames = 0;
        // What it was last found to draw.
        std::vector<std::weak_ptr<Texture>> textures;
    };
    std::vector<Held> held;
    // While a screen is read back, nothing is held back.
    bool reading = false;
    std::size_t shapes = 0;
};

State& TheState() {
    static State state;
    return state;
}

// What is held back, once what is gone or has waited long enough is let go, and whether all that it draws, seen or not
// yet, is loaded; what is not is fetched and sent ahead meanwhile.
std::vector<std::pair<const Node*, bool>> StillHeld() {
    // A third of a second at most: a popup that opens a little late is better than a freeze, but not by much.
    constexpr int kMostHeldFrames = 20;
    // Finding what a large popup draws takes a while; in between, what was found is looked at again.
    constexpr int kFoundEvery = 4;
    State& state = TheState();
    std::erase_if(state.held, [&](State::Held& held) {
        const Node* node = held.node.Get();
        return !node || !node->IsActive() || state.reading || ++held.frames > kMostHeldFrames;
    });
    std::vector<std::pair<const Node*, bool>> nodes;
    for (State::Held& held : state.held) {
        Expecter expecter(kKeptAfterHeld, true, true);
        if (held.frames % kFoundEvery == 1) {
            held.textures.clear();
            expecter.noted = &held.textures;
            ExpectAll(*held.node, expecter);
        } else {
            for (const std::weak_ptr<Texture>& texture : held.textures)
                if (const std::shared_ptr<Texture> alive = texture.lock()) expecter.Note(alive.get());
        }
        nodes.emplace_back(held.node.Get(), expecter.loaded);
    }
    return nodes;
}

Device& TheDevice() {
    State& state = TheState();
    if (!state.device) {
        if (!state.contextProvider)
            throw std::logic_error("nothing can be drawn: the host has set no context provider");
        state.contextProvider();
        state.device.emplace();
        state.device->TimeDraws(state.timingDraws);
    }
    return *state.device;
}

}  // namespace

void Renderer::SetContextProvider(std::function<void()> provider) { TheState().contextProvider = std::move(provider); }

void Renderer::DrawFrame() {
    const FrameProfile::Scope drawing(FrameProfile::Part::Drawing);
    Device& device = TheDevice();
    Frame& frame = TheState().frame;
    frame.Begin(Screen::Size());
    const DrawOrder order(DrawOrder::Purpose::Drawing);
    Painter painter(order, frame, TheState().painted, StillHeld());
    TheState().shapes = painter.PaintAll();
    std::erase_if(TheState().held, [&](const State::Held& held) {
        return std::ranges::find(painter.letGo, held.node.Get()) != painter.letGo.end();
    });
    const Camera* camera = Camera::Main();
    TheState().drawCalls = device.Draw(frame, camera ? camera->background.WithAlpha(1) : kBlack);
    // Named while what it drew is still there.
    std::optional<Renderer::SlowDraw>& slowest = TheState().slowest;
    if (const auto drawn = device.TakeSlowestDraw();
        drawn && (!slowest || drawn->milliseconds > slowest->milliseconds)) {
        const auto* node = static_cast<const Node*>(drawn->source);
        slowest = {drawn->milliseconds, NameOf(drawn->kind), node ? node->Path() : ""};
    }
    // A screen that is read back is no frame that the player sees: what it leaves out, such as what is hidden for a
    // photo, is still drawn, and it must not take the time of the frames.
    if (TheState().reading) return;
    Texture::SendAhead();
    // Not in the first frame, which the player waits for.
    if (TheState().warmingUp && ++*TheState().warmingUp > 1) device.WarmUp();
    Texture::ReleaseIdle();
}

Bitmap Renderer::ReadScreen() { return ReadScreen({Vec2(0), Screen::Size()}); }

Bitmap Renderer::ReadScreen(const Rect& area) {
    const Rect inside = Intersection(area, {Vec2(0), Screen::Size()});
    if (!(inside.Width() > 0 && inside.Height() > 0)) return {};
    const glm::ivec2 from(glm::round(inside.min));
    const glm::ivec2 size = glm::ivec2(glm::round(inside.max)) - from;
    TheDevice();
    TheState().reading = true;
    Texture::ReduceAtOnce(true);
    Bitmap part = Device::Capture(Screen::Width(), Screen::Height(), from, size, DrawFrame);
    Texture::ReduceAtOnce(false);
    TheState().reading = false;
    return part;
}

void Renderer::WarmUp() { TheState().warmingUp = 0; }

std::vector<std::string> Renderer::UnwarmedKinds() {
    std::vector<std::string> names;
    State& state = TheState();
    if (!state.warmingUp || !state.device) return names;
    for (const DrawKind& kind : state.device->Unwarmed()) names.push_back(NameOf(kind));
    return names;
}

void Renderer::TimeDraws(bool timed) {
    State& state = TheState();
    state.timingDraws = timed;
    if (state.device) state.device->TimeDraws(timed);
}

std::optional<Renderer::SlowDraw> Renderer::TakeSlowestDraw() {
    return std::exchange(TheState().slowest, std::nullopt);
}

int Renderer::DrawCalls() { return TheState().drawCalls; }
std::size_t Renderer::Shapes() { return TheState().shapes; }

bool Renderer::Expect(const Node& subtree, float keptSeconds, bool now) {
    Expecter expecter(static_cast<int>(keptSeconds * kFramesASecond), now);
    ExpectAll(subtree, expecter);
    return expecter.ready;
}

bool Renderer::Expect(const Picture& picture, float keptSeconds, bool now) {
    Expecter expecter(static_cast<int>(keptSeconds * kFramesASecond), now);
    expecter.DrawPicture(picture, {}, kWhite, {});
    return expecter.ready;
}

void Renderer::ShowWhenReady(const Node& subtree) {
    std::vector<State::Held>& held = TheState().held;
    if (std::ranges::none_of(held, [&](const State::Held& each) { return each.node.Get() == &subtree; }))
        held.push_back({.node = subtree});
}

void Renderer::ReleaseIdleTextures() { Texture::ReleaseUndrawn(); }

void Renderer::Release() {
    TheState().device.reset();
    Texture::ForgetAll();
}

}  // namespace scoop
