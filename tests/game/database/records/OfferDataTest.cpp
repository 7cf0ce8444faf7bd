// Reward specifications: text form, merge, scaling, counting, the display list and copies.
#include <gtest/gtest.h>

#include <limits>
#include <tuple>

#include "game/database/JsonForm.h"
#include "game/database/records/OfferData.h"

namespace {

// The value under a key, or none.
template <class Map>
std::optional<typename Map::mapped_type> offerEntry(const Map& map, const typename Map::key_type& key) {
    if (const auto* value = map.get(key)) return *value;
    return std::nullopt;
}

constexpr const char* kNewOfferText =
    R"({"gold":0.0,"ruby":0,"hero_material":0,"hero_upgrade":0,"research_material":0,"bp_token":0,)"
    R"("challenge_token":0,"daily_quest_token":0,"weekly_quest_token":0,"season_event_token":0,)"
    R"("graveyard_sword":0,"graveyard_shovel":0,"graveyard_TNT":0,"relic_material":0.0,"trait_material":0,)"
    R"("gloves_material":0,"luminous":0,"hero_stone":0,"summon_box":0,"large_summon_box":0,"mega_summon_box":0,)"
    R"("orange_shining_box":0,"keys":{},"skins":{},"shards":{},"weapon_shards":{},"armor_shards":{},)"
    R"("belt_shards":{},"equipments":[],"material":{},"heroes":{},"gloves":[],"alchemy_fragments":{},)"
    R"("EnableRandom":false})";

std::shared_ptr<EquipmentItem> gear(std::optional<std::string> name, ItemRarity rarity, int32_t level = 1) {
    return std::make_shared<EquipmentItem>(EquipmentItem{std::move(name), level, rarity, {}, {}});
}

std::shared_ptr<GlovesOfferItem> gloves(std::optional<std::string> name, int32_t rarity) {
    return std::make_shared<GlovesOfferItem>(GlovesOfferItem{std::move(name), 2, rarity, {{"ATK", 0.5}}});
}

// Every field set, so a round trip shows each one.
OfferData fullOffer() {
    OfferData o;
    o.gold = 1500;
    o.ruby = 30;
    o.hero_material = 1;
    o.hero_upgrade = 2;
    o.research_material = 3;
    o.bp_token = 4;
    o.challenge_token = 5;
    o.daily_quest_token = 6;
    o.weekly_quest_token = 7;
    o.season_event_token = 8;
    o.graveyard_sword = 9;
    o.graveyard_shovel = 10;
    o.graveyard_TNT = 11;
    o.relic_material = 2.5;
    o.trait_material = 12;
    o.gloves_material = 13;
    o.luminous = 14;
    o.hero_stone = 15;
    o.summon_box = 16;
    o.large_summon_box = 17;
    o.mega_summon_box = 18;
    o.orange_shining_box = 19;
    o.keys = {{"gold", 2}, {"silver", 1}};
    o.skins = {{"knight_gold", 1}};
    o.shards = {{"p1", {"pet", 5, 2}}, {"sword_1", {"weapon", 3, 1}}};
    o.weapon_shards = {{"w", 1}};
    o.armor_shards = {{"a", 2}};
    o.belt_shards = {{"b", 3}};
    o.equipments = {gear("", ItemRarity::Epic), gear("sword_1", ItemRarity::Rare, 4)};
    o.equipments[1]->key = "daily_1";
    o.equipments[1]->flevel = "max_level/2";
    o.material = {{"random", 3}, {"helmet", 1}};
    o.heroes = {{"Archer", 1}};
    o.gloves = {gloves("", 3)};
    o.alchemy_fragments = {{"warrior", 4}};
    o.EnableRandom = true;
    return o;
}

TEST(OfferDataTest, NewSpecificationWritesTheFixedText) {
    EXPECT_EQ(OfferData().ToString(), kNewOfferText);
}

TEST(OfferDataTest, RandomEpicItemFromConfigurationWritesEmptyNameAndNullKeys) {
    ItemRewardDataConfig reward;
    reward.item_type = "equipment";
    reward.amount = 1;
    reward.rarity = ItemRarity::Epic;
    auto offer = reward.ConvertToOfferData();
    ASSERT_EQ(offer->equipments.size(), 1u);
    EXPECT_EQ(JsonForm::ToText(offer->equipments[0]),
              R"({"e_name_code":"","level":1,"rarity":3,"key":null,"flevel":null})");
}

TEST(OfferDataTest, TextRoundTripKeepsEveryField) {
    const OfferData original = fullOffer();
    const std::string text = original.ToString();
    const OfferData read = OfferData::FromString(text);
    EXPECT_EQ(read, original);
    EXPECT_EQ(read.ToString(), text);
    EXPECT_EQ(OfferData::FromString(kNewOfferText), OfferData());
}

TEST(OfferDataTest, ReadingAcceptsAnyLetterCaseAndLeavesMissingKeysAtDefaults) {
    struct Case {
        const char* text;
        int32_t ruby;
        double gold;
    } cases[] = {
        {R"({"ruby":5})", 5, 0},
        {R"({"RUBY":5,"Gold":2.5})", 5, 2.5},
        {R"({"ruby":5,"unknown":{"a":1},"keys":null,"equipments":null})", 5, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const OfferData read = OfferData::FromString(c.text);
        EXPECT_EQ(read.ruby, c.ruby);
        EXPECT_EQ(read.gold, c.gold);
        EXPECT_TRUE(read.keys.empty());
        EXPECT_TRUE(read.equipments.empty());
        EXPECT_EQ(read.CountItems(), c.gold > 0 ? 2 : 1);
    }
}

TEST(OfferDataTest, TextThatIsNoSpecificationFailsForTheCaller) {
    const char* bad[] = {"",
                         "not json",
                         "[]",
                         "null",
                         "5",
                         R"({"ruby":"x"})",
                         R"({"keys":[1]})",
                         R"({"shards":{"p1":7}})",
                         R"({"equipments":{}})",
                         R"({"ruby":99999999999})"};
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        EXPECT_THROW(OfferData::FromString(text), JsonFormError);
    }
}

TEST(OfferDataTest, MergeAddsAmountsAndMapsAndAppendsItems) {
    OfferData a;
    a.gold = 1.5;
    a.ruby = 10;
    a.relic_material = 0.25;
    a.shards = {{"p1", {"pet", 5, 2}}};
    a.keys = {{"gold", 1}};
    a.equipments = {gear("", ItemRarity::Epic)};
    a.EnableRandom = true;
    a.weapon_shards = {{"w", 1}};

    OfferData b;
    b.gold = 2;
    b.ruby = 5;
    b.relic_material = 0.5;
    b.hero_stone = 3;
    b.shards = {{"p1", {"skill", 4, 5}}, {"s2", {"skill", 1, 1}}};
    b.keys = {{"gold", 2}, {"silver", 3}};
    b.heroes = {{"Archer", 1}};
    b.equipments = {gear("sword_1", ItemRarity::Rare)};
    b.gloves = {gloves("", 2)};
    b.EnableRandom = false;
    b.weapon_shards = {{"x", 9}};

    a.AddOffer(&b);
    EXPECT_EQ(a.gold, 3.5);
    EXPECT_EQ(a.ruby, 15);
    EXPECT_EQ(a.relic_material, 0.75);
    EXPECT_EQ(a.hero_stone, 3);
    EXPECT_EQ(a.shards,
              (OrderedMap<std::string, ShardEntry>{{"p1", {"pet", 9, 2}}, {"s2", {"skill", 1, 1}}}));
    EXPECT_EQ(a.keys, (CountMap{{"gold", 3}, {"silver", 3}}));
    EXPECT_EQ(a.heroes, (CountMap{{"Archer", 1}}));
    ASSERT_EQ(a.equipments.size(), 2u);
    EXPECT_EQ(a.equipments[1], b.equipments[0]);  // the same item, shared
    EXPECT_EQ(a.gloves.size(), 1u);
    EXPECT_FALSE(a.EnableRandom);
    EXPECT_EQ(a.weapon_shards, (CountMap{{"w", 1}}));

    const OfferData before = a;
    a.AddOffer(nullptr);
    EXPECT_EQ(a, before);
}

TEST(OfferDataTest, MergedAmountsSaturateInsteadOfWrapping) {
    OfferData a;
    a.ruby = std::numeric_limits<int32_t>::max() - 1;
    a.keys = {{"gold", std::numeric_limits<int32_t>::max()}};
    OfferData b;
    b.ruby = 10;
    b.keys = {{"gold", 10}};
    a.AddOffer(&b);
    EXPECT_EQ(a.ruby, std::numeric_limits<int32_t>::max());
    EXPECT_EQ(offerEntry(a.keys, "gold"), std::numeric_limits<int32_t>::max());
    a.Multiple(3);
    EXPECT_EQ(a.ruby, std::numeric_limits<int32_t>::max());
}

TEST(OfferDataTest, ItemListsStayWithinTheirLimit) {
    OfferData o;
    o.equipments = {gear("", ItemRarity::Epic), gear("a", ItemRarity::Rare), gear("", ItemRarity::Rare)};
    o.Multiple(std::numeric_limits<int32_t>::max());
    EXPECT_EQ(o.equipments.size(), OfferData::MAX_LIST_ITEMS - 1);  // whole copies of the three only
    ItemRewardDataConfig reward;
    reward.item_type = "gloves";
    reward.amount = 2'000'000'000;
    EXPECT_EQ(reward.ConvertToOfferData()->gloves.size(), OfferData::MAX_LIST_ITEMS);
}

TEST(OfferDataTest, MultipleScalesOnlyWhatItShould) {
    auto make = [] {
        OfferData o;
        o.ruby = 10;
        o.gold = 2.5;
        o.hero_material = 5;
        o.relic_material = 1.5;
        o.shards = {{"p1", {"pet", 5, 2}}};
        o.material = {{"random", 2}};
        o.heroes = {{"Archer", 1}};
        o.equipments = {gear("a", ItemRarity::Rare), gear("", ItemRarity::Epic)};
        o.gloves = {gloves("", 1)};
        return o;
    };
    for (int32_t x : {1, 0, -3}) {
        OfferData o = make();
        o.Multiple(x);
        EXPECT_EQ(o, make()) << x;
    }
    OfferData o = make();
    const auto first = o.equipments[0];
    const auto second = o.equipments[1];
    o.Multiple(3);
    EXPECT_EQ(o.ruby, 30);
    EXPECT_EQ(o.gold, 7.5);
    EXPECT_EQ(o.hero_material, 5);
    EXPECT_EQ(o.relic_material, 1.5);
    EXPECT_EQ(offerEntry(o.shards, "p1"), (ShardEntry{"pet", 15, 2}));
    EXPECT_EQ(offerEntry(o.material, "random"), 6);
    EXPECT_EQ(offerEntry(o.heroes, "Archer"), 3);
    ASSERT_EQ(o.equipments.size(), 6u);
    for (size_t i = 0; i < 6; ++i)
        EXPECT_EQ(o.equipments[i], i % 2 == 0 ? first : second) << i;
    EXPECT_EQ(o.gloves.size(), 3u);
}

TEST(OfferDataTest, CountItemsCountsKindsPresent) {
    struct Case {
        const char* name;
        OfferData offer;
        int32_t count;
    } cases[] = {
        {"new", OfferData(), 0},
        {"heroes only",
         [] {
             OfferData o;
             o.heroes = {{"Archer", 1}};
             return o;
         }(),
         0},
        {"shard of amount 0",
         [] {
             OfferData o;
             o.shards = {{"p1", {"pet", 0, 1}}};
             return o;
         }(),
         0},
        {"gold and two shards",
         [] {
             OfferData o;
             o.gold = 3;
             o.shards = {{"p1", {"pet", 1, 1}}, {"p2", {"pet", 2, 1}}};
             return o;
         }(),
         3},
        {"items, maps and amounts",
         [] {
             OfferData o;
             o.relic_material = 0.5;
             o.orange_shining_box = 1;
             o.equipments = {gear("", ItemRarity::Epic), gear("", ItemRarity::Epic)};
             o.gloves = {gloves("", 1)};
             o.material = {{"random", 1}, {"helmet", 0}};
             o.keys = {{"gold", 1}};
             o.skins = {{"s", 1}};
             o.alchemy_fragments = {{"warrior", 1}};
             return o;
         }(),
         9},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.offer.CountItems(), c.count) << c.name;
}

std::vector<std::pair<RewardType, double>> kindsAndCounts(const std::vector<ItemRewardData>& items) {
    std::vector<std::pair<RewardType, double>> out;
    for (const auto& item : items)
        out.emplace_back(item.type, item.count);
    return out;
}

TEST(OfferDataTest, DisplayListGroupsRandomItemsOfOneRarityOnly) {
    struct Case {
        const char* name;
        std::vector<std::shared_ptr<EquipmentItem>> items;
        std::vector<std::tuple<std::optional<std::string>, double, ItemRarity>> shown;
    } cases[] = {
        {"three random Epic and one named",
         {gear("", ItemRarity::Epic), gear("sword", ItemRarity::Epic), gear("", ItemRarity::Epic),
          gear("", ItemRarity::Epic)},
         {{"", 3, ItemRarity::Epic}, {"sword", 1, ItemRarity::Epic}}},
        {"named items never merge",
         {gear("sword", ItemRarity::Epic), gear("sword", ItemRarity::Epic)},
         {{"sword", 1, ItemRarity::Epic}, {"sword", 1, ItemRarity::Epic}}},
        {"rarities stay apart",
         {gear("", ItemRarity::Rare), gear("", ItemRarity::Epic), gear("", ItemRarity::Rare)},
         {{"", 2, ItemRarity::Rare}, {"", 1, ItemRarity::Epic}}},
        {"an absent name is random but only empty names join it",
         {gear(std::nullopt, ItemRarity::Epic), gear("", ItemRarity::Epic),
          gear(std::nullopt, ItemRarity::Epic)},
         {{std::nullopt, 2, ItemRarity::Epic}, {std::nullopt, 1, ItemRarity::Epic}}},
        {"absent items are skipped", {nullptr, gear("", ItemRarity::Epic)}, {{"", 1, ItemRarity::Epic}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OfferData o;
        o.equipments = c.items;
        const auto items = o.GetListItems();
        ASSERT_EQ(items.size(), c.shown.size());
        for (size_t i = 0; i < items.size(); ++i) {
            EXPECT_EQ(items[i].type, RewardType::equipment);
            EXPECT_EQ(items[i].e_name_code, std::get<0>(c.shown[i]));
            EXPECT_EQ(items[i].display_name_code, std::get<0>(c.shown[i]));
            EXPECT_EQ(items[i].count, std::get<1>(c.shown[i]));
            EXPECT_EQ(items[i].rarity, std::get<2>(c.shown[i]));
        }
    }
}

TEST(OfferDataTest, DisplayListFollowsTheFixedOrder) {
    const auto items = OfferData::GetListItemRewardData(std::make_shared<OfferData>(fullOffer()));
    const std::vector<std::pair<RewardType, double>> expected = {
        {RewardType::shard, 5},
        {RewardType::shard, 3},
        {RewardType::equipment, 1},
        {RewardType::equipment, 1},
        {RewardType::alchemy_fragment, 4},
        {RewardType::material, 3},
        {RewardType::material, 1},
        {RewardType::hero_material, 1},
        {RewardType::hero_upgrade, 2},
        {RewardType::research_material, 3},
        {RewardType::graveyard_shovel, 10},
        {RewardType::graveyard_sword, 9},
        {RewardType::graveyard_TNT, 11},
        {RewardType::relic_material, 2},
        {RewardType::trait_material, 12},
        {RewardType::gloves_material, 13},
        {RewardType::summon_box, 16},
        {RewardType::large_summon_box, 17},
        {RewardType::mega_summon_box, 18},
        {RewardType::orange_shining_box, 19},
        {RewardType::hero, 1},
        {RewardType::gold, 1500},
        {RewardType::ruby, 30},
        {RewardType::bp_token, 4},
        {RewardType::challenge_token, 5},
        {RewardType::daily_quest_token, 6},
        {RewardType::weekly_quest_token, 7},
        {RewardType::season_event_token, 8},
        {RewardType::key, 2},
        {RewardType::key, 1},
        {RewardType::skin, 1},
        {RewardType::gloves, 1},
        {RewardType::luminous, 14},
        {RewardType::hero_stone, 15},
    };
    EXPECT_EQ(kindsAndCounts(items), expected);

    EXPECT_EQ(items[0].display_name_code, "shard_p1");
    EXPECT_EQ(items[0].display_name, "shard_p1");  // no localised text: the key itself
    EXPECT_EQ(items[0].subValue, "pet");
    EXPECT_EQ(items[0].rarity, ItemRarity::Rare);
    EXPECT_EQ(items[4].display_name_code, "alchemy_fragments_warrior");
    EXPECT_EQ(items[5].display_name_code, "m_random");
    EXPECT_EQ(items[7].e_name_code, "hero_material");
    EXPECT_EQ(items[20].display_name_code, "hero_Archer");
    EXPECT_EQ(items[21].display_name, "gold");
    EXPECT_EQ(items[22].display_name, "ruby");
    EXPECT_FALSE(items[23].display_name_code.has_value());
    EXPECT_FALSE(items[23].display_name.has_value());
    EXPECT_EQ(items[28].subValue, "gold");
    EXPECT_TRUE(items[30].random_item);
    for (size_t i = 31; i < items.size(); ++i)
        EXPECT_FALSE(items[i].display_name.has_value()) << i;
    EXPECT_EQ(items[31].level, 2);
    EXPECT_EQ(items[31].rarity, ItemRarity::Epic);
}

TEST(OfferDataTest, DisplayCountsOfEdgeAmounts) {
    struct Case {
        const char* name;
        OfferData offer;
        std::vector<std::pair<RewardType, double>> expected;
    } cases[] = {
        {"gold 2.5 shows 2",
         [] {
             OfferData o;
             o.gold = 2.5;
             return o;
         }(),
         {{RewardType::gold, 2}}},
        {"gold beyond 32 bits is clamped",
         [] {
             OfferData o;
             o.gold = 1e12;
             return o;
         }(),
         {{RewardType::gold, 2147483647}}},
        {"hero of count 0 still shows",
         [] {
             OfferData o;
             o.heroes = {{"Archer", 0}};
             return o;
         }(),
         {{RewardType::hero, 0}}},
        {"zero entries of other maps do not show",
         [] {
             OfferData o;
             o.keys = {{"gold", 0}};
             o.skins = {{"s", 0}};
             o.material = {{"m", 0}};
             o.shards = {{"p", {"pet", 0, 0}}};
             return o;
         }(),
         {}},
        {"relic material below 1 shows 0",
         [] {
             OfferData o;
             o.relic_material = 0.5;
             return o;
         }(),
         {{RewardType::relic_material, 0}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kindsAndCounts(c.offer.GetListItems()), c.expected) << c.name;
    EXPECT_TRUE(OfferData::GetListItemRewardData(static_cast<const OfferData*>(nullptr)).empty());
}

TEST(OfferDataTest, CloneSharesItemsButNotMapsAndDropsGearShards) {
    const OfferData original = fullOffer();
    OfferData copy = original.Clone();
    EXPECT_EQ(copy.ruby, original.ruby);
    EXPECT_EQ(copy.EnableRandom, original.EnableRandom);
    EXPECT_EQ(copy.equipments[0], original.equipments[0]);
    EXPECT_TRUE(copy.weapon_shards.empty());
    EXPECT_TRUE(copy.armor_shards.empty());
    EXPECT_TRUE(copy.belt_shards.empty());
    copy.keys["gold"] = 99;
    EXPECT_EQ(offerEntry(original.keys, "gold"), 2);
}

TEST(OfferDataTest, DictionaryHelpersOfOtherKeyAndValueTypes) {
    OrderedMap<int32_t, int32_t> byNumber = {{1, 2}};
    OfferData::AddDict(byNumber, {{1, 3}, {7, 1}});
    OfferData::MultipleDict(byNumber, 2);
    EXPECT_EQ(byNumber, (OrderedMap<int32_t, int32_t>{{1, 10}, {7, 2}}));
    OrderedMap<std::string, float> byName = {{"a", 0.5f}};
    OfferData::AddDict(byName, {{"a", 1.0f}});
    OfferData::MultipleDict(byName, 2);
    EXPECT_EQ(offerEntry(byName, "a"), 3.0f);
}

}  // namespace
