// Configured rewards: normalising, conversion into reward specifications, visible names and enum names.
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "game/database/JsonForm.h"
#include "game/database/records/ItemRewardData.h"
#include "game/database/records/OfferData.h"

namespace {

// The value under a key, or none.
template <class Map>
std::optional<typename Map::mapped_type> entry(const Map& map, const typename Map::key_type& key) {
    if (const auto* value = map.get(key)) return *value;
    return std::nullopt;
}

ItemRewardDataConfig reward(std::optional<std::string> itemType, std::optional<std::string> nameCode,
                            int32_t amount, ItemRarity rarity = ItemRarity::Common) {
    ItemRewardDataConfig r;
    r.item_type = std::move(itemType);
    r.name_code = std::move(nameCode);
    r.amount = amount;
    r.rarity = rarity;
    return r;
}

TEST(ItemRewardDataTest, NormalizeReadsTheItemType) {
    struct Case {
        std::optional<std::string> itemType;
        RewardType type;
        std::optional<std::string> subValue;
    } cases[] = {
        {"pet_shard", RewardType::shard, "pet"},
        {"armor_shard", RewardType::shard, "armor"},
        {"boots_shard", RewardType::shard, "boots"},
        {"gold", RewardType::gold, std::nullopt},
        {"Gold", RewardType::gold, std::nullopt},
        {"gold_x", RewardType::gold, std::nullopt},
        {std::nullopt, RewardType::gold, std::nullopt},
        {"5", RewardType::hero_material, std::nullopt},
        {"graveyard_TNT", RewardType::graveyard_TNT, std::nullopt},
        {"hero_stone", RewardType::hero_stone, std::nullopt},
        {"pet_shard_x", RewardType::gold, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.itemType.value_or("(absent)"));
        ItemRewardDataConfig r = reward(c.itemType, "p1", 4);
        r.Normalize();
        EXPECT_EQ(r.type, c.type);
        EXPECT_EQ(r.subValue, c.subValue);
        EXPECT_EQ(r.e_name_code, "p1");
        EXPECT_EQ(r.count, 4);
        ItemRewardDataConfig twice = r;
        twice.Normalize();
        EXPECT_EQ(twice, r);
    }
}

TEST(ItemRewardDataTest, UnknownItemTypeIsLogged) {
    const engine::log::TestModeLog testModeLog;
    engine::log::Capture capture;
    reward("Gold", std::nullopt, 10).Clone();
    EXPECT_TRUE(capture.contains("Gold"));
    EXPECT_TRUE(capture.contains("names no reward kind"));
}

TEST(ItemRewardDataTest, ConvertToOfferDataByKind) {
    struct Case {
        const char* name;
        ItemRewardDataConfig config;
        const char* expected;  // members that differ from a new specification
    } cases[] = {
        {"pet shard", reward("pet_shard", "p1", 4, ItemRarity::Rare),
         R"({"shards":{"p1":{"Item1":"pet","Item2":4,"Item3":2}}})"},
        {"gold", reward("gold", std::nullopt, 250), R"({"gold":250.0})"},
        {"relic material", reward("relic_material", std::nullopt, 3), R"({"relic_material":3.0})"},
        {"ruby", reward("ruby", std::nullopt, 7), R"({"ruby":7})"},
        {"graveyard TNT", reward("graveyard_TNT", std::nullopt, 2), R"({"graveyard_TNT":2})"},
        {"material", reward("material", "iron", 7), R"({"material":{"random":7}})"},
        {"hero", reward("hero", "Archer", 1), R"({"heroes":{"Archer":1}})"},
        {"key", reward("key", "gold", 2), R"({"keys":{"gold":2}})"},
        {"fragment", reward("alchemy_fragment", "warrior", 3), R"({"alchemy_fragments":{"warrior":3}})"},
        {"skin", reward("skin", "knight_gold", 1), "{}"},
        {"challenge token", reward("challenge_token", std::nullopt, 9), "{}"},
        {"exp", reward("exp", std::nullopt, 9), "{}"},
        {"number outside the kinds", reward("99", std::nullopt, 9), "{}"},
        {"equipment of amount 0", reward("equipment", std::nullopt, 0, ItemRarity::Epic), "{}"},
        {"gloves", reward("gloves", std::nullopt, 1, ItemRarity::Legendary),
         R"({"gloves":[{"e_name_code":"","level":1,"rarity":4,"list_bonus":[]}]})"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto offer = c.config.ConvertToOfferData();
        ASSERT_TRUE(offer);
        OfferData expected;
        JsonForm::ReadTextInto(c.expected, expected);
        EXPECT_EQ(offer->ToString(), expected.ToString());
    }
}

TEST(ItemRewardDataTest, EquipmentRewardRaisesItsLevelAndGivesRandomItems) {
    ItemRewardDataConfig r = reward("equipment", std::nullopt, 3, ItemRarity::Epic);
    auto offer = r.ConvertToOfferData();
    EXPECT_EQ(r.level, 1);
    ASSERT_EQ(offer->equipments.size(), 3u);
    for (const auto& item : offer->equipments)
        EXPECT_EQ(*item, (EquipmentItem{"", 1, ItemRarity::Epic, {}, {}}));
    const auto shown = offer->GetListItems();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].count, 3);
}

