/*
 * Shows one tutorial step at a time and reports back to TutorialMgr when the player has done it.
 * ShowDelay clears the old step and, after a moment, DoShow sets up the new one; a Click step then
 * waits once more before the mask appears. Both waits share m_Pending, so starting one cancels the
 * other. Accepted taps end in Next, which asks TutorialMgr for the following step.
 */
#include "home/tutorial/popup_tutorial_mask.hpp"

#include "engine/render/effects.hpp"
#include "engine/render/text.hpp"
#include "engine/ui/button.hpp"
#include "foundation/call_func_delay.hpp"
#include "foundation/utils/node_utils.hpp"
#include "home/tutorial/tutorial_mgr.hpp"

namespace scoop {
namespace {

// Searches depth first and returns the first match. An inactive node is passed over with its whole
// subtree, so a target on a hidden screen counts as missing.
Node* FindActive(const std::vector<Node*>& nodes, const std::string& name) {
    for (Node* node : nodes) {
        if (!node->IsActive()) continue;
        if (Node* found = node->Name() == name ? node : FindActive(node->Children(), name)) return found;
    }
    return nullptr;
}

}  // namespace

// Not a routine of its own, because it also waits while it is hidden.
void PopupTutorialMask::AfterAMoment(Action next) {
    m_Pending.Stop();
    m_Pending = CallFuncDelay::CallFunc(0.1f, true, Guard(std::move(next)));
}

void PopupTutorialMask::ShowDelay(const TutorialAction& step, bool canSkip) {
    // Both tap handlers check m_Shown, so taps during the delay cannot advance the tutorial twice.
    m_Shown = TutorialActionType::None;
    textHolder->SetActive(false);
    ShowArrow(TutorialActionArrowPosition::None);
    AfterAMoment([this, step, canSkip] { DoShow(step, canSkip); });
}  // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks): the analyzer loses the copy inside std::function

void PopupTutorialMask::DoShow(const TutorialAction& step, bool canSkip) {
    btnSkip->SetActive(canSkip);
    if (step.action == TutorialActionType::Click) {
        Node* target = FindActive(Node::Roots(), step.target_name);
        // Leaves m_Shown at None, so taps stay without effect while the step waits for its screen.
        if (!target) return TutorialMgr::TargetNull();
        button_reference = target->GetInChildren<Button>();
        Show(*target);
    }
    m_Shown = step.action;
    // A step without data falls back to a default TutorialActionData.
    const TutorialActionData data = step.data.value_or(TutorialActionData());
    ShowArrow(data.position);
    textHolder->SetActive(data.show_text > 0);
    if (data.show_text > 0) txtTutorialText->SetText(TutorialMgr::GetMessage(step));
    btnContinue->SetActive(data.btn_con > 0);
}

void PopupTutorialMask::ShowArrow(TutorialActionArrowPosition position) {
    for (const Ref<Node>& arrow : arrowList) arrow->SetActive(arrow->Name() == "anim_" + EnumName(position));
}

void PopupTutorialMask::Show(Node& target) {
    // Set before the delay, so that LateUpdate can already fit the hole to the target by the time
    // the mask appears.
    mask->target = target;
    m_IsTutShowing = true;
    AfterAMoment([this] {
        if (!IsShowing()) Show();
        mask->SetActive(true);
    });
}

void PopupTutorialMask::Hide() {
    // A step still pending would otherwise bring the popup back after it was hidden.
    m_Pending.Stop();
    m_IsTutShowing = false;
    SingletonPopup::Hide();
}

void PopupTutorialMask::LateUpdate() {
    if (mask->target) MyUtils::FitTo(*btnMask, *mask->target);
}

void PopupTutorialMask::ClickButtonAction() {
    if (!button_reference || m_Shown == TutorialActionType::None) return;
    // The target's own action runs first, and only then does the tutorial move on. The mask stays
    // off until another Click step shows it.
    button_reference->onClick();
    mask->SetActive(false);
    Next();
}

void PopupTutorialMask::ClickNextSpeak() {
    if (m_Shown == TutorialActionType::Speak) Next();
}

void PopupTutorialMask::Skip() { TutorialMgr::Skip(); }

void PopupTutorialMask::Next() { TutorialMgr::NextAction(); }

}  // namespace scoop
