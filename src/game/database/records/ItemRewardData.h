// Displayable and configured reward items, and the enumerations that name reward kinds, rarities and gear
// slots.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/EnumNames.h"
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

// Gear slot kinds.
enum class EquipmentType : int32_t {
    weapon = 0,
    helmet = 1,
    gloves = 2,
    armor = 3,
    belt = 4,
    boots = 5,
    pet = 6,
    skill = 7,
};

// Member names as configuration texts spell them.
template <>
struct EnumNames<RewardType> {
    static constexpr EnumName<RewardType> entries[] = {
        {RewardType::gold, "gold"},
        {RewardType::exp, "exp"},
        {RewardType::ruby, "ruby"},
        {RewardType::shard, "shard"},
        {RewardType::hero, "hero"},
        {RewardType::hero_material, "hero_material"},
        {RewardType::hero_upgrade, "hero_upgrade"},
        {RewardType::research_material, "research_material"},
        {RewardType::graveyard_shovel, "graveyard_shovel"},
        {RewardType::graveyard_sword, "graveyard_sword"},
        {RewardType::graveyard_TNT, "graveyard_TNT"},
        {RewardType::relic_material, "relic_material"},
        {RewardType::trait_material, "trait_material"},
        {RewardType::gloves_material, "gloves_material"},
        {RewardType::equipment, "equipment"},
        {RewardType::chest, "chest"},
        {RewardType::material, "material"},
        {RewardType::token, "token"},
        {RewardType::arena_token, "arena_token"},
        {RewardType::arena_ticket, "arena_ticket"},
        {RewardType::bp_token, "bp_token"},
        {RewardType::key, "key"},
        {RewardType::skin, "skin"},
        {RewardType::challenge_token, "challenge_token"},
        {RewardType::gacha_box, "gacha_box"},
        {RewardType::daily_quest_token, "daily_quest_token"},
        {RewardType::weekly_quest_token, "weekly_quest_token"},
        {RewardType::season_event_token, "season_event_token"},
        {RewardType::summon_box, "summon_box"},
        {RewardType::large_summon_box, "large_summon_box"},
        {RewardType::mega_summon_box, "mega_summon_box"},
        {RewardType::orange_shining_box, "orange_shining_box"},
        {RewardType::gloves, "gloves"},
        {RewardType::alchemy_fragment, "alchemy_fragment"},
        {RewardType::luminous, "luminous"},
        {RewardType::hero_stone, "hero_stone"},
    };
};

template <>
struct EnumNames<ItemRarity> {
    static constexpr EnumName<ItemRarity> entries[] = {
        {ItemRarity::Common, "Common"}, {ItemRarity::UnCommon, "UnCommon"},   {ItemRarity::Rare, "Rare"},
        {ItemRarity::Epic, "Epic"},     {ItemRarity::Legendary, "Legendary"}, {ItemRarity::Mythic, "Mythic"},
        {ItemRarity::Exotic, "Exotic"},
    };
};

template <>
struct EnumNames<EquipmentType> {
    static constexpr EnumName<EquipmentType> entries[] = {
        {EquipmentType::weapon, "weapon"}, {EquipmentType::helmet, "helmet"},
        {EquipmentType::gloves, "gloves"}, {EquipmentType::armor, "armor"},
        {EquipmentType::belt, "belt"},     {EquipmentType::boots, "boots"},
        {EquipmentType::pet, "pet"},       {EquipmentType::skill, "skill"},
    };
};

class OfferData;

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

    // The localised visible name; never fails (a missing text gives its key).
    std::string GetRewardName() const;

    bool operator==(const ItemRewardData&) const = default;

    static const RecordFields<ItemRewardData>& fields();
};

// A configured reward: the element of the JSON reward lists of configuration tables.
struct ItemRewardDataConfig : ItemRewardData {
    std::optional<std::string> item_type;
    std::optional<std::string> name_code;
    int32_t amount = 0;
    std::optional<std::string> data;

    // Fills type, subValue, e_name_code and count from the configured fields; an item_type that names no
    // kind gives gold (logged).
    void Normalize();
    // A copy, normalised.
    ItemRewardDataConfig Clone() const;
    // Normalises, then the reward specification of this reward. Absent only for a gacha box that yields
    // nothing. Equipment and gloves raise a level below 1 to 1 here, in the configured reward.
    std::shared_ptr<OfferData> ConvertToOfferData();
    // One specification of every reward of the list, in order.
    static std::shared_ptr<OfferData> ConvertListRewardConfigToOfferData(
        std::vector<ItemRewardDataConfig>& list);

    bool operator==(const ItemRewardDataConfig&) const = default;

    static const RecordFields<ItemRewardDataConfig>& fields();
};
