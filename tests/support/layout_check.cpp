#include "support/layout_check.hpp"

#include <fmt/format.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "engine/core/node.hpp"
#include "engine/core/screen.hpp"
#include "engine/render/canvas.hpp"
#include "engine/render/draw_context.hpp"
#include "engine/render/draw_order.hpp"
#include "engine/render/effects.hpp"
#include "engine/render/font/text_layout.hpp"
#include "engine/render/gl/brush.hpp"
#include "engine/render/gl/polygon.hpp"
#include "engine/render/gl/texture.hpp"
#include "engine/render/graphic.hpp"
#include "engine/render/image.hpp"
#include "engine/render/layout_mark.hpp"
#include "engine/render/particles.hpp"
#include "engine/render/picture_data.hpp"
#include "engine/render/text.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/scroll_view.hpp"
#include "support/target.hpp"
#include "support/test_folder.hpp"

namespace scoop {
namespace {

// Pixels that outlines and rounding may take.
constexpr float kSlack = 2;
// Below this a graphic is not seen, and does not cover what is under it.
constexpr float kFaint = 0.05f;
constexpr float kCovering = 0.3f;
// From this on a graphic hides what is under it; below, as a veil does, it lets it show through.
constexpr float kHiding = 0.75f;
constexpr Rect kEverywhere{Vec2(-1e9f), Vec2(1e9f)};
// The share of a thing that must be hidden for it to count as covered.
constexpr float kCovered = 0.2f;
// The share of it that must be hidden for a thing to be out of sight.
constexpr float kWhole = 0.98f;
// The least size of letters that are read, in design units; and the least alpha of a text that is there to be read,
// below which it is fading in or out, or a faint print on a picture.
constexpr float kSmallestLetters = 20;
constexpr float kReadable = 0.5f;
// What rounding and a search for the size that fits may take from it, in pixels.
constexpr float kLetterSlack = 0.25f;

float AreaOf(const Rect& rect) { return rect.Width() > 0 && rect.Height() > 0 ? rect.Width() * rect.Height() : 0; }

Rect Grown(const Rect& rect, float by) { return {rect.min - Vec2(by), rect.max + Vec2(by)}; }

bool Within(const Rect& inner, const Rect& outer) {
    return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y && inner.max.x <= outer.max.x &&
           inner.max.y <= outer.max.y;
}

// The size on the screen of one unit that the transform places.
float PixelsPer(const Affine& transform) {
    return std::sqrt(std::abs(transform.x.x * transform.y.y - transform.x.y * transform.y.x));
}

// How far the rectangle sticks out of the other, side by side.
std::string Excess(const Rect& inner, const Rect& outer) {
    std::vector<std::string> sides;
    const auto side = [&](const char* name, float by) {
        if (by > kSlack) sides.push_back(fmt::format("{:.0f} px past the {}", by, name));
    };
    side("left", outer.min.x - inner.min.x);
    side("right", inner.max.x - outer.max.x);
    side("bottom", outer.min.y - inner.min.y);
    side("top", inner.max.y - outer.max.y);
    return fmt::format("{}", fmt::join(sides, ", "));
}

// Which pixels of a texture show, read once for each texture.
struct Opacity {
    std::weak_ptr<const Texture> texture;
    std::vector<std::uint8_t> alpha;  // The top row first; empty where the pixels could not be read.
    // Premultiplied, four to a pixel, for a picture, once they are asked for; else empty.
    std::vector<std::uint8_t> colours;
    bool coloursRead = false;
    // The boxes of the pixels that show, by the region looked in and the least alpha.
    std::map<std::array<int, 5>, std::optional<std::array<int, 4>>> boxes;
};

Opacity& OpacityOf(const Texture& texture) {
    static std::unordered_map<const Texture*, Opacity> read;
    Opacity& entry = read[&texture];
    const auto owner = texture.weak_from_this();
    if (entry.texture.owner_before(owner) || owner.owner_before(entry.texture) || entry.texture.expired()) {
        entry = Opacity{};
        entry.texture = owner;
        try {
            const std::vector<std::uint8_t> pixels = texture.ReadSource();
            const std::size_t count = std::size_t(texture.Width()) * texture.Height();
            const std::size_t channels = count ? pixels.size() / count : 0;
            if (channels == 1) entry.alpha = pixels;  // A distance field: ink from its middle value on.
            for (std::size_t i = 0; channels == 4 && i < count; ++i) entry.alpha.push_back(pixels[i * 4 + 3]);
        } catch (const std::exception&) {
        }
    }
    return entry;
}

float OpacityAt(const Texture& texture, Vec2 uv) {
    const Opacity& entry = OpacityOf(texture);
    if (entry.alpha.empty()) return 1;
    const int x = std::clamp(static_cast<int>(uv.x * texture.Width()), 0, texture.Width() - 1);
    const int y = std::clamp(static_cast<int>(uv.y * texture.Height()), 0, texture.Height() - 1);
    return entry.alpha[std::size_t(y) * texture.Width() + x] / 255.0f;
}

// The premultiplied colour of the texture at the point; nothing where its pixels could not be read. Coordinates past
// its edges wrap, as a pattern's do.
std::optional<Color> ColourAt(const Texture& texture, Vec2 uv) {
    Opacity& entry = OpacityOf(texture);
    if (!std::exchange(entry.coloursRead, true)) {
        try {
            std::vector<std::uint8_t> pixels = texture.ReadSource();
            if (pixels.size() == std::size_t(texture.Width()) * texture.Height() * 4) entry.colours = std::move(pixels);
        } catch (const std::exception&) {
        }
    }
    if (entry.colours.empty()) return std::nullopt;
    uv = glm::fract(uv);
    const int x = std::clamp(static_cast<int>(uv.x * texture.Width()), 0, texture.Width() - 1);
    const int y = std::clamp(static_cast<int>(uv.y * texture.Height()), 0, texture.Height() - 1);
    const std::uint8_t* pixel = entry.colours.data() + (std::size_t(y) * texture.Width() + x) * 4;
    return Color{pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, pixel[3] / 255.0f};
}

// Within the region of texture coordinates, the box of the pixels whose alpha reaches the least given: a picture's
// transparent margins, and a glow that fades out, are not what the player sees of it. Nothing where none reaches it.
std::optional<Rect> OpaqueBox(const Texture& texture, const Rect& uv, float least) {
    Opacity& entry = OpacityOf(texture);
    if (entry.alpha.empty()) return uv;
    const int width = texture.Width(), height = texture.Height();
    const int x0 = std::clamp(static_cast<int>(std::floor(uv.min.x * width)), 0, width - 1);
    const int y0 = std::clamp(static_cast<int>(std::floor(uv.min.y * height)), 0, height - 1);
    const int x1 = std::clamp(static_cast<int>(std::ceil(uv.max.x * width)), x0 + 1, width);
    const int y1 = std::clamp(static_cast<int>(std::ceil(uv.max.y * height)), y0 + 1, height);
    const int threshold = std::clamp(static_cast<int>(std::ceil(least * 255)), 1, 256);
    const auto [found, isNew] = entry.boxes.try_emplace({x0, y0, x1, y1, threshold});
    if (isNew) {
        std::array<int, 4> box{x1, y1, x0 - 1, y0 - 1};
        for (int y = y0; y < y1; ++y) {
            const std::uint8_t* row = entry.alpha.data() + std::size_t(y) * width;
            for (int x = x0; x < x1; ++x) {
                if (row[x] < threshold) continue;
                box = {std::min(box[0], x), std::min(box[1], y), std::max(box[2], x), std::max(box[3], y)};
            }
        }
        if (box[0] <= box[2]) found->second = box;
    }
    if (!found->second) return std::nullopt;
    const auto& [left, top, right, bottom] = *found->second;
    return Rect{{float(left) / width, float(top) / height}, {float(right + 1) / width, float(bottom + 1) / height}};
}

// One polygon as it reaches the screen.
struct Piece {
    Polygon polygon;
    Rect bounds;  // Within the masks around it.
    const Texture* texture = nullptr;
    bool isGlyph = false;
    std::optional<Affine> toUv;
    float alpha = 1;
    Color tint;
    // Where it paints more than faintly, within `bounds`; nothing if nowhere.
    std::optional<Rect> solid;

