// The gacha roll over the gacha box rows, and the reward vocabulary of their item names.
#include "game/shop/GachaManager.h"

#include <algorithm>
#include <limits>
#include <string_view>
#include <vector>

#include "game/core/EconomyRandom.h"
#include "game/core/SimpleLog.h"
#include "game/core/StringUtils.h"
#include "game/database/DBHelperConfigTables.h"
#include "game/database/DBHelperRolls.h"
#include "game/database/ShopCalls.h"
#include "game/database/TextPieces.h"

using namespace std::literals;

namespace {

const UpCallInstall openBoxes(ShopCalls::OpenGachaBox, [](const std::optional<std::string>& boxId) {
    return GachaManager::OpenGachaBox(boxId, 1, 0);
});

struct Wrapper {
    std::shared_ptr<DBGachaBox> gachaBox;
    int32_t count = 0;
    bool randomEach = false;
};

engine::Random& draws() {
    return EconomyRandom::Stream();
}

// The count is drawn when the row is wrapped: min up to but not including max, min when max <= min.
Wrapper wrap(const std::shared_ptr<DBGachaBox>& row) {
    return Wrapper{row, draws().Range(row->min, row->max), row->random_each > 0};
}

std::shared_ptr<OfferData> getOne(const Wrapper& wrapper, int32_t multiply, int32_t depth) {
    if (!wrapper.gachaBox) return std::make_shared<OfferData>();
    const DBGachaBox& row = *wrapper.gachaBox;
    SimpleLog::Log("Wrapper"sv, wrapper.count, wrapper.randomEach);
    SimpleLog::Log("Do get one"sv, row.item, row.min, row.max, multiply, depth);
    std::shared_ptr<OfferData> offer = GachaManager::GetByBoxItemByName(
        row.item, row.tag, wrapper.count, row.rarity, wrapper.randomEach, false);
    if (!offer) {
        if (depth < GachaManager::MAX_DEPTH) {
            offer = GachaManager::OpenGachaBox(row.item, wrapper.count, depth + 1);
        } else {
            SimpleLog::Log("Gache depth too high"sv, depth);
            offer = std::make_shared<OfferData>();
        }
    }
    if (!offer) offer = std::make_shared<OfferData>();
    if (multiply > 1) offer->Multiple(multiply);
    return offer;
}

std::shared_ptr<OfferData> getAll(const std::vector<Wrapper>& wrappers, int32_t multiply, int32_t depth) {
    if (wrappers.empty()) return nullptr;
    auto bundle = std::make_shared<OfferData>();
    for (const Wrapper& wrapper : wrappers)
        bundle->AddOffer(getOne(wrapper, multiply, depth));
    return bundle;
}

std::shared_ptr<OfferData> byWeight(const RecordList<DBGachaBox>& rows, int32_t multiply, int32_t depth) {
    int64_t sum = 0;
    for (const auto& row : rows)
        sum += row->weight;
    const int32_t total =
        static_cast<int32_t>(std::min<int64_t>(sum, std::numeric_limits<int32_t>::max() - 1));
    int64_t t = std::min<int64_t>(draws().Range(1, total + 1), total);
    for (const auto& row : rows) {
        if (row->weight >= t) return getOne(wrap(row), multiply, depth);
        t -= row->weight;
    }
    return std::make_shared<OfferData>();
}

std::shared_ptr<OfferData> byChance(const RecordList<DBGachaBox>& rows, int32_t multiply, int32_t depth) {
    std::vector<Wrapper> kept;
    for (const auto& row : rows)
        if (row->chance >= draws().Range(0, 10000)) kept.push_back(wrap(row));
    return getAll(kept, multiply, depth);
}

std::shared_ptr<OfferData> single(auto fill) {
    auto offer = std::make_shared<OfferData>();
    fill(*offer);
    return offer;
}

std::shared_ptr<OfferData> keysOf(std::string name, int32_t count) {
    return single([&](OfferData& o) { o.keys.set(name, count); });
}

// A name whose reward needs the gear table or the rules layer's shard picks, neither of which exists yet.
std::shared_ptr<OfferData> notAvailable(std::string_view itemName) {
    SimpleLog::LogError("Gacha item"sv, std::string(itemName),
                        "needs gear or shard picks that are not built: no reward"sv);
    return std::make_shared<OfferData>();
}

std::shared_ptr<OfferData> skinOf(const std::optional<std::string>& tag, int32_t count, bool randomEach) {
    const RecordList<DBSkin> candidates = DBHelper::GetListSkinsForGachaBox();
    auto offer = std::make_shared<OfferData>();
    auto drawSkin = [&]() -> const DBSkin& {
        return *candidates[static_cast<size_t>(draws().Range(0, static_cast<int>(candidates.size())))];
    };
    if (randomEach) {
        if (candidates.empty()) return offer;
        for (int32_t i = 0; i < count; ++i)
            offer->skins[drawSkin().name_code.value_or("")] += 1;
    } else if (tag && !tag->empty() && DBHelper::GetSkinByNameCode(tag)) {
        offer->skins.set(*tag, count);
    } else if (!candidates.empty()) {
        offer->skins.set(drawSkin().name_code.value_or(""), count);
        offer->EnableRandom = true;
    }
    return offer;
}

using IntField = int32_t OfferData::*;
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

struct ShardItem {
    std::string_view name;
    std::string_view kind;
};
constexpr ShardItem kShardItems[] = {
    {"ShardWeapon", "weapon"}, {"ShardArmor", "armor"}, {"ShardSkill", "skill"}, {"ShardPet", "pet"}};

}  // namespace

