// Lays an offer out as reward items in a container.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/GameObject.h"
#include "game/database/records/OfferData.h"

class ItemReward;

class OfferMgr {
public:
    // Empties the container, then one reward item per item of the offer, its count hidden with `hide_text`
    // and `clickItemAction` run by a tap on it. Nothing more without an offer or a container.
    static void Show(const std::shared_ptr<OfferData>& data, engine::GameObject* gridItemList, bool hide_text,
                     std::function<void(ItemReward*)> clickItemAction);
};
