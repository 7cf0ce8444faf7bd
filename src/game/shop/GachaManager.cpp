// The gacha roll over the gacha box rows, and the reward vocabulary of their item names and reward strings.
#include "game/shop/GachaManager.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <utility>

#include "game/core/EconomyRandom.h"
#include "game/core/SimpleLog.h"
#include "game/core/StringUtils.h"
#include "game/database/DBHelperConfigTables.h"
#include "game/database/DBHelperRolls.h"
#include "game/database/ShopCalls.h"
#include "game/database/TextPieces.h"
#include "game/gear/EquipmentLookups.h"
#include "game/gear/EquipmentUtils.h"
#include "game/shop/GachaCalls.h"

using namespace std::literals;

namespace {

// Null while no PreviewDraws lives. The pointer is borrowed from the engine's streams and is never
// deleted here; Draws() reads it on each call.
engine::Random* previewSource = nullptr;

// Lets code on the database side open a box through the slot without knowing this class. It starts
// at depth 0 with no scaling, and its answer can be null as OpenGachaBox's can.
const UpCallInstall openBoxes(ShopCalls::OpenGachaBox, [](const std::optional<std::string>& boxId) {
    return GachaManager::OpenGachaBox(boxId, 1, 0);
});

// Runs the filler at once on a fresh bundle, so callers may capture their locals by reference.
std::shared_ptr<OfferData> single(auto fill) {
    auto offer = std::make_shared<OfferData>();
    fill(*offer);
    return offer;
}

// A configured count never makes a gear list longer than a bundle may hold.
size_t listCount(int32_t count) {
    // Negative counts are raised to 0 before the cast; as a size_t, -3 would turn into a huge
    // number and hit the list limit instead.
    return std::min(static_cast<size_t>(std::max(count, 0)), OfferData::MAX_LIST_ITEMS);
}

std::shared_ptr<OfferData> gearItems(size_t count, const std::string& nameCode, int32_t rarity) {
    auto offer = std::make_shared<OfferData>();
    const auto item =
        std::make_shared<EquipmentItem>(EquipmentItem{nameCode, 1, static_cast<ItemRarity>(rarity), {}, {}});
    // Every entry points to the same item object, so a change made through one entry shows in all
    // of them. RandomEquipmentType builds separate items instead.
    offer->equipments.assign(count, item);
    return offer;
}

bool noText(const std::optional<std::string>& text) {
    return !text || text->empty();
}

using IntField = int32_t OfferData::*;
// Ties an item name to the bundle field that takes its count, so a further plain item needs only a
// table row. The field must be an int32_t of OfferData.
struct PlainItem {
    std::string_view name;
    IntField field;
};
constexpr PlainItem kPlainItems[] = {
    {"Ruby", &OfferData::ruby},
    {"HeroMaterial", &OfferData::hero_material},
    {"ResearchMaterial", &OfferData::research_material},
    {"SeasonEventToken", &OfferData::season_event_token},
    {"GraveyardSword", &OfferData::graveyard_sword},
    {"GraveyardShovel", &OfferData::graveyard_shovel},
    {"GraveyardTNT", &OfferData::graveyard_TNT},
    {"SummonBox", &OfferData::summon_box},
    {"LargeSummonBox", &OfferData::large_summon_box},
    {"MegaSummonBox", &OfferData::mega_summon_box},
};

struct KeyItem {
    std::string_view name;
    std::string_view key;
};
constexpr KeyItem kKeyItems[] = {{"KeyGold", "gold"}, {"KeySilver", "silver"}, {"KeyWood", "wood"},
                                 {"EKey0", "ekey0"},  {"EKey1", "ekey1"},      {"EKey2", "ekey2"},
                                 {"EKey3", "ekey3"}};

// The kind is both the word GetRandomShard branches on and the type stored in the shard entry, so
// the spellings must agree.
struct ShardItem {
    std::string_view name;
    std::string_view kind;
};
constexpr ShardItem kShardItems[] = {
    {"ShardWeapon", "weapon"}, {"ShardArmor", "armor"}, {"ShardSkill", "skill"}, {"ShardPet", "pet"}};

// Reward-string names whose count is part 1.
constexpr std::string_view kCountedNames[] = {"Gold",  "Ruby",  "KeyGold", "KeySilver", "KeyWood", "EKey0",
                                              "EKey1", "EKey2", "EKey3",   "Component", "Material"};

// Null rows give 0, which hasValue reads as not set, so they never decide the mode of a box.
std::vector<int32_t> column(const RecordList<DBGachaBox>& rows, int32_t DBGachaBox::*field) {
    std::vector<int32_t> values;
    values.reserve(rows.size());
    for (const auto& row : rows)
        values.push_back(row ? (*row).*field : 0);
    return values;
}

// The first row whose weight reaches t, t lowered by each weight passed; null when none does.
std::shared_ptr<DBGachaBox> rowAtWeight(const RecordList<DBGachaBox>& rows, int64_t t) {
    for (const auto& row : rows) {
        if (!row) continue;
        // With weights 10, 30 and 60, t = 35 passes the first row, drops to 25 and stops at the
        // second. For t of 1 or more a row of weight 0 is never taken, because passing a row
        // leaves t above 0.
        if (row->weight >= t) return row;
        t -= row->weight;
    }
    return nullptr;
}

// A chance row is kept when its draw 0..9999 is below its chance: 0 never, 10000 always.
bool keptByChance(const DBGachaBox& row) {
    // Every row tested uses one draw, even at chance 0 or 10000. A chance of 2500 keeps the row
    // for draws 0..2499.
    return GachaManager::Draws().Range(0, 10000) < row.chance;
}

}  // namespace

