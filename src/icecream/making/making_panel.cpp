// What a making controller shows around the ice cream: the bottom panel, the guide, the progress bar and the table.
#include "engine/render/canvas.hpp"
#include "engine/render/text.hpp"
#include "engine/tween/tween.hpp"
#include "foundation/settings/game_player_prefs.hpp"
#include "foundation/text/language_utils.hpp"
#include "icecream/making/making_controller.hpp"
#include "icecream/making/progress_steps.hpp"
#include "shell/effects/anim_show_ui.hpp"
#include "shell/items/material_lists.hpp"

namespace scoop {
namespace {

constexpr char kDonePressedKey[] = "FIRST_HAND_DONE_BTN";

}  // namespace

// Each fade starts from the opposite end, so hiding begins at alpha 1 even if a fade in was only
// half done. The group is made active for the fade but takes input only once it is fully shown,
// and a hidden one is switched off at the end. The callback keeps a reference, so the group has to
// outlive the tween.
void MakingController::FadeGroup(CanvasGroup& group, bool shown) {
    tween::Kill(group);
    group.SetActive(true);
    group.alpha = shown ? 0 : 1;
    group.interactable = false;
    tween::Fade(group, shown ? 1 : 0, kTransitionSeconds).OnComplete([&group, shown] {
        group.interactable = shown;
        group.SetActive(shown);
    });
}

void MakingController::ShowBottomGroup() {
    // The slide of a hide would otherwise go on against the new one.
    if (!m_BottomGroupAnimUI->IsAnimRunning()) tween::Kill(m_BottomGroupAnimUI->GetNode());
    FadeGroup(*m_BottomGroup, true);
    m_BottomGroupAnimUI->StartAnim();
}

void MakingController::HideBottomGroup() {
    // FadeGroup would switch an inactive group on and flash it at full alpha before fading it
    // away.
    if (!m_BottomGroup->IsActive()) return;
    m_BottomGroupAnimUI->AnimHide();
    FadeGroup(*m_BottomGroup, false);
    HideSelectionGuideText();
    OnSelectOrTouchScroll();
}

// Closes at once, with no fade or slide, and unlike HideBottomGroup puts away Done and the lists
// as well.
void MakingController::CloseBottomGroup() {
    tween::Kill(m_BottomGroup);
    m_BottomGroup->SetActive(false);
    ShowDoneWithHand(false);
    HideLists();
}

void MakingController::HideLists() {
    m_DecorItemAdapter->SetActive(false);
    m_SiroItemAdapter->SetActive(false);
    m_ListTray->SetActive(false);
    OnSelectOrTouchScroll();
}

void MakingController::ShowDoneWithHand(bool show) {
    m_DoneBtn->SetActive(show);
    // The hand comes with Done only until the saved value reaches 1, which RetireDoneHand sees to.
    if (m_FirstDoneHand) m_FirstDoneHand->SetActive(show && GamePlayerPrefs::GetInt(kDonePressedKey) <= 0);
}

void MakingController::RetireDoneHand() {
    if (m_FirstDoneHand) m_FirstDoneHand->SetActive(false);
    if (GamePlayerPrefs::GetInt(kDonePressedKey) < 1) GamePlayerPrefs::SetInt(kDonePressedKey, 1);
}

void MakingController::ShowSelectionGuideText(const std::string& msg_name_code) {
    m_SelectionGuideText->SetText(LanguageUtils::GetLocalizeShort(msg_name_code, LanguageCategory::Gameplay));
    tween::Kill(m_SelectionGuideCanvasGroup, true);
    // The new words are set at once, but the fade in waits one transition and then takes another.
    tween::Fade(m_SelectionGuideCanvasGroup, 1, kTransitionSeconds).SetDelay(kTransitionSeconds);
}

void MakingController::HideSelectionGuideText() {
    tween::Kill(m_SelectionGuideCanvasGroup);
    tween::Fade(m_SelectionGuideCanvasGroup, 0, kTransitionSeconds);
}

void MakingController::SetProgress(int mark) {
    currentStep = mark;
    m_ProgressBar->SetSteps(mark);
}

// The marker gives its height to the table and its scale to the ice cream container alone, so the
// table keeps its own size and x.
void MakingController::MoveTable(const Ref<Node>& marker) {
    tween::Kill(m_Table);
    tween::MoveY(m_Table, marker->Position().y, kTransitionSeconds).SetEase(Ease::InOutSine);
    tween::Kill(m_IceCreamContainer);
    tween::Scale(*m_IceCreamContainer, marker->Scale(), kTransitionSeconds).SetEase(Ease::InOutSine);
}

// Same target as MoveTable, reached in one step. Running tweens are killed first, or they would
// pull the table and the ice cream away again.
void MakingController::PlaceTable(const Ref<Node>& marker) {
    tween::Kill(m_Table);
    m_Table->SetPosition({m_Table->Position().x, marker->Position().y});
    tween::Kill(m_IceCreamContainer);
    m_IceCreamContainer->SetScale(marker->Scale());
}

void MakingController::ShowPreview(bool show) {
    if (m_DemoSiroAndTopping) m_DemoSiroAndTopping->SetActive(show);
}

}  // namespace scoop
