/*
 * Simulates particles that are born in a burst or at a steady rate, move, fade and die. Play
 * starts emission; Emit creates both the burst and those that EmitOverTime finds due. Update moves
 * the living, removes the expired and only then emits, so a new particle is drawn once where it
 * was born before it moves. Draw changes nothing and derives colour and size from age. Because
 * followNode is read at birth and again at each draw, changing it shifts particles already alive.
 */
#include "engine/render/particles.hpp"

#include <glm/glm.hpp>
#include <random>

#include "engine/core/node.hpp"
#include "engine/core/time.hpp"
#include "engine/render/draw_context.hpp"

namespace scoop {
namespace {

// One generator serves every emitter. It has the default seed, so each run rolls the same
// sequence.
std::mt19937& Chance() {
    static std::mt19937 generator;
    return generator;
}

float Roll(Spread spread) {
    return Lerp(spread.min, spread.max, static_cast<float>(Chance()()) / static_cast<float>(std::mt19937::max()));
}

template <class T>
T PickOrDefault(const std::vector<T>& choices) {
    // With nothing to choose from, a particle gets a default value; an empty picture is then drawn
    // as a plain square.
    return choices.empty() ? T{} : choices[Chance()() % choices.size()];
}

// Where a particle is born, and the way that it goes.
struct Start {
    Vec2 place;
    Vec2 heading;
};

Start InBox(const ParticleSettings& settings) {
    const Vec2 place{Roll({-0.5f, 0.5f}), Roll({-0.5f, 0.5f})};
    const float direction = Radians(Roll(settings.direction));
    // The area is a full width and height: 200 by 100 gives places from -100 to 100 across.
    return {place * settings.area, Vec2(std::cos(direction), std::sin(direction))};
}

// Evenly through the ball's volume, and away from its centre, as both look from the front.
Start InBall(float radius) {
    // Even depths give even directions over a sphere. Depth 0.6 leaves a seen length of 0.8, so
    // particles heading toward or away from the viewer look slower.
    const float depth = Roll({-1, 1});
    const float around = Radians(Roll({0, 360}));
    const Vec2 outward = Vec2(std::cos(around), std::sin(around)) * std::sqrt(1 - depth * depth);
    // Volume grows with the cube of the radius, hence the cube root: a roll of 0.125 lands halfway
    // out.
    return {outward * radius * std::cbrt(Roll({0, 1})), outward};
}

}  // namespace

void Particles::Play() {
    // Endless emission is not restarted; any other play begins anew, burst included.
    if (m_Playing && settings.loop && settings.rate > 0) return;
    m_Playing = true;
    m_PlayTime = 0;
    m_Owed = 0;
    Emit(settings.burst);
}

void Particles::Stop() { m_Playing = false; }

void Particles::Clear() { m_Particles.clear(); }

bool Particles::IsPlaying() const { return m_Playing; }

int Particles::Count() const { return static_cast<int>(m_Particles.size()); }

void Particles::Emit(int count) {
    if (count <= 0) return;
    // Particles that stay behind leave the way the node is turned, but then fall toward the bottom of the screen.
    const Affine world = GetNode().WorldTransform();
    // Normalized axes keep the node's rotation but drop its scale.
    const Affine turn = settings.followNode ? Affine{} : Affine{Normalized(world.x), Normalized(world.y)};
    // With 990 living and a limit of 1000, a request for 50 adds 10. A negative remainder adds
    // none.
    for (count = std::min(count, settings.limit - Count()); count > 0; --count) {
        const auto [place, heading] = settings.sphere > 0 ? InBall(settings.sphere) : InBox(settings);
        m_Particles.push_back({.origin = world.origin,
                               .position = turn.Apply(place),
                               .velocity = turn.Apply(heading * Roll(settings.speed)),
                               .age = 0,
                               .life = std::max(Roll(settings.life), 1e-3f),
                               .size = Roll(settings.size),
                               .rotation = Roll(settings.rotation),
                               .spin = Roll(settings.spin),
                               .color = PickOrDefault(settings.colors),
                               .picture = PickOrDefault(settings.pictures)});
    }
}

void Particles::OnEnable() {
    if (settings.playOnEnable && !m_Playing) Play();
}

void Particles::OnDisable() {
    Stop();
    Clear();
}

void Particles::Update() {
    const float deltaTime = settings.unscaledTime ? Time::UnscaledDelta() : Time::Delta();
    // The exponential makes damping independent of the frame rate: two half steps multiply to one
    // whole.
    const float damping = std::exp(-settings.drag * deltaTime);
    for (Particle& particle : m_Particles) {
        particle.age += deltaTime;
        particle.velocity = (particle.velocity + settings.gravity * deltaTime) * damping;
        particle.position += particle.velocity * deltaTime;
        particle.rotation += particle.spin * deltaTime;
    }
    // Keeps age below life, so the progress used in drawing stays below 1.
    std::erase_if(m_Particles, [](const Particle& particle) { return particle.age >= particle.life; });
    if (m_Playing) EmitOverTime(deltaTime);
}

void Particles::EmitOverTime(float deltaTime) {
    // Fractions carry over: 30 a second over 0.05 seconds owes 1.5, so one is emitted and 0.5
    // waits.
    m_Owed += settings.rate * deltaTime;
    const int due = static_cast<int>(m_Owed);
    m_Owed -= due;
    Emit(due);
    m_PlayTime += deltaTime;
    if (m_PlayTime < settings.duration) return;
    // A loop restarts only the clock; the burst is not repeated.
    m_PlayTime = 0;
    m_Playing = settings.loop;
}

Color Particles::ColorOf(const Particle& particle) const {
    const float progress = particle.age / particle.life;
    Color result = Lerp(particle.color, settings.endColor.value_or(particle.color), progress) * color;
    // A fade of 0 never passes its test, so nothing is divided by 0. With fadeOut 0.3, progress
    // 0.85 halves the alpha.
    if (progress < settings.fadeIn) result.a *= progress / settings.fadeIn;
    if (1 - progress < settings.fadeOut) result.a *= (1 - progress) / settings.fadeOut;
    return result;
}

void Particles::Draw(DrawContext& context) {
    if (m_Particles.empty()) return;
    const Affine world = GetNode().WorldTransform();
    const std::optional<Affine> toLocal = world.Inverse();
    // A node scaled to nothing has no inverse, and nothing to show.
    if (!toLocal) return;
    const Vec2 unit(context.ArtScale());
    const Vec2 worldUnit = unit * Length(world.y);
    for (const Particle& particle : m_Particles) {
        // The context applies the node's transform afterwards, so particles that stay behind undo
        // it first and keep only its scale.
        const Affine frame = settings.followNode ? Affine::From(Vec2(0), 0, unit)
                                                 : *toLocal * Affine::From(particle.origin, 0, worldUnit);
        const Vec2 shape = particle.picture ? particle.picture.Size() : Vec2(1);
        const float size = particle.size * Lerp(1.0f, settings.endScale, particle.age / particle.life);
        // The longer side gets the size: a 200 by 100 picture at size 32 is drawn 32 by 16.
        context.DrawPicture(particle.picture, Rect::Around(Vec2(0), shape * size / std::max(shape.x, shape.y)),
                            ColorOf(particle), frame * Affine::From(particle.position, particle.rotation));
    }
}

}  // namespace scoop
