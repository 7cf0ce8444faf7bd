// Names of reward kinds, the visible name of a reward item, and configured rewards turned into display
// items and reward specifications.
#include "game/database/records/ItemRewardData.h"

#include <array>
#include <charconv>
#include <string_view>

#include "game/core/SimpleLog.h"
#include "game/database/DBHelperConfigTables.h"
#include "game/database/RecordTexts.h"
#include "game/database/ShopCalls.h"
#include "game/database/records/OfferData.h"

using namespace std::literals;

namespace {

// Turns a reward as written in configuration into a typed reward, then into the OfferData that
// grants it, and separately finds the text that names it. Normalize derives type, subValue,
// e_name_code and count from item_type, name_code and amount. ConvertToOfferData and Clone run it
// first, because the switches on type work only on derived values. GetRewardName reads the derived
// fields alone, so a configured reward has to be normalised before its name is asked for. The
// helpers ahead of these methods parse item types, build lookup keys and cap item counts.
constexpr std::array<std::string_view, 8> kShardItemTypes = {"weapon_shard", "armor_shard", "helmet_shard",
                                                             "gloves_shard", "belt_shard",  "boots_shard",
                                                             "skill_shard",  "pet_shard"};

// Shifts only the letters A to Z and leaves every other byte alone, so the result does not depend
// on the locale. "graveyard_TNT" becomes "graveyard_tnt".
std::string lowerAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// An absent key is looked up as the empty name code.
std::string lookUp(const std::optional<std::string>& key, LanguageCategory category) {
    return RecordTexts::Short(key.value_or(std::string()), category);
}

// The name of an owned hero comes from the player's hero model; no hero roster exists to hold those models
// yet, so every hero reward is named as a new hero.
std::optional<std::string> ownedHeroName(const std::optional<std::string>&) {
    return std::nullopt;
}

// The item types that name a shard kind, and the kind ("armor_shard" gives "armor").
std::optional<std::string> shardKind(const std::optional<std::string>& itemType) {
    if (!itemType) return std::nullopt;
    // The kind is the part before the first underscore: "weapon_shard" has it at index 6 and gives
    // "weapon". Each entry of the array therefore needs an underscore after its kind. The bare
    // text "shard" is not in the array and is left to parseRewardType.
    for (std::string_view name : kShardItemTypes)
        if (*itemType == name) return std::string(name.substr(0, name.find('_')));
    return std::nullopt;
}

// A member name spelled exactly, or a decimal number; anything else names no kind.
std::optional<RewardType> parseRewardType(const std::string& text) {
    // Names are tried first and are case-sensitive unless EnumFromName finds otherwise.
    if (auto byName = EnumFromName<RewardType>(text)) return byName;
    int32_t number = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    // from_chars does not accept a leading plus sign, so it is stepped over here to let "+3" read
    // as 3.
    if (first != last && *first == '+') ++first;
    auto [end, ec] = std::from_chars(first, last, number);
    // The whole text has to be a number that fits: "12a" stops before the end and an overflowing
    // value sets ec, so both give no kind. The number is not checked against the members, so "99"
    // yields a RewardType outside the enumeration, which the switches handle in their default
    // branches.
    if (first != last && ec == std::errc() && end == last) return static_cast<RewardType>(number);
    return std::nullopt;
}

// The number of items a configured reward makes, within the list's item limit.
int32_t itemCount(int32_t amount) {
    // Zero and negative amounts pass through unchanged; the loops that use the result then make no
    // items.
    constexpr auto limit = static_cast<int32_t>(OfferData::MAX_LIST_ITEMS);
    if (amount <= limit) return amount;
    SimpleLog::LogError("Configured reward of"sv, amount, "items cut to"sv, limit);
    return limit;
}

std::string orEmpty(const std::optional<std::string>& text) {
    return text.value_or(std::string());
}

}  // namespace

