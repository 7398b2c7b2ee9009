#pragma once

#include "content/config/config_tables.hpp"
#include "modes/supermarket_parttime/supermarket/floor/supermarket_basket_item.hpp"

namespace scoop {

class Rig;
class TrackEntry;
struct DBGameData;
struct DBUserProperty;

// A claw that drops a random prize into the basket at no charge. The first play of a day is free and each further one
// takes an advertisement. A play counts for awards and quests when it starts, and uses up the free one when it ends.
class SupermarketPrizeMachine : public Component {
public:
    Ref<Rig> m_CraneAnimation;
    Ref<Node> craneItemContainer, craneAdIcon, craneAdsText, craneFreeText;

    SupermarketPrizeMachine& SetItemToBuyObject(BasketSlots slots);
    SupermarketPrizeMachine& Initialize();
    bool IsInitialized() const { return _isInitialized; }
    void ResetCrane();
    void DoPlayCrane(Ref<SupermarketBasketItem> slot);

protected:
    struct Kind {
        const char* adPlacement;
        int DBUserProperty::*playsEver;
        int DBUserProperty::*playsToday;
        bool givesGiftBoxes;
    };

    explicit SupermarketPrizeMachine(Kind kind) : m_Kind(kind) {}
    void OnClickPlay();

private:
    // By name code.
    virtual const std::vector<std::string>& Prizes() const = 0;
    virtual void RecordPlay(DBGameData& gameData) const = 0;

    bool IsFree() const;
    void OnClawEvent(const std::string& event, SupermarketBasketItem& slot);
    Routine CraneCD();
    void OnPlayDone();

    const Kind m_Kind;
    bool _isInitialized = false;
    bool m_IsPlaying = false;
    BasketSlots m_ItemToBuyObject;
    Ref<TrackEntry> m_IdleAnim;
};

using SupermarketCraneConfigSO = PremiumFoodConfig;

// Its prizes are sweets.
class SupermarketCrane : public SupermarketPrizeMachine {
public:
    SupermarketCrane();

    SupermarketCraneConfigSO m_CraneItemConfig;

    void OnClickPlayCrane() { OnClickPlay(); }

private:
    const std::vector<std::string>& Prizes() const override { return m_CraneItemConfig.listItems; }
    void RecordPlay(DBGameData& gameData) const override;
};

// Its prizes are gift boxes, which are opened in the live.
class SupermarketGachaMachine : public SupermarketPrizeMachine {
public:
    SupermarketGachaMachine();

    std::vector<std::string> m_GachaBoxItemSO;

    void OnClickPlayGacha() { OnClickPlay(); }

private:
    const std::vector<std::string>& Prizes() const override { return m_GachaBoxItemSO; }
    void RecordPlay(DBGameData& gameData) const override;
};

}  // namespace scoop
