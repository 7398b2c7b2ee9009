/*
 * Adds playing voices together into interleaved stereo buffers. A new voice waits in the starting
 * list until Commit, run in the draw phase, moves the whole list into the playing one under the
 * lock. Mix clears the buffer, lets each playing voice add itself, drops those that have ended and
 * limits the sum. Adding takes no lock, so Add and Commit belong on the same thread.
 */
#include "engine/audio/mixer.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/core/math.hpp"

namespace scoop {
namespace {

Mixer* g_Current = nullptr;

const RegisterSystem kCommit(Phase::Draw, [] {
    if (g_Current) g_Current->Commit();
});

// Leaves ordinary levels alone and bends the peaks of many sounds at once towards 1, where they would crackle.
float Limit(float sample) {
    constexpr float kKnee = 0.8f;
    const float excess = std::abs(sample) - kKnee;
    // At 0.9 the excess is 0.1, so the result is 0.8 + 0.2 * tanh(0.5), about 0.89.
    return excess <= 0 ? sample : std::copysign(kKnee + (1 - kKnee) * std::tanh(excess / (1 - kKnee)), sample);
}

}  // namespace

Voice::Voice(std::unique_ptr<OggReader> reader, double delay, double from)
    : m_Reader(std::move(reader)), m_SilentFrames(std::lround(std::max(delay, 0.0) * Mixer::kRate)) {
    if (from > 0) m_Reader->Seek(from);
}

bool Voice::MixInto(std::span<float> samples) {
    // Read once, so that the fade to zero and the return value agree even if Stop comes in
    // between.
    const bool stopped = m_Stopped;
    const size_t frames = samples.size() / 2;
    const float endGain = stopped ? 0 : volume.load();
    const float startGain = m_Gain < 0 ? endGain : m_Gain;
    // A 22050 Hz file at pitch 1 gives a step of 0.5, so each decoded frame spans two output
    // frames.
    const double step = std::max(pitch.load(), 0.0f) * static_cast<double>(m_Reader->Rate()) / Mixer::kRate;
    const size_t silent = std::min(m_SilentFrames, frames);
    m_SilentFrames -= silent;
    m_Gain = endGain;

    for (size_t i = silent; i < frames; ++i, m_Between += step) {
        for (; m_Between >= 1; m_Between -= 1) {
            if (!Advance()) return false;
        }
        const float gain = Lerp(startGain, endGain, static_cast<float>(i) / frames);
        samples[2 * i] += gain * Lerp(m_Previous.left, m_Next.left, m_Between);
        samples[2 * i + 1] += gain * Lerp(m_Previous.right, m_Next.right, m_Between);
    }
    return !stopped;
}

bool Voice::Advance() {
    auto frame = m_Reader->Next();
    if (!frame && loop) {
        m_Reader->Seek(0);
        // If even the rewound file yields nothing, the voice ends instead of looping forever.
        frame = m_Reader->Next();
    }
    if (frame) m_Previous = std::exchange(m_Next, *frame);
    return frame.has_value();
}

Mixer* Mixer::Current() { return g_Current; }

Mixer::Mixer() { g_Current = this; }

Mixer::~Mixer() { g_Current = nullptr; }

void Mixer::Commit() {
    if (m_Starting.empty()) return;
    const std::lock_guard lock(m_Mutex);
    m_Playing.insert(m_Playing.end(), m_Starting.begin(), m_Starting.end());
    m_Starting.clear();
}

void Mixer::Mix(std::span<float> samples) {
    std::ranges::fill(samples, 0.0f);
    if (paused) return;
    const std::lock_guard lock(m_Mutex);
    std::erase_if(m_Playing, [samples](const auto& voice) { return !voice->MixInto(samples); });
    for (float& sample : samples) sample = Limit(sample);
}

}  // namespace scoop
