#pragma once

#include "engine/core/event.hpp"

namespace scoop::sdk {

class IAction {
public:
    virtual ~IAction() = default;
    virtual void Destroy() = 0;
};

// A multicast callback that its owner can empty. An owner that empties it right after invoking it makes it a one-shot
// signal: a handler added later is never called.
template <class... Args>
class BaseAction : public Event<Args...>, public IAction {
public:
    void Destroy() override { this->Clear(); }
};

// These two start with a handler that logs each value.
class BooleanAction : public BaseAction<bool> {
public:
    BooleanAction();
};

class IntAction : public BaseAction<int> {
public:
    IntAction();
};

}  // namespace scoop::sdk
