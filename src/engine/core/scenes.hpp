#pragma once

#include <functional>
#include <string>

#include "engine/core/event.hpp"
#include "engine/core/task.hpp"

namespace scoop {

// The open scene. Loading one destroys every root that is not kept across scenes and then builds the new roots.
class Scenes {
public:
    // Loads at the start of the next frame; the task is done once the new objects have had their creation steps. An
    // unknown name throws.
    static Task<> LoadAsync(const std::string& name);
    static bool Exists(const std::string& name);
    static const std::string& ActiveName();
    // With the old scene's name, after its objects have gone and before the new ones are built.
    static Event<const std::string&>& OnUnloaded();
    static Event<const std::string&>& OnLoaded();

private:
    friend class Engine;
    static void LoadPending();
    static void Reset();
};

// Registers the function that makes a scene's roots with Node::Create or Node::Build. They are all activated together,
// in order, after it has returned.
struct RegisterScene {
    RegisterScene(std::string name, std::function<void()> build);
};

}  // namespace scoop