    // What it lays over the point, premultiplied; nothing where that cannot be told.
    std::optional<Color> PaintAt(Vec2 point) const {
        if (AlphaAt(point) <= 0) return Color{0, 0, 0, 0};
        Color own{1, 1, 1, 1};
        if (texture) {
            const std::optional<Color> read = toUv ? ColourAt(*texture, toUv->Apply(point)) : std::nullopt;
            if (!read) return std::nullopt;
            own = *read;
        }
        return Color{own.r * tint.r * alpha, own.g * tint.g * alpha, own.b * tint.b * alpha, own.a * alpha};
    }

    // Whether it paints the point, more than faintly.
    bool Shows(Vec2 point) const { return AlphaAt(point) >= Least(); }
    // Whether what is under the point no longer shows through.
    bool Hides(Vec2 point) const { return AlphaAt(point) >= (isGlyph ? Least() : kHiding); }

    float AlphaAt(Vec2 point) const {
        if (!bounds.Contains(point)) return 0;
        const std::span<const Corner> corners = polygon.Corners();
        float turn = 0;
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const Vec2 a = corners[i].position;
            const Vec2 b = corners[(i + 1) % corners.size()].position;
            const float cross = (b.x - a.x) * (point.y - a.y) - (b.y - a.y) * (point.x - a.x);
            if (cross * turn < 0) return 0;
            if (cross != 0) turn = cross;
        }
        float shown = alpha;
        if (texture && toUv) shown *= OpacityAt(*texture, toUv->Apply(point));
        return shown;
    }

    float Least() const { return isGlyph ? 0.4f : 0.5f; }

