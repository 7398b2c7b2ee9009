/*
 * Checks the scrolling lists of ingredients and syrups, whose few cells are reused for many items.
 * Tests prepare models, hand them over with SetItems and then read the slot at a position, after
 * the layout has settled where it matters. Since a cell carries marks from one item to the next,
 * each binding has to set or clear all of them.
 */
#include "shell/items/material_lists.hpp"

#include "reward_test.hpp"
#include "shell/items/item_rigs.hpp"

namespace scoop {
namespace {

class MaterialListsTest : public RewardTest {
protected:
    MaterialListsTest() {
        for (int i = 0; i < 30; ++i) {
            IngredientItemModel& item = items.emplace_back();
            // The index differs from the position by 100, so a test can tell which of the two it
            // was given.
            item.index = 100 + i;
            item.icon = Picture::Load("Images/Kit/gift");
            item.is_level_unlocked = true;
        }
    }

    IngredientItemListAdapter& list = BuildIngredientList(canvas, "List", Center().Size(640, kMaterialListHeight));
    std::vector<IngredientItemModel> items;
};

TEST_F(MaterialListsTest, ALevelLockHidesTheOtherLocksAndRecycledCellsForgetThem) {
    for (int i = 0; i < 3; ++i) items[i].buy_price = 1500;
    // Item 0 has a price, an advertisement lock and a level lock, and only the level lock may
    // show. Item 1 shows both of its locks. Item 2 has a price too, but it is purchased, which
    // hides it.
    items[0].ad_lock = items[1].ad_lock = true;
    items[0].is_level_unlocked = false;
    items[0].level_unlock = 12;
    items[2].purchased = items[2].isSelected = items[2].recommend = true;
    items[3].enableAvatar = true;
    items[3].avatarRigData = LoadStreamerRig();
    items[3].avatarSkin = "Luna";
    list.SetItems(items);
    SettleAndShoot("material_list");
    const auto locks = [&](int position) {
        const IngredientItemSlot& slot = *list.SlotAt(position);
        return std::tuple(slot.m_LockLevel, slot.m_NeedWatchAds, slot.m_NeedBuy, player.Read(slot));
    };
    EXPECT_EQ(locks(0), std::tuple(true, false, false, "Level 12"));
    EXPECT_EQ(locks(1), std::tuple(false, true, true, "1500"));
    EXPECT_EQ(locks(2), std::tuple(false, false, false, ""));

    int drags = 0;
    list.m_OnDragItem = [&] { ++drags; };
    // The items at the far end have none of the marks set above, so any mark still seen there was
    // left in a reused cell.
    player.ScrollTo("Item29", "List");
    EXPECT_GT(drags, 0);
    for (const char* mark : {"LockPanel", "AdBadge", "Price", "Selected", "Recommend", "Avatar"})
        EXPECT_FALSE(player.Sees(std::string("List/") + mark)) << mark;
}

TEST_F(MaterialListsTest, ATapMayReplaceTheListThatItCameFrom) {
    const auto chosen = std::make_shared<int>();
    // The write after SetItems uses a pointer captured by this callback, whose item has just been
    // replaced. The list must therefore keep the callback alive until it returns.
    items[1].m_OnSelectedItem = [this, chosen](int index, IngredientItemSlot&) {
        list.SetItems({items[5], items[6]});
        *chosen = index;
    };
    list.SetItems(items);
    player.Tap("Item1/DecorItemSlot");
    EXPECT_EQ(*chosen, 101);

    // The list holds 105 and 106 after the tap. Adding 109 at position 1 gives 105, 109, 106, and
    // removing one from the front leaves 109, 106. Removing two from position 1 would pass the
    // end, so it throws.
    list.AddItemsAt(1, {items[9]});
    list.RemoveItemsFrom(0, 1);
    EXPECT_EQ(list.SlotAt(0)->item_Index, 109);
    EXPECT_THROW(list.RemoveItemsFrom(1, 2), std::out_of_range);
}

TEST_F(MaterialListsTest, ASyrupIsShownByTheSkinOfItsBottle) {
    std::vector<SiroListItemModel> syrups;
    for (const ICSiroSO& syrup : GameResourceManager::getInstance().SiroDatabase()) {
        // A syrup's model is named after its skin, which the bottle in the slot must then wear.
        syrups.emplace_back().name = syrup.skin;
        syrups.back().is_level_unlocked = true;
    }
    SiroItemListAdapter& row = BuildSiroList(canvas, "Syrups", Center(0, 200).Size(640, kMaterialListHeight));
    row.SetItems(syrups);
    SettleAndShoot("syrup_list");
    EXPECT_THAT(row.SlotAt(1)->m_SiroAnim->Skins(), testing::Contains(syrups.at(1).name));
}

}  // namespace
}  // namespace scoop
