// Lays reward bundles and grant results out as rows of reward icons, for every screen that shows rewards
// (the statics). As the home screen's component it lists up to four offer buttons on the home menu and
// opens the offer popup of a clicked one, and shows the update message of a new configuration version once.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/database/RecordList.h"
#include "game/database/records/OfferData.h"
#include "game/database/records/RewardPayloads.h"
#include "game/database/records/ShopTables.h"

class ItemReward;

class OfferMgr : public engine::Component {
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

    // ---- the home offer list ----
    static constexpr size_t kMaxHomeOffers = 4;
    static constexpr const char* kPrefShowUpdateMsg = "pref_show_update_msg";
    static constexpr const char* kFusePopupKey = "Fuse";

    // The list and its component under `parent`, the component on `home`.
    static OfferMgr* Build(engine::GameObject& home, engine::GameObject* parent);

    engine::Handle<engine::GameObject> gridItemList;
    std::string offerItemTemplate;  // the button template; the offer button's when empty
    RecordList<DBShopItem> homeMenuOfferItems;

    // Runs the fuse-offer check, then one button for each of the first four home-menu offers by "mmp"
    // (equal values keep their order).
    void UpdateOfferList();
    // A "Suggest" row does nothing; another logs the click and opens its offer popup.
    void ClickOffer(const std::shared_ptr<DBShopItem>& row);
    // Opens at most one offer popup by itself, by each row's popup time and "ao"; true when one opened.
    bool TriggerOffer();
    // A "Fuse" row stores now (UTC) as the fuse popup time first; then the offer popup opens.
    void ShowPopupOffer(const std::shared_ptr<DBShopItem>& row);
    // The "msg_update" text (none: nothing) in a message box when "pref_show_update_msg" is below the
    // configuration version, which it then stores.
    static void CheckNewVersionMessage();
};
