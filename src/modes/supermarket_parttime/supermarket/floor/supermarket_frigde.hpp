#pragma once

#include "modes/supermarket_parttime/part_time_job_config_so.hpp"
#include "modes/supermarket_parttime/supermarket/floor/supermarket_basket_item.hpp"

namespace scoop {

class SupermarketStoreItem;

// A fridge with two sliding doors. It sells a day's draw from the recipes of one cooking method that the player has
// learned in the part-time job, and never runs out of them.
class SupermarketFrigde : public Component {
public:
    enum class DoorState { Open, Close };

    PJCookingMethod frigdeType = PJCookingMethod::Freezing;
    int MAX_PRODUCT_COUNT = 12;
    const PartTimeJobConfigSO* pjConfig = nullptr;
    Ref<Node> m_LeftDoor, m_RightDoor, m_ProductHolder, m_CommingSoon;

    SupermarketFrigde& SetCheckCanBuy(ClickSupermarketStoreItem checkCanBuy);
    SupermarketFrigde& Initialize();
    bool IsInitialized() const { return _isInitialized; }
    // Closes the doors and restocks; the products stay the same.
    void ResetFridge();
    void SetupTodayShopItems() { GenerateShopItems(GetTodayShopItems()); }

    // The saved draw, or a new one on a new day and when there is room for a recipe that was learned since.
    std::vector<std::string> GetTodayShopItems() const;
    std::vector<PJProduct> GetUnlockedRecipes() const;
    std::vector<std::string> GenRandomItems() const;
    void GenerateShopItems(const std::vector<std::string>& codes);

    void OnClickLeftDoor();
    // An open left door lies behind the right one, so this closes that too.
    void OnClickRightDoor();

private:
    struct Door {
        Ref<Node> node;
        Vec2 startPos{0};
        Vec2 endPos{0};
        DoorState state = DoorState::Close;

        void Slide(DoorState to);
    };

    void SetupPositions();

    bool _isInitialized = false;
    Door m_Left, m_Right;
    ClickSupermarketStoreItem _checkCanBuy;
    std::vector<Ref<SupermarketStoreItem>> _supermarketStoreItems;
};

}  // namespace scoop
