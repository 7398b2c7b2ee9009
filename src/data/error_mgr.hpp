#pragma once

#include <functional>
#include <string>

namespace scoop {

// Tells the player of an error code, in a message popup.
class ErrorMgr {
public:
    static inline std::function<void()> callbackAction;
    static inline int saved_error_code = 0;

    static void ShowErrorCode(int errorCode);
    // The code's localised text, or its number when it has none.
    static std::string GetErrorCodeString(int errorCode);
    // Runs `callbackAction`, unless the code last shown is a logout code.
    static void ClickOk();
    static bool ShouldLogout(int error_code);
};

}  // namespace scoop
