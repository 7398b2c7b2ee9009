/*
 * Plays a chest's idle loop or its opening, and passes one chosen rig event on to the owner.
 * ShowAnim and ShowOpenAnim pick the animation by kind, and Play applies it with the skin.
 */
#include "shell/rewards/chest_animation.hpp"

#include "engine/core/node.hpp"
#include "engine/rig/rig.hpp"
#include "shell/items/item_rigs.hpp"

namespace scoop {

ChestAnimation& ChestAnimation::Build(Node& parent, const std::string& name, const Placement& placement) {
    Rig& rig = BuildFittedRig(parent, name, placement, {{-170, -15}, {170, 265}});
    rig.SetData(RigData::Load("Animation/Chest/Chest_Rig"));
    rig.unscaledTime = true;
    auto& chest = rig.GetNode().Parent()->Add<ChestAnimation>();
    chest.skelGraphic = rig;
    // Listening starts once at building, so the owner may set OnAnimEvent at any later time.
    rig.onEvent.Add(&chest, [&chest](TrackEntry&, const std::string& event) { chest.HandleEvent(event); });
    chest.ShowAnim(chest.m_ChestType);
    return chest;
}

void ChestAnimation::ShowAnim(const std::string& chestType) {
    Play(chestType, chestType == "ChestGold" ? "idle_chest_2" : "idle_chest_1", true);
}

void ChestAnimation::ShowOpenAnim(const std::string& chestType, int) {
    Play(chestType,
         chestType == "ChestGold" ? "open_chest_2"
         : chestType == "craft"   ? "open_craft"
                                  : "open_chest_1",
         false);
}

void ChestAnimation::Play(const std::string& chestType, const std::string& animation, bool loop) {
    // Keeps the kind that was asked for, even when the skin below falls back to wood.
    m_ChestType = chestType;
    skelGraphic->SetSkin(skelGraphic->Data().HasSkin(chestType) ? chestType : "ChestWood");
    skelGraphic->SetAnimation(0, animation, loop);
}

void ChestAnimation::HandleEvent(const std::string& event) {
    // The callback is copied first, so it may replace or clear OnAnimEvent while it runs.
    if (const Action action = OnAnimEvent; action && event == eventName) action();
}

void ChestAnimation::ChangeAlpha(float alpha) { skelGraphic->color.a = alpha; }

}  // namespace scoop
