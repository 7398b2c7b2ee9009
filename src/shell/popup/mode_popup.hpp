#pragma once

#include <optional>

#include "data/records/base_response.hpp"
#include "shell/popup/singleton_popup.hpp"

namespace scoop {

// A mode that covers the home screen as one popup, and gives it back when the player leaves.
class ModePopup : public SingletonPopupBase {
public:
    void OnEnable() override;
    void OnDisable() override;

protected:
    // Calls Hide if the player confirms.
    void AskToQuit();
    // Closes the popup and reports an unfinished play. The home screen goes on with the reward, if there is one.
    void ReturnHome(std::optional<BaseRewardResponse> response);
};

}  // namespace scoop