    std::optional<Rect> FindSolid() const {
        if (alpha < Least()) return std::nullopt;
        if (!texture || !toUv || isGlyph || texture->Repeats()) return bounds;
        const std::optional<Affine> fromUv = toUv->Inverse();
        if (!fromUv) return bounds;
        std::optional<Rect> uv;
        for (const Corner& corner : polygon.Corners()) {
            const Rect at{corner.uv, corner.uv};
            uv = uv ? Union(*uv, at) : at;
        }
        const std::optional<Rect> opaque = OpaqueBox(*texture, *uv, Least() / alpha);
        if (!opaque) return std::nullopt;
        const Rect box = Intersection(fromUv->Apply(*opaque), bounds);
        if (AreaOf(box) <= 0) return std::nullopt;
        // Turned, the box of its opaque pixels is larger than they are on the screen: they are looked for there.
        const float turn = std::abs(toUv->x.y) + std::abs(toUv->y.x);
        if (turn <= 1e-3f * (std::abs(toUv->x.x) + std::abs(toUv->y.y))) return box;
        constexpr int kAcross = 48;
        const Vec2 step = box.Size() / float(kAcross);
        std::optional<Rect> solid;
        for (int row = 0; row < kAcross; ++row) {
            for (int column = 0; column < kAcross; ++column) {
                const Vec2 point = box.min + step * (Vec2(column, row) + 0.5f);
                if (!Shows(point)) continue;
                const Rect around{point - step / 2.0f, point + step / 2.0f};
                solid = solid ? Union(*solid, around) : around;
            }
        }
        return solid;
    }
};

// The map from screen points to texture coordinates that the polygon's corners give.
std::optional<Affine> UvMapOf(const Polygon& polygon) {
    const std::span<const Corner> corners = polygon.Corners();
    for (std::size_t i = 2; i < corners.size(); ++i) {
        const Vec2 a = corners[1].position - corners[0].position;
        const Vec2 b = corners[i].position - corners[0].position;
        const float determinant = a.x * b.y - a.y * b.x;
        if (std::abs(determinant) < 1e-6f) continue;
        // The inverse of the matrix whose columns are a and b, then the texture's own edges.
        const Vec2 inverseX = Vec2(b.y, -a.y) / determinant;
        const Vec2 inverseY = Vec2(-b.x, a.x) / determinant;
        const Vec2 u = corners[1].uv - corners[0].uv;
        const Vec2 v = corners[i].uv - corners[0].uv;
        Affine map{u * inverseX.x + v * inverseX.y, u * inverseY.x + v * inverseY.y, Vec2(0)};
        map.origin = corners[0].uv - map.ApplyToVector(corners[0].position);
        return map;
    }
    return std::nullopt;
}

// What a graphic paints, found by letting it draw into this.
class Measure final : public DrawContext {
public:
    void Begin(const DrawOrder::Inherited& state, Rect clip) {
        m_State = state;
        m_Clips.assign(1, clip);
        pieces.clear();
    }

    void DrawPicture(const Picture& picture, const Rect& rect, Color color, const Affine& transform) override {
        Polygon polygon(rect, UvOf(picture));
        polygon.Transform(transform);
        DrawPolygon(polygon, BrushOf(picture, color));
    }

    void DrawPolygon(const Polygon& polygon, const Brush& brush) override {
        const float alpha = brush.color.a * m_State.alpha;
        if (polygon.IsEmpty() || alpha < kFaint) return;
        Piece piece{polygon};
        piece.polygon.Transform(m_State.toScreen);
        piece.bounds = Intersection(piece.polygon.Bounds(), m_Clips.back());
        if (AreaOf(piece.bounds) <= 0) return;
        piece.texture = brush.texture;
        piece.isGlyph = brush.shader == Shader::Glyph;
        if (piece.texture) piece.toUv = UvMapOf(piece.polygon);
        piece.alpha = alpha;
        piece.tint = brush.color;
        piece.solid = piece.FindSolid();
        pieces.push_back(std::move(piece));
    }

    void PushMask(const Picture& picture, const Rect& rect, const Affine& transform, bool outside) override {
        Polygon polygon(rect);
        polygon.Transform(transform);
        polygon.Transform(m_State.toScreen);
        // What is left outside a mask has no simple bounds; the whole of it is kept.
        m_Clips.push_back(outside ? m_Clips.back() : Intersection(m_Clips.back(), polygon.Bounds()));
    }

    void PopMask() override {
        if (m_Clips.size() > 1) m_Clips.pop_back();
    }

    float ArtScale() const override { return m_State.space == DrawOrder::Space::World ? 1 / kUnitsPerWorldUnit : 1; }

    float PixelsPerUnit() const override { return PixelsPer(m_State.toScreen); }

    std::vector<Piece> pieces;

private:
    DrawOrder::Inherited m_State;
    std::vector<Rect> m_Clips;
};

// A graphic as it is seen.
struct Seen {
    const DrawOrder::Item* item;
    Rect drawn;                 // Before the masks around it; for a text, where its letters are.
    Rect shown;                 // After them.
    std::optional<Rect> solid;  // Of `shown`, where it paints more than faintly.
    std::vector<Piece> pieces;
    bool overlay;

    bool Shows(Vec2 point) const {
        if (IsText()) return solid && solid->Contains(point);
        return std::ranges::any_of(pieces, [point](const Piece& piece) { return piece.Shows(point); });
    }
    // A text is read as a line, and hides what is under it all over the box of its letters; a veil lets it show.
    bool Hides(Vec2 point) const {
        if (IsText()) return solid && solid->Contains(point);
        return std::ranges::any_of(pieces, [point](const Piece& piece) { return piece.Hides(point); });
    }
    bool IsText() const { return dynamic_cast<const Text*>(item->graphic); }
};

// A thing to touch or read.
struct Subject {
    const Node* node;
    Rect shown;
    std::vector<std::size_t> parts;  // Its graphics, in the draw order.
    bool isText = false;
    std::vector<std::size_t> carried;  // The graphics of the texts and pictures on it, in the draw order.
};

class Checker {
public:
    Checker() : m_Order(DrawOrder::Purpose::Drawing) {
        MeasureAll();
        FindSubjects();
    }