// Members are initialised in declaration order, so gachaBox must stay declared before count and
// randomEach, which read it after the parameter was moved from. Making a wrapper advances the
// stream, so the order in which wrappers are made is part of the roll.
GachaBoxWrapper::GachaBoxWrapper(std::shared_ptr<DBGachaBox> row)
    : gachaBox(std::move(row)),
      count(gachaBox ? GachaManager::Draws().Range(gachaBox->min, gachaBox->max) : 0),
      randomEach(gachaBox && gachaBox->random_each > 0) {}

// The former source is saved before the body replaces it, which is what lets previews nest.
GachaManager::PreviewDraws::PreviewDraws() : previous_(previewSource) {
    previewSource = &engine::random().stream(kDisplayStream);
}

// Restores the saved source, so nested previews must end in reverse order of their start, as
// scoped locals do.
GachaManager::PreviewDraws::~PreviewDraws() {
    previewSource = previous_;
}

// The source is chosen per call. A reference kept across the start or end of a preview would go on
// drawing from the former stream.
engine::Random& GachaManager::Draws() {
    return previewSource != nullptr ? *previewSource : EconomyRandom::Stream();
}

// ---- the box engine ---------------------------------------------------------------------------------------

std::shared_ptr<OfferData> GachaManager::OpenGachaBox(const std::optional<std::string>& boxId,
                                                      int32_t multiply, int32_t depth) {
    const RecordList<DBGachaBox> rows = DBHelper::GetListGachaBox(boxId);
    // The mode holds for the whole box: one positive weight puts every row under the weight draw,
    // and the chances are then not read. Chances come next, and a box with neither gives all its
    // rows.
    if (hasValue(column(rows, &DBGachaBox::weight))) {
        SimpleLog::Log("Gacha random weight"sv);
        return DoRandomByWeight(rows, multiply, depth);
    }
    if (hasValue(column(rows, &DBGachaBox::chance))) {
        SimpleLog::Log("Gacha random chance"sv);
        return DoRandomByChance(rows, multiply, depth);
    }
    SimpleLog::Log("Gacha all"sv, boxId, rows.size());
    // All counts are drawn here before any row is resolved, so the draws for random items and
    // nested boxes come after every count draw.
    std::vector<GachaBoxWrapper> wrappers;
    wrappers.reserve(rows.size());
    for (const auto& row : rows)
        wrappers.emplace_back(row);
    return DoGetAll(wrappers, multiply, depth);
}