TEST(ItemRewardDataTest, ListOfRewardsBecomesOneSpecification) {
    std::vector<ItemRewardDataConfig> list = {reward("gold", std::nullopt, 10),
                                              reward("gold", std::nullopt, 15), reward("pet_shard", "p1", 2),
                                              reward("pet_shard", "p1", 3)};
    auto offer = ItemRewardDataConfig::ConvertListRewardConfigToOfferData(list);
    EXPECT_EQ(offer->gold, 25);
    EXPECT_EQ(entry(offer->shards, "p1")->Item2, 5);
    std::vector<ItemRewardDataConfig> none;
    EXPECT_EQ(*ItemRewardDataConfig::ConvertListRewardConfigToOfferData(none), OfferData());
}

TEST(ItemRewardDataTest, ConfiguredRewardReadsItsJsonFormAndWritesAllFields) {
    auto r = JsonForm::FromText<ItemRewardDataConfig>(
        R"({"item_type":"equipment","name_code":"sword","amount":2,"level":3,"rarity":4,"extra":1})");
    EXPECT_EQ(r.item_type, "equipment");
    EXPECT_EQ(r.amount, 2);
    EXPECT_EQ(r.level, 3);
    EXPECT_EQ(r.rarity, ItemRarity::Legendary);
    const OrderedJson written = JsonForm::ToJson(r);
    EXPECT_EQ(written.size(), 16u);
    EXPECT_EQ(JsonForm::FromText<ItemRewardDataConfig>(written.dump()), r);
}

// No localised texts are loaded, so each name shows the key it is looked up by.
TEST(ItemRewardDataTest, VisibleNames) {
    auto item = [](RewardType type, std::optional<std::string> name, std::optional<std::string> sub = {}) {
        ItemRewardData i;
        i.type = type;
        i.e_name_code = std::move(name);
        i.subValue = std::move(sub);
        i.rarity = ItemRarity::Epic;
        return i;
    };
    struct Case {
        ItemRewardData item;
        const char* name;
    } cases[] = {
        {item(RewardType::graveyard_TNT, {}), "graveyard_tnt"},
        {item(RewardType::gold, {}), "gold"},
        {item(RewardType::bp_token, {}), "bp_token"},
        {item(RewardType::research_material, {}), ""},
        {item(RewardType::gacha_box, "box"), ""},
        {item(RewardType::arena_ticket, "x"), ""},
        {item(RewardType::gloves, "g"), ""},
        {item(static_cast<RewardType>(40), "x"), ""},
        {item(RewardType::shard, "fireball", "skill"), "fireball"},
        {item(RewardType::hero, "Archer"), "New hero"},
        {item(RewardType::equipment, ""), "equipment_random_Epic"},
        {item(RewardType::equipment, std::nullopt), "equipment_random_Epic"},
        {item(RewardType::equipment, "sword"), "sword"},
        {item(RewardType::material, "helmet"), "m_helmet"},
        {item(RewardType::key, "silver", "silver"), "key_silver"},
        {item(RewardType::alchemy_fragment, "warrior"), "Fragment warrior"},
        {item(RewardType::alchemy_fragment, std::nullopt), "equipment_random_"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.item.GetRewardName(), c.name) << static_cast<int>(c.item.type);
}

TEST(ItemRewardDataTest, EnumerationNames) {
    EXPECT_EQ(EnumToString(RewardType::hero_stone), "hero_stone");
    EXPECT_EQ(EnumFromName<RewardType>("orange_shining_box"), RewardType::orange_shining_box);
    EXPECT_FALSE(EnumFromName<RewardType>("Gold"));
    EXPECT_EQ(EnumToString(static_cast<RewardType>(36)), "36");
    EXPECT_EQ(EnumToString(ItemRarity::UnCommon), "UnCommon");
    EXPECT_EQ(EnumToString(EquipmentType::skill), "skill");
}

}  // namespace
