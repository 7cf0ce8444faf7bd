// Covers the grant result's display list (order of kinds, shards one by one, grouped random equipment,
// whole gold) and what a result takes over from another, and its reply form without maps.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "game/database/JsonForm.h"
#include "game/database/SavedStateFixture.h"
#include "game/rules/BaseRewardData.h"
#include "game/ui/LanguageUtils.h"

namespace {

// Display names are looked up in the shipped text table, which stays loaded as any first use leaves it.
class BaseRewardDataTest : public savedstate::SavedStateTest {
protected:
    // The base SetUp runs first because `folder`, used for the data directory below, comes from
    // the inherited fixture.
    void SetUp() override {
        SavedStateTest::SetUp();
        // The first folder is the source tree's assets, which is where the shipped text table is
        // found. The second lies under the fixture's own folder, so the tests keep their data
        // apart from the source tree.
        engine::setFolders({std::filesystem::path(VEXBOLT_SOURCE_DIR) / "assets", folder / "data"});
    }
};

// A null code leaves `e_name_code` unset, and that is what marks an item as random equipment in
// these tests. An item with a code stands for itself, whatever its rarity and level.
std::shared_ptr<DBPlayerEquipmentItem> equipment(const char* code, ItemRarity rarity, int32_t level = 1) {
    auto item = std::make_shared<DBPlayerEquipmentItem>();
    if (code != nullptr) item->e_name_code = code;
    item->rarity = static_cast<int32_t>(rarity);
    item->level = level;
    return item;
}

TEST_F(BaseRewardDataTest, ShardsShowOneItemPerCodeOrOneItemPerUnit) {
    BaseRewardData grant;
    // The middle number is the amount. With 3, 2 and 0 units the grouped list has two rows and the
    // split list has five, and the zero entry must add a row to neither.
    grant.shards.set("white_chicken", ShardEntry{"pet", 3, 2});
    grant.shards.set("axe", ShardEntry{"skill", 2, 4});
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

    // With `true` every unit becomes a row with count 1, so 3 + 2 units give five rows. The loop
    // counts rows per code instead of checking positions, so this part holds whatever order the
    // units come in.
    const std::vector<ItemRewardData> units = grant.GetListItemRewardData(true);
    ASSERT_EQ(units.size(), 5u);
    std::map<std::string, int> perCode;
    for (const ItemRewardData& unit : units) {
        EXPECT_EQ(unit.type, RewardType::shard);
        EXPECT_EQ(unit.count, 1);
        // A row without a code would be counted under the empty key, so the totals below would
        // come out short and the test would fail without an exception.
        ++perCode[unit.e_name_code.value_or("")];
    }
    EXPECT_EQ(perCode["white_chicken"], 3);
    EXPECT_EQ(perCode["axe"], 2);
}

TEST_F(BaseRewardDataTest, RandomEquipmentOfOneRarityIsCountedTogetherInFirstSeenOrder) {
    BaseRewardData grant;
    // Five items make four rows. The two uncoded Rare items merge into the row at the place of the
    // first one, with count 2, while the uncoded Epic item keeps its own row because its rarity
    // differs. The two Crossbows agree in code, rarity and level and still stay apart.
    grant.equipments = {equipment(nullptr, ItemRarity::Rare), equipment("Crossbow", ItemRarity::Epic, 7),
                        equipment(nullptr, ItemRarity::Epic), equipment(nullptr, ItemRarity::Rare),
                        equipment("Crossbow", ItemRarity::Epic, 7)};
    const std::vector<ItemRewardData> list = grant.GetListItemRewardData(false);
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0].rarity, ItemRarity::Rare);
    EXPECT_EQ(list[0].count, 2);
    EXPECT_EQ(list[1].e_name_code, "Crossbow");
    EXPECT_EQ(list[1].level, 7);
    EXPECT_EQ(list[1].count, 1);
    EXPECT_EQ(list[2].rarity, ItemRarity::Epic);
    EXPECT_EQ(list[2].count, 1);
    EXPECT_EQ(list[3].e_name_code, "Crossbow");  // coded items are never grouped
}

