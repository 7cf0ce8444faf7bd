// The data of displayable and configured reward items and the enumerations that name reward kinds and
// rarities.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/database/RecordFields.h"

enum class RewardType : int32_t {
    gold = 0,
    exp = 1,
    ruby = 2,
    shard = 3,
    hero = 4,
    hero_material = 5,
    hero_upgrade = 6,
    research_material = 7,
    graveyard_shovel = 8,
    graveyard_sword = 9,
    graveyard_TNT = 10,
    relic_material = 11,
    trait_material = 12,
    gloves_material = 13,
    equipment = 14,
    chest = 15,
    material = 16,
    token = 17,
    arena_token = 18,
    arena_ticket = 19,
    bp_token = 20,
    key = 21,
    skin = 22,
    challenge_token = 23,
    gacha_box = 24,
    daily_quest_token = 25,
    weekly_quest_token = 26,
    season_event_token = 27,
    summon_box = 28,
    large_summon_box = 29,
    mega_summon_box = 30,
    orange_shining_box = 31,
    gloves = 32,
    alchemy_fragment = 33,
    luminous = 34,
    hero_stone = 35,
};

enum class ItemRarity : int32_t {
    Common = 0,
    UnCommon = 1,
    Rare = 2,
    Epic = 3,
    Legendary = 4,
    Mythic = 5,
    Exotic = 6
};

// One reward item as the reward widgets draw it.
struct ItemRewardData {
    RewardType type = RewardType::gold;
    int32_t itemId = 0;
    std::optional<std::string> e_name_code;
    std::optional<std::string> display_name_code;
    std::optional<std::string> display_name;
    double count = 0;
    int32_t level = 0;
    ItemRarity rarity = ItemRarity::Common;
    std::optional<std::string> subValue;
    bool hide_count = false;
    bool random_item = false;
    bool hide_bg = false;

    static const RecordFields<ItemRewardData>& fields() {
        static const auto list = RecordFields<ItemRewardData>::plain()
                                     .field("type", &ItemRewardData::type)
                                     .field("itemId", &ItemRewardData::itemId)
                                     .field("e_name_code", &ItemRewardData::e_name_code)
                                     .field("display_name_code", &ItemRewardData::display_name_code)
                                     .field("display_name", &ItemRewardData::display_name)
                                     .field("count", &ItemRewardData::count)
                                     .field("level", &ItemRewardData::level)
                                     .field("rarity", &ItemRewardData::rarity)
                                     .field("subValue", &ItemRewardData::subValue)
                                     .field("hide_count", &ItemRewardData::hide_count)
                                     .field("random_item", &ItemRewardData::random_item)
                                     .field("hide_bg", &ItemRewardData::hide_bg);
        return list;
    }
};

// A configured reward: the element of the JSON reward lists of configuration tables.
struct ItemRewardDataConfig : ItemRewardData {
    std::optional<std::string> item_type;
    std::optional<std::string> name_code;
    int32_t amount = 0;
    std::optional<std::string> data;

    static const RecordFields<ItemRewardDataConfig>& fields() {
        static const auto list = RecordFields<ItemRewardDataConfig>::plain()
                                     .inherit<ItemRewardData>()
                                     .field("item_type", &ItemRewardDataConfig::item_type)
                                     .field("name_code", &ItemRewardDataConfig::name_code)
                                     .field("amount", &ItemRewardDataConfig::amount)
                                     .field("data", &ItemRewardDataConfig::data);
        return list;
    }
};
