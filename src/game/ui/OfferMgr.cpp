// The offer layout.
#include "game/ui/OfferMgr.h"

#include <utility>
#include <vector>

#include "engine/core/Transform.h"
#include "game/ui/ItemReward.h"

// Fills a grid with one reward widget per item of an offer, after emptying it of what an earlier
// call left there. Show is ShowReturnList without the returned list. The widgets belong to the
// grid's object tree, so the returned pointers only refer to them and go stale once the grid is
// filled again.
void OfferMgr::Show(const std::shared_ptr<OfferData>& data, engine::GameObject* gridItemList, bool hide_text,
                    std::function<void(ItemReward*)> clickItemAction) {
    ShowReturnList(data, gridItemList, hide_text, std::move(clickItemAction));
}

std::vector<ItemReward*> OfferMgr::ShowReturnList(const std::shared_ptr<OfferData>& data,
                                                  engine::GameObject* gridItemList, bool hide_text,
                                                  std::function<void(ItemReward*)> clickItemAction) {
    std::vector<ItemReward*> made;
    if (gridItemList == nullptr) return made;
    // Listed first because setParent below changes the very child list being walked.
    std::vector<engine::GameObject*> old;
    for (engine::Transform* child : gridItemList->transform().children())
        old.push_back(&child->gameObject());
    for (engine::GameObject* child : old) {
        child->transform().setParent(nullptr, false);  // gone from the layout at once
        engine::destroy(child);
    }
    // Tested after the clearing, so a null offer still leaves an empty grid.
    if (!data) return made;
    // Each item is a copy, so the two changes below do not reach the list it came from.
    for (ItemRewardData item : OfferData::GetListItemRewardData(data)) {
        item.hide_count = hide_text;
        if (item.type == RewardType::skin) item.random_item = data->EnableRandom;
        ItemReward* widget = ItemReward::Create(gridItemList);
        if (widget == nullptr) return made;
        widget->SetData(item);
        // Copied, not moved, since each widget needs its own callback.
        widget->OnClickAction = clickItemAction;
        made.push_back(widget);
    }
    return made;
}
