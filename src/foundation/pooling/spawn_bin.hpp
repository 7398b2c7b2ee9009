#pragma once

#include <limits>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/template.hpp"

namespace scoop {

// The free instances of one template, with the rules for making and culling them. Set its fields and hand it to
// SpawnPool; the template's name is the bin's.
class SpawnBin {
public:
    explicit SpawnBin(Template pooled = {}) : prefab(std::move(pooled)) {}

    Event<Node&> onSpawnedEvent;
    Event<Node&> onDespawnedEvent;
    Template prefab;
    int initialCount = 5;
    // How many are made when a spawn finds the bin empty.
    int growCount = 1;
    // The limit holds for the instances that are out, and for the free ones.
    bool useHardLimit = false;
    int hardLimit = 5;
    // A cull destroys about half of the free instances beyond keepCount.
    bool cullSurplus = false;
    int keepCount = 5;
    float cullInterval = 10;
    // An instance with particles comes back by itself when they have run.
    bool returnWhenEffectEnds = false;
    bool persistBetweenScenes = false;

    int FreeCount() const { return static_cast<int>(m_Free.size()); }
    int SpawnedCount() const { return m_SpawnedCount; }

private:
    friend class SpawnPool;

    void Initialize(Node& keeper);
    void Allocate(int count);
    // Null at the hard limit, and when the bin is empty and cannot grow.
    Node* Pop();
    void Push(Node& instance);
    void Cull();
    void Clear(bool destroyInstances);

    Ref<Node> m_Keeper;  // The parent of a persisting bin's free instances.
    std::vector<Ref<Node>> m_Free;
    float m_TimeOfLastCull = std::numeric_limits<float>::lowest();
    int m_SpawnedCount = 0;
};

}  // namespace scoop
