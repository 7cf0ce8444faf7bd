// The result of a grant: the game data it changed, the rows it created (which the rule stores and uploads),
// the amounts, shards, materials, heroes, tokens, keys and skins it gave, and the display list the reward
// screens show; with its JSON form (the payload of the granting replies). Maps and lists read as empty when a
// reply leaves them out.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "game/database/OrderedMap.h"
#include "game/database/RecordFields.h"
#include "game/database/TableMapper.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/ItemRewardData.h"
#include "game/database/records/OfferData.h"
#include "game/database/records/PlayerTables.h"

// The maps a grant shares in name with its offer (`shards`, `heroes`, `keys`, `skins`) are plain values: the
// grant holds their contents as they are when the grant returns, and a later change of the offer does not
// reach it (nor the other way round).
struct BaseRewardData {
    // The player's game data after the grant: the cached record itself (shared, never a copy); none in a
    // result built by hand until a rule sets it. A server reply carries its own copy.
    std::shared_ptr<DBGameData> game_data;
    // Shard name code to (kind, count, rarity number).
    OrderedMap<std::string, ShardEntry> shards;
    // Filled by server replies only.
    CountMap weapon_shards;
    CountMap armor_shards;
    CountMap belt_shards;
    CountMap skill_shards;
    CountMap pet_shards;
    CountMap shard_inc;
    // Hero class member name to count.
    CountMap alchemy_fragments;
    RecordList<DBPlayerEquipmentItem> equipments;
    std::optional<RecordList<DBPlayerHero>> unlock_heros;
    RecordList<DBPlayerGloves> gloves;
    double gold = 0;
    int32_t ruby = 0;
    int32_t exp = 0;
    int32_t revive = 0;
    int32_t hero_material = 0;
    int32_t hero_upgrade = 0;
    int32_t research_material = 0;
    int32_t graveyard_shovel = 0;
    int32_t graveyard_sword = 0;
    int32_t graveyard_TNT = 0;
    double relic_material = 0;
    int32_t trait_material = 0;
    int32_t gloves_material = 0;
    // Heroes newly unlocked, name code to count.
    CountMap heroes;
    CountMap tokens;
    // Equipment material key to amount.
    CountMap material;
    int32_t bp_token = 0;
    int32_t daily_quest_token = 0;
    int32_t weekly_quest_token = 0;
    int32_t season_event_token = 0;
    int32_t summon_box = 0;
    int32_t large_summon_box = 0;
    int32_t mega_summon_box = 0;
    int32_t orange_shining_box = 0;
    int32_t luminous = 0;
    int32_t hero_stone = 0;
    CountMap keys;
    CountMap skins;

    // Takes over the other result's game-data handle and rewards, except research and gloves material,
    // gloves and box counts.
    void ImportFrom(const BaseRewardData& rewards);
    // Adds the other result's amounts and merges its shard, key, hero and fragment maps into this one; its
    // game data, item rows, materials, skins, tokens, experience and revives are not taken over. Nothing for
    // an absent result.
    void AddReward(const BaseRewardData* rewards);
    void AddReward(const std::shared_ptr<BaseRewardData>& rewards) { AddReward(rewards.get()); }

    // Adds the entries of `newOffer` into `source` (equal keys summed, a shard keeping its own kind and
    // rarity); nothing when either is absent.
    static void AddDict(OrderedMap<std::string, ShardEntry>* source,
                        const OrderedMap<std::string, ShardEntry>* newOffer);
    static void AddDict(OrderedMap<std::string, int32_t>* source,
                        const OrderedMap<std::string, int32_t>* newOffer);
    static void AddDict(OrderedMap<std::string, float>* source,
                        const OrderedMap<std::string, float>* newOffer);
    static void AddDict(OrderedMap<int32_t, int32_t>* source, const OrderedMap<int32_t, int32_t>* newOffer);
    // Multiplies every value of `source` by `mul`; nothing for an absent map.
    static void MultipleDict(OrderedMap<std::string, int32_t>* source, int32_t mul);
    static void MultipleDict(OrderedMap<int32_t, int32_t>* source, int32_t mul);
    static void MultipleDict(OrderedMap<std::string, float>* source, int32_t mul);

    // The display items, kind by kind in the reward screens' order, each named by its localised text. With
    // `show_shard` every shard unit is its own item of count 1 and the shard items come in random order (the
    // cosmetic random stream); without it one item per shard code. Unresolved random equipment of one
    // rarity shows as one item with a count.
    std::vector<ItemRewardData> GetListItemRewardData(bool show_shard) const;
    // Empty for an absent result.
    static std::vector<ItemRewardData> GetListItemRewardData(const BaseRewardData* data, bool show_shard) {
        return data != nullptr ? data->GetListItemRewardData(show_shard) : std::vector<ItemRewardData>{};
    }

    static const RecordFields<BaseRewardData>& fields() {
        static const auto list = RecordFields<BaseRewardData>::plain()
                                     .field("game_data", &BaseRewardData::game_data)
                                     .field("shards", &BaseRewardData::shards)
                                     .field("weapon_shards", &BaseRewardData::weapon_shards)
                                     .field("armor_shards", &BaseRewardData::armor_shards)
                                     .field("belt_shards", &BaseRewardData::belt_shards)
                                     .field("skill_shards", &BaseRewardData::skill_shards)
                                     .field("pet_shards", &BaseRewardData::pet_shards)
                                     .field("shard_inc", &BaseRewardData::shard_inc)
                                     .field("alchemy_fragments", &BaseRewardData::alchemy_fragments)
                                     .field("equipments", &BaseRewardData::equipments)
                                     .field("unlock_heros", &BaseRewardData::unlock_heros)
                                     .field("gloves", &BaseRewardData::gloves)
                                     .field("gold", &BaseRewardData::gold)
                                     .field("ruby", &BaseRewardData::ruby)
                                     .field("exp", &BaseRewardData::exp)
                                     .field("revive", &BaseRewardData::revive)
                                     .field("hero_material", &BaseRewardData::hero_material)
                                     .field("hero_upgrade", &BaseRewardData::hero_upgrade)
                                     .field("research_material", &BaseRewardData::research_material)
                                     .field("graveyard_shovel", &BaseRewardData::graveyard_shovel)
                                     .field("graveyard_sword", &BaseRewardData::graveyard_sword)
                                     .field("graveyard_TNT", &BaseRewardData::graveyard_TNT)
                                     .field("relic_material", &BaseRewardData::relic_material)
                                     .field("trait_material", &BaseRewardData::trait_material)
                                     .field("gloves_material", &BaseRewardData::gloves_material)
                                     .field("heroes", &BaseRewardData::heroes)
                                     .field("tokens", &BaseRewardData::tokens)
                                     .field("material", &BaseRewardData::material)
                                     .field("bp_token", &BaseRewardData::bp_token)
                                     .field("daily_quest_token", &BaseRewardData::daily_quest_token)
                                     .field("weekly_quest_token", &BaseRewardData::weekly_quest_token)
                                     .field("season_event_token", &BaseRewardData::season_event_token)
                                     .field("summon_box", &BaseRewardData::summon_box)
                                     .field("large_summon_box", &BaseRewardData::large_summon_box)
                                     .field("mega_summon_box", &BaseRewardData::mega_summon_box)
                                     .field("orange_shining_box", &BaseRewardData::orange_shining_box)
                                     .field("luminous", &BaseRewardData::luminous)
                                     .field("hero_stone", &BaseRewardData::hero_stone)
                                     .field("keys", &BaseRewardData::keys)
                                     .field("skins", &BaseRewardData::skins);
        return list;
    }
};
