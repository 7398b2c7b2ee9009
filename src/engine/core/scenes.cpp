#include "engine/core/scenes.hpp"

#include <map>

#include "engine/core/frame_profile.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/stage.hpp"

namespace scoop {
namespace {

struct PendingLoad {
    std::string name;
    Completion<> completion;
};

std::vector<PendingLoad> pendingLoads;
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

void Scenes::LoadPending() {
    for (const PendingLoad& load : std::exchange(pendingLoads, {})) {
        const FrameProfile::Scope building(FrameProfile::Part::Screen);
        Stage::DestroyRoots(false);
        if (!activeName.empty()) OnUnloaded()(activeName);
        activeName = load.name;
        Stage::BuildTogether(Builders().at(load.name));
        OnLoaded()(load.name);
        load.completion.Complete();
    }
}

void Scenes::Reset() {
    pendingLoads.clear();
    activeName.clear();
}

RegisterScene::RegisterScene(std::string name, std::function<void()> build) {
    Builders()[std::move(name)] = std::move(build);
}

}  // namespace scoop
