// Lays reward bundles and grant results out as rows of reward icons, for every screen that shows rewards.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/database/records/OfferData.h"
#include "game/database/records/RewardPayloads.h"

class ItemReward;

class OfferMgr {
public:
    using ClickAction = std::function<void(ItemReward*)>;

    // A new reward icon from the shared template, as a child of the grid; null without an engine.
    static ItemReward* CreateRewardItem(engine::GameObject* gridItemList);
    static ItemReward* CreateShopRewardItem(engine::GameObject* gridItemList);

    // Empties the grid, then one icon per display item of the bundle, its count hidden with `hide_text` and
    // `clickItemAction` run by a tap on it; a skin takes the bundle's random flag. Nothing more without a
    // bundle or a grid.
    static void Show(const std::shared_ptr<OfferData>& data, engine::GameObject* gridItemList, bool hide_text,
                     ClickAction clickItemAction);
    // The same, answering the icons made, in the bundle's order.
    static std::vector<ItemReward*> ShowReturnList(const std::shared_ptr<OfferData>& data,
                                                   engine::GameObject* gridItemList, bool hide_text,
                                                   ClickAction clickItemAction);
    // Fills an existing icon with the bundle's first display item; nothing without a bundle, an icon or an
    // item. `showAnim` is not read: the icon is redrawn without its highlight.
    static void ShowOneItem(const std::shared_ptr<OfferData>& data, ItemReward* item, bool showAnim);
    // Empties `listItems`, then one icon per reward of the grant result in the reveal's fixed order: gear,
    // shards, fragments, the amounts, heroes, tokens, materials, the quest tokens, keys and skins. Gloves,
    // unlocked heroes, research and gloves material, revives and summon boxes get no icon.
    static void ShowChestResult(engine::GameObject* listItems,
                                const std::shared_ptr<const ChestResultData>& data, ClickAction callback);
    // The reveal's next step: there is none here, and `nextAction` is not run.
    static void NextShowReward(const std::function<void()>& nextAction);

    // The update message of a new configuration version and the home offer buttons are not built yet:
    // both have nothing to show.
    static void CheckNewVersionMessage() {}
    static void UpdateOfferList() {}
};
