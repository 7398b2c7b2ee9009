#include "engine/core/scenes.hpp"

#include <deque>
#include <map>

#include "engine/core/frame_profile.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/stage.hpp"

namespace scoop {
namespace {

// How far the first of the pending loads has come.
enum class Progress {
    Asked,
    Unloaded,  // The old scene is gone; the new one is built at the end of a later frame.
    Built,     // The new objects have their first starts in the next frame.
};

struct PendingLoad {
    std::string name;
    Completion<> completion;
};

std::deque<PendingLoad> pendingLoads;
Progress progress = Progress::Asked;
// Whether this frame destroyed objects of the old scene, and so leaves the building to the next one.
bool unloadedThisFrame = false;
std::string activeName;

std::map<std::string, Action>& Builders() {
    static std::map<std::string, Action> builders;
    return builders;
}

}  // namespace

Task<> Scenes::LoadAsync(const std::string& name) {
    if (!Exists(name)) throw DataError("there is no scene \"" + name + "\"");
    pendingLoads.push_back({name});
    return pendingLoads.back().completion.GetTask();
}

bool Scenes::Exists(const std::string& name) { return Builders().contains(name); }

const std::string& Scenes::ActiveName() { return activeName; }

Event<const std::string&>& Scenes::OnUnloaded() {
    static Event<const std::string&> unloaded;
    return unloaded;
}

Event<const std::string&>& Scenes::OnLoaded() {
    static Event<const std::string&> loaded;
    return loaded;
}

void Scenes::UnloadPending() {
    if (pendingLoads.empty() || progress != Progress::Asked) return;
    const FrameProfile::Scope unloading(FrameProfile::Part::Screen);
    unloadedThisFrame = Stage::DestroyRoots(false);
    if (!activeName.empty()) OnUnloaded()(activeName);
    activeName = pendingLoads.front().name;
    progress = Progress::Unloaded;
    // With nothing to destroy, as at the first load, the scene is built and started in this frame.
    if (!unloadedThisFrame) Build();
}

void Scenes::BuildPending() {
    if (pendingLoads.empty() || progress != Progress::Unloaded || std::exchange(unloadedThisFrame, false)) return;
    Build();
}

void Scenes::Build() {
    const FrameProfile::Scope building(FrameProfile::Part::Screen);
    const std::string name = pendingLoads.front().name;
    Stage::BuildTogether(Builders().at(name));
    progress = Progress::Built;
    OnLoaded()(name);
}

void Scenes::CompleteStarted() {
    if (pendingLoads.empty() || progress != Progress::Built) return;
    const PendingLoad load = std::move(pendingLoads.front());
    pendingLoads.pop_front();
    progress = Progress::Asked;
    load.completion.Complete();
}

void Scenes::Reset() {
    pendingLoads.clear();
    progress = Progress::Asked;
    unloadedThisFrame = false;
    activeName.clear();
}

RegisterScene::RegisterScene(std::string name, std::function<void()> build) {
    Builders()[std::move(name)] = std::move(build);
}

}  // namespace scoop
