#pragma once

#include <string>

#include "engine/core/object.hpp"

namespace scoop {

// Asks the player to go online before a flow continues. The message box that it opens is left for the action to close.
class InternetHelper : public Object {
public:
    static bool CanPlayWithNoInternet(const std::string& configKey);

    // A type of 0 or less needs no connection, 1 offers to play on without one, and any other insists.
    void Init(int type, Action byPassAction);
    void CheckInternet();
    void AskActiveInternet(int requireType);
    void PlayAnyway();
    void RetryInternet();

private:
    Action ByPassRequireAction;
    int require_type = 0;
};

}  // namespace scoop
