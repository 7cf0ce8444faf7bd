// Covers the grant result's display list (order of kinds, shards one by one, grouped random equipment,
// whole gold), what a result takes over from another or adds to itself, the dictionary helpers, and its
// reply form without maps.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/random/Random.h"
#include "game/database/JsonForm.h"
#include "game/database/SavedStateFixture.h"
#include "game/database/records/BaseRewardData.h"
#include "game/resources/LanguageUtils.h"
#include "support/TestFolders.h"

namespace {

// Display names are looked up in the shipped text table, which stays loaded as any first use leaves it.
class BaseRewardDataTest : public savedstate::SavedStateTest {
protected:
    // Runs the base setup first, so the folders set here are the ones in force when a test body
    // starts: assets from the source tree, data below the fixture's own folder.
    void SetUp() override {
        SavedStateTest::SetUp();
        engine::setFolders({std::filesystem::path(VEXBOLT_SOURCE_DIR) / "assets", folder / "data"});
    }
};

// A null code leaves e_name_code unset. That is what marks an item as random equipment in these
// tests: it is displayed by rarity group, while a coded item is displayed on its own.
std::shared_ptr<DBPlayerEquipmentItem> equipment(const char* code, ItemRarity rarity, int32_t level = 1) {
    auto item = std::make_shared<DBPlayerEquipmentItem>();
    if (code != nullptr) item->e_name_code = code;
    item->rarity = static_cast<int32_t>(rarity);
    item->level = level;
    return item;
}

// The flag of GetListItemRewardData chooses between the two forms. With false an entry becomes one
// item that carries its amount as count; with true it is split into that many items of count 1.
TEST_F(BaseRewardDataTest, ShardsShowOneItemPerCodeOrOneItemPerUnit) {
    BaseRewardData grant;
    grant.shards.set("white_chicken", ShardEntry{"pet", 3, 2});
    grant.shards.set("axe", ShardEntry{"skill", 2, 4});
    // An amount of zero must give neither a group nor a unit, which is why the sizes below are 2
    // and 5 although three codes are set.
    grant.shards.set("none", ShardEntry{"pet", 0, 1});

    const std::vector<ItemRewardData> grouped = grant.GetListItemRewardData(false);
    ASSERT_EQ(grouped.size(), 2u);
    EXPECT_EQ(grouped[0].e_name_code, "white_chicken");
    EXPECT_EQ(grouped[0].count, 3);
    EXPECT_EQ(grouped[0].subValue, "pet");
    EXPECT_EQ(grouped[0].rarity, ItemRarity::Rare);
    EXPECT_EQ(grouped[0].display_name_code, "shard_white_chicken");
    EXPECT_EQ(grouped[1].e_name_code, "axe");
    EXPECT_EQ(grouped[1].count, 2);

    // The 3 + 2 shards become five items. They are tallied per code rather than checked by index,
    // because their order is drawn at random.
    const std::vector<ItemRewardData> units = grant.GetListItemRewardData(true);
    ASSERT_EQ(units.size(), 5u);
    std::map<std::string, int> perCode;
    for (const ItemRewardData& unit : units) {
        EXPECT_EQ(unit.type, RewardType::shard);
        EXPECT_EQ(unit.count, 1);
        ++perCode[unit.e_name_code.value_or("")];
    }
    EXPECT_EQ(perCode["white_chicken"], 3);
    EXPECT_EQ(perCode["axe"], 2);
}

// Splitting into units draws from the shared engine generator, so the order depends on the
// generator's state at the moment of the call and not on the grant alone.
TEST_F(BaseRewardDataTest, ShardUnitsComeInTheSameOrderForTheSameSeed) {
    BaseRewardData grant;
    grant.shards.set("white_chicken", ShardEntry{"pet", 3, 2});
    grant.shards.set("axe", ShardEntry{"skill", 2, 4});
    auto order = [&grant](uint64_t seed) {
        // Reseeding before the call puts the generator back to a known state. Without it the
        // second order(7) would go on from wherever the earlier draws had left off and could
        // differ from the first.
        engine::random().reseed(seed);
        std::vector<std::string> codes;
        for (const ItemRewardData& unit : grant.GetListItemRewardData(true))
            codes.push_back(unit.e_name_code.value_or(""));
        return codes;
    };
    const std::vector<std::string> first = order(7);
    EXPECT_EQ(first.size(), 5u);
    EXPECT_EQ(order(7), first);
    bool anotherOrder = false;
    // A single other seed proves nothing: three equal and two equal codes have only ten distinct
    // arrangements, so one may repeat the first order by chance. Up to 32 seeds are tried, and the
    // loop ends at the first that differs.
    for (uint64_t seed = 8; seed < 40 && !anotherOrder; ++seed)
        anotherOrder = order(seed) != first;
    EXPECT_TRUE(anotherOrder) << "the units are drawn, not listed";
}

// The two uncoded Rare items stand first and last in the input, with other items between them, and
// still meet in one group. Grouping therefore goes by rarity over the whole list, not just over
// neighbours.
TEST_F(BaseRewardDataTest, TwoRareOneEpicUncodedAndOneCodedShowAsTheCodedItemAndTwoGroups) {
    BaseRewardData grant;
    grant.equipments = {equipment(nullptr, ItemRarity::Rare), equipment(nullptr, ItemRarity::Epic),
                        equipment("Crossbow", ItemRarity::Legendary, 3),
                        equipment(nullptr, ItemRarity::Rare)};
    const std::vector<ItemRewardData> list = grant.GetListItemRewardData(false);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].rarity, ItemRarity::Rare);
    EXPECT_EQ(list[0].count, 2);
    EXPECT_EQ(list[1].rarity, ItemRarity::Epic);
    EXPECT_EQ(list[1].count, 1);
    EXPECT_EQ(list[2].e_name_code, "Crossbow");
    EXPECT_EQ(list[2].count, 1);
}

