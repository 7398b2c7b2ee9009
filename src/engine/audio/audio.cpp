#include "engine/audio/audio.hpp"

#include <cmath>
#include <deque>
#include <map>

#include "engine/audio/mixer.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/math.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/time.hpp"
#include "engine/core/workers.hpp"

namespace scoop {

struct AudioClipData {
    std::filesystem::path file;
    std::optional<double> seconds;  // Read when first asked for.
    // Opening a file reads and checks its headers, about a millisecond that a frame should not wait for; so the reader
    // for the clip's next voice is opened ahead, on a worker.
    std::unique_ptr<OggReader> spare;
    bool opening = false;
    bool keepsSpare = false;

    double Seconds();
};

namespace {

constexpr std::string_view kExtension = ".ogg";
constexpr size_t kRemembered = 256;
// Each open reader holds some 70 KB and a file; the first clips played keep one ready, the others open on demand.
constexpr int kMostSpares = 32;

struct AudioState {
    std::map<std::filesystem::path, std::shared_ptr<AudioClipData>> clips;
    std::deque<std::string> recent;
    float masterVolume = 1;
    std::optional<double> pausedAt;
    double pausedSeconds = 0;
    int spares = 0;
};

AudioState g_Audio;

const RegisterSystem kReset(Phase::Shutdown, [] { g_Audio = {}; });

// Real time, less the time for which all sound was paused.
double AudioClock() { return g_Audio.pausedAt.value_or(Time::Real()) - g_Audio.pausedSeconds; }

bool MayKeepSpare(const AudioClipData& data) { return data.keepsSpare || g_Audio.spares < kMostSpares; }

void KeepSpare(AudioClipData& data, std::unique_ptr<OggReader> reader) {
    if (data.spare || !MayKeepSpare(data)) return;
    if (!std::exchange(data.keepsSpare, true)) ++g_Audio.spares;
    data.spare = std::move(reader);
}

void OpenSpareAhead(const std::shared_ptr<AudioClipData>& data) {
    if (data->spare || data->opening || !MayKeepSpare(*data)) return;
    data->opening = true;
    auto opened = std::make_shared<std::unique_ptr<OggReader>>();
    Workers::Run(
        [file = data->file, opened] {
            try {
                *opened = std::make_unique<OggReader>(file);
            } catch (const std::exception&) {
                // The next voice opens the file itself and says what is wrong with it.
            }
        },
        [data, opened] {
            data->opening = false;
            if (*opened) KeepSpare(*data, std::move(*opened));
        });
}

// The spare if there is one, or a reader opened here; either way the next one is opened ahead. Throws, naming the
// file, if it cannot be read.
std::unique_ptr<OggReader> TakeReader(const std::shared_ptr<AudioClipData>& data) {
    std::unique_ptr<OggReader> reader = std::exchange(data->spare, nullptr);
    if (!reader) reader = std::make_unique<OggReader>(data->file);
    OpenSpareAhead(data);
    return reader;
}

}  // namespace

// With a sound device, the reader that finds the length is kept for the first voice.
double AudioClipData::Seconds() {
    if (seconds) return *seconds;
    seconds = 0;
    RunCallback("sound", [this] {
        auto reader = std::make_unique<OggReader>(file);
        seconds = reader->Seconds();
        if (Mixer::Current()) KeepSpare(*this, std::move(reader));
    });
    return *seconds;
}

AudioClip AudioClip::Find(std::string_view path) {
    AudioClip clip;
    if (const auto file = Resources::FindFile(std::string(path).append(kExtension))) {
        auto& data = g_Audio.clips[*file];
        if (!data) data = std::make_shared<AudioClipData>(AudioClipData{*file});
        clip.m_Data = data;
    }
    return clip;
}

std::vector<AudioClip> AudioClip::LoadAll(std::string_view folder) {
    std::vector<AudioClip> clips;
    for (const std::string& path : Resources::List(folder)) {
        if (path.ends_with(kExtension)) clips.push_back(Find(path.substr(0, path.size() - kExtension.size())));
    }
    return clips;
}

std::string AudioClip::Name() const { return m_Data ? m_Data->file.stem().string() : ""; }

float AudioClip::Length() const { return m_Data ? static_cast<float>(m_Data->Seconds()) : 0; }

void AudioSource::Play() { PlayWithIntro({}); }

void AudioSource::PlayWithIntro(const AudioClip& intro) {
    std::erase_if(m_Playbacks, [](const Playback& playback) {
        if (!playback.oneShot && playback.voice) playback.voice->Stop();
        return !playback.oneShot;
    });
    PlayOneShot(intro);
    Begin({.clip = clip, .position = intro ? -intro.m_Data->Seconds() : 0});
}

void AudioSource::PlayOneShot(const AudioClip& shot, float volumeScale) {
    Begin({.clip = shot, .oneShot = true, .volumeScale = volumeScale});
}

void AudioSource::Stop() {
    Silence();
    m_Playbacks.clear();
    m_Paused = false;
}

void AudioSource::Pause() {
    CatchUp();
    Silence();
    m_Paused = true;
}

void AudioSource::Resume() {
    CatchUp();
    if (!std::exchange(m_Paused, false)) return;
    for (Playback& playback : m_Playbacks) Sound(playback);
}

bool AudioSource::IsPlaying() const {
    return !m_Paused && std::ranges::any_of(m_Playbacks, [this](const Playback& p) { return !HasEnded(p); });
}

void AudioSource::LateUpdate() { CatchUp(); }

void AudioSource::Begin(Playback playback) {
    if (!playback.clip || !IsActiveAndEnabled()) return;
    Resume();
    g_Audio.recent.push_back(playback.clip.Name());
    if (g_Audio.recent.size() > kRemembered) g_Audio.recent.pop_front();
    Sound(playback);
    m_Playbacks.push_back(std::move(playback));
}

void AudioSource::Sound(Playback& playback) const {
    if (!Mixer::Current() || playback.clip.Length() <= 0) return;
    const double delay = pitch > 0 ? -playback.position / pitch : 0;
    RunCallback("sound", [&] {
        playback.voice = std::make_shared<Voice>(TakeReader(playback.clip.m_Data), delay, playback.position);
        Adjust(playback);
        Mixer::Current()->Add(playback.voice);
    });
}

void AudioSource::Adjust(const Playback& playback) const {
    if (!playback.voice) return;
    playback.voice->volume = mute ? 0 : Clamp01(volume) * playback.volumeScale * g_Audio.masterVolume;
    playback.voice->pitch = pitch;
    playback.voice->loop = loop && !playback.oneShot;
}

bool AudioSource::HasEnded(const Playback& playback) const {
    return (playback.oneShot || !loop) && playback.position + Elapsed() >= playback.clip.Length();
}

double AudioSource::Elapsed() const { return m_Paused ? 0 : (AudioClock() - m_Stamp) * std::max(pitch, 0.0f); }

void AudioSource::CatchUp() {
    // A voice that has ended by this clock is left to play out its last buffer.
    std::erase_if(m_Playbacks, [this](const Playback& playback) {
        Adjust(playback);
        return HasEnded(playback);
    });
    for (Playback& playback : m_Playbacks) {
        playback.position += Elapsed();
        const double length = playback.clip.Length();
        if (length > 0 && playback.position > length) playback.position = std::fmod(playback.position, length);
    }
    m_Stamp = AudioClock();
}

void AudioSource::Silence() {
    for (Playback& playback : m_Playbacks) {
        if (const auto voice = std::exchange(playback.voice, nullptr)) voice->Stop();
    }
}

void Audio::SetMasterVolume(float volume) { g_Audio.masterVolume = Clamp01(volume); }

float Audio::MasterVolume() { return g_Audio.masterVolume; }

void Audio::SetPaused(bool paused) {
    if (Mixer::Current()) Mixer::Current()->paused = paused;
    if (paused == g_Audio.pausedAt.has_value()) return;
    if (!paused) g_Audio.pausedSeconds += Time::Real() - *g_Audio.pausedAt;
    g_Audio.pausedAt = paused ? std::optional(Time::Real()) : std::nullopt;
}

std::vector<std::string> Audio::RecentlyPlayed() { return {g_Audio.recent.begin(), g_Audio.recent.end()}; }

}  // namespace scoop
