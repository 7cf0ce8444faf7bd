// Merging, scaling, counting, display listing and the text form of reward specifications.
#include "game/database/records/OfferData.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/core/SimpleLog.h"
#include "game/core/StringUtils.h"
#include "game/database/JsonForm.h"
#include "game/database/RecordTexts.h"

using namespace std::literals;

namespace {

// Amounts saturate instead of wrapping: a huge merged or scaled reward must never turn negative.
int32_t saturate(int64_t value) {
    // Both limits are tested while the value is still 64 bits wide; after the cast an excess could
    // no longer be seen.
    if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}
int32_t add(int32_t a, int32_t b) {
    // Widening one operand makes the whole sum 64-bit, so it cannot overflow before the clamp:
    // 2147483000 + 1000 ends as 2147483647.
    return saturate(int64_t{a} + b);
}
int32_t times(int32_t a, int32_t x) {
    // The product of two 32-bit numbers always fits in 64 bits. 50000 times 50000 is 2500000000,
    // which is cut to 2147483647.
    return saturate(int64_t{a} * x);
}

// The whole part as a 32-bit number, clamped to its range (NaN gives 0).
int32_t wholePart(double value) {
    // NaN fails every comparison below and would reach the cast, whose result is undefined for it.
    if (std::isnan(value)) return 0;
    const double whole = std::trunc(value);
    // Both limits are exact as doubles, and infinities are caught here too. Inside the range the
    // fraction is dropped toward zero: 12.9 gives 12 and -12.9 gives -12.
    if (whole >= static_cast<double>(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    if (whole <= static_cast<double>(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(whole);
}

// The 20 whole-number amounts, which merge by sum and count as kinds (gold and relic material are doubles).
struct IntAmount {
    // A pointer to a member, so that merging, counting and comparing can loop over the amounts
    // instead of naming each one.
    int32_t OfferData::*member;
};
// AddOffer, CountItems and operator== see a whole-number amount only through this table. A new
// amount belongs here as well as in fields(), and in GetListItemRewardData if it is to be shown.
constexpr IntAmount kIntAmounts[] = {
    {&OfferData::ruby},
    {&OfferData::hero_material},
    {&OfferData::hero_upgrade},
    {&OfferData::research_material},
    {&OfferData::bp_token},
    {&OfferData::challenge_token},
    {&OfferData::daily_quest_token},
    {&OfferData::weekly_quest_token},
    {&OfferData::season_event_token},
    {&OfferData::graveyard_sword},
    {&OfferData::graveyard_shovel},
    {&OfferData::graveyard_TNT},
    {&OfferData::trait_material},
    {&OfferData::gloves_material},
    {&OfferData::luminous},
    {&OfferData::hero_stone},
    {&OfferData::summon_box},
    {&OfferData::large_summon_box},
    {&OfferData::mega_summon_box},
    {&OfferData::orange_shining_box},
};

// Repeats the list until it holds x copies in total, the existing items being the first copy: 3
// items with x = 4 gain 9 and end at 12.
template <class Item>
void appendTimes(std::vector<std::shared_ptr<Item>>& list, int32_t x) {
    // Taken before anything is appended, so the loops below read only the original items while the
    // list grows.
    const size_t original = list.size();
    if (original == 0) return;
    // Multiple turns away factors below 2 before calling; a negative x would become a huge number
    // in this cast.
    size_t copies = static_cast<size_t>(x);
    if (original * copies > OfferData::MAX_LIST_ITEMS) {
        SimpleLog::LogError("OfferData.Multiple: "sv, original * copies, "items cut to"sv,
                            OfferData::MAX_LIST_ITEMS);
        // Only whole copies are kept, so the list may end below the limit: with a limit of 100, 30
        // items would get 3 copies, 90 in all. At least one copy remains, so a list already above
        // the limit is left as it is rather than shortened.
        copies = std::max<size_t>(1, OfferData::MAX_LIST_ITEMS / original);
    }
    list.reserve(original * copies);
    // Starts at 1 because the first copy is already there. The pointers are copied, not the items,
    // so a change to one item shows in all its repeats.
    for (size_t copy = 1; copy < copies; ++copy)
        for (size_t i = 0; i < original; ++i)
            list.push_back(list[i]);
}

// Uses the name both as item code and as display code; callers whose display code has a prefix
// overwrite the latter afterwards.
ItemRewardData named(RewardType type, double count, const std::optional<std::string>& name) {
    ItemRewardData item;
    item.type = type;
    item.count = count;
    item.e_name_code = name;
    item.display_name_code = name;
    return item;
}

// One display item per named item; random items (no name code) of one rarity share one item, counted, at
// the place of the first of them.
template <class Item, class Rarity>
void appendGrouped(std::vector<ItemRewardData>& out, const std::vector<std::shared_ptr<Item>>& items,
                   RewardType type, Rarity rarityOf) {
    // A working list without the null entries: the offer's own list stays unchanged, and the code
    // below can dereference freely.
    std::vector<std::shared_ptr<Item>> rest;
    for (const auto& item : items)
        if (item) rest.push_back(item);
    while (!rest.empty()) {
        // Copied, not referenced, because the erase on the next line moves another item into the
        // front place. That erase also guarantees that the loop ends.
        const std::shared_ptr<Item> first = rest.front();
        rest.erase(rest.begin());
        ItemRewardData shown = named(type, 1, first->e_name_code);
        // A group shows the level of its first item; level plays no part in the grouping.
        shown.level = first->level;
        shown.rarity = rarityOf(*first);
        if (!first->e_name_code || first->e_name_code->empty()) {
            auto sameGroup = [&](const std::shared_ptr<Item>& other) {
                return StringUtils::CompareStringAlphabet(other->e_name_code, std::string_view(), false) &&
                       rarityOf(*other) == shown.rarity;
            };
            // The whole group leaves the working list at once, so its members are not shown again.
            // For three random items of one rarity, two are removed here and the count becomes 1 +
            // 2 = 3.
            const auto removed = std::erase_if(rest, sameGroup);
            shown.count += static_cast<double>(removed);
        }
        out.push_back(std::move(shown));
    }
}

// amount decides whether the item is listed, count is the number shown. They differ for
// relic_material, which is tested with its fraction but shown as a whole number: 2.7 is shown as
// 2.
void appendOfferAmount(std::vector<ItemRewardData>& out, RewardType type, std::string_view name,
                       double amount, double count) {
    if (amount > 0) out.push_back(named(type, count, std::string(name)));
}

// Order counts: the same items in another sequence are not equal.
template <class Item>
bool sameItems(const std::vector<std::shared_ptr<Item>>& a, const std::vector<std::shared_ptr<Item>>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // The same pointer on both sides, or null on both, is equal without looking inside. After
        // this, a single null means a difference, and two items are compared by value.
        if (a[i] == b[i]) continue;
        if (!a[i] || !b[i] || !(*a[i] == *b[i])) return false;
    }
    return true;
}

}  // namespace

void OfferData::AddOffer(const OfferData* other) {
    // Merging nothing is allowed and leaves this offer untouched, EnableRandom included.
    if (other == nullptr) return;
    // Gold and relic material are doubles and add up without the 32-bit clamp.
    gold += other->gold;
    relic_material += other->relic_material;
    for (const auto& amount : kIntAmounts)
        this->*amount.member = add(this->*amount.member, other->*amount.member);
    // The lists are joined, not merged by name. Both offers then point to the same item objects.
    equipments.insert(equipments.end(), other->equipments.begin(), other->equipments.end());
    gloves.insert(gloves.end(), other->gloves.begin(), other->gloves.end());
    // The AddDict overloads add amounts under equal keys and take over keys that are new here.
    AddDict(shards, other->shards);
    AddDict(material, other->material);
    AddDict(keys, other->keys);
    AddDict(skins, other->skins);
    AddDict(heroes, other->heroes);
    AddDict(alchemy_fragments, other->alchemy_fragments);
    // The flag is replaced, not combined, so after several merges the last offer decides.
    EnableRandom = other->EnableRandom;
}

void OfferData::Multiple(int32_t x) {
    // Factors of 1, 0 and below change nothing; a factor of 0 does not empty the reward.
    if (x < 2) return;
    // The factor applies to ruby, gold, the maps and the two item lists; the other single amounts
    // keep their values.
    ruby = times(ruby, x);
    gold *= x;
    MultipleDict(shards, x);
    MultipleDict(material, x);
    MultipleDict(keys, x);
    MultipleDict(skins, x);
    MultipleDict(heroes, x);
    MultipleDict(alchemy_fragments, x);
    // The items carry no amount of their own, so they are scaled by repeating the entries.
    appendTimes(equipments, x);
    appendTimes(gloves, x);
}

// Counts kinds, not quantities, except that each equipment and gloves entry counts by itself: 500
// gold, 20 ruby and two equipments give 4.
int32_t OfferData::CountItems() const {
    int64_t count = 0;
    if (gold > 0) ++count;
    if (relic_material > 0) ++count;
    for (const auto& amount : kIntAmounts)
        if (this->*amount.member > 0) ++count;
    count += static_cast<int64_t>(equipments.size() + gloves.size());
    // For shards the amount is Item2; an entry with none left is not counted.
    for (const auto& [key, shard] : shards)
        if (shard.Item2 > 0) ++count;
    // The loop takes pointers, so no map is copied; it works because the four maps have the same
    // type.
    for (const CountMap* map : {&material, &keys, &skins, &alchemy_fragments})
        for (const auto& [key, value] : *map)
            if (value > 0) ++count;
    return saturate(count);
}

// The order of the blocks below is the order of the returned list. A null offer gives an empty
// list.
std::vector<ItemRewardData> OfferData::GetListItemRewardData(const OfferData* offer) {
    std::vector<ItemRewardData> out;
    if (offer == nullptr) return out;
    const OfferData& o = *offer;
    for (const auto& [key, shard] : o.shards) {
        if (shard.Item2 < 1) continue;
        ItemRewardData item;
        item.type = RewardType::shard;
        item.count = shard.Item2;
        // The entry's Item1 goes along as the sub value and Item3 is cast to the rarity without a
        // range check. The item code stays the bare key, and only the display code gets the
        // "shard_" prefix.
        item.subValue = shard.Item1;
        item.display_name_code = "shard_" + key;
        item.e_name_code = key;
        item.rarity = static_cast<ItemRarity>(shard.Item3);
        out.push_back(std::move(item));
    }
    // The rarity is passed in as a function because equipment and gloves hold it in different
    // types.
    appendGrouped(out, o.equipments, RewardType::equipment, [](const EquipmentItem& e) { return e.rarity; });
    for (const auto& [key, count] : o.alchemy_fragments) {
        if (count < 1) continue;
        ItemRewardData item = named(RewardType::alchemy_fragment, count, key);
        item.subValue = key;
        // Replaces the bare key that named() put in; e_name_code and subValue keep it.
        item.display_name_code = "alchemy_fragments_" + key;
        out.push_back(std::move(item));
    }
    for (const auto& [key, count] : o.material) {
        if (count < 1) continue;
        ItemRewardData item = named(RewardType::material, count, key);
        item.display_name_code = "m_" + key;
        out.push_back(std::move(item));
    }
    appendOfferAmount(out, RewardType::hero_material, "hero_material", o.hero_material, o.hero_material);
    appendOfferAmount(out, RewardType::hero_upgrade, "hero_upgrade", o.hero_upgrade, o.hero_upgrade);
    appendOfferAmount(out, RewardType::research_material, "research_material", o.research_material,
                      o.research_material);
    appendOfferAmount(out, RewardType::graveyard_shovel, "graveyard_shovel", o.graveyard_shovel,
                      o.graveyard_shovel);
    appendOfferAmount(out, RewardType::graveyard_sword, "graveyard_sword", o.graveyard_sword,
                      o.graveyard_sword);
    appendOfferAmount(out, RewardType::graveyard_TNT, "graveyard_TNT", o.graveyard_TNT, o.graveyard_TNT);
    // Tested as a double but shown through wholePart, unlike the whole-number amounts around it.
    appendOfferAmount(out, RewardType::relic_material, "relic_material", o.relic_material,
                      wholePart(o.relic_material));
    appendOfferAmount(out, RewardType::trait_material, "trait_material", o.trait_material, o.trait_material);
    appendOfferAmount(out, RewardType::gloves_material, "gloves_material", o.gloves_material,
                      o.gloves_material);
    appendOfferAmount(out, RewardType::summon_box, "summon_box", o.summon_box, o.summon_box);
    appendOfferAmount(out, RewardType::large_summon_box, "large_summon_box", o.large_summon_box,
                      o.large_summon_box);
    appendOfferAmount(out, RewardType::mega_summon_box, "mega_summon_box", o.mega_summon_box,
                      o.mega_summon_box);
    appendOfferAmount(out, RewardType::orange_shining_box, "orange_shining_box", o.orange_shining_box,
                      o.orange_shining_box);
    for (const auto& [key, count] : o.heroes) {
        ItemRewardData item = named(RewardType::hero, count, key);
        // Only the display code is prefixed; the item code remains the key of the map.
        item.display_name_code = "hero_" + key;
        out.push_back(std::move(item));
    }
    if (o.gold > 0) {
        ItemRewardData item;
        item.type = RewardType::gold;
        // Gold is a double in the offer; the shown count loses its fraction and stops at the
        // 32-bit limit. The item gets a display code but no item code.
        item.count = wholePart(o.gold);
        item.display_name_code = "gold";
        out.push_back(std::move(item));
    }
    if (o.ruby > 0) {
        ItemRewardData item;
        item.type = RewardType::ruby;
        item.count = o.ruby;
        item.display_name_code = "ruby";
        out.push_back(std::move(item));
    }
    // Tokens are identified by their type alone. They get no name codes, so the display name step
    // below passes over them.
    const std::pair<RewardType, int32_t> tokens[] = {
        {RewardType::bp_token, o.bp_token},
        {RewardType::challenge_token, o.challenge_token},
        {RewardType::daily_quest_token, o.daily_quest_token},
        {RewardType::weekly_quest_token, o.weekly_quest_token},
        {RewardType::season_event_token, o.season_event_token},
    };
    for (const auto& [type, count] : tokens) {
        if (count <= 0) continue;
        ItemRewardData item;
        item.type = type;
        item.count = count;
        out.push_back(std::move(item));
    }
    for (const auto& [key, count] : o.keys) {
        if (count < 1) continue;
        ItemRewardData item;
        item.type = RewardType::key;
        item.count = count;
        // Keys get an item code and a sub value but no display code, so they receive no display
        // name below either.
        item.e_name_code = key;
        item.subValue = key;
        out.push_back(std::move(item));
    }
    for (const auto& [key, count] : o.skins) {
        if (count < 1) continue;
        ItemRewardData item = named(RewardType::skin, count, key);
        // Within this listing, only skins take over the offer's EnableRandom flag.
        item.random_item = o.EnableRandom;
        out.push_back(std::move(item));
    }
    // Looks up the short text for the items collected so far. The place matters: gloves, luminous
    // and hero_stone are appended after it and get no display name from this loop.
    for (auto& item : out)
        if (item.display_name_code)
            item.display_name = RecordTexts::Short(*item.display_name_code, LanguageCategory::Default);
    // Gloves store their rarity in another type, hence the cast to the one shared by the display
    // items.
    appendGrouped(out, o.gloves, RewardType::gloves,
                  [](const GlovesOfferItem& g) { return static_cast<ItemRarity>(g.rarity); });
    appendOfferAmount(out, RewardType::luminous, "luminous", o.luminous, o.luminous);
    appendOfferAmount(out, RewardType::hero_stone, "hero_stone", o.hero_stone, o.hero_stone);
    return out;
}

// The three shard maps cleared here stay empty in the copy, so it does not equal an original that
// has entries in them, as operator== compares them. The equipment and gloves lists are copied as
// pointers: both offers share the item objects.
OfferData OfferData::Clone() const {
    OfferData copy = *this;
    copy.weapon_shards.clear();
    copy.armor_shards.clear();
    copy.belt_shards.clear();
    return copy;
}

std::string OfferData::ToString() const {
    return JsonForm::ToText(*this);
}

OfferData OfferData::FromString(std::string_view text) {
    // The last argument turns parse exceptions off; broken text comes back as a discarded value
    // and is tested next.
    OrderedJson json = OrderedJson::parse(text, nullptr, false);
    // Valid JSON that is no object, such as a list or a number, is refused as well. The message
    // quotes at most 80 characters, which keeps it short for a long text.
    if (json.is_discarded() || !json.is_object())
        throw JsonFormError("not a reward specification: " + std::string(text.substr(0, 80)));
    // Reading starts from an offer with its default values.
    OfferData offer;
    JsonForm::ReadInto(json, offer);
    return offer;
}

void OfferData::AddDict(OrderedMap<std::string, int32_t>& target,
                        const OrderedMap<std::string, int32_t>& added) {
    for (const auto& [key, value] : added) {
        // emplace inserts only if the key is missing and otherwise returns the present entry, so
        // one lookup serves both cases. With 3 present and 4 added under the same key the result
        // is 7.
        auto [it, inserted] = target.emplace(key, value);
        if (!inserted) it->second = add(it->second, value);
    }
}

// A present key keeps its own kind and rarity; only the amounts add up.
void OfferData::AddDict(OrderedMap<std::string, ShardEntry>& target,
                        const OrderedMap<std::string, ShardEntry>& added) {
    for (const auto& [key, value] : added) {
        // A new key takes the whole entry. For a present key with amount 5 and rarity 2, adding
        // amount 3 with rarity 4 gives amount 8 and still rarity 2.
        auto [it, inserted] = target.emplace(key, value);
        if (!inserted) it->second.Item2 = add(it->second.Item2, value.Item2);
    }
}

void OfferData::AddDict(OrderedMap<std::string, float>& target, const OrderedMap<std::string, float>& added) {
    for (const auto& [key, value] : added) {
        auto [it, inserted] = target.emplace(key, value);
        // Float amounts are summed directly, without the 32-bit clamp of the whole-number maps.
        if (!inserted) it->second += value;
    }
}

// The same merge for maps keyed by number, again with clamped sums.
void OfferData::AddDict(OrderedMap<int32_t, int32_t>& target, const OrderedMap<int32_t, int32_t>& added) {
    for (const auto& [key, value] : added) {
        auto [it, inserted] = target.emplace(key, value);
        if (!inserted) it->second = add(it->second, value);
    }
}

void OfferData::MultipleDict(OrderedMap<std::string, int32_t>& map, int32_t factor) {
    // The values are bound by reference and changed in place; keys and their order stay the same.
    for (auto& [key, value] : map)
        value = times(value, factor);
}

void OfferData::MultipleDict(OrderedMap<std::string, ShardEntry>& map, int32_t factor) {
    // Only the amount is scaled; Item1 and Item3 describe the shard and must not change with the
    // factor.
    for (auto& [key, value] : map)
        value.Item2 = times(value.Item2, factor);
}

void OfferData::MultipleDict(OrderedMap<std::string, float>& map, int32_t factor) {
    // The factor is converted first, so the product is a plain float and is not clamped.
    for (auto& [key, value] : map)
        value *= static_cast<float>(factor);
}

void OfferData::MultipleDict(OrderedMap<int32_t, int32_t>& map, int32_t factor) {
    // Clamped like the text-keyed counts, so a large factor stops at the 32-bit limit instead of
    // wrapping.
    for (auto& [key, value] : map)
        value = times(value, factor);
}

bool OfferData::operator==(const OfferData& o) const {
    // The whole-number amounts are compared through the table; any difference ends the comparison
    // before the maps and lists are looked at.
    for (const auto& amount : kIntAmounts)
        if (this->*amount.member != o.*amount.member) return false;
    // Gold and relic material must match exactly, with no tolerance. The item lists go through
    // sameItems because comparing the vectors directly would compare pointers, not contents.
    return gold == o.gold && relic_material == o.relic_material && EnableRandom == o.EnableRandom &&
           keys == o.keys && skins == o.skins && shards == o.shards && weapon_shards == o.weapon_shards &&
           armor_shards == o.armor_shards && belt_shards == o.belt_shards && material == o.material &&
           heroes == o.heroes && alchemy_fragments == o.alchemy_fragments &&
           sameItems(equipments, o.equipments) && sameItems(gloves, o.gloves);
}

const RecordFields<OfferData>& OfferData::fields() {
    // These names form the text version of an offer and are independent of the member names. The
    // list is written out separately from kIntAmounts, so an amount added to one does not appear
    // in the other.
    static const auto list = RecordFields<OfferData>::plain()
                                 .field("gold", &OfferData::gold)
                                 .field("ruby", &OfferData::ruby)
                                 .field("hero_material", &OfferData::hero_material)
                                 .field("hero_upgrade", &OfferData::hero_upgrade)
                                 .field("research_material", &OfferData::research_material)
                                 .field("bp_token", &OfferData::bp_token)
                                 .field("challenge_token", &OfferData::challenge_token)
                                 .field("daily_quest_token", &OfferData::daily_quest_token)
                                 .field("weekly_quest_token", &OfferData::weekly_quest_token)
                                 .field("season_event_token", &OfferData::season_event_token)
                                 .field("graveyard_sword", &OfferData::graveyard_sword)
                                 .field("graveyard_shovel", &OfferData::graveyard_shovel)
                                 .field("graveyard_TNT", &OfferData::graveyard_TNT)
                                 .field("relic_material", &OfferData::relic_material)
                                 .field("trait_material", &OfferData::trait_material)
                                 .field("gloves_material", &OfferData::gloves_material)
                                 .field("luminous", &OfferData::luminous)
                                 .field("hero_stone", &OfferData::hero_stone)
                                 .field("summon_box", &OfferData::summon_box)
                                 .field("large_summon_box", &OfferData::large_summon_box)
                                 .field("mega_summon_box", &OfferData::mega_summon_box)
                                 .field("orange_shining_box", &OfferData::orange_shining_box)
                                 .field("keys", &OfferData::keys)
                                 .field("skins", &OfferData::skins)
                                 .field("shards", &OfferData::shards)
                                 .field("weapon_shards", &OfferData::weapon_shards)
                                 .field("armor_shards", &OfferData::armor_shards)
                                 .field("belt_shards", &OfferData::belt_shards)
                                 .field("equipments", &OfferData::equipments)
                                 .field("material", &OfferData::material)
                                 .field("heroes", &OfferData::heroes)
                                 .field("gloves", &OfferData::gloves)
                                 .field("alchemy_fragments", &OfferData::alchemy_fragments)
                                 .field("EnableRandom", &OfferData::EnableRandom);
    return list;
}

const RecordFields<ShardEntry>& ShardEntry::fields() {
    // In this code Item2 is the amount that merges and scales, Item3 is read as the rarity, and
    // Item1 is passed on as the sub value.
    static const auto list = RecordFields<ShardEntry>::plain()
                                 .field("Item1", &ShardEntry::Item1)
                                 .field("Item2", &ShardEntry::Item2)
                                 .field("Item3", &ShardEntry::Item3);
    return list;
}

const RecordFields<GlovesBonusStat>& GlovesBonusStat::fields() {
    // A plain pair without a key or table, like the other parts of an offer.
    static const auto list = RecordFields<GlovesBonusStat>::plain()
                                 .field("Item1", &GlovesBonusStat::Item1)
                                 .field("Item2", &GlovesBonusStat::Item2);
    return list;
}

const RecordFields<EquipmentItem>& EquipmentItem::fields() {
    // The display listing uses only e_name_code, level and rarity; key and flevel are bound here
    // as well.
    static const auto list = RecordFields<EquipmentItem>::plain()
                                 .field("e_name_code", &EquipmentItem::e_name_code)
                                 .field("level", &EquipmentItem::level)
                                 .field("rarity", &EquipmentItem::rarity)
                                 .field("key", &EquipmentItem::key)
                                 .field("flevel", &EquipmentItem::flevel);
    return list;
}

const RecordFields<GlovesOfferItem>& GlovesOfferItem::fields() {
    // list_bonus is bound here but not shown: the display listing reads only the name, level and
    // rarity of gloves.
    static const auto list = RecordFields<GlovesOfferItem>::plain()
                                 .field("e_name_code", &GlovesOfferItem::e_name_code)
                                 .field("level", &GlovesOfferItem::level)
                                 .field("rarity", &GlovesOfferItem::rarity)
                                 .field("list_bonus", &GlovesOfferItem::list_bonus);
    return list;
}