// The rewards are filled in the reverse of the expected order, so a list that simply followed the
// order of assignment would fail. Each displayed kind appears once, which lets the test compare
// the complete sequence of types.
TEST_F(BaseRewardDataTest, KindsComeInTheirFixedOrderAndZeroAmountsAreLeftOut) {
    BaseRewardData grant;
    grant.keys.set("gold_key", 2);
    grant.season_event_token = 1;
    grant.weekly_quest_token = 1;
    grant.daily_quest_token = 1;
    grant.bp_token = 1;
    grant.ruby = 5;
    grant.exp = 3;
    // The fraction tells cutting from rounding: 1500.9 must be shown as 1500, while rounding would
    // give 1501.
    grant.gold = 1500.9;
    grant.material.set("iron", 4);
    // If zero amounts were listed, this entry would add a second material row and the comparison
    // of types would fail.
    grant.material.set("nothing", 0);
    grant.heroes.set("Knight", 1);
    grant.hero_stone = 1;
    grant.luminous = 1;
    grant.trait_material = 1;
    // Relic material keeps its fraction and is expected back as 2.5, so the cut to whole numbers
    // applied to gold must not be applied here.
    grant.relic_material = 2.5;
    grant.graveyard_TNT = 1;
    grant.graveyard_sword = 1;
    grant.graveyard_shovel = 1;
    grant.hero_upgrade = 1;
    grant.hero_material = 1;
    // The value 4 is expected twice below, once as the count of the fragment row and once, cast to
    // `ItemRarity`, as its rarity.
    grant.alchemy_fragments.set("Archer", 4);
    grant.equipments = {equipment("Crossbow", ItemRarity::Rare)};
    grant.shards.set("axe", ShardEntry{"skill", 1, 0});
    // Never displayed.
    grant.research_material = 9;
    grant.gloves_material = 9;
    grant.summon_box = 9;
    grant.skins.set("knight_red", 1);
    grant.revive = 9;

    // The whole vector is compared, so a missing kind, an extra row or two swapped kinds all fail,
    // and so does any of the undisplayed counts above turning up in the list.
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

    // Returns a copy of the first row of the given type. The type must be in the list, because the
    // result of the search is dereferenced directly.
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
    // A key row carries its code in `subValue`, whereas hero rows carry theirs in `e_name_code`.
    EXPECT_EQ(find(RewardType::key).subValue, "gold_key");
    EXPECT_EQ(find(RewardType::material).display_name_code, "m_iron");
    // Names are the localised texts of their codes; the tokens and keys have none.
    EXPECT_EQ(find(RewardType::gold).display_name,
              LanguageUtils::GetLocalizeShort("gold", LanguageCategory::Default));
    EXPECT_FALSE(find(RewardType::bp_token).display_name.has_value());
    // The static form takes the grant as a pointer and answers a null one with an empty list.
    EXPECT_TRUE(BaseRewardData::GetListItemRewardData(nullptr, true).empty());
}

TEST_F(BaseRewardDataTest, ImportTakesTheRewardsButNotTheUndisplayedCounts) {
    BaseRewardData grant;
    grant.gold = 12;
    grant.ruby = 3;
    grant.shards.set("axe", ShardEntry{"skill", 2, 1});
    // The hero list is optional, so the import has to carry over both that it is present and what
    // it holds.
    grant.unlock_heros = RecordList<DBPlayerHero>{std::make_shared<DBPlayerHero>()};
    grant.equipments = {equipment("Crossbow", ItemRarity::Rare)};
    grant.keys.set("k", 1);
    grant.research_material = 4;
    grant.gloves_material = 4;
    grant.summon_box = 4;
    grant.gloves = {std::make_shared<DBPlayerGloves>()};

    // The target starts from its defaults and the source holds 4 of each undisplayed count. A 0
    // after the import therefore shows that the value was left behind, and the empty `gloves` list
    // shows the same for the glove records.
    BaseRewardData copy;
    copy.ImportFrom(grant);
    EXPECT_EQ(copy.gold, 12);
    EXPECT_EQ(copy.ruby, 3);
    EXPECT_EQ(copy.shards, grant.shards);
    ASSERT_TRUE(copy.unlock_heros.has_value());
    EXPECT_EQ(copy.unlock_heros->size(), 1u);
    EXPECT_EQ(copy.equipments, grant.equipments);
    EXPECT_EQ(copy.keys, grant.keys);
    EXPECT_EQ(copy.research_material, 0);
    EXPECT_EQ(copy.gloves_material, 0);
    EXPECT_EQ(copy.summon_box, 0);
    EXPECT_TRUE(copy.gloves.empty());
}

TEST_F(BaseRewardDataTest, AReplyWithoutOrWithNullMapsReadsThemAsEmpty) {
    // Three kinds of bad or absent input are read at once: `shards` is null, `heroes` is a number
    // where a map belongs, and `unlock_heros` is not there. None of them may make the whole reply
    // fail or disturb `gold` and `keys`, which are well formed.
    const auto read = JsonForm::FromTextLenient<BaseRewardData>(
        R"({"gold": 5, "shards": null, "keys": {"k": 2}, "heroes": 3})");
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->gold, 5);
    EXPECT_TRUE(read->shards.empty());
    EXPECT_TRUE(read->heroes.empty());
    EXPECT_EQ(read->keys.size(), 1u);
    // An absent optional list stays unset, unlike the maps, which become empty.
    EXPECT_FALSE(read->unlock_heros.has_value());
}

}  // namespace
