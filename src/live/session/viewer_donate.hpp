#pragma once

#include "data/game_enums.hpp"
#include "engine/core/component.hpp"
#include "engine/core/event.hpp"

namespace scoop {

class Image;
class Text;

// A viewer's offer of gold, which a rewarded video collects while its timer runs. Each Activate pays at most once and
// raises m_OnDone once.
class ViewerDonate : public Component {
public:
    GameEnums::LiveLocation m_LiveLocation = GameEnums::LiveLocation::MakeIceCream;
    float m_LifeTime = 10;
    int m_GoldDonate = 0;
    Ref<Text> m_GoldText;
    Ref<Image> m_ImageTime;
    Ref<Node> m_TextGoldFlyPos;
    // When the bubble has disappeared, claimed or not.
    Event<> m_OnDone;
    bool IS_ACTIVE = false;

    void Activate();
    void Deactivate();
    // At once, and without m_OnDone.
    void ForceDeactivate();
    void OnClickReceive();

    void Update() override;

private:
    float m_CurrentTime = 0;
    bool m_Claiming = false;
    int m_Shown = 0;  // Counts the activations, so that a late answer knows its own.
};

}  // namespace scoop