// Each kind builds its own text key and picks the language category to search. Kinds that return
// at once have an empty name.
std::string ItemRewardData::GetRewardName() const {
    std::string name;
    switch (type) {
        case RewardType::research_material:
        case RewardType::arena_token:
        case RewardType::arena_ticket:
        case RewardType::gacha_box:
        case RewardType::gloves:
            return {};
        // The kind of shard decides the category. An absent subValue equals neither text, so it
        // stays with Equipment, as do gear kinds such as "weapon".
        case RewardType::shard: {
            LanguageCategory category = LanguageCategory::Equipment;
            if (subValue == "skill") category = LanguageCategory::Skill;
            if (subValue == "pet") category = LanguageCategory::Pet;
            name = lookUp(e_name_code, category);
            break;
        }
        case RewardType::hero:
            if (auto owned = ownedHeroName(e_name_code))
                name = *owned;
            else
                name = RecordTexts::Get("new_hero", "New hero", LanguageCategory::Equipment);
            break;
        case RewardType::equipment:
            // Without a code the item is a random one, named by its rarity: Epic looks up
            // "equipment_random_Epic".
            if (!e_name_code || e_name_code->empty())
                name = lookUp("equipment_random_" + EnumToString(rarity), LanguageCategory::Default);
            else
                name = lookUp(e_name_code, LanguageCategory::Equipment);
            break;
        case RewardType::material:
            // An absent code leaves just the prefix, so the key is then "m_".
            name = lookUp("m_" + orEmpty(e_name_code), LanguageCategory::Equipment);
            break;
        case RewardType::key:
            name = lookUp("key_" + orEmpty(subValue), LanguageCategory::Currency);
            break;
        case RewardType::skin:
            if (auto skin = DBHelper::GetSkinByNameCode(e_name_code))
                name = orEmpty(skin->name);
            else
                name = lookUp(e_name_code, LanguageCategory::Default);
            break;
        case RewardType::alchemy_fragment:
            if (!e_name_code || e_name_code->empty())
                name = lookUp("equipment_random_", LanguageCategory::Default);
            else
                name = RecordTexts::Get("alchemy_fragment", "Fragment", LanguageCategory::Currency) + " " +
                       *e_name_code;
            break;
        default:
            // For ordinary currencies the lowercased member name is the key, so graveyard_TNT is
            // found under "graveyard_tnt". A number outside the enumeration leaves the name empty.
            if (EnumFromName<RewardType>(EnumToString(type)))  // a member, not a number outside them
                name = lookUp(lowerAscii(EnumToString(type)), LanguageCategory::Currency);
            break;
    }
    return name;
}

// Reads only the configured fields and writes only the derived ones, so running it again gives the
// same result. Changes made by hand to type, e_name_code or count are lost on the next call.
void ItemRewardDataConfig::Normalize() {
    // Shard types are checked first because "armor_shard" is no RewardType member and would
    // otherwise end up as gold. It gives type shard with subValue "armor". The other branches
    // leave subValue as configured, which is where key rewards get theirs.
    if (auto kind = shardKind(item_type)) {
        type = RewardType::shard;
        subValue = std::move(kind);
    } else if (auto parsed = item_type ? parseRewardType(*item_type) : std::nullopt) {
        type = *parsed;
    } else {
        SimpleLog::LogWarning("Reward item_type"sv, item_type, "names no reward kind: read as gold"sv);
        type = RewardType::gold;
    }
    e_name_code = name_code;
    count = amount;
}

// Only the copy is normalised; the source keeps its derived fields as they were.
ItemRewardDataConfig ItemRewardDataConfig::Clone() const {
    ItemRewardDataConfig copy = *this;
    copy.Normalize();
    return copy;
}

