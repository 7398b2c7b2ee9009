#pragma once

#include <functional>
#include <string>

#include "engine/core/event.hpp"
#include "engine/core/task.hpp"

namespace scoop {

// The open scene. Loading one destroys every root that is not kept across scenes and then builds the new roots, over
// three frames so that none carries all of it: the first starts by destroying the old scene, the second ends by
// building the new one, and in the third the new objects have their first starts before they are first laid out and
// drawn. With nothing to destroy, as at the first load, it is built and started in the first.
class Scenes {
public:
    // The task is done once the new objects have had their creation steps and their first starts, before any of them
    // is drawn. Loads asked for together follow one another in that order. An unknown name throws.
    static Task<> LoadAsync(const std::string& name);
    static bool Exists(const std::string& name);
    static const std::string& ActiveName();
    // With the old scene's name, after its objects have gone and before the new ones are built.
    static Event<const std::string&>& OnUnloaded();
    static Event<const std::string&>& OnLoaded();

private:
    friend class Engine;
    // At the start of a frame.
    static void UnloadPending();
    // At the end of a frame, after its destruction.
    static void BuildPending();
    // After the frame's first starts.
    static void CompleteStarted();
    static void Build();
    static void Reset();
};

// Registers the function that makes a scene's roots with Node::Create or Node::Build. They are all activated together,
// in order, after it has returned.
struct RegisterScene {
    RegisterScene(std::string name, std::function<void()> build);
};

}  // namespace scoop
