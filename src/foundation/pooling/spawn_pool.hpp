#pragma once

#include <memory>
#include <vector>

#include "foundation/pooling/spawn_bin.hpp"
#include "foundation/single_instance.hpp"

namespace scoop {

// Hands out and takes back the instances of every template that has a bin. Nothing makes it on demand: the first scene
// holds one, and without it bins are ignored and nothing is taken back. Bins that do not persist go with the scene.
class SpawnPool : public SingleInstance<SpawnPool> {
public:
    // Seconds of game time between cull passes; 0 or less for none.
    float cullPassInterval = 10;
    bool persistBetweenScenes = false;
    // In the order of their registration. Those listed before the creation step are registered by it.
    std::vector<std::shared_ptr<SpawnBin>> bins;

    // Null when the bin has none to give. A template without a bin gives a plain copy, a name without one an error
    // line.
    static Node* spawn(const Template& prefab, Vec2 position = Vec2(0), float rotation = 0);
    static Node* spawn(const std::string& templateName, Vec2 position = Vec2(0), float rotation = 0);
    // Destroys an object that is not out from a bin, and so one that is despawned twice.
    static void despawn(Ref<Node> object);
    static void despawnAfterDelay(Ref<Node> object, float delayInSeconds);

    static bool canAddBin(const std::string& name);
    // Ignored when its name is taken.
    static void addBin(SpawnBin bin);
    static void removeBin(const SpawnBin* bin, bool shouldDestroyAllManagedObjects = true);
    // Their instances that are out stay in the scene.
    template <class T>
    static void RemoveBinsOfComponentType() {
        RemoveBinsWhoseRoot([](const Node& root) { return root.Get<T>() != nullptr; });
    }
    static SpawnBin* binFor(const std::string& templateName);
    static SpawnBin* binFor(const Template& prefab) { return binFor(prefab.Name()); }

    void Awake() override;
    void OnApplicationQuit() override { instance = nullptr; }

private:
    struct Link {
        Ref<Node> object;
        std::shared_ptr<SpawnBin> bin;
    };

    static void RemoveBinsWhoseRoot(const std::function<bool(const Node&)>& matches);
    std::shared_ptr<SpawnBin> Find(const std::string& name) const;
    void Register(const std::shared_ptr<SpawnBin>& bin);
    Node* SpawnFrom(const std::shared_ptr<SpawnBin>& bin, Vec2 position, float rotation);
    void ForgetDestroyedInstances();
    void RemoveSceneBins();
    Routine CullPeriodically();

    std::vector<Link> m_Links;
};

}  // namespace scoop
