#include "engine/core/frame_profile.hpp"

#include <numeric>

namespace scoop {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::array<std::string_view, FrameProfile::kParts> kNames = {
    "update", "screen", "waiting", "decoding", "uploading", "room", "reductions", "shaders", "drawing", "swap",
};

// Only the thread that runs the frames counts, and only inside one.
struct Counting {
    bool inFrame = false;
    FrameProfile::Part part = FrameProfile::Part::Update;
    Clock::time_point since;
    FrameProfile::Milliseconds spent{};
};

thread_local Counting t_Counting;
FrameProfile::Milliseconds g_Last{};

// Charges the time since the last change to the part that has been running, and starts counting for the next one.
void SwitchTo(FrameProfile::Part next) {
    const Clock::time_point now = Clock::now();
    t_Counting.spent[static_cast<std::size_t>(t_Counting.part)] +=
        std::chrono::duration<double, std::milli>(now - t_Counting.since).count();
    t_Counting.since = now;
    t_Counting.part = next;
}

}  // namespace

FrameProfile::Scope::Scope(Part part) : m_Counting(t_Counting.inFrame) {
    if (!m_Counting) return;
    m_Outer = t_Counting.part;
    SwitchTo(part);
}

FrameProfile::Scope::~Scope() {
    if (m_Counting && t_Counting.inFrame) SwitchTo(m_Outer);
}

std::string_view FrameProfile::NameOf(Part part) { return kNames.at(static_cast<std::size_t>(part)); }

const FrameProfile::Milliseconds& FrameProfile::Last() { return g_Last; }

double FrameProfile::LastTotal() { return std::accumulate(g_Last.begin(), g_Last.end(), 0.0); }

void FrameProfile::BeginFrame() { t_Counting = {.inFrame = true, .since = Clock::now()}; }

void FrameProfile::EndFrame() {
    if (!t_Counting.inFrame) return;
    SwitchTo(Part::Update);
    g_Last = t_Counting.spent;
    t_Counting.inFrame = false;
}

}  // namespace scoop
