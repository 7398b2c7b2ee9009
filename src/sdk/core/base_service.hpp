#pragma once

#include <typeindex>

#include "engine/core/component.hpp"

namespace scoop::sdk {

// A service of the SDK: a component on or below the kernel's node. The kernel forces its initial state at creation,
// waits until it is Initialized, and registers it one second after the first frame; either may come first.
class BaseService : public Component {
public:
    // Counts as initialised from the start, so that the kernel does not wait.
    bool forceInitialized = true;

    virtual std::type_index GetThisType() const { return typeid(*this); }
    virtual bool Initialized() const { return m_Initialized; }
    virtual void SetInitialized(bool initialized) { m_Initialized = initialized; }
    virtual void ForceInit() {
        if (forceInitialized) SetInitialized(true);
    }
    // The start-up work.
    virtual void Register() {}
    virtual void OnKernelLoaded() {}

    void CheckRegister() {
        if (!std::exchange(m_Registered, true)) Register();
    }

private:
    bool m_Initialized = false;
    bool m_Registered = false;
};

// Hooks on the kernel's own node: the first kind runs during its creation, the second right after it has loaded.
class OnServiceLoadingScript : public Component {
public:
    virtual void Register() = 0;
};

class OnServiceLoadedScript : public Component {
public:
    virtual void Register() = 0;
};

}  // namespace scoop::sdk