std::shared_ptr<OfferData> GachaManager::OpenGachaBox(const std::optional<std::string>& boxId,
                                                      int32_t multiply, int32_t depth) {
    const RecordList<DBGachaBox> rows = DBHelper::GetListGachaBox(boxId);
    if (std::any_of(rows.begin(), rows.end(), [](const auto& row) { return row->weight > 0; })) {
        SimpleLog::Log("Gacha random weight"sv);
        return byWeight(rows, multiply, depth);
    }
    if (std::any_of(rows.begin(), rows.end(), [](const auto& row) { return row->chance > 0; })) {
        SimpleLog::Log("Gacha random chance"sv);
        return byChance(rows, multiply, depth);
    }
    SimpleLog::Log("Gacha all"sv, boxId, rows.size());
    std::vector<Wrapper> wrappers;
    for (const auto& row : rows)
        wrappers.push_back(wrap(row));
    return getAll(wrappers, multiply, depth);
}

std::shared_ptr<OfferData> GachaManager::GetByBoxItemByName(const std::optional<std::string>& itemName,
                                                            const std::optional<std::string>& tag,
                                                            int32_t count, int32_t rarity, bool randomEach,
                                                            bool) {
    if (!itemName || itemName->empty()) return std::make_shared<OfferData>();
    const std::string& name = *itemName;
    const bool noTag = !tag || tag->empty();
    if (name == "Gold") return single([&](OfferData& o) { o.gold = count; });
    for (const auto& item : kPlainItems)
        if (name == item.name) return single([&](OfferData& o) { o.*item.field = count; });
    for (const auto& item : kKeyItems)
        if (name == item.name) return keysOf(std::string(item.key), count);
    if (name == "Key") return noTag ? nullptr : keysOf(*tag, count);
    if (name == "Material" || name == "Component")
        return single([&](OfferData& o) { o.material.set(noTag ? "random" : *tag, count); });
    if (name == "Hero") return single([&](OfferData& o) { o.heroes.set(noTag ? "random" : *tag, count); });
    if (name == "Skin") return skinOf(tag, count, randomEach);
    for (const auto& item : kShardItems) {
        if (name != item.name) continue;
        if (noTag) return notAvailable(name);
        return single([&](OfferData& o) {
            o.shards.set(*tag, ShardEntry{std::string(item.kind), count, rarity});
        });
    }
    if (name == "Armor" || name == "Weapon" || name == "Gear") return notAvailable(name);
    if (name == "Equipment") {
        if (noTag || !StringUtils::CompareStringAlphabet(tag, std::string_view("random"), true))
            return notAvailable(name);
        return single([&](OfferData& o) {
            for (int32_t i = 0; i < count; ++i)
                o.equipments.push_back(std::make_shared<EquipmentItem>(
                    EquipmentItem{"", 1, static_cast<ItemRarity>(rarity), {}, {}}));
        });
    }
    return nullptr;
}

std::shared_ptr<OfferData> GachaManager::GetBPOffer(const std::string& bpReward) {
    std::vector<std::string> parts = SplitPieces(bpReward, ':');
    if (parts.empty()) parts.emplace_back();
    const auto number = [&parts](size_t i) {
        return i < parts.size() ? ParseLenientInt(parts[i]).value_or(0) : 0;
    };
    const auto text = [&parts](size_t i) { return i < parts.size() ? parts[i] : std::string(); };
    const std::string& name = parts[0];
    const std::optional<std::string> noTag = std::string();
    if (name == "Shard") return GetByBoxItemByName(name, text(2), number(1), 0, false, true);
    if (name == "Skin") return GetByBoxItemByName(name, text(1), number(2), 0, false, true);
    if (name == "Armor" || name == "Weapon" || name == "Gear" || name == "Equipment")
        return GetByBoxItemByName(name, noTag, number(2), number(1), false, true);
    constexpr std::string_view kCounted[] = {"Gold",  "Ruby",  "KeyGold", "KeySilver", "KeyWood", "EKey0",
                                             "EKey1", "EKey2", "EKey3",   "Component", "Material"};
    if (std::find(std::begin(kCounted), std::end(kCounted), name) != std::end(kCounted))
        if (auto offer = GetByBoxItemByName(name, noTag, number(1), 0, false, false)) return offer;
    if (!DBHelper::GetDBEquipmentByNameCode(name)) return nullptr;
    return single([&](OfferData& o) {
        for (int32_t i = 0; i < number(2); ++i)
            o.equipments.push_back(std::make_shared<EquipmentItem>(
                EquipmentItem{name, 1, static_cast<ItemRarity>(number(1)), {}, {}}));
    });
}
