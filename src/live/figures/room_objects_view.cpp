// The objects that decorations put into a room: pets, treats and the moving parts of walls.

#include "content/game_resource_manager.hpp"
#include "live/figures/pet_controller.hpp"
#include "shell/kit/kit.hpp"

namespace scoop {
namespace {

// The width at which a wall's animation is shown at scale 1.
constexpr float kWallWidth = 860;

// Keeps a wall's animation as large as the picture that it lies on.
class MatchWallSize : public Layout {
public:
    explicit MatchWallSize(Node& animation) : m_Animation(animation) {}
    // A wall 430 wide gets scale 0.5. Width alone decides, so the animation keeps its proportions.
    void Apply() override { m_Animation->SetScale(GetNode().Size().x / kWallWidth); }

private:
    Ref<Node> m_Animation;
};

Template::View FindPet(const std::string& namecode) {
    const std::string rig = "Animation/Pet/" + namecode;
    // An empty view stands for a name without a rig. The other finders answer an unknown name in
    // the same way.
    if (!RigData::Find(rig)) return {};
    // Copies the names, because the view is built after this function has returned.
    return [=](Node& root) {
        auto& pet = root.Add<PetController>();
        pet.m_Pet = kit::Skeleton(root, "Rig", Center(), rig);
        pet.m_Sound = AudioClip::Find("Sound/sfx_pet_" + namecode);
        // Without this animation the list stays empty, and the pet only idles and answers taps.
        if (pet.m_Pet->Data().HasAnimation("action_2")) pet.m_AltIdleData = {{"action_2", 2}};
        // Centred 90 above the origin and 180 high, so the touch area starts at the paws.
        kit::Touchable(root, "Body", Center(0, 90).Size(150, 180));
    };
}

Template::View FindFood(const std::string& namecode) {
    const FoodDecoSO* food = GameResourceManager::getInstance().FindFoodWithName(namecode);
    if (!food) return {};
    // Only the pointer is captured, so the food's data must still exist when the view is built.
    return [food](Node& root) {
        kit::Piece(root, "Food", Center(), food->image);
        kit::Sparkles(root, "Sparkles", Center(0, 140).Size(200, 180)).settings.rate = 1.6f;
    };
}

Template::View FindWallAnimationUI(const std::string& namecode) {
    const std::string rig = "Animation/Wall/" + namecode;
    if (!RigData::Find(rig)) return {};
    return [rig](Node& root) {
        // Stretched to its parent, so that the size read by MatchWallSize is that of the wall's
        // picture.
        root.Place(Stretch());
        root.Add<MatchWallSize>(kit::Skeleton(root, "Rig", Center(), rig, "idle").GetNode());
    };
}

Template::View FindWallAnimationInGame(const std::string& namecode) {
    const std::string rig = "Animation/Wall/" + namecode;
    if (!RigData::Find(rig)) return {};
    return [rig](Node& root) {
        const Graphic* wall = root.GetInParent<Graphic>();
        // Drawn one step above the nearest wall graphic among the parents, so the node has to be
        // under the wall when it is built; otherwise the order is 0.
        kit::Skeleton(root, "Rig", Center(), rig, "idle").sortingOrder = wall ? wall->sortingOrder + 1 : 0;
    };
}

const RegisterTemplateFolder kPets("Prefabs/Pet", FindPet);
const RegisterTemplateFolder kFoods("Prefabs/FoodDeco", FindFood);
const RegisterTemplateFolder kWallsUI("Prefabs/WallAnim/UI", FindWallAnimationUI);
const RegisterTemplateFolder kWallsInGame("Prefabs/WallAnim/InGame", FindWallAnimationInGame);

}  // namespace
}  // namespace scoop