// A group takes the place of its first member. Five items give four entries: the Rare group
// (inputs 0 and 3), the Crossbow, the uncoded Epic, and the second Crossbow. The uncoded Epic does
// not join the coded items of the same rarity.
TEST_F(BaseRewardDataTest, RandomEquipmentOfOneRarityIsCountedTogetherInFirstSeenOrder) {
    BaseRewardData grant;
    grant.equipments = {equipment(nullptr, ItemRarity::Rare), equipment("Crossbow", ItemRarity::Epic, 7),
                        equipment(nullptr, ItemRarity::Epic), equipment(nullptr, ItemRarity::Rare),
                        equipment("Crossbow", ItemRarity::Epic, 7)};
    const std::vector<ItemRewardData> list = grant.GetListItemRewardData(false);
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0].rarity, ItemRarity::Rare);
    EXPECT_EQ(list[0].count, 2);
    EXPECT_EQ(list[1].e_name_code, "Crossbow");
    // A coded item keeps its own level in the display entry. The two Crossbows agree in code,
    // rarity and level, and still stay separate entries with count 1.
    EXPECT_EQ(list[1].level, 7);
    EXPECT_EQ(list[1].count, 1);
    EXPECT_EQ(list[2].rarity, ItemRarity::Epic);
    EXPECT_EQ(list[2].count, 1);
    EXPECT_EQ(list[3].e_name_code, "Crossbow");  // coded items are never grouped
}