// Chooses the mode by the same tests as OpenGachaBox, but stops at the rows: no wrapper is made,
// so no count is drawn and no nested box is opened.
RecordList<DBGachaBox> GachaManager::GetRandomGachaBoxes(const std::optional<std::string>& boxId, int32_t) {
    RecordList<DBGachaBox> rows = DBHelper::GetListGachaBox(boxId);
    if (hasValue(column(rows, &DBGachaBox::weight))) {
        SimpleLog::Log("Gacha random weight"sv);
        return DoRandomBoxByWeight(rows);
    }
    if (hasValue(column(rows, &DBGachaBox::chance))) {
        SimpleLog::Log("Gacha random chance"sv);
        return DoRandomBoxByChance(rows);
    }
    SimpleLog::Log("Gacha all"sv, boxId, rows.size());
    return rows;
}

std::shared_ptr<OfferData> GachaManager::DoRandomByWeight(const RecordList<DBGachaBox>& rows,
                                                          int32_t multiply, int32_t depth) {
    // The sum is 64-bit so that adding many int32 weights cannot overflow. It is then clamped one
    // below the int maximum because total + 1 is passed to Range.
    int64_t sum = 0;
    for (const auto& row : rows)
        if (row) sum += row->weight;
    // Range takes int bounds; a sum past them is outside any configuration.
    const int32_t total =
        static_cast<int32_t>(std::clamp<int64_t>(sum, 0, std::numeric_limits<int32_t>::max() - 1));
    // Range leaves out its upper bound, so total + 1 makes t run from 1 to total. Weights 10, 30
    // and 60 give 1..100, shared out as 10, 30 and 60 values.
    const int64_t t = std::min<int64_t>(Draws().Range(1, total + 1), total);
    const std::shared_ptr<DBGachaBox> chosen = rowAtWeight(rows, t);
    if (!chosen) return std::make_shared<OfferData>();
    // Only the chosen row gets a wrapper, so a weight roll makes one count draw, after the weight
    // draw.
    const GachaBoxWrapper wrapper(chosen);
    return DoGetOne(&wrapper, multiply, depth);
}

std::shared_ptr<OfferData> GachaManager::DoRandomByChance(const RecordList<DBGachaBox>& rows,
                                                          int32_t multiply, int32_t depth) {
    std::vector<GachaBoxWrapper> kept;
    // A kept row draws its count at once, before the next row's chance draw. DoRandomBoxByChance
    // draws no counts, so from the same stream state the two can keep different rows.
    for (const auto& row : rows)
        if (row && keptByChance(*row)) kept.emplace_back(row);
    return DoGetAll(kept, multiply, depth);
}

std::shared_ptr<OfferData> GachaManager::DoGetAll(const std::vector<GachaBoxWrapper>& wrappers,
                                                  int32_t multiply, int32_t depth) {
    // Null means nothing was taken, as distinct from an empty bundle. For a nested box, DoGetOne
    // turns it into an empty bundle.
    if (wrappers.empty()) return nullptr;
    auto bundle = std::make_shared<OfferData>();
    for (const GachaBoxWrapper& wrapper : wrappers)
        bundle->AddOffer(DoGetOne(&wrapper, multiply, depth));
    return bundle;
}

std::shared_ptr<OfferData> GachaManager::DoGetOne(const GachaBoxWrapper* wrapper, int32_t multiply,
                                                  int32_t depth) {
    if (wrapper == nullptr || !wrapper->gachaBox) return std::make_shared<OfferData>();
    const DBGachaBox& row = *wrapper->gachaBox;
    SimpleLog::Log("Wrapper"sv, wrapper->count, wrapper->randomEach);
    SimpleLog::Log("Do get one"sv, row.item, row.min, row.max, multiply, depth);
    // Null here means the name granted nothing as an item, and the same text is then tried as a
    // box id. An empty bundle counts as an answer and ends the search.
    std::shared_ptr<OfferData> offer =
        GetByBoxItemByName(row.item, row.tag, wrapper->count, row.rarity, wrapper->randomEach, false);
    if (!offer) {
        // Stops a box that names itself, directly or through others, from recursing without end. A
        // row at depth 5 may still open a box at depth 6; a row at depth 6 gets an empty bundle.
        if (depth < MAX_DEPTH) {
            // The nested box is opened once, its bundle scaled by the drawn count.
            offer = OpenGachaBox(row.item, wrapper->count, depth + 1);
        } else {
            SimpleLog::Log("Gache depth too high"sv, depth);
            offer = std::make_shared<OfferData>();
        }
    }
    // The nested box may be unknown or may have kept no row, and Multiple needs a bundle to work
    // on.
    if (!offer) offer = std::make_shared<OfferData>();
    if (multiply > 1) offer->Multiple(multiply);
    return offer;
}

