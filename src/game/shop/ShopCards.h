// The interfaces of the shop's catalogue cards and category containers. The card and container components
// implement them next to engine::Component; ShopUtils finds them on the root of a created template.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/database/RecordList.h"

namespace engine {
class Transform;
}

struct DBShopItem;

class IShopItem {
public:
    virtual ~IShopItem() = default;

    virtual void SetShopItem(std::shared_ptr<DBShopItem> item) = 0;
    virtual void ReloadShopItem() = 0;
    virtual std::string GetNameCode() const = 0;
};

class ShopContainer {
public:
    virtual ~ShopContainer() = default;

    virtual void SetListItems(const std::string& title, const RecordList<DBShopItem>& listItems) = 0;
    // The cards created so far, in creation order; they live as long as the container's objects.
    virtual std::vector<IShopItem*> GetListItem() const = 0;
    // The object the cards sit under.
    virtual engine::Transform* GetHolder() const = 0;
    virtual void AddShopItem(std::shared_ptr<DBShopItem> shopItem) = 0;
};
