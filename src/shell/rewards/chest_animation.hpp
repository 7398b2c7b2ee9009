#pragma once

#include <string>

#include "engine/core/component.hpp"
#include "engine/core/placement.hpp"

namespace scoop {

class Rig;

// A chest that idles or opens, and tells the moment at which its items come out. The kinds are "ChestWood",
// "ChestSilver", "ChestGold" and "craft"; any other looks like wood.
class ChestAnimation : public Component {
public:
    // An idling wooden chest that fits the placement.
    static ChestAnimation& Build(Node& parent, const std::string& name, const Placement& placement);

    Ref<Rig> skelGraphic;
    std::string eventName = "item";
    Action OnAnimEvent;
    std::string m_ChestType = "ChestWood";

    void ShowAnim(const std::string& chestType);
    void ShowOpenAnim(const std::string& chestType, int rarity = 0);
    void HandleEvent(const std::string& event);
    void ChangeAlpha(float alpha);

private:
    void Play(const std::string& chestType, const std::string& animation, bool loop);
};

}  // namespace scoop
