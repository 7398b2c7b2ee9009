#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/render/picture.hpp"
#include "foundation/single_instance.hpp"

namespace scoop {

class CanvasGroup;
class ItemReward;

// Bursts of coins that fly from where something was earned to its counter, over every popup and also while the game is
// paused. They change no data: grant first, then start the burst and refresh the header.
class CountFXManager : public SingleInstance<CountFXManager> {
public:
    enum class CountType { None = -1, EXP, Gold, PJServedCustomer };

    static CountFXManager& getInstance();
    // A burst from each gold cell. Tells whether there was any cell, gold or not.
    static bool ShowFXCountRewards(const Node& itemParent);
    static bool ShowFXCountRewards(const std::vector<ItemReward*>& listRewardItems);

    // Each of these has a CoinMoveFX on its root.
    Template m_PrefGold, m_ServedCustomer;
    Template::View m_PrefImage;
    Ref<Node> panelHolder;
    Ref<Node> m_GoldFlyCanvas;
    // Where coins land while their type has no landing point.
    Ref<Node> m_InventoryTransform;
    Ref<CanvasGroup> canvasGroup;

    void SetTargetTransform(Ref<Node> startTransForm, CountType countType);
    void RegisterType(CountType countType, Template coinMoveFX);
    // At most 30 coins, and none for a type without a coin. The start is a node of the interface.
    void StartCountFX(Ref<Node> startTransForm, CountType countType, int value);
    // Gives the type a coin that shows the picture path + imgName, or else the avatar.
    void InitPrebImage(CountType countType, const std::string& imgName, const std::string& path,
                       const Picture& avatar = {});
    Vec2 GetOriginalScale(CountType countType) const;
    void ShowCanvas();
    void HideCanvas();

    void Awake() override;

    Vec2 m_GoldOriScale{1}, m_ServedCustomerOriScale{1};

private:
    Routine SpawnCoins(Template coin, Vec2 scale, Vec2 start, Vec2 target, int value);

    std::map<CountType, Ref<Node>> lisRectTransform;
    std::map<CountType, Template> listCoinFx;
};

}  // namespace scoop
