#include "modes/supermarket_parttime/supermarket/floor/supermarket_frigde.hpp"

#include "data/db_helper.hpp"
#include "engine/core/random.hpp"
#include "engine/tween/tween.hpp"
#include "foundation/in_game_manager.hpp"
#include "foundation/simple_log.hpp"
#include "icecream/made/holders.hpp"
#include "modes/supermarket_parttime/supermarket/floor/supermarket_store_item.hpp"

namespace scoop {
namespace {

constexpr Vec2 kDoorTravel{200, 0};

}  // namespace

SupermarketFrigde& SupermarketFrigde::SetCheckCanBuy(ClickSupermarketStoreItem checkCanBuy) {
    _checkCanBuy = std::move(checkCanBuy);
    return *this;
}

SupermarketFrigde& SupermarketFrigde::Initialize() {
    if (std::exchange(_isInitialized, true)) return *this;
    SetupPositions();
    SetupTodayShopItems();
    return *this;
}

void SupermarketFrigde::SetupPositions() {
    m_Left = {m_LeftDoor, m_LeftDoor->LocalPosition(), m_LeftDoor->LocalPosition() + kDoorTravel};
    m_Right = {m_RightDoor, m_RightDoor->LocalPosition(), m_RightDoor->LocalPosition() - kDoorTravel};
}

void SupermarketFrigde::ResetFridge() {
    m_Left.Slide(DoorState::Close);
    m_Right.Slide(DoorState::Close);
    for (const auto& item : _supermarketStoreItems) item->ResetItem();
}

std::vector<std::string> SupermarketFrigde::GetTodayShopItems() const {
    DBUserProperty& progress = DBHelper::Progress();
    const DateTime today = DateTime::Today();
    const std::string key = EnumName(frigdeType);
    std::vector<std::string> codes = progress.pj_supermarket_items_v2.Get(key);
    const int wanted = std::min(MAX_PRODUCT_COUNT, static_cast<int>(GetUnlockedRecipes().size()));
    if (progress.pj_suppermarket_times.Get(key) >= today && !codes.empty() && std::ssize(codes) >= wanted) return codes;

    codes = GenRandomItems();
    progress.pj_supermarket_items_v2[key] = codes;
    progress.pj_suppermarket_times[key] = today;
    DBHelper::SaveGameData();
    return codes;
}

std::vector<PJProduct> SupermarketFrigde::GetUnlockedRecipes() const {
    std::vector<PJProduct> recipes = pjConfig->availableProducts;
    std::erase_if(recipes, [this](PJProduct product) {
        const PJProductSO* record = FindPartTimeProduct(product);
        return !record || record->cookingMethod != frigdeType || !DBHelper::Progress().IsUnlockPJRecipe(product);
    });
    return recipes;
}

std::vector<std::string> SupermarketFrigde::GenRandomItems() const {
    std::vector<PJProduct> recipes = GetUnlockedRecipes();
    Random::Shuffle(recipes);
    std::vector<std::string> codes;
    for (PJProduct recipe : recipes)
        if (std::ssize(codes) < MAX_PRODUCT_COUNT) codes.push_back(SupermarketCodeOf(recipe));
    return codes;
}

void SupermarketFrigde::GenerateShopItems(const std::vector<std::string>& codes) {
    m_CommingSoon->SetActive(codes.empty());
    if (codes.empty()) return;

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
        item.m_OnCheckRefill = &SupermarketStoreItem::ResetItem;
        item.ResetItem();
        _supermarketStoreItems.push_back(item);
    }
}

void SupermarketFrigde::OnClickLeftDoor() {
    InGameManager::VibrateDevice_Pop();
    if (m_Left.state == DoorState::Close) m_Left.Slide(DoorState::Open);
}

void SupermarketFrigde::OnClickRightDoor() {
    InGameManager::VibrateDevice_Pop();
    if (m_Left.state == DoorState::Open)
        m_Left.Slide(DoorState::Close);
    else
        m_Right.Slide(m_Right.state == DoorState::Close ? DoorState::Open : DoorState::Close);
}

void SupermarketFrigde::Door::Slide(DoorState to) {
    state = to;
    tween::Kill(node);
    tween::LocalMove(node, to == DoorState::Open ? endPos : startPos, 1);
}

}  // namespace scoop
