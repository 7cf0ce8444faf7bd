// The offer layout.
#include "game/shop/OfferMgr.h"

#include <utility>
#include <vector>

#include "engine/core/Transform.h"
#include "game/ui/ItemReward.h"

void OfferMgr::Show(const std::shared_ptr<OfferData>& data, engine::GameObject* gridItemList, bool hide_text,
                    std::function<void(ItemReward*)> clickItemAction) {
    if (gridItemList == nullptr) return;
    std::vector<engine::GameObject*> old;
    for (engine::Transform* child : gridItemList->transform().children())
        old.push_back(&child->gameObject());
    for (engine::GameObject* child : old) {
        child->transform().setParent(nullptr, false);  // gone from the layout at once
        engine::destroy(child);
    }
    if (!data) return;
    for (ItemRewardData item : OfferData::GetListItemRewardData(data)) {
        item.hide_count = hide_text;
        ItemReward* widget = ItemReward::Create(gridItemList);
        if (widget == nullptr) return;
        widget->SetData(item);
        widget->OnClickAction = clickItemAction;
    }
}
