/*
 * Runs a tutorial as a sorted list of steps, with its whole progress in the variables below, so
 * that only one can run at a time. ShowTutorial fills the list and BeginStep enters a step;
 * ShowAction then either waits or passes it to PopupTutorialMask, which calls NextAction once the
 * player has responded. Running past the last step leads to CloseTutorial, as skipping does. A
 * non-null currentTutorial is what marks a tutorial as running.
 */
#include "home/tutorial/tutorial_mgr.hpp"

#include "data/db_helper.hpp"
#include "data/user_data.hpp"
#include "foundation/call_func_delay.hpp"
#include "foundation/text/language_utils.hpp"
#include "foundation/text/string_utils.hpp"
#include "home/tutorial/popup_tutorial_mask.hpp"
#include "shell/popup/popup_manager.hpp"

namespace scoop {
namespace {

const Tutorial* currentTutorial = nullptr;
std::vector<TutorialAction> listAction;
size_t actionIndex = 0;
// Counts how often the current step is still to be shown. With repeat_action 3, NextAction lowers
// it to 2 and 1, showing the step again each time, and at 0 moves on: three showings in all. Both
// 0 and 1 give a single showing.
int actionRepeat = 0;
std::string prevScene, currentScene;
Action OnTutorialStart, OnTutorialFinsh;
RoutineHandle waiting;

void BeginStep(size_t index, bool justChangeScene) {
    if (index >= listAction.size()) return TutorialMgr::CloseTutorial();
    actionIndex = index;
    const TutorialAction& step = listAction[index];
    actionRepeat = step.data ? step.data->repeat_action : 0;
    TutorialMgr::ShowAction(step, justChangeScene);
}

}  // namespace

bool TutorialMgr::ShowTutorial(const std::string& name_code) {
    const Tutorial* tutorial = DBHelper::GetTutorialByNameCode(name_code);
    if (currentTutorial || (tutorial && tutorial->actions.empty())) {
        SetupCallback({}, {});
        return false;
    }
    if (!tutorial) return false;
    currentTutorial = tutorial;
    // A copy, so that sorting and AddCustomAction leave the configured tutorial untouched. Steps
    // with equal ids keep their configured order.
    listAction = tutorial->actions;
    std::ranges::stable_sort(listAction, {}, &TutorialAction::id);
    BeginStep(0, false);
    // Emptied before it is called, so it runs once, and only after the first step has begun.
    if (const Action started = std::exchange(OnTutorialStart, {})) started();
    return true;
}

bool TutorialMgr::ShowTutorial(const std::string& name_code, Action onStart, Action onFinish) {
    SetupCallback(std::move(onStart), std::move(onFinish));
    return ShowTutorial(name_code);
}

void TutorialMgr::SetupCallback(Action onStart, Action onFinish) {
    OnTutorialStart = std::move(onStart);
    OnTutorialFinsh = std::move(onFinish);
}

void TutorialMgr::ClearCallback() { OnTutorialFinsh = nullptr; }

void TutorialMgr::AddCustomAction(const TutorialAction& action) {
    if (currentTutorial) listAction.push_back(action);
}

void TutorialMgr::ShowAction(const TutorialAction& currentAction, bool justChangeScene) {
    if (!currentTutorial) return;
    // A wait left from an earlier step must not advance this one.
    waiting.Stop();
    currentScene = currentAction.scene;
    // The first step has no predecessor and counts as staying on its own screen.
    prevScene = actionIndex > 0 ? listAction[actionIndex - 1].scene : currentScene;
    const std::optional<TutorialActionData>& data = currentAction.data;
    if (currentAction.action == TutorialActionType::Wait) {
        PopupTutorialMask::getInstance().Hide();
        waiting = CallFuncDelay::CallFunc(data ? data->time_wait : 0, false, [justChangeScene] {
            // A step that belongs to a new screen does not go on by itself. It stays until
            // UpdateScene enters it again with justChangeScene set, and the wait then starts
            // afresh.
            if (justChangeScene || prevScene == currentScene) NextAction();
        });
    } else if (currentAction.action != TutorialActionType::None && data) {
        // The skip button is offered only when force is below 1.
        PopupTutorialMask::getInstance().ShowDelay(currentAction, data->force < 1);
    }
}

void TutorialMgr::NextAction() {
    if (!currentTutorial) return;
    if (--actionRepeat > 0)
        ShowAction(listAction[actionIndex], false);
    else
        BeginStep(actionIndex + 1, false);
}

void TutorialMgr::UpdateScene() {
    // Enters the current step again from the start, with its repeat count reset. A Click step
    // thereby searches for its target on the new screen.
    if (currentTutorial) BeginStep(actionIndex, true);
}

void TutorialMgr::TargetNull() {
    // For the first step the two scenes are equal, so a missing target there ends the tutorial.
    if (prevScene == currentScene) Skip();
}

void TutorialMgr::CloseTutorial() {
    if (!currentTutorial) return;
    // currentTutorial is cleared before anything else happens, so a nested call returns at the
    // check above.
    SetTutorialOpened(std::exchange(currentTutorial, nullptr)->name_code);
    actionIndex = 0;
    waiting.Stop();
    // Copied out before the callbacks are cleared; a tutorial started from it can then set its own
    // without losing them.
    const Action finished = OnTutorialFinsh;
    SetupCallback({}, {});
    if (PopupTutorialMask::instance) PopupTutorialMask::instance->RemovePopup();
    // Last, so that it may start the next tutorial.
    if (finished) finished();
}

std::string TutorialMgr::GetMessage(const TutorialAction& action) {
    // Step 2 of tutorial 3 has the text key "tutorial_3_2".
    return LanguageUtils::GetLocalizeShort(fmt::format("tutorial_{}_{}", action.tutorialId, action.id));
}

void TutorialMgr::SetTutorialOpened(const std::string& tutorial_name_code) {
    UserData::SetDataInt("tut_" + tutorial_name_code, 1);
}

bool TutorialMgr::IsTutorialOpened(const std::string& tutorial_name_code) {
    return UserData::GetDataInt("tut_" + tutorial_name_code) > 0;
}

bool TutorialMgr::CanShowTutorial() { return PopupManager::Instance().GetVisiblePopupCount() == 0; }

bool TutorialTrigger::Trigger(const std::string& trigger) {
    // Starts even while a popup is open; TryTrigger is the one that checks for that first.
    const Tutorial* tutorial = DBHelper::GetTutorialByTrigger(trigger);
    return tutorial && !TutorialMgr::IsTutorialOpened(tutorial->name_code) &&
           TutorialMgr::ShowTutorial(tutorial->name_code);
}

bool TutorialTrigger::IsTutorialOpened(const std::string& triggerOrigin) {
    const Tutorial* tutorial = DBHelper::GetTutorialByTrigger(StringUtils::ToLower(triggerOrigin));
    return tutorial && TutorialMgr::IsTutorialOpened(tutorial->name_code);
}

}  // namespace scoop
