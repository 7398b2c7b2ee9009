/*
 * Runs a fridge: it draws the day's products, builds their store items and slides the doors.
 * Initialize takes the list of products, notes where the shut doors stand and stocks the shelves,
 * in that order, because the draw filters the list. The draw is kept in the player's progress
 * under the name of the cooking method, so each fridge has its own. The door states are set by the
 * taps and by ResetFridge, apart from the movement itself.
 */
#include "modes/supermarket_parttime/supermarket/floor/supermarket_frigde.hpp"

#include "data/db_helper.hpp"
#include "engine/core/random.hpp"
#include "engine/tween/tween.hpp"
#include "foundation/in_game_manager.hpp"
#include "foundation/simple_log.hpp"
#include "icecream/made/holders.hpp"
#include "modes/supermarket_parttime/supermarket/floor/supermarket_store_item.hpp"
#include "shell/kit/style.hpp"

namespace scoop {
// Call this before Initialize: each item gets the handler as it is built, so a later change
// reaches just the items built after it.
SupermarketFrigde& SupermarketFrigde::SetCheckCanBuy(ClickSupermarketStoreItem checkCanBuy) {
    _checkCanBuy = std::move(checkCanBuy);
    return *this;
}

SupermarketFrigde& SupermarketFrigde::Initialize() {
    // A second call changes nothing, so doors that have since moved are not taken for shut ones.
    if (std::exchange(_isInitialized, true)) return *this;
    FetchAvailableProductList();
    SetupPositions();
    SetupTodayShopItems();
    return *this;
}

void SupermarketFrigde::FetchAvailableProductList() { _availableProductList = pjConfig->availableProducts; }

void SupermarketFrigde::SetupPositions() {
    _leftDoorStartPos = m_LeftDoor->LocalPosition();
    // Each door opens to where the other one stands shut: from -100 to 100 for the left, the
    // reverse for the right.
    _leftDoorEndPos = _leftDoorStartPos + Vec2(kDoorTravel, 0);
    _rightDoorStartPos = m_RightDoor->LocalPosition();
    _rightDoorEndPos = _rightDoorStartPos - Vec2(kDoorTravel, 0);
}

void SupermarketFrigde::ResetFridge() {
    CloseLeftDoor();
    CloseRightDoor();
    // The two calls above just start the slides; the states are set here, before StackDoors reads
    // them.
    _leftDoorState = _rightDoorState = DoorState::Close;
    StackDoors();
    for (const auto& item : _supermarketStoreItems) item->ResetItem();
}

std::vector<std::string> SupermarketFrigde::GetTodayShopItems() const {
    DBUserProperty& progress = DBHelper::Progress();
    const DateTime today = DateTime::Today();
    const std::string key = EnumName(frigdeType);
    std::vector<std::string> codes = progress.pj_supermarket_items_v2.Get(key);
    // Recipes learned since the draw count as long as there is room. With 5 saved codes and 6
    // known recipes the fridge draws anew; with 12 saved and 15 known it keeps the draw.
    const int wanted = std::min(MAX_PRODUCT_COUNT, static_cast<int>(GetUnlockedRecipes().size()));
    if (progress.pj_suppermarket_times.Get(key) >= today && !codes.empty() && std::ssize(codes) >= wanted) return codes;

    codes = GenRandomItems();
    progress.pj_supermarket_items_v2[key] = codes;
    progress.pj_suppermarket_times[key] = today;
    DBHelper::SaveGameData();
    return codes;
}

std::vector<PJProduct> SupermarketFrigde::GetUnlockedRecipes() const {
    std::vector<PJProduct> recipes = _availableProductList;
    // Works on a copy, so the full list stays for later calls, when more recipes may be unlocked.
    std::erase_if(recipes, [this](PJProduct product) {
        const PJProductSO* record = FindPartTimeProduct(product);
        return !record || record->cookingMethod != frigdeType || !DBHelper::Progress().IsUnlockPJRecipe(product);
    });
    return recipes;
}

std::vector<std::string> SupermarketFrigde::GenRandomItems() const {
    std::vector<PJProduct> recipes = GetUnlockedRecipes();
    // Shuffling and then taking from the front gives a random choice that picks no entry of the
    // list twice.
    Random::Shuffle(recipes);
    std::vector<std::string> codes;
    for (PJProduct recipe : recipes)
        if (std::ssize(codes) < MAX_PRODUCT_COUNT) codes.push_back(SupermarketCodeOf(recipe));
    return codes;
}

void SupermarketFrigde::GenerateShopItems(const std::vector<std::string>& codes) {
    m_CommingSoon->SetActive(codes.empty());
    if (codes.empty()) return;

    // Lets go of the old items before their nodes are emptied out of the holder.
    _supermarketStoreItems.clear();
    EmptyHolder(*m_ProductHolder);
    for (const std::string& code : codes) {
        const Template view = Template::Find("Prefabs/SupermarketStoreItem/" + code);
        if (!view) {
            SimpleLog::LogWarning("Prefab for " + code + " not found.");
            continue;
        }
        auto& item = view.Instantiate<SupermarketStoreItem>(m_ProductHolder.Get());
        item.onClickItem = _checkCanBuy;
        // The item's refill check is its own reset, which is how the stock does not run out.
        item.m_OnCheckRefill = &SupermarketStoreItem::ResetItem;
        item.ResetItem();
        _supermarketStoreItems.push_back(item);
    }
}

void SupermarketFrigde::OnClickLeftDoor() {
    InGameManager::VibrateDevice_Pop();
    // A second tap leaves an open left door as it is; it is shut through the right door's handler.
    if (_leftDoorState != DoorState::Close) return;
    OpenLeftDoor();
    _leftDoorState = DoorState::Open;
    StackDoors();
}

void SupermarketFrigde::OnClickRightDoor() {
    InGameManager::VibrateDevice_Pop();
    // The left door is looked at first: while it is open, this tap shuts it and leaves the right
    // one where it is.
    if (_leftDoorState == DoorState::Open) {
        CloseLeftDoor();
        _leftDoorState = DoorState::Close;
    } else if (_rightDoorState == DoorState::Close) {
        OpenRightDoor();
        _rightDoorState = DoorState::Open;
    } else {
        CloseRightDoor();
        _rightDoorState = DoorState::Close;
    }
    StackDoors();
}

void SupermarketFrigde::StackDoors() {
    const bool open = _leftDoorState == DoorState::Open || _rightDoorState == DoorState::Open;
    kit::Marked(*m_LeftDoor, open ? LayoutRole::Overlay : LayoutRole::Plain);
}

void SupermarketFrigde::MoveDoor(Ref<Node> door, Vec2 position, float duration) {
    // Ends a slide still under way, so that a quick second tap moves the door on from where it is.
    tween::Kill(door);
    tween::LocalMove(door, position, duration);
}

}  // namespace scoop
