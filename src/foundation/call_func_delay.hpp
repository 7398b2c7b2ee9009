#pragma once

#include "foundation/single_instance.hpp"

namespace scoop {

// Runs callbacks after a delay, at the earliest in the next frame. A pending call outlives the scene and whoever asked
// for it, so a callback that uses `this` goes through Guard. One that throws disturbs no other.
class CallFuncDelay : public SingleInstance<CallFuncDelay> {
public:
    static CallFuncDelay& getInstance();
    static RoutineHandle CallFunc(float delay, bool isRealTime, Action function);
    RoutineHandle DoCallFunc(float delay, bool isRealTime, Action function);

    void Awake() override;
};

}  // namespace scoop