    std::vector<LayoutFault> Faults() {
        CheckTexts();
        CheckUnderCover();
        const Rect screen = Screen::Bounds();
        // Lists that run on past the screen's edge, by where they run past it.
        std::map<const ScrollView*, Rect> runOn;
        for (const Subject& subject : m_Subjects) {
            // A list's cells come and go at its ends as it scrolls: along it, only its view has to be on the screen.
            Rect bounds = screen;
            const ScrollView* list = ListOf(*subject.node);
            if (list) {
                const int along = IndexOf(list->axis);
                bounds.min[along] = kEverywhere.min[along];
                bounds.max[along] = kEverywhere.max[along];
                const auto [entry, isNew] = runOn.try_emplace(list, screen);
                entry->second = Union(entry->second, subject.shown);
            }
            if (!Within(subject.shown, Grown(bounds, kSlack)) && AreaOf(Intersection(subject.shown, screen)) > 0)
                Add(*subject.node, "cut by the screen's edge, " + Excess(subject.shown, bounds));
            if (const std::optional<std::string> cover = CoverOf(subject)) Add(*subject.node, *cover);
            if (subject.isText)
                if (const std::optional<std::string> cover = OverlayOn(subject)) Add(*subject.node, *cover);
        }
        for (const auto& [list, cells] : runOn) {
            const int along = IndexOf(list->axis);
            const Rect view = ScreenRectOf(list->GetNode());
            // What the view would show beyond the edge.
            Rect beyond = Intersection(view, cells);
            for (int axis = 0; axis < 2; ++axis) {
                if (axis == along) continue;
                beyond.min[axis] = screen.min[axis];
                beyond.max[axis] = screen.max[axis];
            }
            if (!Within(beyond, Grown(screen, kSlack)))
                Add(list->GetNode(), "cut by the screen's edge, its view " + Excess(beyond, screen));
        }
        CheckPopupsBeneath();
        CheckBareBands();
        return std::move(m_Faults);
    }

private:
    void MeasureAll() {
        Measure measure;
        std::vector<std::optional<Rect>> scopeClips(m_Order.scopes.size());
        for (const DrawOrder::Item& item : m_Order.items) {
            Graphic& graphic = *item.graphic;
            // An input blocker over the whole screen, seen or not.
            if (graphic.raycastTarget && item.alpha > 0 &&
                IsLayer(item, item.toScreen.Apply(graphic.GetNode().LocalRect()), 1)) {
                m_LastLayer = m_Seen.size();
                // Unless it is drawn as a layer, below, it leaves what is under it in plain sight, as a cover still on
                // its way in does.
                m_Cover = m_LastLayer;
            }
            const float alpha = graphic.color.a * item.alpha;
            if (alpha < kFaint) continue;
            const Rect clip = ClipOf(item.scope, scopeClips, measure);
            measure.Begin(item, clip);
            graphic.Draw(measure);
            std::optional<Rect> drawn;
            for (const Piece& piece : measure.pieces) drawn = drawn ? Union(*drawn, piece.bounds) : piece.bounds;
            if (!drawn) continue;
            if (const auto* text = dynamic_cast<const Text*>(&graphic)) drawn = item.toScreen.Apply(text->InkBounds());
            const Rect shown = Intersection(*drawn, clip);
            if (AreaOf(shown) <= 0) continue;
            std::optional<Rect> solid;
            for (const Piece& piece : measure.pieces)
                if (piece.solid) solid = solid ? Union(*solid, *piece.solid) : *piece.solid;
            if (dynamic_cast<const Text*>(&graphic)) solid = shown;
            const bool overlay = IsOverlay(graphic);
            if (!overlay && IsLayer(item, shown, alpha)) {
                m_LastLayer = m_Seen.size();
                m_Cover = alpha >= kHiding ? std::optional(m_LastLayer) : std::nullopt;
            }
            m_Seen.push_back({&item, *drawn, shown, solid, std::move(measure.pieces), overlay});
        }
    }

    // A graphic over the whole screen, drawn or taking the pointer, ends what is beneath it.
    static bool IsLayer(const DrawOrder::Item& item, const Rect& rect, float alpha) {
        return alpha >= kCovering && !dynamic_cast<const Particles*>(item.graphic) &&
               Within(Grown(Screen::Bounds(), -kSlack), rect);
    }

    static bool IsOverlay(const Graphic& graphic) {
        if (dynamic_cast<const Particles*>(&graphic)) return true;
        const auto* mark = graphic.GetNode().GetInParent<LayoutMark>();
        return mark && mark->role == LayoutRole::Overlay;
    }

    Rect ClipOf(int scope, std::vector<std::optional<Rect>>& clips, Measure& measure) {
        if (scope < 0) return kEverywhere;
        if (clips[scope]) return *clips[scope];
        const DrawOrder::Scope& own = m_Order.scopes[scope];
        Rect clip = ClipOf(own.scope, clips, measure);
        if (own.shape && !own.inverted) {
            measure.Begin(own, clip);
            own.shape->Draw(measure);
            std::optional<Rect> shape;
            for (const Piece& piece : measure.pieces) shape = shape ? Union(*shape, piece.bounds) : piece.bounds;
            clip = shape.value_or(Rect{});
        } else if (!own.shape) {
            clip = Intersection(clip, own.toScreen.Apply(own.node->LocalRect()));
        }
        clips[scope] = clip;
        return clip;
    }

    // The list whose scrolled content holds the node.
    static const ScrollView* ListOf(const Node& node) {
        for (const Node* at = node.Parent(); at; at = at->Parent()) {
            const auto* list = at->Get<ScrollView>();
            if (list && list->IsEnabled() && list->content && node.IsWithin(*list->content)) return list;
        }
        return nullptr;
    }

    static const Node* TouchedAt(const Node& node) {
        for (const Node* at = &node; at; at = at->Parent())
            if (HandlesPointer(*at)) return at;
        return nullptr;
    }

