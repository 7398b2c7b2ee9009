#pragma once

#include "engine/core/routine.hpp"

namespace scoop {

// Resumes routines and tasks in the order in which they were started. Internal to the engine.
class Scheduler {
public:
    static void ResumeDue();
    static void ResumeEndOfFrame();
    // Frees the frames of every fiber that has ended. None may be executing.
    static void Sweep();
    static void StopAll();

private:
    static bool IsDue(const Fiber& fiber);
    static void ResumeWhere(bool (*due)(const Fiber&));
};

}  // namespace scoop
