// Gacha rolls over box rows: weight, chance and all modes, counts, nesting and its depth limit, and the
// item names that turn into rewards.
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "game/core/Constants.h"
#include "game/core/EconomyRandom.h"
#include "game/database/DBHelperConfigTables.h"
#include "game/database/JsonForm.h"
#include "game/database/records/GearTables.h"
#include "game/database/records/RecordsTestSupport.h"
#include "game/shop/GachaManager.h"

namespace {

// The value under a key, or none.
template <class Map>
std::optional<typename Map::mapped_type> entry(const Map& map, const typename Map::key_type& key) {
    if (const auto* value = map.get(key)) return *value;
    return std::nullopt;
}

class GachaManagerTest : public ::testing::Test {
protected:
    void SetUp() override { engine::random().reseed(20240601); }

    void boxes(std::initializer_list<const char*> rows) {
        RecordList<DBGachaBox> list;
        int32_t id = 1;
        for (const char* json : rows) {
            auto row = std::make_shared<DBGachaBox>();
            JsonForm::ReadTextInto(json, *row);
            row->id = id++;
            list.push_back(row);
        }
        DBHelper::SaveConfigs(list);
    }

    TempDatabase db;
};

TEST_F(GachaManagerTest, WeightBoxTakesTheRowTheDrawFallsOn) {
    boxes({R"({"boxId":"W","item":"Gold","min":1,"max":1,"weight":10,"chance":5000})",
           R"({"boxId":"W","item":"Ruby","min":1,"max":1,"weight":0})",
           R"({"boxId":"W","item":"HeroMaterial","min":1,"max":1,"weight":30})"});
    int gold = 0, hero = 0;
    for (int i = 0; i < 200; ++i) {
        engine::Random next = EconomyRandom::Stream();
        const int draw = next.Range(1, 41);
        auto offer = GachaManager::OpenGachaBox("W", 1, 0);
        ASSERT_TRUE(offer);
        EXPECT_EQ(offer->ruby, 0);
        EXPECT_EQ(offer->gold, draw <= 10 ? 1 : 0) << draw;
        EXPECT_EQ(offer->hero_material, draw > 10 ? 1 : 0) << draw;
        gold += offer->gold > 0;
        hero += offer->hero_material > 0;
    }
    EXPECT_GT(gold, 20);
    EXPECT_GT(hero, 100);
}

TEST_F(GachaManagerTest, ChanceBoxKeepsEachRowOnItsOwn) {
    boxes({R"({"boxId":"C","item":"Gold","min":5,"max":5,"chance":10000})",
           R"({"boxId":"C","item":"Ruby","min":1,"max":3,"chance":10000})"});
    for (int i = 0; i < 20; ++i) {
        auto offer = GachaManager::OpenGachaBox("C", 1, 0);
        ASSERT_TRUE(offer);
        EXPECT_EQ(offer->gold, 5);
        EXPECT_TRUE(offer->ruby == 1 || offer->ruby == 2) << offer->ruby;
    }
    boxes({R"({"boxId":"Rare","item":"Gold","min":1,"max":1,"chance":1})"});
    int none = 0;
    for (int i = 0; i < 50; ++i)
        none += GachaManager::OpenGachaBox("Rare", 1, 0) == nullptr;
    EXPECT_GT(none, 45);
}

TEST_F(GachaManagerTest, BoxWithoutWeightsOrChancesGivesEveryRow) {
    boxes({R"({"boxId":"A","item":"Gold","min":100,"max":100})",
           R"({"boxId":"A","item":"Ruby","min":1,"max":2})",
           R"({"boxId":"A","item":"KeyGold","min":2,"max":2})"});
    auto offer = GachaManager::OpenGachaBox("A", 1, 0);
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->gold, 100);
    EXPECT_EQ(offer->ruby, 1);
    EXPECT_EQ(offer->keys, (CountMap{{"gold", 2}}));
    EXPECT_FALSE(GachaManager::OpenGachaBox("Unknown", 1, 0));
    EXPECT_FALSE(GachaManager::OpenGachaBox(std::nullopt, 1, 0));
}

TEST_F(GachaManagerTest, NestedBoxIsOpenedOnceAndScaledByItsCount) {
    boxes({R"({"boxId":"Outer","item":"Inner","min":2,"max":2})",
           R"({"boxId":"Inner","item":"Ruby","min":3,"max":3})",
           R"({"boxId":"Inner","item":"Material","min":1,"max":1})"});
    auto offer = GachaManager::OpenGachaBox("Outer", 1, 0);
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->ruby, 6);
    EXPECT_EQ(offer->material, (CountMap{{"random", 2}}));
    auto scaled = GachaManager::OpenGachaBox("Outer", 2, 0);
    EXPECT_EQ(scaled->ruby, 12);
}

TEST_F(GachaManagerTest, NestingStopsAtDepthSix) {
    boxes({R"({"boxId":"B0","item":"B1","min":1,"max":1})", R"({"boxId":"B0","item":"Gold","min":1,"max":1})",
           R"({"boxId":"B1","item":"B2","min":1,"max":1})", R"({"boxId":"B1","item":"Gold","min":1,"max":1})",
           R"({"boxId":"B2","item":"B3","min":1,"max":1})", R"({"boxId":"B2","item":"Gold","min":1,"max":1})",
           R"({"boxId":"B3","item":"B4","min":1,"max":1})", R"({"boxId":"B3","item":"Gold","min":1,"max":1})",
           R"({"boxId":"B4","item":"B5","min":1,"max":1})", R"({"boxId":"B4","item":"Gold","min":1,"max":1})",
           R"({"boxId":"B5","item":"B6","min":1,"max":1})", R"({"boxId":"B5","item":"Gold","min":1,"max":1})",
           R"({"boxId":"B6","item":"B7","min":1,"max":1})", R"({"boxId":"B6","item":"Gold","min":1,"max":1})",
           R"({"boxId":"B7","item":"Gold","min":1,"max":1})"});
    const engine::log::TestModeLog testModeLog;
    engine::log::Capture capture;
    auto offer = GachaManager::OpenGachaBox("B0", 1, 0);
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->gold, 7);  // B0 to B6; B7 is never opened
    EXPECT_TRUE(capture.contains("Gache depth too high 6"));
}