// The displayed fields are filled in exactly the reverse of the expected order, so the list can
// pass only by following its own fixed order and not the order in which the grant was filled.
TEST_F(BaseRewardDataTest, KindsComeInTheirFixedOrderAndZeroAmountsAreLeftOut) {
    BaseRewardData grant;
    grant.keys.set("gold_key", 2);
    grant.season_event_token = 1;
    grant.weekly_quest_token = 1;
    grant.daily_quest_token = 1;
    grant.bp_token = 1;
    grant.ruby = 5;
    grant.exp = 3;
    // The fraction is cut off, not rounded: 1500.9 is displayed as 1500. The relic material below
    // is treated differently and keeps its 2.5.
    grant.gold = 1500.9;
    grant.material.set("iron", 4);
    // Must not appear: with an entry for this zero amount the list would hold two materials, and
    // the comparison of kinds would fail.
    grant.material.set("nothing", 0);
    grant.heroes.set("Knight", 1);
    grant.hero_stone = 1;
    grant.luminous = 1;
    grant.trait_material = 1;
    grant.relic_material = 2.5;
    grant.graveyard_TNT = 1;
    grant.graveyard_sword = 1;
    grant.graveyard_shovel = 1;
    grant.hero_upgrade = 1;
    grant.hero_material = 1;
    grant.alchemy_fragments.set("Archer", 4);
    grant.equipments = {equipment("Crossbow", ItemRarity::Rare)};
    grant.shards.set("axe", ShardEntry{"skill", 1, 0});
    // Never displayed.
    grant.research_material = 9;
    grant.gloves_material = 9;
    grant.summon_box = 9;
    grant.skins.set("knight_red", 1);
    grant.revive = 9;

    // Compared as a whole, so a missing, extra or misplaced kind fails. A newly displayed kind
    // needs its place in this list as well as a value in the grant above.
    const std::vector<RewardType> expected = {RewardType::shard,
                                              RewardType::equipment,
                                              RewardType::alchemy_fragment,
                                              RewardType::hero_material,
                                              RewardType::hero_upgrade,
                                              RewardType::graveyard_shovel,
                                              RewardType::graveyard_sword,
                                              RewardType::graveyard_TNT,
                                              RewardType::relic_material,
                                              RewardType::trait_material,
                                              RewardType::luminous,
                                              RewardType::hero_stone,
                                              RewardType::hero,
                                              RewardType::material,
                                              RewardType::gold,
                                              RewardType::exp,
                                              RewardType::ruby,
                                              RewardType::bp_token,
                                              RewardType::daily_quest_token,
                                              RewardType::weekly_quest_token,
                                              RewardType::season_event_token,
                                              RewardType::key};
    const std::vector<ItemRewardData> list = grant.GetListItemRewardData(false);
    std::vector<RewardType> types;
    for (const ItemRewardData& item : list)
        types.push_back(item.type);
    EXPECT_EQ(types, expected);

    // Each kind looked up below occurs once in the list, so the first match is the item meant.
    auto find = [&](RewardType type) {
        return *std::find_if(list.begin(), list.end(),
                             [type](const ItemRewardData& item) { return item.type == type; });
    };
    EXPECT_EQ(find(RewardType::gold).count, 1500);
    EXPECT_EQ(find(RewardType::relic_material).count, 2.5);
    EXPECT_EQ(find(RewardType::alchemy_fragment).count, 4);
    EXPECT_EQ(find(RewardType::alchemy_fragment).rarity, static_cast<ItemRarity>(4));
    EXPECT_EQ(find(RewardType::hero).e_name_code, "Knight");
    EXPECT_EQ(find(RewardType::hero).count, 1);
    // The code of a key is carried in subValue, whereas a hero's code is in e_name_code. Code that
    // reads display items has to look at the field that fits the kind.
    EXPECT_EQ(find(RewardType::key).subValue, "gold_key");
    // The name code of a material is its own code with a prefix, here iron to m_iron, much as
    // shards get theirs with shard_.
    EXPECT_EQ(find(RewardType::material).display_name_code, "m_iron");
    // Names are the localised texts of their codes; the tokens and keys have none.
    EXPECT_EQ(find(RewardType::gold).display_name,
              LanguageUtils::GetLocalizeShort("gold", LanguageCategory::Default));
    EXPECT_FALSE(find(RewardType::bp_token).display_name.has_value());
    // The static form takes the grant as a pointer and treats null as a grant without rewards: an
    // empty list, whatever the flag.
    EXPECT_TRUE(BaseRewardData::GetListItemRewardData(nullptr, true).empty());
}

// The target starts as a fresh record, so a zero or an empty list in it afterwards means that
// ImportFrom did not carry the source's value over. Compare AddReward, which takes a different
// selection of fields.
TEST_F(BaseRewardDataTest, ImportTakesTheRewardsButNotTheUndisplayedCounts) {
    BaseRewardData grant;
    grant.gold = 12;
    grant.ruby = 3;
    grant.shards.set("axe", ShardEntry{"skill", 2, 1});
    grant.unlock_heros = RecordList<DBPlayerHero>{std::make_shared<DBPlayerHero>()};
    grant.equipments = {equipment("Crossbow", ItemRarity::Rare)};
    grant.keys.set("k", 1);
    grant.research_material = 4;
    grant.gloves_material = 4;
    grant.summon_box = 4;
    grant.gloves = {std::make_shared<DBPlayerGloves>()};

    // Compared by address below: after the import both results point at this one record, so a
    // change made through either is seen through the other.
    grant.game_data = std::make_shared<DBGameData>();

    BaseRewardData copy;
    copy.ImportFrom(grant);
    EXPECT_EQ(copy.game_data.get(), grant.game_data.get()) << "the same record, not a copy";
    EXPECT_EQ(copy.gold, 12);
    EXPECT_EQ(copy.ruby, 3);
    EXPECT_EQ(copy.shards, grant.shards);
    // unlock_heros is optional, so the import has to carry over that the list is present as well
    // as what it holds.
    ASSERT_TRUE(copy.unlock_heros.has_value());
    EXPECT_EQ(copy.unlock_heros->size(), 1u);
    EXPECT_EQ(copy.equipments, grant.equipments);
    EXPECT_EQ(copy.keys, grant.keys);
    EXPECT_EQ(copy.research_material, 0);
    EXPECT_EQ(copy.gloves_material, 0);
    EXPECT_EQ(copy.summon_box, 0);
    EXPECT_TRUE(copy.gloves.empty());
}