    void FindSubjects() {
        // Things to touch: by their own graphics, or else by those of their subtree outside other things to touch.
        std::map<const Node*, Subject> own, within, content;
        // A thing is measured by where its graphics paint, not by their rectangles.
        const auto add = [](std::map<const Node*, Subject>& into, const Node& node, const Seen& seen, std::size_t i) {
            if (!seen.solid) return;
            const auto [entry, isNew] = into.try_emplace(&node, Subject{&node, *seen.solid, {}});
            entry->second.shown = Union(entry->second.shown, *seen.solid);
            entry->second.parts.push_back(i);
        };
        for (std::size_t i = m_LastLayer; i < m_Seen.size(); ++i) {
            const Seen& seen = m_Seen[i];
            if (seen.overlay) continue;
            const Node& node = seen.item->graphic->GetNode();
            if (dynamic_cast<const Text*>(seen.item->graphic)) m_Subjects.push_back({&node, seen.shown, {i}, true});
            if (const Node* touched = TouchedAt(node)) add(touched == &node ? own : within, *touched, seen, i);
            for (const Node* at = &node; at; at = at->Parent()) {
                const auto* mark = at->Get<LayoutMark>();
                if (mark && mark->role == LayoutRole::Content) add(content, *at, seen, i);
            }
        }
        // What takes the pointer all over the screen is a background.
        const Rect wholeScreen = Grown(Screen::Bounds(), -kSlack);
        for (auto& [node, subject] : within) {
            const auto [entry, isNew] = own.try_emplace(node, subject);
            entry->second.carried = subject.parts;
        }
        for (const auto& [node, subject] : own)
            if (!Within(wholeScreen, subject.shown)) m_Subjects.push_back(subject);
        for (const auto& [node, subject] : content) m_Subjects.push_back(subject);
    }

    void CheckTexts() {
        for (std::size_t i = m_LastLayer; i < m_Seen.size(); ++i) {
            const Seen& seen = m_Seen[i];
            const auto* text = dynamic_cast<const Text*>(seen.item->graphic);
            if (!text) continue;
            // In the text's own units, which may be turned or scaled, then in pixels. A side of length 0 sets no limit.
            const Rect ink = text->InkBounds();
            Rect box = text->GetNode().LocalRect();
            for (int axis = 0; axis < 2; ++axis) {
                if (box.Size()[axis] > 0) continue;
                box.min[axis] = std::min(box.min[axis], ink.min[axis]);
                box.max[axis] = std::max(box.max[axis], ink.max[axis]);
            }
            const float pixels = PixelsPer(seen.item->toScreen);
            const Rect scaled{ink.min * pixels, ink.max * pixels};
            const Rect scaledBox{box.min * pixels, box.max * pixels};
            if (!Within(scaled, Grown(scaledBox, kSlack)))
                Add(text->GetNode(),
                    fmt::format("its letters leave its box, {}: \"{}\"", Excess(scaled, scaledBox), text->GetText()));
            CheckLetterSize(seen, *text);
        }
    }

    // A text that is there to be read is drawn no smaller on the screen than the design's least size of letters at this
    // screen's shape, through every scale above it and however far it shrinks to fit. One that is faint, fading in or
    // out or a print on a picture, is not read, and neither is one still growing into its place. A tester's tool
    // keeps letters of its own size.
    void CheckLetterSize(const Seen& seen, const Text& text) {
        if (text.color.a * seen.item->alpha < kReadable || IsGrowing(text.GetNode()) || IsTool(text.GetNode())) return;
        const float artScale = text.GetNode().GetInParent<Canvas>() ? 1 : 1 / kUnitsPerWorldUnit;
        const TextLayout layout(text.GetText(), text.style, glm::max(text.GetNode().Size() / artScale, Vec2(0)));
        std::optional<float> smallest;
        for (const TextLayout::Glyph& glyph : layout.Glyphs()) {
            if (glyph.size <= 0 || glyph.character == ' ' || glyph.character == '\n') continue;
            smallest = std::min(smallest.value_or(glyph.size), glyph.size);
        }
        if (!smallest) return;
        const float pixels = *smallest * artScale * PixelsPer(seen.item->toScreen);
        const Vec2 ratio = Screen::Size() / kDesignSize;
        const float least = kSmallestLetters * std::min(ratio.x, ratio.y);
        if (pixels < least - kLetterSlack)
            Add(text.GetNode(),
                fmt::format("its letters are {:.1f} px, below the {:.1f} px of {:.0f} design units: \"{}\"", pixels,
                            least, kSmallestLetters, text.GetText()));
    }

    // Whether the node lies in a tester's tool, whatever other marks there are within it.
    static bool IsTool(const Node& node) {
        for (const Node* at = &node; at; at = at->Parent())
            if (const auto* mark = at->Get<LayoutMark>(); mark && mark->role == LayoutRole::Tool) return true;
        return false;
    }

    // Whether a tween moves the node, or one above it, on its own account or on one of its components'.
    static bool IsMoving(const Node& node) {
        for (const Node* at = &node; at; at = at->Parent()) {
            if (tween::IsTweening(Ref<const Object>(*at))) return true;
            for (const auto& component : at->Components())
                if (tween::IsTweening(Ref<const Object>(*component))) return true;
        }
        return false;
    }

    // Whether the node, or one above it, is drawn smaller than its own size while a tween moves it: a line that pops
    // up, say, is read once it has grown.
    static bool IsGrowing(const Node& node) {
        for (const Node* at = &node; at; at = at->Parent()) {
            const Vec2 scale = at->Scale();
            if ((scale.x < 1 || scale.y < 1) && tween::IsTweening(Ref<const Object>(*at))) return true;
        }
        return false;
    }

