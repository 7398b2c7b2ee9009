#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "engine/audio/ogg_reader.hpp"

namespace scoop {

// One sound on its way out. The main thread may set the three controls at any time; the rest is the mixer's.
class Voice {
public:
    // Begins `from` seconds into the reader's file, after `delay` seconds of silence.
    Voice(std::unique_ptr<OggReader> reader, double delay, double from);

    std::atomic<float> volume = 1;
    std::atomic<float> pitch = 1;
    std::atomic<bool> loop = false;

    // Fades out within one buffer, which avoids a click.
    void Stop() { m_Stopped = true; }
    // Adds itself to interleaved stereo samples; false once it has ended.
    bool MixInto(std::span<float> samples);

private:
    bool Advance();

    std::unique_ptr<OggReader> m_Reader;
    size_t m_SilentFrames;
    OggReader::Frame m_Previous;
    OggReader::Frame m_Next;
    double m_Between = 1;  // The place between the two frames; from 1 on, another frame is due.
    float m_Gain = -1;     // Negative until the first buffer.
    std::atomic<bool> m_Stopped = false;
};

// Adds up any number of voices for the sound device's thread. Voices started in one frame begin on the same sample,
// so one that is delayed by another's length follows it without a gap.
class Mixer {
public:
    static constexpr int kRate = 44100;

    // The mixer that is being listened to; null without a sound device, and then no voices are made at all.
    static Mixer* Current();
    Mixer();
    ~Mixer();

    // While set, the voices stand still.
    std::atomic<bool> paused = false;

    void Add(std::shared_ptr<Voice> voice) { m_Starting.push_back(std::move(voice)); }
    // Lets the voices added since the last call be heard.
    void Commit();
    // Fills interleaved stereo samples; any thread.
    void Mix(std::span<float> samples);

private:
    std::vector<std::shared_ptr<Voice>> m_Starting;
    std::mutex m_Mutex;
    std::vector<std::shared_ptr<Voice>> m_Playing;
};

}  // namespace scoop
