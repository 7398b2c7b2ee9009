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
    // How far a door slides open. A door is as wide, so that open it stands just over the other one and leaves its
    // half of the shelves whole in view.
    static constexpr float kDoorTravel = 200;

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
    // Takes the products that the part-time job offers from its configuration.
    void FetchAvailableProductList();

    void OnClickLeftDoor();
    // An open left door lies behind the right one, so this closes that too.
    void OnClickRightDoor();
    // These only move a door, over a second; the taps above also tell its state.
    void OpenLeftDoor() { OpenDoor(m_LeftDoor, _leftDoorEndPos); }
    void CloseLeftDoor() { CloseDoor(m_LeftDoor, _leftDoorStartPos); }
    void OpenRightDoor() { OpenDoor(m_RightDoor, _rightDoorEndPos); }
    void CloseRightDoor() { CloseDoor(m_RightDoor, _rightDoorStartPos); }
    static void OpenDoor(Ref<Node> door, Vec2 position) { MoveDoor(door, position, kDoorSeconds); }
    static void CloseDoor(Ref<Node> door, Vec2 position) { MoveDoor(door, position, kDoorSeconds); }
    static void MoveDoor(Ref<Node> door, Vec2 position, float duration);

private:
    static constexpr float kDoorSeconds = 1;

    void SetupPositions();
    // While a door is open the left one stands behind the right one, where no finger reaches it.
    void StackDoors();

    bool _isInitialized = false;
    Vec2 _leftDoorStartPos{0}, _leftDoorEndPos{0};
    Vec2 _rightDoorStartPos{0}, _rightDoorEndPos{0};
    DoorState _leftDoorState = DoorState::Close;
    DoorState _rightDoorState = DoorState::Close;
    ClickSupermarketStoreItem _checkCanBuy;
    std::vector<PJProduct> _availableProductList;
    std::vector<Ref<SupermarketStoreItem>> _supermarketStoreItems;
};

}  // namespace scoop