    // A cover over the whole screen, such as the curtain of a scene's change, hides what is under it; but where its
    // edge is ragged, or it is still on its way in behind the unseen blocker that comes with it, what is under it
    // shows. A text there is read, whole or not at all: neither cut by the cover, nor by the screen's edge.
    void CheckUnderCover() {
        if (!m_Cover) return;
        const Rect screen = Screen::Bounds();
        for (std::size_t i = 0; i < m_LastLayer; ++i) {
            const Seen& seen = m_Seen[i];
            if (seen.overlay || !seen.IsText() || !seen.solid) continue;
            const Rect area = Intersection(*seen.solid, screen);
            if (AreaOf(area) <= 0) continue;
            const Node& node = seen.item->graphic->GetNode();
            const std::size_t parts[] = {i};
            const std::vector<Vec2> points = PointsOn(area, parts, true);
            if (HidingOf(points, area, i, node).share >= kWhole) continue;
            const Hiding byCover = HidingOf(points, area, *m_Cover - 1, node);
            if (byCover.worst && byCover.share >= kCovered)
                Add(node, fmt::format("{:.0f} % of it lies under {}", 100 * byCover.share, byCover.worst->Path()));
            else if (!Within(seen.shown, Grown(screen, kSlack)))
                Add(node, "cut by the screen's edge, " + Excess(seen.shown, screen));
        }
    }

    // A popup beneath another whose dim it shows through. What lies between two dims that the player sees through, as
    // a dialog over a dialog, reads through the upper one; over a backdrop that hides all below, it is the screen that
    // the dialog stands on. A veil, as the loading overlay is, and a dimmer with a hole mean to show what is under
    // them; the dim of a modal layer (Modal) is a dim, however light.
    void CheckPopupsBeneath() {
        constexpr float kOpaque = 0.99f;
        const auto alphaOf = [](const Seen& seen) { return seen.item->graphic->color.a * seen.item->alpha; };
        // The layers that are seen, from the last that hides all below it on.
        std::vector<std::size_t> layers;
        for (std::size_t i = 0; i < m_Seen.size(); ++i) {
            const Seen& seen = m_Seen[i];
            if (seen.overlay || !IsLayer(*seen.item, seen.shown, alphaOf(seen))) continue;
            // A see-through picture over the screen, such as a backdrop's pattern, is part of what it lies on: only a
            // plain colour is a dim.
            const auto* image = dynamic_cast<const Image*>(seen.item->graphic);
            if (alphaOf(seen) < kOpaque && image && image->picture) continue;
            if (alphaOf(seen) >= kOpaque) layers.clear();
            layers.push_back(i);
        }
        for (std::size_t pair = 1; pair < layers.size(); ++pair) {
            const Seen& lower = m_Seen[layers[pair - 1]];
            const Seen& upper = m_Seen[layers[pair]];
            const float above = alphaOf(upper);
            // Through a veil this dark, as a console's, nothing of what is beneath it reads.
            constexpr float kDark = 0.9f;
            if ((above < kHiding && !IsModalDim(upper)) || above >= kDark || alphaOf(lower) >= kOpaque ||
                dynamic_cast<const Dimmer*>(upper.item->graphic))
                continue;
            // What the upper popup's own panels hide is not seen.
            std::vector<std::string> read;
            std::size_t shown = 0;
            for (std::size_t i = layers[pair - 1] + 1; i < layers[pair] && read.size() < 3; ++i) {
                const Seen& seen = m_Seen[i];
                if (seen.overlay || !seen.solid) continue;
                const Rect area = Intersection(*seen.solid, Screen::Bounds());
                if (AreaOf(area) <= 0) continue;
                const std::size_t parts[] = {i};
                const Node& node = seen.item->graphic->GetNode();
                if (HidingOf(PointsOn(area, parts), area, layers[pair], node).share >= kWhole) continue;
                ++shown;
                if (const auto* text = dynamic_cast<const Text*>(seen.item->graphic))
                    read.push_back(fmt::format("\"{}\"", text->GetText()));
            }
            if (shown == 0) continue;
            const Node& beneath = lower.item->graphic->GetNode();
            Add(beneath.Parent() ? *beneath.Parent() : beneath,
                fmt::format(
                    "a popup beneath another shows through {}: {}", upper.item->graphic->GetNode().Path(),
                    read.empty() ? fmt::format("{} graphics", shown) : fmt::format("{}", fmt::join(read, ", "))));
        }
    }

    // A band along the top or the bottom of the screen that nothing but one flat colour paints, beneath what is
    // touched or read on it: where the room's art ends short of the edge, as a wall too low for a tall phone does. The
    // room is what is drawn across the whole width from the last layer on, and it must hide what is beneath it; a
    // plain backdrop all over the screen is not a band.
    void CheckBareBands() {
        constexpr int kAcross = 32;
        constexpr float kStep = 0.005f;    // Of the screen's height, from one line looked at to the next.
        constexpr float kBare = 0.05f;     // The least share of the height that a band must take to be seen.
        constexpr float kDeepest = 0.25f;  // Deeper than this, it is the screen's backdrop.
        const Rect screen = Screen::Bounds();
        std::vector<std::size_t> room;
        for (std::size_t i = m_LastLayer; i < m_Seen.size(); ++i) {
            const Seen& seen = m_Seen[i];
            if (seen.overlay || seen.IsText() || dynamic_cast<const Particles*>(seen.item->graphic) ||
                seen.shown.min.x > screen.min.x + kSlack || seen.shown.max.x < screen.max.x - kSlack)
                continue;
            room.push_back(i);
        }
        const auto same = [](const Color& a, const Color& b) {
            constexpr float kTolerance = 2.5f / 255;
            return std::abs(a.r - b.r) <= kTolerance && std::abs(a.g - b.g) <= kTolerance &&
                   std::abs(a.b - b.b) <= kTolerance;
        };
        // The one colour of the line across the screen at that height, if the room paints it so.
        const auto flatLine = [&](float y) -> std::optional<Color> {
            std::optional<Color> line;
            for (int column = 0; column < kAcross; ++column) {
                const std::optional<Color> seen =
                    RoomColourAt(room, {screen.min.x + screen.Width() * (column + 0.5f) / kAcross, y});
                if (!seen || (line && !same(*line, *seen))) return std::nullopt;
                line = seen;
            }
            return line;
        };
        // How many of the points across the line the room paints in another colour than this.
        const auto otherAcross = [&](float y, const Color& colour) {
            int other = 0;
            for (int column = 0; column < kAcross; ++column) {
                const std::optional<Color> seen =
                    RoomColourAt(room, {screen.min.x + screen.Width() * (column + 0.5f) / kAcross, y});
                other += seen && !same(*seen, colour);
            }
            return other;
        };
        for (const bool top : {true, false}) {
            const float edge = top ? screen.max.y : screen.min.y;
            const float step = (top ? -kStep : kStep) * screen.Height();
            std::optional<Color> band;
            int lines = 0;
            for (; lines * kStep < kDeepest; ++lines) {
                const std::optional<Color> line = flatLine(edge + step * (lines + 0.5f));
                if (!line || (band && !same(*band, *line))) break;
                band = line;
            }
            // It ends where the art begins, all across the screen; a sky that clouds break into goes on past them.
            if (lines * kStep < kBare || lines * kStep >= kDeepest ||
                otherAcross(edge + step * (lines + 0.5f), *band) < kAcross * 9 / 10)
                continue;
            // Named for what paints it, the last of the room there.
            const Vec2 middle(screen.Center().x, edge + step * lines / 2);
            const Node* painter = nullptr;
            for (const std::size_t i : room)
                if (m_Seen[i].Shows(middle)) painter = &m_Seen[i].item->graphic->GetNode();
            if (painter)
                Add(*painter,
                    fmt::format("a bare band of one flat colour runs along the {} of the screen, {:.0f} px deep",
                                top ? "top" : "bottom", std::abs(step) * lines));
        }
    }

