/*
 * Small components that each pass one thing on, such as a position, an active state or an
 * animation's message.
 */
#include "shell/widgets/relays.hpp"

#include "engine/core/node.hpp"
#include "foundation/simple_log.hpp"

namespace scoop {

void TransformFollower::SetFollow(Ref<Node> target) {
    isFollow = static_cast<bool>(target);
    // The old target is kept when following stops, so isFollow has to be checked as well.
    if (target) m_Target = std::move(target);
}

void TransformFollower::Update() {
    if (isFollow && m_Target) GetNode().SetPosition(m_Target->Position());
}

void VisibilityLink::OnEnable() { m_Other->SetActive(!m_Inverted); }

void VisibilityLink::OnDisable() { m_Other->SetActive(m_Inverted); }

void AnimObserver::AlertObservers(const std::string& message) const {
    if (message == "AnimFinish") SimpleLog::Log("Anim finish");
}

void UITest::Awake() { SetActive(ApplicationConfig::TEST_MODE); }

}  // namespace scoop
