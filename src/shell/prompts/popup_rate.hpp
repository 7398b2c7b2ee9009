#pragma once

#include <string>

#include "shell/popup/singleton_popup.hpp"

namespace scoop {

class Star;

// Asks for a rating. Five stars lead to the store's review, fewer to a feedback mail.
class PopupRate : public SingletonPopup<PopupRate> {
public:
    // While it is set, the chest reveal asks for a rating when it closes.
    static inline bool trigger = false;

    static PopupRate& getInstance() { return SingletonPopup::getInstance("Prefabs/UI/Common/PopupRate"); }
    static bool IsShownAndClicked();
    static bool CheckShouldShow();
    static void SetTrigger(bool value) { trigger = value; }
    static bool GetTrigger() { return trigger; }
    // The remote address if it is a web address, and otherwise the game's store page.
    static std::string GetStoreURL();
    static void SendEmail();

    Ref<Star> star;

    void ShowRate(Action onClose = {});
    void Show() override;
    void RemovePopup() override;
    void ClickRate();
    void HideRate();

private:
    Routine RequestReview();

    Action OnCloseAction;
    RoutineHandle m_Review;
};

}  // namespace scoop
