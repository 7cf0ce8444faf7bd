// The reward icon layout of bundles and grant results.
#include "game/shop/OfferMgr.h"

#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Transform.h"
#include "game/gear/EquipmentLookups.h"
#include "game/ui/ItemReward.h"

namespace {

// Takes every child off the grid at once (so the next layout sees only the new icons) and destroys it.
void clearGrid(engine::GameObject& grid) {
    // The children are collected first because detaching one changes the child list, which must
    // not happen while it is being walked.
    std::vector<engine::GameObject*> old;
    for (engine::Transform* child : grid.transform().children())
        old.push_back(&child->gameObject());
    for (engine::GameObject* child : old) {
        child->transform().setParent(nullptr, false);
        engine::destroy(child);
    }
}

// Sets only type and count; the callers fill in what else an icon of that type needs.
ItemRewardData reward(RewardType type, double count) {
    ItemRewardData item;
    item.type = type;
    item.count = count;
    return item;
}

ItemRewardData named(RewardType type, double count, const std::string& nameCode) {
    ItemRewardData item = reward(type, count);
    item.e_name_code = nameCode;
    return item;
}

// The grant result's icons, in the reveal's order.
std::vector<ItemRewardData> chestItems(const ChestResultData& data) {
    std::vector<ItemRewardData> items;
    for (const auto& owned : data.equipments) {
        const std::shared_ptr<EquipmentModel> model = DBHelper::GetPlayerEquipmentFromDB(owned);
        // Gear whose model cannot be found gets no icon, and the rest of the result is still
        // shown.
        if (!model) continue;
        ItemRewardData item = named(RewardType::equipment, 1, model->m_NameCode);
        item.level = model->m_Level;
        item.rarity = static_cast<ItemRarity>(owned->rarity);  // the model does not carry the item's rarity
        items.push_back(std::move(item));
    }
    for (const auto& [code, shard] : data.shards) {
        // The shard tuple is spread over the icon: Item2 is the count, Item1 the sub value and
        // Item3 the rarity, while the map key is the name code.
        ItemRewardData item = named(RewardType::shard, shard.Item2, code);
        item.subValue = shard.Item1;
        item.rarity = static_cast<ItemRarity>(shard.Item3);
        items.push_back(std::move(item));
    }
    for (const auto& [code, count] : data.alchemy_fragments)
        items.push_back(named(RewardType::alchemy_fragment, count, code));
    // Appends an icon only for an amount above zero, so the calls below can list every currency
    // without testing it. Their order is the order of the icons on screen.
    const auto amount = [&items](RewardType type, double count) {
        if (count > 0) items.push_back(reward(type, count));
    };
    // Gold is cut to whole pieces before the test: 12.9 shows as 12, and 0.7 becomes 0 and gets no
    // icon.
    amount(RewardType::gold, std::trunc(data.gold));
    amount(RewardType::ruby, data.ruby);
    amount(RewardType::exp, data.exp);
    amount(RewardType::hero_material, data.hero_material);
    amount(RewardType::graveyard_shovel, data.graveyard_shovel);
    amount(RewardType::graveyard_sword, data.graveyard_sword);
    amount(RewardType::graveyard_TNT, data.graveyard_TNT);
    amount(RewardType::relic_material, data.relic_material);
    amount(RewardType::trait_material, data.trait_material);
    amount(RewardType::hero_upgrade, data.hero_upgrade);
    amount(RewardType::luminous, data.luminous);
    amount(RewardType::hero_stone, data.hero_stone);
    for (const auto& [code, count] : data.heroes)
        items.push_back(named(RewardType::hero, count, code));
    for (const auto& [name, count] : data.tokens) {
        ItemRewardData item = reward(RewardType::token, count);
        // A token is told apart by its sub value, not by a name code.
        item.subValue = name;
        items.push_back(std::move(item));
    }
    for (const auto& [code, count] : data.material)
        if (count >= 1) items.push_back(named(RewardType::material, count, code));
    amount(RewardType::bp_token, data.bp_token);
    amount(RewardType::daily_quest_token, data.daily_quest_token);
    amount(RewardType::weekly_quest_token, data.weekly_quest_token);
    amount(RewardType::season_event_token, data.season_event_token);
    for (const auto& [name, count] : data.keys) {
        // Entries that have dropped to zero stay out of the reveal; the skins below follow the
        // same rule.
        if (count < 1) continue;
        ItemRewardData item = named(RewardType::key, count, name);
        // A key carries its name twice, as name code and as sub value.
        item.subValue = name;
        items.push_back(std::move(item));
    }
    for (const auto& [name, count] : data.skins) {
        if (count < 1) continue;
        ItemRewardData item = named(RewardType::skin, count, name);
        // A skin also needs its name as the display name code, beside the name code set by
        // named().
        item.display_name_code = name;
        items.push_back(std::move(item));
    }
    return items;
}

}  // namespace

