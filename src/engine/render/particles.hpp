#pragma once

#include <vector>

#include "engine/render/graphic.hpp"
#include "engine/render/picture.hpp"

namespace scoop {

// Each particle draws its value between the two.
struct Spread {
    Spread(float value = 0) : min(value), max(value) {}
    Spread(float low, float high) : min(low), max(high) {}

    float min;
    float max;
};

// Lengths are design units in both spaces, angles degrees counter-clockwise from the right.
struct ParticleSettings {
    std::vector<Picture> pictures;
    std::vector<Color> colors;
    std::optional<Color> endColor;  // What each colour turns into over the life.
    int limit = 1000;               // Living particles.
    float rate = 0;                 // Particles a second while playing.
    int burst = 0;                  // Particles at once when play begins.
    float duration = 1;
    bool loop = true;
    bool playOnEnable = false;
    Vec2 area{0};  // The box, around the pivot, in which they are born.
    // When above 0, the radius of a ball around the pivot, seen from the front, in which they are born instead, each
    // moving straight away from its centre rather than in a direction of its own.
    float sphere = 0;
    Spread life = 1;
    Spread speed = 100;
    Spread direction{0, 360};
    Spread size = 32;  // The longer side.
    float endScale = 1;
    Spread rotation = 0;
    Spread spin = 0;
    Vec2 gravity{0};
    float drag = 0;
    float fadeIn = 0;  // Fractions of the life.
    float fadeOut = 0.3f;
    bool followNode = false;  // Whether living particles move with the node.
    bool unscaledTime = false;
};

// Emits and draws particles. Its draws do not disturb the game's random sequence. Deactivation clears it.
class Particles : public Graphic {
public:
    explicit Particles(ParticleSettings initial = {}) : settings(std::move(initial)) {}

    ParticleSettings settings;

    void Play();
    // Ends emission; living particles finish.
    void Stop();
    void Clear();
    void Emit(int count);
    // Whether it is emitting.
    bool IsPlaying() const;
    int Count() const;

    void Draw(DrawContext& context) override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    // Its place and motion are in design units from `origin`, a world position, or from the node that it follows.
    struct Particle {
        Vec2 origin;
        Vec2 position;
        Vec2 velocity;
        float age;
        float life;
        float size;
        float rotation;
        float spin;
        Color color;
        Picture picture;
    };

    void EmitOverTime(float deltaTime);
    Color ColorOf(const Particle& particle) const;

    std::vector<Particle> m_Particles;
    bool m_Playing = false;
    float m_PlayTime = 0;
    float m_Owed = 0;
};

}  // namespace scoop
