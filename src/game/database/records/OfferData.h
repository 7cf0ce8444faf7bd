// What a player is to receive: amounts, shards, keys, skins, materials, heroes, fragments, gear and gloves.
// Every grant takes one; it merges, scales, counts its kinds, lists its display items and has a JSON text.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/database/JsonCodecs.h"
#include "game/database/OrderedMap.h"
#include "game/database/RecordFields.h"
#include "game/database/records/ItemRewardData.h"

// The shards of one owner: kind ("weapon", "armor", "skill", "pet", ...), amount and rarity number.
struct ShardEntry {
    std::optional<std::string> Item1;
    int32_t Item2 = 0;
    int32_t Item3 = 0;

    bool operator==(const ShardEntry&) const = default;

    static const RecordFields<ShardEntry>& fields();
};

// One bonus stat of a pair of gloves: stat name and value.
struct GlovesBonusStat {
    std::optional<std::string> Item1;
    double Item2 = 0;

    bool operator==(const GlovesBonusStat&) const = default;

    static const RecordFields<GlovesBonusStat>& fields();
};

// A gear item to grant. An empty name code stands for a random item of the rarity, picked at grant time.
struct EquipmentItem {
    std::optional<std::string> e_name_code;
    int32_t level = 0;  // 0 or less: drawn at grant time
    ItemRarity rarity = ItemRarity::Common;
    std::optional<std::string> key;     // remembers a random pick, so showing and granting agree
    std::optional<std::string> flevel;  // formula in max_level for a drawn level

    bool operator==(const EquipmentItem&) const = default;

    static const RecordFields<EquipmentItem>& fields();
};

// A pair of gloves to grant; the grant always draws gloves of the rarity, the name code is for display.
struct GlovesOfferItem {
    std::optional<std::string> e_name_code;
    int32_t level = 0;
    int32_t rarity = 0;  // an ItemRarity number
    std::vector<GlovesBonusStat> list_bonus;

    bool operator==(const GlovesOfferItem&) const = default;

    static const RecordFields<GlovesOfferItem>& fields();
};

using CountMap = OrderedMap<std::string, int32_t>;

// A reward specification (never a price). Item records in `equipments` and `gloves` are shared between
// specifications, never changed once made. Maps and lists are never absent: a JSON null reads as empty.
class OfferData {
public:
    // Scaling and configured rewards never make an item list longer than this: a mistyped count in
    // configuration must not exhaust memory.
    static constexpr size_t MAX_LIST_ITEMS = 10000;

    double gold = 0;
    int32_t ruby = 0;
    int32_t hero_material = 0;
    int32_t hero_upgrade = 0;
    int32_t research_material = 0;
    int32_t bp_token = 0;
    int32_t challenge_token = 0;
    int32_t daily_quest_token = 0;
    int32_t weekly_quest_token = 0;
    int32_t season_event_token = 0;
    int32_t graveyard_sword = 0;
    int32_t graveyard_shovel = 0;
    int32_t graveyard_TNT = 0;
    double relic_material = 0;
    int32_t trait_material = 0;
    int32_t gloves_material = 0;
    int32_t luminous = 0;
    int32_t hero_stone = 0;
    int32_t summon_box = 0;
    int32_t large_summon_box = 0;
    int32_t mega_summon_box = 0;
    int32_t orange_shining_box = 0;
    CountMap keys;
    CountMap skins;
    OrderedMap<std::string, ShardEntry> shards;
    // Carried in the JSON form only; no operation reads or fills them.
    CountMap weapon_shards;
    CountMap armor_shards;
    CountMap belt_shards;
    std::vector<std::shared_ptr<EquipmentItem>> equipments;
    CountMap material;  // the key "random" asks the grant for materials picked at random
    CountMap heroes;
    std::vector<std::shared_ptr<GlovesOfferItem>> gloves;
    CountMap alchemy_fragments;  // the key "random" as in `material`
    bool EnableRandom = false;   // the skins were drawn at random

    // Adds the other's contents; an absent argument changes nothing.
    void AddOffer(const OfferData* other);
    void AddOffer(const std::shared_ptr<OfferData>& other) { AddOffer(other.get()); }
    // Scales gold, rubies, shard amounts, map counts and the item lists by x; nothing below 2.
    void Multiple(int32_t x);
    // The number of kinds present; callers only ask whether it is above 0.
    int32_t CountItems() const;

    // The display items in their fixed order; an absent specification gives none.
    static std::vector<ItemRewardData> GetListItemRewardData(const OfferData* offer);
    static std::vector<ItemRewardData> GetListItemRewardData(const std::shared_ptr<OfferData>& offer) {
        return GetListItemRewardData(offer.get());
    }
    std::vector<ItemRewardData> GetListItems() const { return GetListItemRewardData(this); }

    // The amounts, flag and item lists (holding the same items); the maps are copies of their own and the
    // three gear-shard maps start empty.
    OfferData Clone() const;

    // The JSON text form.
    std::string ToString() const;
    // Fails with JsonFormError when the text is not a JSON object of this form.
    static OfferData FromString(std::string_view text);

    static void AddDict(OrderedMap<std::string, int32_t>& target,
                        const OrderedMap<std::string, int32_t>& added);
    static void AddDict(OrderedMap<std::string, ShardEntry>& target,
                        const OrderedMap<std::string, ShardEntry>& added);
    static void AddDict(OrderedMap<std::string, float>& target, const OrderedMap<std::string, float>& added);
    static void AddDict(OrderedMap<int32_t, int32_t>& target, const OrderedMap<int32_t, int32_t>& added);
    static void MultipleDict(OrderedMap<std::string, int32_t>& map, int32_t factor);
    static void MultipleDict(OrderedMap<std::string, ShardEntry>& map, int32_t factor);
    static void MultipleDict(OrderedMap<std::string, float>& map, int32_t factor);
    static void MultipleDict(OrderedMap<int32_t, int32_t>& map, int32_t factor);

    bool operator==(const OfferData& other) const;

    static const RecordFields<OfferData>& fields();
};