    // What the graphics paint at the point, one over another, where they hide all beneath them.
    std::optional<Color> RoomColourAt(std::span<const std::size_t> room, Vec2 point) const {
        Color seen{0, 0, 0, 0};
        for (const std::size_t i : room) {
            for (const Piece& piece : m_Seen[i].pieces) {
                const std::optional<Color> paint = piece.PaintAt(point);
                if (!paint) return std::nullopt;
                const float under = 1 - paint->a;
                seen = {seen.r * under + paint->r, seen.g * under + paint->g, seen.b * under + paint->b,
                        seen.a * under + paint->a};
            }
        }
        if (seen.a < 0.99f) return std::nullopt;
        return seen;
    }

    // Whether the graphic is the dim of a modal layer, which is a dim however lightly it is drawn.
    static bool IsModalDim(const Seen& seen) {
        const Node& node = seen.item->graphic->GetNode();
        for (const Node* at = &node; at; at = at->Parent())
            if (const auto* modal = at->Get<Modal>(); modal && modal->dim.Get() == &node) return true;
        return false;
    }

    // Points across the area, where one of the graphics paints, or all of them.
    std::vector<Vec2> PointsOn(const Rect& area, std::span<const std::size_t> parts, bool all = false) const {
        constexpr int kAcross = 16;
        std::vector<Vec2> points;
        for (int row = 0; row < kAcross; ++row) {
            for (int column = 0; column < kAcross; ++column) {
                const Vec2 point = area.min + area.Size() * (Vec2(column, row) + 0.5f) / float(kAcross);
                if (all || std::ranges::any_of(parts, [&](std::size_t part) { return m_Seen[part].Shows(point); }))
                    points.push_back(point);
            }
        }
        return points;
    }

    struct Hiding {
        float share = 0;
        const Node* worst = nullptr;  // What hides the most.
    };

    // How much of the points what is drawn after the graphic `after` hides, leaving out what lies within the node or
    // around it.
    Hiding HidingOf(const std::vector<Vec2>& points, const Rect& area, std::size_t after, const Node& node) const {
        Hiding hiding;
        if (points.empty()) return hiding;
        std::vector<bool> hidden(points.size());
        std::size_t most = 0;
        for (std::size_t i = after + 1; i < m_Seen.size(); ++i) {
            const Seen& seen = m_Seen[i];
            if (seen.overlay || !seen.shown.Overlaps(area)) continue;
            const Node& over = seen.item->graphic->GetNode();
            if (over.IsWithin(node) || node.IsWithin(over)) continue;
            std::size_t count = 0;
            for (std::size_t p = 0; p < points.size(); ++p) {
                if (!seen.Hides(points[p])) continue;
                ++count;
                hidden[p] = true;
            }
            if (count > most) most = count, hiding.worst = &over;
        }
        hiding.share = static_cast<float>(std::ranges::count(hidden, true)) / points.size();
        return hiding;
    }

    // What hides a share of the subject, drawn after it and not part of it, found at points across it: all over a
    // text's letters, and where a picture is opaque. A thing to touch is read by what is on it: where it carries
    // texts or pictures of its own, its plain backing may lie under something, as a card under the portrait at its
    // end.
    std::optional<std::string> CoverOf(const Subject& subject) const {
        const Rect area = Intersection(subject.shown, Screen::Bounds());
        if (AreaOf(area) <= 0) return std::nullopt;
        std::span<const std::size_t> looked = subject.carried.empty() ? subject.parts : subject.carried;
        std::vector<Vec2> points = PointsOn(area, looked, subject.isText);
        if (points.empty() && !subject.carried.empty()) points = PointsOn(area, looked = subject.parts);
        const Hiding hiding = HidingOf(points, area, looked.front(), *subject.node);
        if (!hiding.worst || hiding.share < kCovered) return std::nullopt;
        if (hiding.share >= kWhole && OutOfSight(subject, area)) return std::nullopt;
        return fmt::format("{:.0f} % of it lies under {}", 100 * hiding.share, hiding.worst->Path());
    }