TEST_F(GachaManagerTest, GachaRewardsOfConfiguredLists) {
    boxes({R"({"boxId":"Daily","item":"Ruby","min":4,"max":4})",
           R"({"boxId":"Orange_Shining_Box","item":"Gold","min":50,"max":50})"});
    std::vector<ItemRewardDataConfig> list(3);
    list[0].item_type = "gacha_box";
    list[0].name_code = "Daily";
    list[1].item_type = "orange_shining_box";
    list[1].amount = 1;
    list[2].item_type = "gacha_box";
    list[2].name_code = "NoSuchBox";
    auto offer = ItemRewardDataConfig::ConvertListRewardConfigToOfferData(list);
    EXPECT_EQ(offer->ruby, 4);
    EXPECT_EQ(offer->gold, 50);
    EXPECT_FALSE(list[2].ConvertToOfferData());
}

TEST_F(GachaManagerTest, ItemNames) {
    DBHelper::SaveConfigs(RecordList<DBSkin>{
        std::make_shared<DBSkin>(DBSkin{1, 0, 0, "knight_gold", "n", "Knight", "gold", 3, "Summon"})});
    struct Case {
        const char* item;
        std::optional<std::string> tag;
        const char* expected;  // null: no reward name
    } cases[] = {
        {"Gold", std::nullopt, R"({"gold":3.0})"},
        {"KeyGold", std::nullopt, R"({"keys":{"gold":3}})"},
        {"EKey2", std::nullopt, R"({"keys":{"ekey2":3}})"},
        {"Key", "silver", R"({"keys":{"silver":3}})"},
        {"Key", "", nullptr},
        {"Material", "", R"({"material":{"random":3}})"},
        {"Component", "helmet", R"({"material":{"helmet":3}})"},
        {"GraveyardTNT", std::nullopt, R"({"graveyard_TNT":3})"},
        {"MegaSummonBox", std::nullopt, R"({"mega_summon_box":3})"},
        {"Hero", "", R"({"heroes":{"random":3}})"},
        {"Hero", "Archer", R"({"heroes":{"Archer":3}})"},
        {"ShardPet", "white_chicken", R"({"shards":{"white_chicken":{"Item1":"pet","Item2":3,"Item3":2}}})"},
        {"Skin", "knight_gold", R"({"skins":{"knight_gold":3}})"},
        {"Skin", "", R"({"skins":{"knight_gold":3},"EnableRandom":true})"},
        {"Equipment", "RANDOM",
         R"({"equipments":[{"e_name_code":"","level":1,"rarity":2},{"e_name_code":"","level":1,"rarity":2},)"
         R"({"e_name_code":"","level":1,"rarity":2}]})"},
        {"", std::nullopt, "{}"},
        {"gold", std::nullopt, nullptr},
        {"SomeBox", std::nullopt, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.item) + "/" + c.tag.value_or("-"));
        auto offer = GachaManager::GetByBoxItemByName(c.item, c.tag, 3, 2, false, false);
        if (c.expected == nullptr) {
            EXPECT_FALSE(offer);
            continue;
        }
        ASSERT_TRUE(offer);
        OfferData expected;
        JsonForm::ReadTextInto(c.expected, expected);
        EXPECT_EQ(offer->ToString(), expected.ToString());
    }
    auto each = GachaManager::GetByBoxItemByName("Skin", std::nullopt, 4, 0, true, false);
    EXPECT_EQ(entry(each->skins, "knight_gold"), 4);
}

}  // namespace

namespace {

TEST_F(GachaManagerTest, RewardStrings) {
    auto sword = std::make_shared<DBEquipment>();
    sword->id = 1;
    sword->name_code = "iron_sword";
    DBHelper::SaveConfigs(RecordList<DBEquipment>{sword});

    const auto gold = GachaManager::GetBPOffer("Gold:120");
    ASSERT_TRUE(gold);
    EXPECT_EQ(gold->gold, 120);
    EXPECT_EQ(GachaManager::GetBPOffer("Ruby:x")->ruby, 0) << "a number that does not read counts 0";
    EXPECT_EQ(entry(GachaManager::GetBPOffer("KeySilver:3")->keys, std::string("silver")), 3);
    EXPECT_EQ(entry(GachaManager::GetBPOffer("Material:4")->material, std::string("random")), 4);

    const auto gear = GachaManager::GetBPOffer("iron_sword:2:3");
    ASSERT_TRUE(gear);
    ASSERT_EQ(gear->equipments.size(), 3u);
    EXPECT_EQ(gear->equipments[0]->e_name_code, "iron_sword");
    EXPECT_EQ(gear->equipments[0]->level, 1);
    EXPECT_EQ(gear->equipments[0]->rarity, static_cast<ItemRarity>(2));

    for (const char* none : {"", "Nothing:1", "gold:5", "Shard:2:iron_sword"})
        EXPECT_EQ(GachaManager::GetBPOffer(none), nullptr) << none;
}

}  // namespace