bool GachaManager::hasValue(const std::vector<int32_t>& values) {
    // An empty list gives false, so an unknown box passes both mode tests and ends in the "all"
    // branch with no rows.
    return std::any_of(values.begin(), values.end(), [](int32_t value) { return value > 0; });
}

RecordList<DBGachaBox> GachaManager::DoRandomBoxByWeight(const RecordList<DBGachaBox>& rows) {
    // The draw is 1..100 whatever the weights add up to. With weights 20 and 30, draws 1..20 take
    // the first row, 21..50 the second and 51..100 none.
    if (std::shared_ptr<DBGachaBox> chosen = rowAtWeight(rows, Draws().Range(1, 101))) return {chosen};
    return {};
}

RecordList<DBGachaBox> GachaManager::DoRandomBoxByChance(const RecordList<DBGachaBox>& rows) {
    RecordList<DBGachaBox> kept;
    for (const auto& row : rows)
        if (row && keptByChance(*row)) kept.push_back(row);
    return kept;
}

// ---- item names
// ---------------------------------------------------------------------------------------------

std::shared_ptr<OfferData> GachaManager::GetByBoxItemByName(const std::optional<std::string>& itemName,
                                                            const std::optional<std::string>& tag,
                                                            int32_t count, int32_t rarity, bool randomEach,
                                                            bool hideEquipment) {
    // An empty bundle rather than null keeps DoGetOne from looking for a box without a name.
    if (noText(itemName)) return std::make_shared<OfferData>();
    const std::string& name = *itemName;
    // A missing tag and an empty one are treated alike from here on.
    const bool noTag = noText(tag);
    if (name == "Gold") return single([&](OfferData& o) { o.gold = count; });
    for (const auto& item : kPlainItems)
        if (name == item.name) return single([&](OfferData& o) { o.*item.field = count; });
    for (const auto& item : kKeyItems)
        if (name == item.name) return GetKeys(std::string(item.key), count);
    if (name == "Key") return noTag ? nullptr : GetKeys(*tag, count);
    // Both names fill the same material map. Without a tag the entry is stored under the word
    // "random", and nothing is drawn here.
    if (name == "Material" || name == "Component")
        return noTag ? RandomMaterial(count) : RandomMaterialType(*tag, count);
    // As with materials, "random" is stored as the hero's name and no draw is made.
    if (name == "Hero") return single([&](OfferData& o) { o.heroes.set(noTag ? "random" : *tag, count); });
    if (name == "Skin") return GetSkin(tag, count, rarity, randomEach);
    for (const auto& item : kShardItems) {
        if (name != item.name) continue;
        const std::string kind(item.kind);
        // A tag is taken as the shard's name code unchecked; only an untagged shard makes a draw.
        return noTag ? GetRandomShard(kind, count, rarity) : GetShard(*tag, kind, count, rarity);
    }
    if (name == "Armor" || name == "Weapon" || name == "Gear")
        return RandomEquipmentType(name, count, rarity, hideEquipment);
    // Of the gear words only "Equipment" heeds a tag; "Armor", "Weapon" and "Gear" go to the
    // random draw whatever the tag says.
    if (name == "Equipment")
        return noTag ? RandomEquipmentType(name, count, rarity, hideEquipment)
                     : GetSpecificEquipment(tag, count, rarity);
    // "Shard" and "Shard_<code>" name shards whose grant is not defined: no reward, as any other name.
    if (name == "Shard" || name.starts_with("Shard_")) {
        SimpleLog::Log("Gacha item"sv, name, tag, "grants nothing"sv);
        return nullptr;
    }
    // Gear codes are tested last, so a fixed item name above wins over a gear row of the same
    // name. The name itself serves as the tag.
    if (EquipmentUtils::IsEquipment(name)) return GetSpecificEquipment(name, count, rarity);
    return nullptr;
}

// ---- reward strings
// -----------------------------------------------------------------------------------------

