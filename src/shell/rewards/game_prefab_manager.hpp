#pragma once

#include "foundation/single_instance.hpp"

namespace scoop {

// Keeps the templates of reward cells and floating texts, and registers pools.
class GamePrefabManager : public SingleInstance<GamePrefabManager> {
public:
    static GamePrefabManager& getInstance() { return FindOrCreate("GamePrefabManager"); }

    // These do nothing without a template or a SpawnPool, or when the template has a bin already.
    static void CreateRecyleBinPersist(const Template& pPrefab, int amount);
    static void CreateRecyleBin(const Template& pPrefab, int amount);
    static void CreateRecyleBinWithHardLimit(const Template& pPrefab, int amount, int hardLimit);

    void LoadPrefabs() { CreateRecyleBinPersist(GetTextGoldPrefab(), 5); }
    const Template& GetTextGoldPrefab();
    const Template& GetTextFlyPrefab();
    const Template& GetItemRewardPrefab();

private:
    Template m_ItemRewardPrefab, m_TextGoldFly, m_TextFly;
};

}  // namespace scoop
