#include "support/layout_check.hpp"

#include <fmt/format.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "engine/core/node.hpp"
#include "engine/core/screen.hpp"
#include "engine/render/draw_context.hpp"
#include "engine/render/draw_order.hpp"
#include "engine/render/gl/brush.hpp"
#include "engine/render/gl/polygon.hpp"
#include "engine/render/graphic.hpp"
#include "engine/render/layout_mark.hpp"
#include "engine/render/particles.hpp"
#include "engine/render/text.hpp"
#include "support/target.hpp"
#include "support/test_folder.hpp"

namespace scoop {
namespace {

// Pixels that outlines and rounding may take.
constexpr float kSlack = 2;
// Below this a graphic is not seen, and does not cover what is under it.
constexpr float kFaint = 0.05f;
constexpr float kCovering = 0.3f;
// The share of a thing that must be hidden for it to count as covered.
constexpr float kCovered = 0.2f;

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

// The screen bounds of what a graphic draws, found by letting it draw into this.
class Measure final : public DrawContext {
public:
    void Begin(const DrawOrder::Inherited& state) {
        m_State = state;
        m_Clips.clear();
        bounds.reset();
    }

    void DrawPicture(const Picture& picture, const Rect& rect, Color color, const Affine& transform) override {
        if (color.a < kFaint) return;
        Polygon polygon(rect);
        polygon.Transform(transform);
        DrawPolygon(polygon, {color});
    }

    void DrawPolygon(const Polygon& polygon, const Brush& brush) override {
        if (polygon.IsEmpty() || brush.color.a < kFaint) return;
        Polygon placed = polygon;
        placed.Transform(m_State.toScreen);
        Rect drawn = placed.Bounds();
        for (const Rect& clip : m_Clips) drawn = Intersection(drawn, clip);
        if (AreaOf(drawn) > 0) bounds = bounds ? Union(*bounds, drawn) : drawn;
    }

    void PushMask(const Picture& picture, const Rect& rect, const Affine& transform, bool outside) override {
        Polygon polygon(rect);
        polygon.Transform(transform);
        polygon.Transform(m_State.toScreen);
        // What is left outside a mask has no simple bounds; the whole of it is kept.
        m_Clips.push_back(outside ? Rect{Vec2(-1e9f), Vec2(1e9f)} : polygon.Bounds());
    }

    void PopMask() override {
        if (!m_Clips.empty()) m_Clips.pop_back();
    }

    float ArtScale() const override { return m_State.space == DrawOrder::Space::World ? 1 / kUnitsPerWorldUnit : 1; }

    float PixelsPerUnit() const override { return PixelsPer(m_State.toScreen); }

    std::optional<Rect> bounds;

private:
    DrawOrder::Inherited m_State;
    std::vector<Rect> m_Clips;
};

// A graphic as it is seen.
struct Seen {
    const DrawOrder::Item* item;
    Rect drawn;  // Before the masks around it.
    Rect shown;  // After them.
    bool overlay;
};

// A thing to touch or read.
struct Subject {
    const Node* node;
    Rect shown;
    std::size_t first;  // The first of its graphics in the draw order.
    bool isText;
};

class Checker {
public:
    Checker() : m_Order(DrawOrder::Purpose::Drawing) {
        MeasureAll();
        FindSubjects();
    }

    std::vector<LayoutFault> Faults() {
        CheckTexts();
        for (const Subject& subject : m_Subjects) {
            const Rect screen = Screen::Bounds();
            if (!Within(subject.shown, Grown(screen, kSlack)) && AreaOf(Intersection(subject.shown, screen)) > 0)
                Add(*subject.node, "cut by the screen's edge, " + Excess(subject.shown, screen));
            if (const std::optional<std::string> cover = CoverOf(subject)) Add(*subject.node, *cover);
        }
        return std::move(m_Faults);
    }

private:
    void MeasureAll() {
        Measure measure;
        std::vector<std::optional<Rect>> scopeClips(m_Order.scopes.size());
        for (const DrawOrder::Item& item : m_Order.items) {
            Graphic& graphic = *item.graphic;
            const float alpha = graphic.color.a * item.alpha;
            if (alpha < kFaint) continue;
            Rect drawn;
            if (const auto* text = dynamic_cast<const Text*>(&graphic)) {
                drawn = item.toScreen.Apply(text->InkBounds());
            } else {
                measure.Begin(item);
                graphic.Draw(measure);
                if (!measure.bounds) {
                    if (IsLayer(item, graphic.GetNode().WorldRect(), alpha)) m_LastLayer = m_Seen.size();
                    continue;
                }
                drawn = *measure.bounds;
            }
            const Rect shown = Intersection(drawn, ClipOf(item.scope, scopeClips, measure));
            if (AreaOf(shown) <= 0) continue;
            const bool overlay = IsOverlay(graphic);
            if (!overlay && IsLayer(item, shown, alpha)) m_LastLayer = m_Seen.size();
            m_Seen.push_back({&item, drawn, shown, overlay});
        }
    }