std::shared_ptr<OfferData> GachaManager::GetBPOffer(const std::string& bpReward) {
    // The place of the count depends on the name: "Ruby:50" is 50 rubies, "Skin:abc:4" is four of
    // skin abc, and "Armor:2:3" is three items of rarity 2.
    const std::vector<std::string> parts = SplitPieces(bpReward, ':');
    const auto number = [&parts](size_t i) {
        return i < parts.size() ? ParseLenientInt(parts[i]).value_or(0) : 0;
    };
    const auto text = [&parts](size_t i) { return i < parts.size() ? parts[i] : std::string(); };
    const std::string name = text(0);
    // Present but empty, which GetByBoxItemByName reads as no tag.
    const std::optional<std::string> noTag = std::string();
    if (name == "Shard") return GetByBoxItemByName(name, text(2), number(1), 0, false, true);
    if (name == "Skin") return GetByBoxItemByName(name, text(1), number(2), 0, false, true);
    // Passing true for hideEquipment gives items without a name code, so the bundle shows only how
    // many there are and their rarity.
    if (name == "Armor" || name == "Weapon" || name == "Gear" || name == "Equipment")
        return GetByBoxItemByName(name, noTag, number(2), number(1), false, true);
    if (std::find(std::begin(kCountedNames), std::end(kCountedNames), name) != std::end(kCountedNames))
        if (auto offer = GetByBoxItemByName(name, noTag, number(1), 0, false, false)) return offer;
    // Gear codes use the same order as the gear words, rarity before count: "<code>:2:3" gives
    // three items of rarity 2.
    if (!name.empty() && EquipmentUtils::IsEquipment(name))
        return GetSpecificEquipment(name, number(2), number(1));
    return nullptr;
}

// The bundle returned is never null, even for an empty text or one in which no part names a
// reward.
std::shared_ptr<OfferData> GachaManager::GetListBPOffer(const std::string& bpReward) {
    auto bundle = std::make_shared<OfferData>();
    for (const std::string& part : SplitPieces(bpReward, ';'))
        bundle->AddOffer(GetBPOffer(part));
    return bundle;
}

// ---- item helpers
// -------------------------------------------------------------------------------------------

std::shared_ptr<OfferData> GachaManager::GetKeys(const std::string& name, int32_t count) {
    return single([&](OfferData& o) { o.keys.set(name, count); });
}

std::shared_ptr<OfferData> GachaManager::GetShard(const std::string& namecode, const std::string& type,
                                                  int32_t count, int32_t rarity) {
    return single([&](OfferData& o) { o.shards.set(namecode, ShardEntry{type, count, rarity}); });
}

std::shared_ptr<OfferData> GachaManager::GetRandomShard(const std::string& type, int32_t count,
                                                        int32_t rarity) {
    const auto itemRarity = static_cast<ItemRarity>(rarity);
    // Stays none for an unknown kind, an empty slot or an answer without a name; all three end in
    // the empty bundle below. The slots are handed Draws(), so a preview covers the rule engine's
    // draws as well.
    std::optional<std::string> name;
    if (type == "weapon")
        name =
            GachaCalls::RandomEquipmentShard.callOr(std::nullopt, EquipmentType::weapon, itemRarity, Draws());
    else if (type == "armor")
        name =
            GachaCalls::RandomEquipmentShard.callOr(std::nullopt, EquipmentType::armor, itemRarity, Draws());
    else if (type == "skill")
        name = GachaCalls::RandomSkillShard.callOr(std::nullopt, itemRarity, Draws());
    else if (type == "pet")
        name = GachaCalls::RandomPetShard.callOr(std::nullopt, itemRarity, Draws());
    if (!name) return std::make_shared<OfferData>();
    return GetShard(*name, type, count, rarity);
}