// The layout methods below make their icons through here, so a change to the template or parent
// needs only this place.
ItemReward* OfferMgr::CreateRewardItem(engine::GameObject* gridItemList) {
    return ItemReward::Create(gridItemList);
}

ItemReward* OfferMgr::CreateShopRewardItem(engine::GameObject* gridItemList) {
    return CreateRewardItem(gridItemList);
}

// For callers that do not need the icons; it runs ShowReturnList and drops the list.
void OfferMgr::Show(const std::shared_ptr<OfferData>& data, engine::GameObject* gridItemList, bool hide_text,
                    ClickAction clickItemAction) {
    ShowReturnList(data, gridItemList, hide_text, std::move(clickItemAction));
}

std::vector<ItemReward*> OfferMgr::ShowReturnList(const std::shared_ptr<OfferData>& data,
                                                  engine::GameObject* gridItemList, bool hide_text,
                                                  ClickAction clickItemAction) {
    std::vector<ItemReward*> made;
    if (gridItemList == nullptr) return made;
    // The grid is emptied before the bundle is tested, so a null bundle leaves an empty grid and
    // not the previous rewards.
    clearGrid(*gridItemList);
    if (!data) return made;
    // Each item is a copy, so the flags set below touch only this layout and not the bundle.
    for (ItemRewardData item : OfferData::GetListItemRewardData(data)) {
        item.hide_count = hide_text;
        if (item.type == RewardType::skin) item.random_item = data->EnableRandom;
        ItemReward* widget = CreateRewardItem(gridItemList);
        // Without a widget the layout stops, and the caller gets the icons made so far; the list
        // can therefore be shorter than the bundle.
        if (widget == nullptr) return made;
        // The action is copied and not moved, since every icon of the loop needs its own.
        widget->OnClickAction = clickItemAction;
        widget->SetData(item);
        made.push_back(widget);
    }
    return made;
}

void OfferMgr::ShowOneItem(const std::shared_ptr<OfferData>& data, ItemReward* item, bool) {
    if (!data || item == nullptr) return;
    const std::vector<ItemRewardData> items = OfferData::GetListItemRewardData(data);
    // An empty bundle leaves the icon with what it showed before.
    if (items.empty()) return;
    item->SetData(items.front());
}

// Works like ShowReturnList, but takes its icons from chestItems and returns nothing. A null
// result still empties the list, and a missing widget ends the layout early.
void OfferMgr::ShowChestResult(engine::GameObject* listItems,
                               const std::shared_ptr<const ChestResultData>& data, ClickAction callback) {
    if (listItems == nullptr) return;
    clearGrid(*listItems);
    if (!data) return;
    for (const ItemRewardData& item : chestItems(*data)) {
        ItemReward* widget = CreateRewardItem(listItems);
        if (widget == nullptr) return;
        widget->OnClickAction = callback;
        widget->SetData(item);
    }
}

// Does nothing, so a caller must not wait for the passed function to run.
void OfferMgr::NextShowReward(const std::function<void()>&) {}
