/*
 * Turns an earned amount into a short stream of coins that fly to a landing point. The static
 * calls walk reward cells and hand each to StartCountFX, which looks up a coin template and a
 * target by type and starts the SpawnCoins routine. RegisterType fills the coin map, from Awake
 * and InitPrebImage, and SetTargetTransform fills the target map. A type needs its coin registered
 * before its burst starts, or nothing flies.
 */
#include "shell/rewards/count_fx_manager.hpp"

#include "engine/core/log.hpp"
#include "engine/render/canvas.hpp"
#include "foundation/pooling/spawn_pool.hpp"
#include "foundation/simple_log.hpp"
#include "foundation/utils/node_utils.hpp"
#include "shell/game_utils.hpp"
#include "shell/rewards/coin_move_fx.hpp"
#include "shell/rewards/game_prefab_manager.hpp"
#include "shell/rewards/item_reward.hpp"

namespace scoop {
namespace {

constexpr float kCoinGap = 0.01f;

// The amount picks the number of coins: 7 gives 7, 499 gives 10, 500 gives 20, and 2000 or more
// gives 30. Zero and negative amounts give 0, so the loop in SpawnCoins never divides by zero.
int CoinsFor(int value) {
    if (value >= 2000) return 30;
    if (value >= 500) return 20;
    return std::clamp(value, 0, 10);
}

}  // namespace

CountFXManager& CountFXManager::getInstance() {
    return FindInstance() ? *instance : InstanceOrLoad("Prefabs/UI/Common/CountFXManager", "CountFXManager");
}

// Not in the first-frame step: whoever makes the manager wants a burst at once.
void CountFXManager::Awake() {
    // A copy that fails to claim the instance stops here, without bins or registered types.
    if (!ClaimInstance()) return;
    GamePrefabManager::CreateRecyleBinPersist(m_PrefGold, 30);
    GamePrefabManager::CreateRecyleBinPersist(m_ServedCustomer, 20);
    RegisterType(CountType::Gold, m_PrefGold);
    RegisterType(CountType::PJServedCustomer, m_ServedCustomer);
}

bool CountFXManager::ShowFXCountRewards(const Node& itemParent) {
    return ShowFXCountRewards(itemParent.GetAllInChildren<ItemReward>());
}

bool CountFXManager::ShowFXCountRewards(const std::vector<ItemReward*>& listRewardItems) {
    SimpleLog::Log("ListReward items", listRewardItems.size());
    for (const ItemReward* cell : listRewardItems) {
        // Only gold cells get a coin type. Awake registers no coin for None, so StartCountFX drops
        // the other cells.
        const CountType type = cell->data.type == RewardType::gold ? CountType::Gold : CountType::None;
        getInstance().StartCountFX(cell->GetNode(), type, cell->data.count);
    }
    return !listRewardItems.empty();
}

void CountFXManager::SetTargetTransform(Ref<Node> startTransForm, CountType countType) {
    lisRectTransform[countType] = startTransForm;
}

void CountFXManager::RegisterType(CountType countType, Template coinMoveFX) {
    listCoinFx[countType] = std::move(coinMoveFX);
}

void CountFXManager::StartCountFX(Ref<Node> startTransForm, CountType countType, int value) {
    // The start node is dereferenced before the checks below, so it must not be null even for a
    // type without a coin.
    const Vec2 start = MyUtils::GetLocalPosFromRectTransform(*startTransForm);
    SimpleLog::Log(SimpleLog::Colored(LogColor::blue, fmt::format("PosStart:({}, {})", start.x, start.y)));
    // For an unknown type operator[] inserts an empty template, which the check below treats as
    // nothing to fly.
    const Template& coin = listCoinFx[countType];
    const Ref<Node> target = lisRectTransform[countType] ? lisRectTransform[countType] : m_InventoryTransform;
    if (!coin || !target) return;
    StartRoutine(
        SpawnCoins(coin, GetOriginalScale(countType), start, MyUtils::GetLocalPosFromRectTransform(*target), value));
}

// The arguments are taken by value because the routine goes on after StartCountFX has returned.
Routine CountFXManager::SpawnCoins(Template coin, Vec2 scale, Vec2 start, Vec2 target, int value) {
    const int count = CoinsFor(value);
    for (int i = 0; i < count; ++i) {
        Node* node = SpawnPool::spawn(coin);
        if (!node) node = &coin.Instantiate();
        node->SetParent(panelHolder.Get());
        auto& flight = node->Require<CoinMoveFX>();
        flight.m_OriginScale = scale;
        // The last coin also carries the remainder, so the shares add up to the whole value: 2345
        // over 30 coins is 29 shares of 78 and one of 83.
        const int share = value / count + (i == count - 1 ? value % count : 0);
        flight.DoStartMove(start, target, i * kCoinGap, static_cast<float>(share));
        co_await RealSeconds(kCoinGap);
    }
}

void CountFXManager::InitPrebImage(CountType countType, const std::string& imgName, const std::string& path,
                                   const Picture& avatar) {
    // The two strings are joined as they stand, so path must bring its own trailing separator.
    Picture picture = GameUtils::LoadImage(imgName, path + imgName);
    if (!picture) {
        Log::Error("There is no picture \"{}{}\" for a coin", path, imgName);
        picture = avatar;
    }
    // The view and the picture are captured by copy, since the template builds coins long after
    // this call. The view must run first, as it adds the CoinMoveFxImage that receives the
    // picture.
    const Template coin(imgName, [view = m_PrefImage, picture](Node& root) {
        view(root);
        root.Require<CoinMoveFxImage>().LoadImage(picture);
    });
    GamePrefabManager::CreateRecyleBin(coin, 15);
    RegisterType(countType, coin);
}

Vec2 CountFXManager::GetOriginalScale(CountType countType) const {
    return countType == CountType::PJServedCustomer ? m_ServedCustomerOriScale : m_GoldOriScale;
}

void CountFXManager::ShowCanvas() { canvasGroup->alpha = 1; }

void CountFXManager::HideCanvas() { canvasGroup->alpha = 0; }

}  // namespace scoop
