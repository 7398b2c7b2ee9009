#pragma once

#include <string>

namespace scoop {

struct DBShopItem;

// A cell or a card that shows one row of the shop. It redraws only when it is told to.
class IShopItem {
public:
    virtual ~IShopItem() = default;

    virtual void SetShopItem(const DBShopItem& item) = 0;
    virtual void ReloadShopItem() = 0;
    virtual std::string GetNameCode() const = 0;
};

}  // namespace scoop