// Works on this object, not on a copy, so the derived fields change for the caller too. Amounts
// come from the integer amount rather than from count, and currency amounts are stored without a
// range check.
std::shared_ptr<OfferData> ItemRewardDataConfig::ConvertToOfferData() {
    Normalize();
    auto offer = std::make_shared<OfferData>();
    OfferData& o = *offer;
    switch (type) {
        case RewardType::gold:
            o.gold = amount;
            break;
        case RewardType::ruby:
            o.ruby = amount;
            break;
        case RewardType::hero_material:
            o.hero_material = amount;
            break;
        case RewardType::hero_upgrade:
            o.hero_upgrade = amount;
            break;
        case RewardType::research_material:
            o.research_material = amount;
            break;
        case RewardType::graveyard_shovel:
            o.graveyard_shovel = amount;
            break;
        case RewardType::graveyard_sword:
            o.graveyard_sword = amount;
            break;
        case RewardType::graveyard_TNT:
            o.graveyard_TNT = amount;
            break;
        case RewardType::relic_material:
            o.relic_material = amount;
            break;
        case RewardType::trait_material:
            o.trait_material = amount;
            break;
        case RewardType::gloves_material:
            o.gloves_material = amount;
            break;
        case RewardType::bp_token:
            o.bp_token = amount;
            break;
        case RewardType::daily_quest_token:
            o.daily_quest_token = amount;
            break;
        case RewardType::weekly_quest_token:
            o.weekly_quest_token = amount;
            break;
        case RewardType::season_event_token:
            o.season_event_token = amount;
            break;
        case RewardType::summon_box:
            o.summon_box = amount;
            break;
        case RewardType::large_summon_box:
            o.large_summon_box = amount;
            break;
        case RewardType::mega_summon_box:
            o.mega_summon_box = amount;
            break;
        case RewardType::luminous:
            o.luminous = amount;
            break;
        case RewardType::hero_stone:
            o.hero_stone = amount;
            break;
        case RewardType::shard:
            // The entry is keyed by the item code and carries the kind found by Normalize, so a
            // "pet_shard" reward keeps "pet" beside its amount.
            o.shards.set(orEmpty(e_name_code), ShardEntry{subValue, amount, static_cast<int32_t>(rarity)});
            break;
        case RewardType::hero:
            o.heroes.set(orEmpty(name_code), amount);
            break;
        case RewardType::material:
            // The amount goes under the fixed key "random", whatever name_code says.
            o.material.set("random", amount);
            break;
        case RewardType::key:
            o.keys.set(orEmpty(e_name_code), amount);
            break;
        case RewardType::alchemy_fragment:
            o.alchemy_fragments.set(orEmpty(e_name_code), amount);
            break;
        case RewardType::equipment: {
            // Normalize does not touch level, so the raised value stays in this reward after the
            // call.
            if (level < 1) level = 1;
            const int32_t items = itemCount(amount);
            // Every pass allocates its own item, so changing one later does not change the others.
            // An amount of 3 adds three separate entries.
            for (int32_t i = 0; i < items; ++i)
                o.equipments.push_back(
                    std::make_shared<EquipmentItem>(EquipmentItem{"", level, rarity, {}, {}}));
            break;
        }
        case RewardType::gloves: {
            if (level < 1) level = 1;
            // The same cap applies as for equipment, since gloves are also stored as one entry per
            // item.
            const int32_t items = itemCount(amount);
            for (int32_t i = 0; i < items; ++i)
                o.gloves.push_back(std::make_shared<GlovesOfferItem>(
                    GlovesOfferItem{"", level, static_cast<int32_t>(rarity), {}}));
            break;
        }
        case RewardType::gacha_box:
            // The box contents replace the OfferData allocated above, which is dropped. This is
            // the path on which the result can be null.
            return ShopCalls::OpenGachaBox.callOr(nullptr, name_code);
        case RewardType::orange_shining_box:
            // The box code is fixed here, so name_code has no influence on this kind.
            return ShopCalls::OpenGachaBox.callOr(nullptr, std::optional<std::string>("Orange_Shining_Box"));
        default:
            break;  // exp, chest, tokens, tickets, skins and challenge tokens grant nothing here
    }
    return offer;
}

// Changes the elements of the caller's list in place, since each conversion normalises its reward.
// An empty list gives an OfferData to which nothing was added, not null.
std::shared_ptr<OfferData> ItemRewardDataConfig::ConvertListRewardConfigToOfferData(
    std::vector<ItemRewardDataConfig>& list) {
    auto result = std::make_shared<OfferData>();
    for (auto& reward : list) {
        reward.Normalize();
        result->AddOffer(reward.ConvertToOfferData());
    }
    return result;
}

// The list is built on the first call and shared by reference afterwards. The strings are separate
// from the member names, so renaming a member leaves the registered name as it was.
const RecordFields<ItemRewardData>& ItemRewardData::fields() {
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

// inherit brings in the base record's fields, so a field added to ItemRewardData needs no second
// entry here.
const RecordFields<ItemRewardDataConfig>& ItemRewardDataConfig::fields() {
    static const auto list = RecordFields<ItemRewardDataConfig>::plain()
                                 .inherit<ItemRewardData>()
                                 .field("item_type", &ItemRewardDataConfig::item_type)
                                 .field("name_code", &ItemRewardDataConfig::name_code)
                                 .field("amount", &ItemRewardDataConfig::amount)
                                 .field("data", &ItemRewardDataConfig::data);
    return list;
}
