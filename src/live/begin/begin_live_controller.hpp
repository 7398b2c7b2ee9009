#pragma once

#include "engine/core/component.hpp"

namespace scoop {

class Button;
class HomeCharacterAvatar;
class LiveChat;
class RecommendIceCreamComplete;
class Rig;

// The start of a live: the chat is running, a phone brings a viewer's request, and then the make button lights up.
class BeginLiveController : public Component {
public:
    Ref<Button> m_MakeIceCreamBtn;
    Ref<LiveChat> m_LiveChat;
    Ref<RecommendIceCreamComplete> m_RecommendIceCream;
    Ref<HomeCharacterAvatar> m_Character;
    Ref<Rig> m_PhoneAnimation;
    Ref<Node> m_TutHandFirstLive;

    void StartLive();
    // Skips the making: goes live with exactly what was asked for.
    void TestMukbang();

    void OnEnable() override;

private:
    void SetMakeEnabled(bool enabled);
    Routine WaitForRequest();
    Routine PlayRequest();
};

}  // namespace scoop
