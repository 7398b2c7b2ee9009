/*
 * Sets up particle effects, turning rays and small motions. Each particle function starts from a
 * shared look with its pictures, colours and unscaled time, adjusts the numbers and moves the
 * settings into a new Particles component. The one-off effects end in Burst, which turns looping
 * off and decides whether they play on enable, while Sparkles and ConfettiRain work with a rate
 * instead. The motion helpers add a component to a node that already exists.
 */
#include "shell/kit/effects.hpp"

#include "engine/core/time.hpp"
#include "shell/effects/floating_effect.hpp"
#include "shell/kit/graphics.hpp"

namespace scoop::kit {
namespace {

class Spinner : public Component {
public:
    explicit Spinner(float degreesPerSecond) : m_Speed(degreesPerSecond) {}

    void Update() override {
        // Unscaled time keeps it turning while the game's time is slowed or stopped. The remainder
        // keeps the angle small, so that it doesn't lose precision over a long run; with a
        // negative speed it stays between -360 and 0 once below zero.
        GetNode().SetRotation(std::fmod(GetNode().Rotation() + m_Speed * Time::UnscaledDelta(), 360.0f));
    }

private:
    float m_Speed;
};

ParticleSettings Look(std::initializer_list<Art> pictures, std::vector<Color> colors) {
    ParticleSettings settings;
    for (const Art& art : pictures) settings.pictures.push_back(art.picture);
    settings.colors = std::move(colors);
    settings.unscaledTime = true;
    settings.playOnEnable = true;
    return settings;
}

ParticleSettings SparkleLook() { return Look({"sparkle"}, {kWhite, kButter, Color::Hex(0xffd34d)}); }

ParticleSettings ConfettiLook() {
    // The plain piece is listed twice, so an even pick among the four takes it half of the time.
    ParticleSettings settings = Look({"confetti", "confetti", "confetti_star", "confetti_heart"},
                                     {kPink, kBerry, kMint, kSky, kLilac, kButter});
    settings.size = {18, 30};
    settings.rotation = {0, 360};
    settings.spin = {-280, 280};
    return settings;
}

Particles& Burst(NodeArg parent, const std::string& name, const Placement& placement, ParticleSettings settings,
                 int count, Fire fire) {
    settings.burst = count;
    settings.loop = false;
    // Replaces the true that Look sets. With any other Fire value the burst waits until it is
    // played by its caller.
    settings.playOnEnable = fire == Fire::OnEnable;
    // This is the size written in the placement, not the node's measured size that Sparkles uses.
    settings.area = placement.size;
    return parent->AddChild(name, placement).Add<Particles>(std::move(settings));
}

}  // namespace

Particles& Sparkles(NodeArg parent, const std::string& name, const Placement& placement) {
    Node& node = parent->AddChild(name, placement.SizeOr(Vec2(200)));
    ParticleSettings settings = SparkleLook();
    // Measured on the finished node, so a placement that stretches counts with its real extent.
    settings.area = node.Size();
    // Larger areas sparkle more: 200 x 200 gives 40000 / 9000, about 4.4. The rate stays at 3
    // below an area of 27000 and at 16 above 144000.
    settings.rate = std::clamp(settings.area.x * settings.area.y / 9000, 3.0f, 16.0f);
    settings.life = {0.7f, 1.2f};
    settings.speed = {0, 14};
    settings.size = {20, 44};
    settings.endScale = 0.4f;
    settings.fadeIn = 0.3f;
    settings.followNode = true;
    return node.Add<Particles>(std::move(settings));
}

Particles& ConfettiRain(NodeArg parent, const std::string& name) {
    ParticleSettings settings = ConfettiLook();
    settings.area = {860, 0};
    settings.rate = 18;
    settings.life = 5;
    settings.speed = {220, 360};
    // Within 12 degrees of 270, straight down, so the pieces drift a little to either side.
    settings.direction = {258, 282};
    return parent->AddChild(name, Top(-20)).Add<Particles>(std::move(settings));
}

Particles& SparkleBurst(NodeArg parent, const std::string& name, const Placement& placement, Fire fire) {
    ParticleSettings settings = SparkleLook();
    settings.life = {0.5f, 0.9f};
    settings.speed = {160, 460};
    settings.drag = 3;
    settings.size = {26, 56};
    settings.endScale = 0.3f;
    settings.spin = {-120, 120};
    return Burst(parent, name, placement, std::move(settings), 18, fire);
}

Particles& HeartBurst(NodeArg parent, const std::string& name, const Placement& placement, Fire fire) {
    ParticleSettings settings = Look({"heart_icon"}, {kWhite});
    settings.life = {0.8f, 1.3f};
    settings.speed = {140, 340};
    // A fan of 60 degrees to each side of straight up.
    settings.direction = {30, 150};
    settings.drag = 1.5f;
    settings.size = {28, 54};
    settings.rotation = {-20, 20};
    return Burst(parent, name, placement, std::move(settings), 9, fire);
}

Particles& ConfettiBurst(NodeArg parent, const std::string& name, const Placement& placement, Fire fire) {
    ParticleSettings settings = ConfettiLook();
    settings.life = {1.6f, 2.6f};
    settings.speed = {400, 1300};
    settings.direction = {40, 140};
    // Pulls the pieces back down after the throw. Even without the drag, the fastest, at 1300,
    // would stop rising after about 1.6 seconds, around the shortest life.
    settings.gravity = {0, -800};
    settings.drag = 1.8f;
    return Burst(parent, name, placement, std::move(settings), 70, fire);
}

Image& Rays(NodeArg parent, const Placement& placement, Color color) {
    Image& rays = Panel(parent, "Rays", placement, "rays", color);
    // One turn takes 360 / 18 = 20 seconds.
    Spin(rays, -18);
    // Light that spills out behind a reward or a button: the screen's edge may cut it, and it covers nothing.
    return Overlay(rays);
}

AnimShowUI_Static& Appear(NodeArg node, AnimType type, float delay) {
    return node->Add<AnimShowUI_Static>(type, delay);
}

// Each Spinner adds its own step to the rotation, so the speeds of two on one node would add up.
void Spin(NodeArg node, float degreesPerSecond) { node->Add<Spinner>(degreesPerSecond); }

void Bob(NodeArg node, float height, float speed) {
    auto& effect = node->Add<FloatingEffect>();
    effect.amplitude = height;
    effect.speed = speed;
}

}  // namespace scoop::kit