    // What lies over a text on purpose may still not hide its letters: a pointing hand beside the caption of the
    // button that it points at, a notice that stays over a line. What is on its way, as rewards that fly, and
    // particles come and go, and count for nothing; a tool's window over the whole of a text hides it from sight.
    std::optional<std::string> OverlayOn(const Subject& subject) const {
        const Rect area = Intersection(subject.shown, Screen::Bounds());
        if (AreaOf(area) <= 0) return std::nullopt;
        const std::vector<Vec2> points = PointsOn(area, subject.parts, true);
        std::vector<bool> hidden(points.size());
        std::size_t most = 0;
        const Node* worst = nullptr;
        for (std::size_t i = subject.parts.front() + 1; i < m_Seen.size(); ++i) {
            const Seen& seen = m_Seen[i];
            if (!seen.overlay || dynamic_cast<const Particles*>(seen.item->graphic) || !seen.shown.Overlaps(area))
                continue;
            const Node& over = seen.item->graphic->GetNode();
            if (IsMoving(over)) continue;
            if (over.IsWithin(*subject.node) || subject.node->IsWithin(over)) continue;
            std::size_t count = 0;
            for (std::size_t p = 0; p < points.size(); ++p)
                if (seen.Hides(points[p])) ++count, hidden[p] = true;
            if (count > most) most = count, worst = &over;
        }
        const float share = points.empty() ? 0 : std::ranges::count(hidden, true) / float(points.size());
        if (!worst || share < kCovered || share >= kWhole) return std::nullopt;
        // Named for the subtree that is marked, as the hand is, rather than for one of its pieces.
        const Node* marked = worst;
        for (const Node* at = worst; at; at = at->Parent())
            if (const auto* mark = at->Get<LayoutMark>(); mark && mark->role == LayoutRole::Overlay) marked = at;
        // A mark over the whole of the thing that the text is on, as a sold cell's veil with its tick, is meant.
        std::optional<Rect> extent;
        for (const Seen& seen : m_Seen)
            if (seen.item->graphic->GetNode().IsWithin(*marked))
                extent = extent ? Union(*extent, seen.shown) : seen.shown;
        const Node* thing = TouchedAt(*subject.node);
        if (extent && Within(ScreenRectOf(thing ? *thing : *subject.node), Grown(*extent, kSlack))) return std::nullopt;
        return fmt::format("{:.0f} % of its letters lie under {}", 100 * share, marked->Path());
    }

    // A thing hidden whole together with what it is drawn on is not seen at all, as a name plate is under the table
    // that is yet to move away: the player sees nothing amiss.
    bool OutOfSight(const Subject& subject, const Rect& area) const {
        for (std::size_t i = subject.parts.front(); i-- > m_LastLayer;) {
            const Seen& seen = m_Seen[i];
            const Node& under = seen.item->graphic->GetNode();
            if (seen.overlay || !seen.solid || &under == subject.node || !subject.node->IsWithin(under) ||
                !seen.solid->Overlaps(area))
                continue;
            const Rect backing = Intersection(*seen.solid, Screen::Bounds());
            const std::size_t parts[] = {i};
            return HidingOf(PointsOn(backing, parts), backing, i, under).share >= kWhole;
        }
        return false;
    }

    void Add(const Node& node, std::string what) { m_Faults.push_back({node.Path(), std::move(what)}); }

    DrawOrder m_Order;
    std::vector<Seen> m_Seen;
    std::size_t m_LastLayer = 0;
    // The last layer, when it is a picture that hides what it is drawn over rather than veiling it, or an input blocker
    // that shows nothing.
    std::optional<std::size_t> m_Cover;
    std::vector<Subject> m_Subjects;
    std::vector<LayoutFault> m_Faults;
};

std::string ProgramName() { return std::filesystem::canonical("/proc/self/exe").filename().string(); }

// Beside the programs of this build, so that two builds that run their tests at once keep theirs apart.
std::filesystem::path AllFindings() { return ProgramFolder() / "layout"; }

}  // namespace

std::vector<LayoutFault> CheckLayout() { return Checker().Faults(); }

std::filesystem::path LayoutFindingsFolder() { return AllFindings() / ProgramName(); }

void WriteLayoutFindings(const std::string& shot, const std::vector<LayoutFault>& faults) {
    const auto file = LayoutFindingsFolder() / (shot + ".json");
    std::filesystem::create_directories(file.parent_path());
    nlohmann::ordered_json found = nlohmann::ordered_json::array();
    for (const LayoutFault& fault : faults)
        found.push_back({{"shot", shot}, {"node", fault.node}, {"what", fault.what}});
    std::ofstream(file) << found.dump(1) << '\n';
}

void GatherLayoutFindings() {
    std::map<std::string, nlohmann::ordered_json> shots;
    std::error_code missing;
    for (auto it = std::filesystem::recursive_directory_iterator(AllFindings(), missing);
         it != std::filesystem::recursive_directory_iterator(); ++it) {
        if (it->path().extension() != ".json") continue;
        try {
            shots[it->path().string()] = nlohmann::ordered_json::parse(std::ifstream(it->path()));
        } catch (const nlohmann::json::exception&) {
            shots[it->path().string()] = nlohmann::ordered_json::array();  // Cut short by a crash.
        }
    }
    nlohmann::ordered_json faults = nlohmann::ordered_json::array();
    for (const auto& [file, found] : shots)
        for (const auto& fault : found) faults.push_back(fault);
    const nlohmann::ordered_json all{{"shots", shots.size()}, {"faults", faults}};
    std::filesystem::create_directories(BuildFolder() / "shots");
    std::ofstream(BuildFolder() / "shots" / "layout.json") << all.dump(1) << '\n';
}

}  // namespace scoop