// AddReward and ImportFrom do not cover the same fields. The sum includes summon_box and
// research_material, which an import leaves out, but skips exp and the equipment rows, although
// the import does take equipment. A new reward field has to be considered for both.
TEST_F(BaseRewardDataTest, AddRewardSumsAmountsAndMergesMapsButTakesNoRows) {
    BaseRewardData total;
    total.trait_material = 3;
    total.gold = 1.5;
    total.shards.set("white_chicken", ShardEntry{"pet", 3, 1});
    total.keys.set("gold_key", 1);
    auto record = std::make_shared<DBGameData>();
    // total keeps this record. The added grant gets another one, so the address check after the
    // sum would notice if it had been replaced.
    total.game_data = record;

    BaseRewardData added;
    added.trait_material = 5;
    added.gold = 2;
    added.ruby = 4;
    added.relic_material = 0.5;
    added.summon_box = 1;
    added.research_material = 2;
    // Kind and rarity differ from the entry already in total. Only the amount is added, 3 + 2 = 5,
    // while "pet" and rarity 1 stay as they were.
    added.shards.set("white_chicken", ShardEntry{"skill", 2, 4});
    // total has no entry for this code, so the whole entry is taken over, with kind, amount and
    // rarity.
    added.shards.set("axe", ShardEntry{"skill", 1, 0});
    added.keys.set("gold_key", 2);
    added.heroes.set("Archer", 1);
    added.alchemy_fragments.set("Archer", 3);
    added.pet_shards.set("white_chicken", 2);
    added.equipments = {equipment("Crossbow", ItemRarity::Rare)};
    added.gloves = {std::make_shared<DBPlayerGloves>()};
    added.unlock_heros = RecordList<DBPlayerHero>{std::make_shared<DBPlayerHero>()};
    added.material.set("weapon", 3);
    added.skins.set("knight_red", 1);
    added.tokens.set("t", 1);
    // The 7s stand in fields that the sum leaves alone. total holds 0 there, so a field summed by
    // mistake would show up as 7.
    added.gloves_material = 7;
    added.exp = 7;
    added.revive = 7;
    added.daily_quest_token = 7;
    added.game_data = std::make_shared<DBGameData>();

    total.AddReward(&added);
    EXPECT_EQ(total.trait_material, 8);
    EXPECT_EQ(total.gold, 3.5);
    EXPECT_EQ(total.ruby, 4);
    EXPECT_EQ(total.relic_material, 0.5);
    EXPECT_EQ(total.summon_box, 1);
    EXPECT_EQ(total.research_material, 2);
    EXPECT_EQ(*total.shards.get("white_chicken"), (ShardEntry{"pet", 5, 1})) << "kind and rarity kept";
    EXPECT_EQ(*total.shards.get("axe"), (ShardEntry{"skill", 1, 0}));
    EXPECT_EQ(*total.keys.get("gold_key"), 3);
    EXPECT_EQ(*total.heroes.get("Archer"), 1);
    EXPECT_EQ(*total.alchemy_fragments.get("Archer"), 3);
    EXPECT_EQ(*total.pet_shards.get("white_chicken"), 2);
    // Not taken over.
    EXPECT_TRUE(total.equipments.empty());
    EXPECT_TRUE(total.gloves.empty());
    EXPECT_FALSE(total.unlock_heros.has_value());
    EXPECT_TRUE(total.material.empty());
    EXPECT_TRUE(total.skins.empty());
    EXPECT_TRUE(total.tokens.empty());
    EXPECT_EQ(total.gloves_material, 0);
    EXPECT_EQ(total.exp, 0);
    EXPECT_EQ(total.revive, 0);
    EXPECT_EQ(total.daily_quest_token, 0);
    EXPECT_EQ(total.game_data.get(), record.get());

    // The text form lets one comparison cover every field it writes, instead of checking after
    // each null call which field might have moved.
    const std::string before = JsonForm::ToText(total);
    // Both the plain and the shared pointer form take null as nothing to add.
    total.AddReward(static_cast<const BaseRewardData*>(nullptr));
    total.AddReward(std::shared_ptr<BaseRewardData>());
    EXPECT_EQ(JsonForm::ToText(total), before);
}

