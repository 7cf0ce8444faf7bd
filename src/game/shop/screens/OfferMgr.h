// Lays an offer out as reward items in a container.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/database/records/OfferData.h"

class ItemReward;

class OfferMgr {
public:
    // Empties the container, then one reward item per item of the offer, its count hidden with `hide_text`
    // and `clickItemAction` run by a tap on it. Nothing more without an offer or a container.
    static void Show(const std::shared_ptr<OfferData>& data, engine::GameObject* gridItemList, bool hide_text,
                     std::function<void(ItemReward*)> clickItemAction);
    // The same, answering the reward items made, in the offer's order (a skin takes the offer's random
    // flag); empty without an offer or a container.
    static std::vector<ItemReward*> ShowReturnList(const std::shared_ptr<OfferData>& data,
                                                   engine::GameObject* gridItemList, bool hide_text,
                                                   std::function<void(ItemReward*)> clickItemAction);

    // The update message of a new configuration version and the home offer buttons are not built yet:
    // both have nothing to show.
    static void CheckNewVersionMessage() {}
    static void UpdateOfferList() {}
};
