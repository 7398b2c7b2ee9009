#include "icecream/props/prop_views.hpp"

#include "engine/world/collider.hpp"
#include "shell/kit/graphics.hpp"
#include "shell/widgets/relays.hpp"

namespace scoop::props {

Sprite& AddSprite(kit::NodeArg parent, const std::string& name, Vec2 at, const kit::Art& art) {
    return parent->AddChild(name, Center(at)).Add<Sprite>(art.picture);
}

Node& AddTrigger(kit::NodeArg parent, const std::string& name, Vec2 at, Vec2 size, const std::string& tag) {
    Node& trigger = parent->AddChild(name, Center(at));
    trigger.SetTag(tag);
    trigger.Add<Collider2D>(size).raycastTarget = false;
    return trigger;
}

void BuildProp(CarriedProp& prop, Vec2 touchSize, Vec2 triggerSize, const std::string& triggerTag) {
    Node& root = prop.GetNode();
    root.Add<Collider2D>(touchSize);
    prop.m_TutPos = root.AddChild("TutPos");
    prop.m_IdleState = root.AddChild("Idle");
    prop.m_Spoon = kit::Hidden(root.AddChild("Carried"));
    prop.m_BottlePourPosCollider =
        AddTrigger(prop.m_Spoon, "Trigger", {0, 0}, triggerSize, triggerTag).Add<Collider2DController>();
}

MilkteaMilkBottle& BuildMilkBottle(kit::NodeArg parent, const std::string& name, Vec2 at) {
    const auto build = [at](Node& root) {
        constexpr char kRig[] = "Animation/IceCream/Milk_Bottle";
        root.Place(Center(at));
        auto& bottle = root.Add<MilkteaMilkBottle>();
        BuildProp(bottle, {1.7f, 2.8f}, {0.8f, 0.8f});
        bottle.m_MilkAnimation = kit::Skeleton(bottle.m_IdleState, "Bottle", Center(), kRig, "idle");
        kit::Skeleton(bottle.m_Spoon, "Bottle", Center(), kRig, "carried");
    };
    return Node::Build(&*parent, name, build).Require<MilkteaMilkBottle>();
}

}  // namespace scoop::props