// AddDict changes its first map and only reads the second; MultipleDict changes its one map. A
// null on either side makes the call do nothing, so callers may pass on a map that is absent.
TEST_F(BaseRewardDataTest, DictionaryHelpersAddAndScaleInPlaceAndIgnoreAnAbsentSide) {
    OrderedMap<std::string, ShardEntry> shards{{"white_chicken", ShardEntry{"pet", 3, 1}}};
    const OrderedMap<std::string, ShardEntry> more{{"white_chicken", ShardEntry{"pet", 2, 1}}};
    BaseRewardData::AddDict(&shards, &more);
    EXPECT_EQ(*shards.get("white_chicken"), (ShardEntry{"pet", 5, 1}));
    BaseRewardData::AddDict(&shards, nullptr);
    BaseRewardData::AddDict(nullptr, &more);
    EXPECT_EQ(shards.size(), 1u);
    // Item2 is the amount of a shard entry. It is still the 3 + 2 = 5 of the first call, so
    // neither null call added anything.
    EXPECT_EQ(shards.get("white_chicken")->Item2, 5);

    CountMap counts{{"a", 1}};
    BaseRewardData::AddDict(&counts, static_cast<const CountMap*>(nullptr));
    const CountMap moreCounts{{"a", 2}, {"b", 3}};
    BaseRewardData::AddDict(&counts, &moreCounts);
    // Scaling comes after the sum and covers keys that the sum brought in: a becomes (1 + 2) * 2 =
    // 6 and b becomes 3 * 2 = 6.
    BaseRewardData::MultipleDict(&counts, 2);
    EXPECT_EQ(counts, (CountMap{{"a", 6}, {"b", 6}}));

    // The same rules with numbers as keys: key 1 gives (1 + 2) * 3 = 9, and the new key 7 gives 1
    // * 3 = 3.
    OrderedMap<int32_t, int32_t> byNumber{{1, 1}};
    const OrderedMap<int32_t, int32_t> moreByNumber{{1, 2}, {7, 1}};
    BaseRewardData::AddDict(&byNumber, &moreByNumber);
    BaseRewardData::MultipleDict(&byNumber, 3);
    EXPECT_EQ(byNumber, (OrderedMap<int32_t, int32_t>{{1, 9}, {7, 3}}));

    // 0.5, 0.25 and their sum 0.75 have exact binary forms, so 0.75 * 4 can be compared with 3
    // without a tolerance.
    OrderedMap<std::string, float> fractions{{"x", 0.5f}};
    const OrderedMap<std::string, float> moreFractions{{"x", 0.25f}};
    BaseRewardData::AddDict(&fractions, &moreFractions);
    BaseRewardData::MultipleDict(&fractions, 4);
    EXPECT_EQ(*fractions.get("x"), 3.0f);
    // A bare nullptr has no map type by which the helper could be chosen, so the cast names one.
    BaseRewardData::MultipleDict(static_cast<CountMap*>(nullptr), 2);
}

// One unusable field must not cost the rest of the reply: shards is null and heroes is a number
// where a map belongs, yet gold and keys are still read.
TEST_F(BaseRewardDataTest, AReplyWithoutOrWithNullMapsReadsThemAsEmpty) {
    const auto read = JsonForm::FromTextLenient<BaseRewardData>(
        R"({"gold": 5, "shards": null, "keys": {"k": 2}, "heroes": 3})");
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->gold, 5);
    EXPECT_TRUE(read->shards.empty());
    EXPECT_TRUE(read->heroes.empty());
    EXPECT_EQ(read->keys.size(), 1u);
    // An absent optional list stays absent instead of turning into an empty one, so callers can
    // tell the two apart.
    EXPECT_FALSE(read->unlock_heros.has_value());
}

}  // namespace
