// The templates that the records of every kind may name. Each is served for any picture of its family:
//
//     Prefabs/IceCream/Deco/cherry                 Images/IceCream/Deco/cherry, whose origin is where it is stuck in
//     Prefabs/IceCream/Topping/sprinkles           Images/IceCream/Topping/sprinkles_low, _enough and _more
//     Prefabs/IceCream/ToppingParticle/sprinkles   the pictures of Images/IceCream/Topping/sprinkles_bit_1 and so on
#include "icecream/made/garnish_views.hpp"

#include "engine/tween/tween.hpp"
#include "icecream/made/base_ice_cream.hpp"
#include "icecream/made/topping_object.hpp"
#include "shell/kit/kit.hpp"

namespace scoop {
namespace {

constexpr char kToppingArt[] = "Images/IceCream/Topping/";

// Lets a piece spring up as it is put on an ice cream that is being made.
class SpringUp : public Component {
public:
    explicit SpringUp(float from) : m_From(from) {}

    void OnEnable() override {
        const auto* iceCream = GetNode().GetInParent<BaseIceCream>();
        if (!iceCream || !iceCream->inMakingState) return;
        tween::Kill(GetNode());
        GetNode().SetScale(m_From);
        tween::Scale(GetNode(), 1, 0.35f).SetEase(Ease::OutBack, 3);
    }

private:
    float m_From;
};

Template::View DecoView(const std::string& name) {
    const Picture picture = Picture::Find("Images/IceCream/Deco/" + name);
    if (!picture) return {};
    return [picture](Node& root) { kit::Piece(root, "Picture", Center(), picture).GetNode().Add<SpringUp>(0.2f); };
}

Template::View ToppingView(const std::string& name) {
    if (!Picture::Find(kToppingArt + name + "_low")) return {};
    return [name](Node& root) {
        auto& topping = root.Add<ToppingObject>();
        for (const char* amount : {"low", "enough", "more"}) {
            Node& patch = kit::Piece(root, amount, Center(), kToppingArt + name + "_" + amount).GetNode();
            topping.m_States.emplace_back(kit::Hidden(patch));
            patch.Add<SpringUp>(0.92f);
        }
    };
}

Template::View ToppingParticleView(const std::string& name) {
    const std::vector<Picture> bits = ToppingBits(name);
    if (bits.empty()) return {};
    return [bits](Node& root) {
        root.Add<Particles>(ParticleSettings{.pictures = bits,
                                             .rate = 70,
                                             .area = {36, 8},
                                             .life = {0.36f, 0.56f},
                                             .speed = {120, 240},
                                             .direction = {244, 296},
                                             .size = {20, 28},
                                             .rotation = {0, 360},
                                             .spin = {-400, 400},
                                             .gravity = {0, -1400},
                                             .fadeOut = 0.12f});
    };
}

const RegisterTemplateFolder kDecos("Prefabs/IceCream/Deco", DecoView);
const RegisterTemplateFolder kToppings("Prefabs/IceCream/Topping", ToppingView);
const RegisterTemplateFolder kToppingParticles("Prefabs/IceCream/ToppingParticle", ToppingParticleView);

}  // namespace

std::vector<Picture> ToppingBits(const std::string& name) {
    std::vector<Picture> bits;
    while (const Picture bit = Picture::Find(fmt::format("{}{}_bit_{}", kToppingArt, name, bits.size() + 1)))
        bits.push_back(bit);
    return bits;
}

}  // namespace scoop
