/*
 * Keeps a stack of hidden free instances: Pop takes from the back and Push returns there. Only Pop
 * and Push move the spawned count here, so each Pop needs one Push, or a correction by the pool.
 */
#include "foundation/pooling/spawn_bin.hpp"

#include "engine/core/time.hpp"

namespace scoop {

void SpawnBin::Initialize(Node& keeper) {
    if (persistBetweenScenes) m_Keeper = keeper;
    m_Free.clear();
    Allocate(initialCount);
}

void SpawnBin::Allocate(int count) {
    if (useHardLimit) count = std::min(count, hardLimit - FreeCount());
    for (int i = 0; i < count; ++i) {
        Node& instance = prefab.Instantiate(m_Keeper.Get());
        instance.SetActive(false);
        m_Free.emplace_back(instance);
    }
}

Node* SpawnBin::Pop() {
    if (useHardLimit && m_SpawnedCount >= hardLimit) return nullptr;
    // Free instances can be destroyed from outside, so dead ones go before the bin is judged
    // empty.
    std::erase_if(m_Free, [](const Ref<Node>& instance) { return !instance || instance->IsDestroyPending(); });
    if (m_Free.empty()) Allocate(growCount);
    if (m_Free.empty()) return nullptr;

    Node* instance = m_Free.back().Get();
    m_Free.pop_back();
    ++m_SpawnedCount;
    if (m_Keeper) instance->SetParent(nullptr);
    return instance;
}

void SpawnBin::Push(Node& instance) {
    instance.SetActive(false);
    if (m_Keeper) instance.SetParent(m_Keeper.Get());
    --m_SpawnedCount;
    m_Free.emplace_back(instance);
    onDespawnedEvent(instance);
}

void SpawnBin::Cull() {
    if (!cullSurplus || FreeCount() <= keepCount || Time::Now() <= m_TimeOfLastCull + cullInterval) return;
    m_TimeOfLastCull = Time::Now();
    // Both ends of the range move, as each pass raises i and shrinks the list. With keepCount 5
    // and 11 free, i runs from 5 to 8 and 7 are left.
    for (int i = keepCount; i <= FreeCount() && !m_Free.empty(); ++i) {
        if (m_Free.back()) m_Free.back()->Destroy();
        m_Free.pop_back();
    }
}

void SpawnBin::Clear(bool destroyInstances) {
    for (const Ref<Node>& instance : std::exchange(m_Free, {}))
        if (destroyInstances && instance) instance->Destroy();
}

}  // namespace scoop