    // A graphic over the whole screen, drawn or taking the pointer, ends what is beneath it.
    bool IsLayer(const DrawOrder::Item& item, const Rect& rect, float alpha) const {
        const bool seen = alpha >= kCovering && !dynamic_cast<const Particles*>(item.graphic);
        return (seen || item.graphic->raycastTarget) && Within(Grown(Screen::Bounds(), -kSlack), rect);
    }

    static bool IsOverlay(const Graphic& graphic) {
        if (dynamic_cast<const Particles*>(&graphic)) return true;
        const auto* mark = graphic.GetNode().GetInParent<LayoutMark>();
        return mark && mark->role == LayoutRole::Overlay;
    }

    Rect ClipOf(int scope, std::vector<std::optional<Rect>>& clips, Measure& measure) {
        if (scope < 0) return {Vec2(-1e9f), Vec2(1e9f)};
        if (clips[scope]) return *clips[scope];
        const DrawOrder::Scope& own = m_Order.scopes[scope];
        Rect clip = ClipOf(own.scope, clips, measure);
        if (own.shape && !own.inverted) {
            measure.Begin(own);
            own.shape->Draw(measure);
            clip = Intersection(clip, measure.bounds.value_or(Rect{}));
        } else if (!own.shape) {
            clip = Intersection(clip, own.toScreen.Apply(own.node->LocalRect()));
        }
        clips[scope] = clip;
        return clip;
    }

    static const Node* TouchedAt(const Node& node) {
        for (const Node* at = &node; at; at = at->Parent())
            if (HandlesPointer(*at)) return at;
        return nullptr;
    }

    void FindSubjects() {
        // Things to touch: by their own graphics, or else by those of their subtree outside other things to touch.
        std::map<const Node*, Subject> own, within;
        std::map<const Node*, Subject> content;
        const auto add = [](std::map<const Node*, Subject>& into, const Node& node, const Seen& seen, std::size_t i) {
            const auto [entry, isNew] = into.try_emplace(&node, Subject{&node, seen.shown, i, false});
            if (!isNew) entry->second.shown = Union(entry->second.shown, seen.shown);
        };
        for (std::size_t i = m_LastLayer; i < m_Seen.size(); ++i) {
            const Seen& seen = m_Seen[i];
            if (seen.overlay) continue;
            const Node& node = seen.item->graphic->GetNode();
            if (dynamic_cast<const Text*>(seen.item->graphic)) m_Subjects.push_back({&node, seen.shown, i, true});
            if (const Node* touched = TouchedAt(node)) add(touched == &node ? own : within, *touched, seen, i);
            for (const Node* at = &node; at; at = at->Parent()) {
                const auto* mark = at->Get<LayoutMark>();
                if (mark && mark->role == LayoutRole::Content) add(content, *at, seen, i);
            }
        }
        const Rect wholeScreen = Grown(Screen::Bounds(), -kSlack);
        for (auto& [node, subject] : within) own.try_emplace(node, subject);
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
        }
    }

    // What hides a share of the subject, drawn after it and not part of it.
    std::optional<std::string> CoverOf(const Subject& subject) const {
        const float area = AreaOf(subject.shown);
        const Node* worst = nullptr;
        float most = 0;
        for (std::size_t i = subject.first + 1; i < m_Seen.size(); ++i) {
            const Seen& seen = m_Seen[i];
            if (seen.overlay || seen.item->graphic->color.a * seen.item->alpha < kCovering) continue;
            const Node& node = seen.item->graphic->GetNode();
            if (node.IsWithin(*subject.node) || subject.node->IsWithin(node)) continue;
            const float hidden = AreaOf(Intersection(seen.shown, subject.shown)) / area;
            if (hidden > most) most = hidden, worst = &node;
        }
        if (!worst || most < kCovered) return std::nullopt;
        return fmt::format("{:.0f} % of it lies under {}", 100 * most, worst->Path());
    }

    void Add(const Node& node, std::string what) { m_Faults.push_back({node.Path(), std::move(what)}); }

    DrawOrder m_Order;
    std::vector<Seen> m_Seen;
    std::size_t m_LastLayer = 0;
    std::vector<Subject> m_Subjects;
    std::vector<LayoutFault> m_Faults;
};

std::string ProgramName() { return std::filesystem::canonical("/proc/self/exe").filename().string(); }

std::filesystem::path AllFindings() { return BuildFolder() / "test" / "layout"; }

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