std::shared_ptr<OfferData> GachaManager::GetSkin(const std::optional<std::string>& tag, int32_t count,
                                                 int32_t, bool randomEach) {
    auto offer = std::make_shared<OfferData>();
    // The tag counts only when units are not drawn apart and the skin table knows it. An unknown
    // tag is not an error: it falls through to a random skin.
    if (!randomEach && DBHelper::GetSkinByNameCode(tag)) {
        offer->skins.set(*tag, count);
        return offer;
    }
    const RecordList<DBSkin> candidates = DBHelper::GetListSkinsForGachaBox();
    if (candidates.empty()) {
        SimpleLog::Log("Gacha skin"sv, tag, "has no skin placed in Summon to draw: no reward"sv);
        return offer;
    }
    const auto drawn = [&]() -> std::string {
        // Range leaves out the size, so the index stays inside the list. The empty list was turned
        // away above, as there would be nothing to index.
        const auto& skin =
            candidates[static_cast<size_t>(Draws().Range(0, static_cast<int>(candidates.size())))];
        return skin ? skin->name_code.value_or("") : std::string();
    };
    if (randomEach) {
        // Repeated skins add up: draws A, B, A give A 2 and B 1. A count of 0 or less draws
        // nothing and leaves the bundle empty.
        for (int32_t i = 0; i < count; ++i)
            offer->skins[drawn()] += 1;
        return offer;
    }
    offer->skins.set(drawn(), count);
    // Set only on this path, where one draw stands for the whole count; a skin named by its tag
    // and units drawn apart leave the flag alone.
    offer->EnableRandom = true;
    return offer;
}

std::shared_ptr<OfferData> GachaManager::RandomMaterial(int32_t count) {
    return RandomMaterialType("random", count);
}

std::shared_ptr<OfferData> GachaManager::RandomMaterialType(const std::string& type, int32_t count) {
    return single([&](OfferData& o) { o.material.set(type, count); });
}

std::shared_ptr<OfferData> GachaManager::RandomEquipmentType(std::string_view, int32_t count, int32_t rarity,
                                                             bool showRandom) {
    const RecordList<DBEquipment> candidates = GetListCanRandom(DBHelper::GetListEquipment());
    auto offer = std::make_shared<OfferData>();
    if (candidates.empty()) {
        SimpleLog::Log("Gacha gear"sv, count, rarity, "has no gear row to draw: no reward"sv);
        return offer;
    }
    // The count is capped before the loop, so it limits the draws as well as the list.
    const size_t items = listCount(count);
    offer->equipments.reserve(items);
    for (size_t i = 0; i < items; ++i) {
        const auto& row =
            candidates[static_cast<size_t>(Draws().Range(0, static_cast<int>(candidates.size())))];
        // The row is drawn even when its name is withheld, so the stream advances by the same
        // amount either way.
        const std::string nameCode = showRandom || !row ? std::string() : row->name_code.value_or("");
        offer->equipments.push_back(std::make_shared<EquipmentItem>(
            EquipmentItem{nameCode, 1, static_cast<ItemRarity>(rarity), {}, {}}));
    }
    return offer;
}

std::shared_ptr<OfferData> GachaManager::GetSpecificEquipment(const std::optional<std::string>& tag,
                                                              int32_t count, int32_t rarity) {
    // Tested before the table lookup, so "random" never needs a gear row. These unnamed items use
    // no draw, unlike those of RandomEquipmentType.
    if (StringUtils::CompareStringAlphabet(tag, "random"sv, true))
        return gearItems(listCount(count), "", rarity);
    if (!DBHelper::GetDBEquipmentByNameCode(tag)) return std::make_shared<OfferData>();
    return gearItems(listCount(count), *tag, rarity);
}

// Drops only null rows and keeps the table's order, on which the meaning of a drawn index depends.
RecordList<DBEquipment> GachaManager::GetListCanRandom(const RecordList<DBEquipment>& listGear) {
    RecordList<DBEquipment> kept;
    kept.reserve(listGear.size());
    for (const auto& row : listGear)
        if (row) kept.push_back(row);
    return kept;
}

std::shared_ptr<OfferData> GachaManager::GetSpecialEquipment(int32_t count, int32_t rarity) {
    return gearItems(listCount(count), "", rarity);
}

std::shared_ptr<OfferData> GachaManager::GetSpecificSpecialEquipment(const std::optional<std::string>& tag,
                                                                     int32_t count, int32_t rarity) {
    return GetSpecificEquipment(tag, count, rarity);
}

std::shared_ptr<OfferData> GachaManager::GetHeroSkin(const std::string& SkinName, int32_t count) {
    // The name is stored without a look at the skin table, unlike in GetSkin, so the caller must
    // pass a valid code.
    return single([&](OfferData& o) { o.skins.set(SkinName, count); });
}

std::shared_ptr<OfferData> GachaManager::GetWeaponSkin(const std::string& SkinName, int32_t count) {
    // Weapon skins share the skins map with hero skins, so only the name tells them apart.
    return GetHeroSkin(SkinName, count);
}
