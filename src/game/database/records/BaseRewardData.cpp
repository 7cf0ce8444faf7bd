// What a grant result takes over from another, and the display items it shows.
#include "game/database/records/BaseRewardData.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>

#include "game/core/EconomyRandom.h"
#include "game/database/RecordTexts.h"

namespace {

// Combines grant results and turns one into the flat list of items to display. ImportFrom
// overwrites members with another result's, while AddReward sums into them, sending whole amounts
// through addTo and maps through the AddDict wrappers to OfferData. For display, the append
// helpers push entries into one vector, so the order of the calls is the order of the kinds on
// screen. A last pass then looks up the text of each entry that carries a name code. Listing
// leaves the result itself unchanged, but listing shards unit by unit draws from the shared
// cosmetic stream.
ItemRewardData item(RewardType type, double count, std::optional<std::string> nameCode = std::nullopt) {
    ItemRewardData entry;
    entry.type = type;
    entry.count = count;
    entry.display_name_code = std::move(nameCode);
    return entry;
}

// Grouped mode pushes one entry per code straight to the output, in map order. Unit mode collects
// copies first and then moves them over in drawn order.
void appendShards(std::vector<ItemRewardData>& out, const OrderedMap<std::string, ShardEntry>& shards,
                  bool oneByOne) {
    std::vector<ItemRewardData> units;
    for (const auto& [code, shard] : shards) {
        if (shard.Item2 < 1) continue;
        ItemRewardData entry = item(RewardType::shard, oneByOne ? 1 : shard.Item2, "shard_" + code);
        entry.e_name_code = code;
        entry.subValue = shard.Item1;
        entry.rarity = static_cast<ItemRarity>(shard.Item3);
        if (!oneByOne) {
            out.push_back(std::move(entry));
            continue;
        }
        // A shard with a count of 3 becomes three identical entries of count 1, so the total shown
        // stays the same.
        for (int32_t unit = 0; unit < shard.Item2; ++unit)
            units.push_back(entry);
    }
    // Units are drawn one at a time in display order only, so the cosmetic stream decides it.
    engine::Random& random = EconomyRandom::Stream();
    // In grouped mode the list is empty here, so no random number is drawn. In unit mode there is
    // one draw per unit, the last remaining one included.
    while (!units.empty()) {
        const auto index = static_cast<size_t>(random.Range(0, static_cast<int>(units.size())));
        out.push_back(std::move(units[index]));
        // Erasing the moved-from slot keeps it from being drawn again and shrinks the range for
        // the next draw.
        units.erase(units.begin() + static_cast<std::ptrdiff_t>(index));
    }
}

// One item per coded equipment; unresolved random ones of a rarity counted into the first of them.
void appendEquipments(std::vector<ItemRewardData>& out, const RecordList<DBPlayerEquipmentItem>& equipments) {
    // Borrowed pointers to the non-null rows: entries can be struck off this working list while
    // the grant's own equipment list stays whole. They are used only within this call.
    std::vector<const DBPlayerEquipmentItem*> left;
    for (const auto& equipment : equipments)
        if (equipment) left.push_back(equipment.get());
    // The size is read anew on each pass because the merge below shortens the list.
    for (size_t i = 0; i < left.size(); ++i) {
        const DBPlayerEquipmentItem& equipment = *left[i];
        const std::string code = equipment.e_name_code.value_or(std::string());
        // An uncoded row gets an empty name code, not an absent one, so the naming pass still
        // looks it up.
        ItemRewardData entry = item(RewardType::equipment, 1, code);
        entry.e_name_code = code;
        entry.level = equipment.level;
        entry.rarity = static_cast<ItemRarity>(equipment.rarity);
        // Coded rows are never merged, even when two share a code. For example, rows A, uncoded of
        // rarity 2, uncoded of rarity 3, uncoded of rarity 2 give three items: A, rarity 2 with
        // count 2, and rarity 3 with count 1. The merged item keeps the level of its first row.
        if (code.empty()) {
            // No step in the loop header: after an erase the next row already sits at j, and
            // stepping would skip it.
            for (size_t j = i + 1; j < left.size();) {
                if (left[j]->e_name_code.value_or(std::string()).empty() &&
                    left[j]->rarity == equipment.rarity) {
                    entry.count += 1;
                    left.erase(left.begin() + static_cast<std::ptrdiff_t>(j));
                } else {
                    ++j;
                }
            }
        }
        out.push_back(std::move(entry));
    }
}

// Takes a double so that whole and fractional amounts share one path. Zero and negative amounts
// add nothing. A null nameCode leaves the entry without a name code.
void appendAmount(std::vector<ItemRewardData>& out, RewardType type, double amount, const char* nameCode) {
    if (amount > 0)
        out.push_back(item(type, amount, nameCode ? std::optional<std::string>(nameCode) : std::nullopt));
}

// Summed amounts saturate, as the offer's do: a merged reward never turns negative.
void addTo(int32_t& amount, int32_t added) {
    // Widened to 64 bits because the 32-bit sum could overflow, which is undefined for signed
    // integers. 2,147,483,000 + 1,000 gives 2,147,484,000 here and is then clamped to
    // 2,147,483,647.
    const int64_t sum = int64_t{amount} + added;
    amount = static_cast<int32_t>(
        std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace

// Plain assignment, member by member: zeros and empty maps overwrite what was here as well. A
// member missing from this list keeps its earlier value, so a new reward field has to be added by
// hand.
void BaseRewardData::ImportFrom(const BaseRewardData& rewards) {
    // Shares the pointer: afterwards both results refer to the same record, and a change made
    // through one is seen through the other.
    game_data = rewards.game_data;
    equipments = rewards.equipments;
    shards = rewards.shards;
    weapon_shards = rewards.weapon_shards;
    armor_shards = rewards.armor_shards;
    belt_shards = rewards.belt_shards;
    skill_shards = rewards.skill_shards;
    pet_shards = rewards.pet_shards;
    hero_material = rewards.hero_material;
    hero_upgrade = rewards.hero_upgrade;
    graveyard_shovel = rewards.graveyard_shovel;
    graveyard_sword = rewards.graveyard_sword;
    graveyard_TNT = rewards.graveyard_TNT;
    relic_material = rewards.relic_material;
    trait_material = rewards.trait_material;
    heroes = rewards.heroes;
    unlock_heros = rewards.unlock_heros;
    shard_inc = rewards.shard_inc;
    gold = rewards.gold;
    exp = rewards.exp;
    ruby = rewards.ruby;
    revive = rewards.revive;
    tokens = rewards.tokens;
    material = rewards.material;
    bp_token = rewards.bp_token;
    keys = rewards.keys;
    skins = rewards.skins;
    daily_quest_token = rewards.daily_quest_token;
    weekly_quest_token = rewards.weekly_quest_token;
    season_event_token = rewards.season_event_token;
    alchemy_fragments = rewards.alchemy_fragments;
    luminous = rewards.luminous;
    hero_stone = rewards.hero_stone;
}

void BaseRewardData::AddReward(const BaseRewardData* rewards) {
    if (rewards == nullptr) return;
    // Gold and relic material are doubles, so they are added directly, without the 32-bit clamp.
    gold += rewards->gold;
    relic_material += rewards->relic_material;
    // Pointers to the whole-number amounts that add up; a new one joins the merge by being listed
    // here. The daily, weekly and season tokens and gloves_material are not listed and keep their
    // values.
    for (int32_t BaseRewardData::*amount :
         {&BaseRewardData::ruby, &BaseRewardData::hero_material, &BaseRewardData::hero_upgrade,
          &BaseRewardData::summon_box, &BaseRewardData::large_summon_box, &BaseRewardData::mega_summon_box,
          &BaseRewardData::graveyard_shovel, &BaseRewardData::graveyard_TNT, &BaseRewardData::graveyard_sword,
          &BaseRewardData::orange_shining_box, &BaseRewardData::bp_token, &BaseRewardData::trait_material,
          &BaseRewardData::research_material, &BaseRewardData::luminous, &BaseRewardData::hero_stone})
        addTo(this->*amount, rewards->*amount);
    // Kept out of the loop below because its values are ShardEntry records, not counts.
    AddDict(&shards, &rewards->shards);
    // The count maps that merge key by key. shard_inc is not among them and stays as it is.
    for (CountMap BaseRewardData::*map :
         {&BaseRewardData::weapon_shards, &BaseRewardData::armor_shards, &BaseRewardData::belt_shards,
          &BaseRewardData::skill_shards, &BaseRewardData::pet_shards, &BaseRewardData::keys,
          &BaseRewardData::heroes, &BaseRewardData::alchemy_fragments})
        AddDict(&(this->*map), &(rewards->*map));
}

// The AddDict overloads only add the null checks; the merging itself is done by OfferData, so
// grants and offers follow the same rules.
void BaseRewardData::AddDict(OrderedMap<std::string, ShardEntry>* source,
                             const OrderedMap<std::string, ShardEntry>* newOffer) {
    if (source != nullptr && newOffer != nullptr) OfferData::AddDict(*source, *newOffer);
}

void BaseRewardData::AddDict(OrderedMap<std::string, int32_t>* source,
                             const OrderedMap<std::string, int32_t>* newOffer) {
    if (source != nullptr && newOffer != nullptr) OfferData::AddDict(*source, *newOffer);
}

void BaseRewardData::AddDict(OrderedMap<std::string, float>* source,
                             const OrderedMap<std::string, float>* newOffer) {
    if (source != nullptr && newOffer != nullptr) OfferData::AddDict(*source, *newOffer);
}

void BaseRewardData::AddDict(OrderedMap<int32_t, int32_t>* source,
                             const OrderedMap<int32_t, int32_t>* newOffer) {
    if (source != nullptr && newOffer != nullptr) OfferData::AddDict(*source, *newOffer);
}

// The same arrangement for scaling: a null check here, the arithmetic in OfferData.
void BaseRewardData::MultipleDict(OrderedMap<std::string, int32_t>* source, int32_t mul) {
    if (source != nullptr) OfferData::MultipleDict(*source, mul);
}

void BaseRewardData::MultipleDict(OrderedMap<int32_t, int32_t>* source, int32_t mul) {
    if (source != nullptr) OfferData::MultipleDict(*source, mul);
}

void BaseRewardData::MultipleDict(OrderedMap<std::string, float>* source, int32_t mul) {
    if (source != nullptr) OfferData::MultipleDict(*source, mul);
}

// Only some members are shown. The per-slot shard maps, tokens, skins, boxes, research and gloves
// material, revives and unlocked hero rows produce no item.
std::vector<ItemRewardData> BaseRewardData::GetListItemRewardData(bool show_shard) const {
    std::vector<ItemRewardData> out;
    appendShards(out, shards, show_shard);
    appendEquipments(out, equipments);
    for (const auto& [key, count] : alchemy_fragments) {
        // Entries with a count of zero or less are left out, as they are for materials and keys
        // below.
        if (count < 1) continue;
        ItemRewardData entry = item(RewardType::alchemy_fragment, count, "alchemy_fragments_" + key);
        entry.e_name_code = key;
        entry.subValue = key;
        entry.rarity = static_cast<ItemRarity>(count);  // the fragment screens read the count from here
        out.push_back(std::move(entry));
    }
    appendAmount(out, RewardType::hero_material, hero_material, "hero_material");
    appendAmount(out, RewardType::hero_upgrade, hero_upgrade, "hero_upgrade");
    appendAmount(out, RewardType::graveyard_shovel, graveyard_shovel, "graveyard_shovel");
    appendAmount(out, RewardType::graveyard_sword, graveyard_sword, "graveyard_sword");
    appendAmount(out, RewardType::graveyard_TNT, graveyard_TNT, "graveyard_TNT");
    appendAmount(out, RewardType::relic_material, relic_material, "relic_material");
    appendAmount(out, RewardType::trait_material, trait_material, "trait_material");
    appendAmount(out, RewardType::luminous, luminous, "luminous");
    appendAmount(out, RewardType::hero_stone, hero_stone, "hero_stone");
    // One item of count 1 per hero code; the count stored in the map is not read.
    for (const auto& [code, count] : heroes) {
        ItemRewardData entry = item(RewardType::hero, 1, "hero_" + code);
        entry.e_name_code = code;
        out.push_back(std::move(entry));
    }
    for (const auto& [key, count] : material) {
        if (count < 1) continue;
        ItemRewardData entry = item(RewardType::material, count, "m_" + key);
        entry.e_name_code = key;
        out.push_back(std::move(entry));
    }
    // Gold can hold a fraction, which is cut off for display: 1234.9 shows as 1234. Relic material
    // above goes through appendAmount and keeps its fraction.
    if (gold > 0) out.push_back(item(RewardType::gold, std::trunc(gold), "gold"));
    appendAmount(out, RewardType::exp, exp, "exp");
    appendAmount(out, RewardType::ruby, ruby, "ruby");
    // These four tokens pass no name code, so the naming pass skips them and their display_name
    // stays unset.
    appendAmount(out, RewardType::bp_token, bp_token, nullptr);
    appendAmount(out, RewardType::daily_quest_token, daily_quest_token, nullptr);
    appendAmount(out, RewardType::weekly_quest_token, weekly_quest_token, nullptr);
    appendAmount(out, RewardType::season_event_token, season_event_token, nullptr);
    for (const auto& [code, count] : keys) {
        if (count < 1) continue;
        // Keys carry their code in e_name_code and subValue but no display name code, so they too
        // stay unnamed here.
        ItemRewardData entry = item(RewardType::key, count);
        entry.e_name_code = code;
        entry.subValue = code;
        out.push_back(std::move(entry));
    }
    // Has to run after everything is appended, since it names whatever is in the list at this
    // point.
    for (ItemRewardData& entry : out)
        if (entry.display_name_code)
            entry.display_name = RecordTexts::Short(*entry.display_name_code, LanguageCategory::Default);
    return out;
}
