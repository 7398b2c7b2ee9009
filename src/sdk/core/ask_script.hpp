#pragma once

#include <functional>

#include "engine/core/component.hpp"

namespace scoop::sdk {

// The base of a game's own way to ask for the user's consent. The ad adapters handle theirs without it.
class AskScriptBase : public Component {
public:
    Action OnConsent;
    std::function<void(bool)> OnUpdateStatus;

    virtual void Ask(Action onComplete, std::function<void(bool)> onUpdateStatus) {
        OnConsent = std::move(onComplete);
        OnUpdateStatus = std::move(onUpdateStatus);
        StartRoutine(IeAsk());
    }
    virtual bool Ready() const = 0;

protected:
    virtual Routine IeAsk() = 0;
};

// Has nothing to ask: it is always ready and calls neither callback.
class AskGDPRScript : public AskScriptBase {
public:
    bool Ready() const override { return true; }

protected:
    Routine IeAsk() override { co_await NextFrame(); }
};

}  // namespace scoop::sdk
