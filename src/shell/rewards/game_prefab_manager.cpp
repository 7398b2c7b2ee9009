/*
 * Registers pool bins for templates and loads shared templates on first use. The three bin calls
 * differ only in the flags they set on the SpawnBin before AddBin checks and adds it.
 */
#include "shell/rewards/game_prefab_manager.hpp"

#include "foundation/pooling/spawn_pool.hpp"
#include "foundation/simple_log.hpp"

namespace scoop {
namespace {

// The check comes before the log line, so asking again for a template that is already pooled
// leaves no trace. Bins are told apart by template name alone.
void AddBin(SpawnBin bin, int amount, const char* logLine) {
    if (!bin.prefab || !SpawnPool::canAddBin(bin.prefab.Name())) return;
    SimpleLog::Log(logLine + bin.prefab.Name());
    bin.initialCount = amount;
    SpawnPool::addBin(std::move(bin));
}

// Fills the caller's field and returns a reference to it, valid as long as the manager lives. A
// load that gives an empty template is tried again on the next call.
const Template& LoadOnce(Template& kept, const std::string& name) {
    if (!kept) kept = Template::Load("Prefabs/UI/Items/" + name);
    return kept;
}

}  // namespace

void GamePrefabManager::CreateRecyleBinPersist(const Template& pPrefab, int amount) {
    SpawnBin bin(pPrefab);
    bin.persistBetweenScenes = true;
    AddBin(std::move(bin), amount, "SpawnPool persit item: ");
}

void GamePrefabManager::CreateRecyleBin(const Template& pPrefab, int amount) {
    AddBin(SpawnBin(pPrefab), amount, "SpawnPool: ");
}

void GamePrefabManager::CreateRecyleBinWithHardLimit(const Template& pPrefab, int amount, int hardLimit) {
    SpawnBin bin(pPrefab);
    bin.useHardLimit = true;
    bin.hardLimit = hardLimit;
    AddBin(std::move(bin), amount, "SpawnPool hard limit: ");
}

const Template& GamePrefabManager::GetTextGoldPrefab() { return LoadOnce(m_TextGoldFly, "TextGoldFly"); }

const Template& GamePrefabManager::GetTextFlyPrefab() { return LoadOnce(m_TextFly, "TextFly"); }

const Template& GamePrefabManager::GetItemRewardPrefab() { return LoadOnce(m_ItemRewardPrefab, "ItemReward"); }

}  // namespace scoop
