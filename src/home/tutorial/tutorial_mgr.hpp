#pragma once

#include "data/records/tutorial_config.hpp"
#include "engine/core/object.hpp"

namespace scoop {

// Plays the tutorials of TutorialConfigSO, one at a time and step by step. One that is finished or skipped counts as
// seen. Whoever starts one calls UpdateScene at every change of screen, for the steps that wait for it.
class TutorialMgr {
public:
    // False if it is unknown or empty, or if another is running, which also drops the callbacks.
    static bool ShowTutorial(const std::string& name_code);
    static bool ShowTutorial(const std::string& name_code, Action onStart, Action onFinish);
    static void SetupCallback(Action onStart, Action onFinish);
    static void ClearCallback();
    static void AddCustomAction(const TutorialAction& action);

    static void ShowAction(const TutorialAction& currentAction, bool justChangeScene);
    static void NextAction();
    static void Skip() { CloseTutorial(); }
    static void CloseTutorial();
    static void UpdateScene();
    // A step's target is missing: it waits if it belongs to another screen, and otherwise the tutorial ends.
    static void TargetNull();

    static std::string GetMessage(const TutorialAction& action);
    static void SetTutorialOpened(const std::string& tutorial_name_code);
    static bool IsTutorialOpened(const std::string& tutorial_name_code);
    // Whether no popup is open.
    static bool CanShowTutorial();
};

// Starts tutorials by their trigger words, each once for a player.
struct TutorialTrigger {
    static bool TryTrigger(const std::string& trigger) { return TutorialMgr::CanShowTutorial() && Trigger(trigger); }
    static bool Trigger(const std::string& trigger);
    static bool IsTutorialOpened(const std::string& triggerOrigin);
};

}  // namespace scoop
