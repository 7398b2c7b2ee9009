/*
 * Subscribes to the button's click on waking and sends the node's name with the placement, which
 * becomes "Home" if it is empty.
 */
#include "shell/widgets/my_button.hpp"

#include "engine/core/node.hpp"
#include "engine/ui/button.hpp"
#include "services/analytics/game_tracking.hpp"

namespace scoop {

void MyButton::Awake() {
    if (!m_BtnButton) m_BtnButton = GetNode().Require<Button>();
    m_BtnButton->onClick.Add(this, &MyButton::OnClick);
    if (m_Placement.empty()) m_Placement = "Home";
}

void MyButton::OnClick() { GameTracking::Track_BtnClick(GetNode().Name(), m_Placement); }

}  // namespace scoop
