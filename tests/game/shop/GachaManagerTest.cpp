// Gacha rolls over box rows on a real database file: weight, chance and all modes, counts, nesting and its
// depth limit, row draws without resolving; the item names and reward strings that turn into rewards.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "game/core/Constants.h"
#include "game/core/EconomyRandom.h"
#include "game/database/DBHelperConfigTables.h"
#include "game/database/JsonForm.h"
#include "game/database/records/GearTables.h"
#include "game/database/records/HeroTables.h"
#include "game/database/records/RecordsTestSupport.h"
#include "game/database/records/SkillTables.h"
#include "game/shop/GachaManager.h"

namespace {

// The value under a key, or none.
template <class Map>
std::optional<typename Map::mapped_type> entry(const Map& map, const typename Map::key_type& key) {
    // Copying the value out means the result doesn't point into the map, which may belong to a
    // temporary bundle, as in the last check below. A missing key becomes nullopt, so a comparison
    // with a number fails instead of dereferencing null.
    if (const auto* value = map.get(key)) return *value;
    return std::nullopt;
}

// Reads the expected JSON into a bundle and writes it out again, so defaults and number formatting
// come from the same ToString as the actual result. "{}" therefore stands for an untouched bundle,
// whatever text that produces.
std::string textOf(const char* json) {
    OfferData expected;
    JsonForm::ReadTextInto(json, expected);
    return expected.ToString();
}

class GachaManagerTest : public ::testing::Test {
protected:
    // gtest calls SetUp before each test, so the generator starts from the same seed whichever
    // tests ran earlier.
    void SetUp() override { engine::random().reseed(20240601); }

    // Replaces the whole box table with the given rows; a second call in one test drops the rows
    // of the first. Fields left out of a row's JSON keep the defaults of DBGachaBox.
    void boxes(std::initializer_list<const char*> rows) {
        RecordList<DBGachaBox> list;
        int32_t id = 1;
        for (const char* json : rows) {
            auto row = std::make_shared<DBGachaBox>();
            JsonForm::ReadTextInto(json, *row);
            // Set after the JSON is read, so ids follow argument order from 1 whatever the text
            // holds. Table order in the tests below is this order.
            row->id = id++;
            list.push_back(row);
        }
        DBHelper::SaveConfigs(list);
    }

    // What the economy stream's next whole-number draw in [min, max) will be.
    static int nextDraw(int min, int max) {
        engine::Random copy = EconomyRandom::Stream();
        return copy.Range(min, max);
    }

    // gtest builds a new fixture object for each test, so each one gets its own database,
    // constructed before SetUp and destroyed after the test body.
    TempDatabase db;
};

// The weights add up to 40, and the draw walks their running sum: 1 to 10 lands on Gold, 11 to 40
// on HeroMaterial. Ruby with weight 0 adds nothing to the sum, so no draw reaches it.
TEST_F(GachaManagerTest, WeightDrawFallsOnTheRowItsDrawReaches) {
    boxes({R"({"boxId":"W","item":"Gold","min":1,"max":1,"weight":10})",
           R"({"boxId":"W","item":"Ruby","min":1,"max":1,"weight":0})",
           R"({"boxId":"W","item":"HeroMaterial","min":1,"max":1,"weight":30})"});
    std::set<int> seen;
    for (int i = 0; i < 400; ++i) {
        // The upper bound is excluded, so 41 gives draws from 1 to the weight total of 40.
        const int draw = nextDraw(1, 41);
        seen.insert(draw);
        auto offer = GachaManager::OpenGachaBox("W", 1, 0);
        ASSERT_TRUE(offer);
        EXPECT_EQ(offer->ruby, 0) << draw;
        EXPECT_EQ(offer->gold, draw <= 10 ? 1 : 0) << draw;
        EXPECT_EQ(offer->hero_material, draw > 10 ? 1 : 0) << draw;
    }
    // Both ends of each range must have come up, or the loop would have passed without testing the
    // boundaries. With 400 draws over 40 values, missing one is very unlikely.
    for (int edge : {1, 10, 11, 40})
        EXPECT_TRUE(seen.contains(edge)) << edge;
}

TEST_F(GachaManagerTest, EachModeGrantsWhatItsRowsSay) {
    // Keep this an aggregate. The arrays behind the initializer lists then live as long as the
    // cases array; with a constructor taking the list they would be gone once the declaration
    // ends, before the loop reads them.
    struct Case {
        const char* what;
        std::initializer_list<const char*> rows;
        const char* expected;
    } cases[] = {
        {"weights win over chances",
         {R"({"boxId":"B","item":"Gold","min":1,"max":1,"weight":10})",
          R"({"boxId":"B","item":"Ruby","min":1,"max":1,"chance":10000})"},
         R"({"gold":1.0})"},
        {"all mode: every row with its own count, in table order",
         {R"({"boxId":"B","item":"Material","tag":"helmet","min":2,"max":2})",
          R"({"boxId":"B","item":"Material","tag":"armor","min":3,"max":3})",
          R"({"boxId":"B","item":"KeyGold","min":1,"max":1})"},
         R"({"keys":{"gold":1},"material":{"helmet":2,"armor":3}})"},
        {"chance 0 is never kept, 10000 always",
         {R"({"boxId":"B","item":"Gold","min":7,"max":7,"chance":0})",
          R"({"boxId":"B","item":"Ruby","min":2,"max":2,"chance":10000})"},
         R"({"ruby":2})"},
        {"min 5 max 5 counts 5, min 1 max 2 counts 1",
         {R"({"boxId":"B","item":"Gold","min":5,"max":5})", R"({"boxId":"B","item":"Ruby","min":1,"max":2})"},
         R"({"gold":5.0,"ruby":1})"},
        {"max below min counts min", {R"({"boxId":"B","item":"Ruby","min":4,"max":2})"}, R"({"ruby":4})"},
    };
    // The mode follows from the rows: a weight makes one row win, otherwise a chance tests each
    // row by itself, and with neither every row is granted. In the first case the Ruby row's
    // chance of 10000 counts for nothing because the Gold row has a weight.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        boxes(c.rows);
        // Each expected text is the one possible outcome, so repeated openings expose a result
        // that depends on the draw, such as a chance of 0 being kept now and then.
        for (int i = 0; i < 50; ++i) {
            auto offer = GachaManager::OpenGachaBox("B", 1, 0);
            ASSERT_TRUE(offer);
            // The fatal form stops at the first mismatch instead of reporting the same one up to
            // 50 times.
            ASSERT_EQ(offer->ToString(), textOf(c.expected));
        }
    }
}

TEST_F(GachaManagerTest, CountsComeFromMinUpToButNotIncludingMax) {
    // One row with a certain chance, so each opening returns a bundle and the count is the one
    // thing that varies.
    boxes({R"({"boxId":"C","item":"Ruby","min":1,"max":3,"chance":10000})"});
    std::set<int32_t> counts;
    for (int i = 0; i < 60; ++i)
        counts.insert(GachaManager::OpenGachaBox("C", 1, 0)->ruby);
    // Comparing whole sets checks both directions: 1 and 2 must each occur, and 3, the row's max,
    // must not.
    EXPECT_EQ(counts, (std::set<int32_t>{1, 2}));
}

// A row's count becomes the multiplier for the box it names; it does not repeat the opening.
// Outer's count of 2 gives one draw in Inner and then 1 x 2 of the drawn item.
TEST_F(GachaManagerTest, NestedBoxIsOpenedOnceAtDepthOneAndScaledByItsCount) {
    boxes({R"({"boxId":"Outer","item":"Inner","min":2,"max":2})",
           R"({"boxId":"Inner","item":"Ruby","min":1,"max":1,"weight":1})",
           R"({"boxId":"Inner","item":"Gold","min":1,"max":1,"weight":1})"});
    const engine::log::TestModeLog testModeLog;
    for (int i = 0; i < 30; ++i) {
        // A new capture for each pass, so the counts below cover a single opening.
        engine::log::Capture capture;
        auto offer = GachaManager::OpenGachaBox("Outer", 1, 0);
        ASSERT_TRUE(offer);
        // One opening of Inner: one of its rows, doubled; two openings could mix them.
        EXPECT_TRUE((offer->ruby == 2 && offer->gold == 0) || (offer->ruby == 0 && offer->gold == 2))
            << offer->ToString();
        // Outer's row has no weight and Inner has two weighted rows, so exactly one weight draw
        // means Inner was opened exactly once.
        EXPECT_EQ(capture.count("Gacha random weight"), 1u);
        // item, min, max, multiply 2, depth 1
        EXPECT_TRUE(
            capture.contains(offer->ruby > 0 ? "Do get one Ruby 1 1 2 1" : "Do get one Gold 1 1 2 1"));
    }
    // Multiplication compounds: the outer box opened with 2 scales its doubled row again.
    boxes({R"({"boxId":"Outer","item":"Inner","min":3,"max":3})",
           R"({"boxId":"Inner","item":"Ruby","min":1,"max":1})",
           R"({"boxId":"Inner","item":"Material","min":1,"max":1})"});
    // Outer is opened with 2 and its row counts 3, so each Inner row of count 1 yields 1 x 3 x 2 =
    // 6.
    auto scaled = GachaManager::OpenGachaBox("Outer", 2, 0);
    ASSERT_TRUE(scaled);
    EXPECT_EQ(scaled->ruby, 6);
    // A Material row without a tag is counted under the key "random".
    EXPECT_EQ(scaled->material, (CountMap{{"random", 6}}));
}

// B0 is opened at depth 0, so B6 sits at depth 6 and its row naming B7 is refused. In B0 to B6 the
// nested row comes before the Gold row, so the Gold total also shows that a refused row does not
// end the box it stands in.
TEST_F(GachaManagerTest, AChainOfEightBoxesStopsAtDepthSixAndTheOtherRowsStillGrant) {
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
    // The refusal is logged once, with the depth of the box that holds the refused row.
    EXPECT_EQ(capture.count("Gache depth too high 6"), 1u);
    // This is the line B7's Gold row would log: min 1, max 1, multiplier 1, depth 7.
    EXPECT_FALSE(capture.contains("Do get one Gold 1 1 1 7"));
}

// Two results are kept apart here: a null pointer when the box asked for has no rows or keeps
// none, and an empty bundle when the box exists but its row names nothing that can be granted.
TEST_F(GachaManagerTest, UnknownBoxesGiveNoneAndARowNamingOneAnEmptyBundle) {
    boxes({R"({"boxId":"Outer","item":"NoSuchBox","min":1,"max":1})",
           R"({"boxId":"Rare","item":"Gold","min":1,"max":1,"chance":1})"});
    EXPECT_FALSE(GachaManager::OpenGachaBox("Unknown", 1, 0));
    EXPECT_FALSE(GachaManager::OpenGachaBox(std::nullopt, 1, 0));
    EXPECT_FALSE(GachaManager::OpenGachaBox("outer", 1, 0)) << "box ids match case-sensitively";
    auto outer = GachaManager::OpenGachaBox("Outer", 1, 0);
    ASSERT_TRUE(outer);
    EXPECT_EQ(outer->ToString(), OfferData().ToString());
    // A chance box whose draw keeps nothing gives none; chance 1 keeps the row only on a draw of 0.
    for (int i = 0; i < 30; ++i) {
        // Predicted anew on each pass, directly before the opening, because each opening advances
        // the stream. Most passes are expected to give none, as a draw of 0 comes up once in
        // 10000.
        const bool kept = nextDraw(0, 10000) == 0;
        EXPECT_EQ(GachaManager::OpenGachaBox("Rare", 1, 0) != nullptr, kept);
    }
}

// Lookups are repeated after an insert and after a full replacement, so a list remembered from an
// earlier lookup would show up as a wrong size.
TEST_F(GachaManagerTest, BoxLookupFollowsTheTableAsItChanges) {
    boxes({R"({"boxId":"A","item":"Gold","min":1,"max":1})", R"({"boxId":"B","item":"Ruby","min":1,"max":1})",
           R"({"boxId":"A","item":"Ruby","min":2,"max":2})"});
    // The rows of A have ids 1 and 3 with a row of B between them; they must come back without it
    // and in table order.
    auto rows = DBHelper::GetListGachaBox("A");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->item, "Gold");
    EXPECT_EQ(rows[1]->item, "Ruby");
    auto added = std::make_shared<DBGachaBox>();
    JsonForm::ReadTextInto(R"({"boxId":"A","item":"HeroMaterial","min":1,"max":1})", *added);
    // An id beyond the 1 to 3 given by boxes, so the new row does not collide with an existing
    // one.
    added->id = 9;
    DBHelper::AddNewItem(added);
    EXPECT_EQ(DBHelper::GetListGachaBox("A").size(), 3u);
    // The replacement holds no row of A, so all three earlier ones must be gone.
    boxes({R"({"boxId":"B","item":"Ruby","min":1,"max":1})"});
    EXPECT_TRUE(DBHelper::GetListGachaBox("A").empty());
    EXPECT_TRUE(DBHelper::GetListGachaBox(std::nullopt).empty());
}

// GetRandomGachaBoxes returns the chosen rows themselves. No count is drawn and no item name is
// looked up, which is why the C and A rows can do without min and max.
TEST_F(GachaManagerTest, RowDrawsWithoutResolving) {
    boxes({R"({"boxId":"W","item":"Gold","min":1,"max":1,"weight":10})",
           R"({"boxId":"W","item":"Ruby","min":1,"max":1,"weight":30})",
           R"({"boxId":"C","item":"Gold","chance":10000})", R"({"boxId":"C","item":"Ruby","chance":0})",
           R"({"boxId":"A","item":"Gold"})", R"({"boxId":"A","item":"NoSuchBox"})"});
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        // The draw here runs from 1 to 100 rather than to the weight total of 40, unlike
        // OpenGachaBox. A draw of 10 gives Gold, 11 to 40 gives Ruby, and 41 or more reaches no
        // row, so the list is empty.
        const int draw = nextDraw(1, 101);
        seen.insert(draw);
        const auto rows = GachaManager::GetRandomGachaBoxes("W", 0);
        if (draw > 40) {
            EXPECT_TRUE(rows.empty()) << draw;
            continue;
        }
        // Fatal, because the next line indexes the first row.
        ASSERT_EQ(rows.size(), 1u) << draw;
        EXPECT_EQ(rows[0]->item, draw <= 10 ? "Gold" : "Ruby") << draw;
    }
    // The last draw that reaches a row and the first that misses must both have occurred, or the
    // limit would be untested.
    EXPECT_TRUE(seen.contains(40) && seen.contains(41));
    const auto chance = GachaManager::GetRandomGachaBoxes("C", 0);
    ASSERT_EQ(chance.size(), 1u);
    EXPECT_EQ(chance[0]->item, "Gold");
    // The row naming NoSuchBox is returned like the other one, since its item is not resolved.
    EXPECT_EQ(GachaManager::GetRandomGachaBoxes("A", 0).size(), 2u);
    EXPECT_TRUE(GachaManager::GetRandomGachaBoxes("Unknown", 0).empty());
}

// Two ways for a configured reward to open a box: type "gacha_box" takes the box id from
// name_code, while "orange_shining_box" opens the box stored as "Orange_Shining_Box".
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
    // The third entry names an unknown box and converts to none by itself, yet the list conversion
    // still returns the sum of the other two.
    auto offer = ItemRewardDataConfig::ConvertListRewardConfigToOfferData(list);
    EXPECT_EQ(offer->ruby, 4);
    EXPECT_EQ(offer->gold, 50);
    EXPECT_FALSE(list[2].ConvertToOfferData());
}

// ---- item names and reward strings ------------------------------------------------------------------------

class GachaItemNamesTest : public GachaManagerTest {
protected:
    void SetUp() override {
        // gtest calls just the most derived SetUp, so without this line the reseeding of the base
        // fixture would be skipped.
        GachaManagerTest::SetUp();
        // The last field lists where a skin is offered. Two skins include Summon, one of them in a
        // comma-separated list, and archer_red has Shop alone, so a summon draw that returns it is
        // wrong.
        DBHelper::SaveConfigs(RecordList<DBSkin>{
            std::make_shared<DBSkin>(DBSkin{1, 0, 0, "knight_gold", "n", "Knight", "gold", 3, "Summon"}),
            std::make_shared<DBSkin>(DBSkin{2, 0, 0, "knight_ice", "n", "Knight", "ice", 3, "Shop,Summon"}),
            std::make_shared<DBSkin>(DBSkin{3, 0, 0, "archer_red", "n", "Archer", "red", 3, "Shop"})});
        // Two rows are weapons of rarity 2; plate_r2 differs in type and sword_r1 in rarity. A
        // draw that ignores either condition can therefore return a code the checks reject.
        RecordList<DBEquipment> gear;
        for (const auto& [code, type, rarity] : {std::tuple{"sword_r2", "weapon", 2},
                                                 {"axe_r2", "weapon", 2},
                                                 {"plate_r2", "armor", 2},
                                                 {"sword_r1", "weapon", 1}}) {
            auto row = std::make_shared<DBEquipment>();
            // Taken before the push, so the ids run from 1 without gaps.
            row->id = static_cast<int32_t>(gear.size()) + 1;
            row->name_code = code;
            row->type = type;
            row->rarity = rarity;
            gear.push_back(row);
        }
        DBHelper::SaveConfigs(gear);
        // Three pets of rarity 2 and one of rarity 0, so a draw for rarity 2 has several right
        // answers and one wrong one.
        RecordList<DBPet> pets;
        for (const auto& [code, rarity] :
             {std::pair{"cat", 2}, {"dog", 2}, {"owl", 2}, {"white_chicken", 0}}) {
            auto row = std::make_shared<DBPet>();
            row->id = static_cast<int32_t>(pets.size()) + 1;
            row->namecode = code;
            row->rarity = rarity;
            pets.push_back(row);
        }
        DBHelper::SaveConfigs(pets);
    }
};

TEST_F(GachaItemNamesTest, ItemNamesAndRewardStrings) {
    using Make = std::function<std::shared_ptr<OfferData>()>;
    // Count 3 and rarity 2 unless given.
    const auto item = [](const char* name, std::optional<std::string> tag, int32_t count = 3,
                         bool randomEach = false, bool hide = false) -> Make {
        // Captured by copy, because the parameters are gone by the time the loop calls the
        // function. The call is delayed until then so that a failure is reported under its own
        // case.
        return [=] { return GachaManager::GetByBoxItemByName(name, tag, count, 2, randomEach, hide); };
    };
    const auto text = [](const char* reward) -> Make {
        return [=] { return GachaManager::GetBPOffer(reward); };
    };
    // A multiset keeps two items with the same code apart. An item without a code shows up as "-",
    // which is in no expected set and so fails the check.
    const auto gearNames = [](const OfferData& o) {
        std::multiset<std::string> names;
        for (const auto& e : o.equipments)
            names.insert(e->e_name_code.value_or("-"));
        return names;
    };
    const std::set<std::string> allGear = {"sword_r2", "axe_r2", "plate_r2", "sword_r1"};
    // A case is tested in one of three ways: expected compares the whole text, check inspects a
    // drawn reward, and with neither the call must return null. An expected text of "{}" is
    // different from null: it demands a bundle that is empty.
    struct Case {
        const char* what;
        Make make;
        const char* expected = nullptr;                 // null with no check: none
        std::function<void(const OfferData&)> check{};  // for drawn rewards
    } cases[] = {
        {"KeyGold 3", item("KeyGold", std::nullopt), R"({"keys":{"gold":3}})"},
        {"EKey2", item("EKey2", std::nullopt), R"({"keys":{"ekey2":3}})"},
        {"Key with a tag", item("Key", "silver", 2), R"({"keys":{"silver":2}})"},
        {"Key without a tag", item("Key", "")},
        {"Key without any tag", item("Key", std::nullopt)},
        {"Material with an empty tag", item("Material", "", 4), R"({"material":{"random":4}})"},
        {"Component with a kind", item("Component", "helmet", 4), R"({"material":{"helmet":4}})"},
        {"GraveyardTNT", item("GraveyardTNT", std::nullopt), R"({"graveyard_TNT":3})"},
        {"MegaSummonBox", item("MegaSummonBox", std::nullopt), R"({"mega_summon_box":3})"},
        {"Hero without a tag", item("Hero", ""), R"({"heroes":{"random":3}})"},
        {"Hero with a tag", item("Hero", "Archer"), R"({"heroes":{"Archer":3}})"},
        {"ShardSkill with a tag", item("ShardSkill", "fireball"),
         R"({"shards":{"fireball":{"Item1":"skill","Item2":3,"Item3":2}}})"},
        {"ShardPet with an empty tag: one drawn pet for all 5", item("ShardPet", "", 5), nullptr,
         [](const OfferData& o) {
             // Guards the dereference of begin() below. In a lambda a fatal assertion leaves just
             // the lambda, so the remaining cases still run.
             ASSERT_EQ(o.shards.size(), 1u);
             const auto& [code, shard] = *o.shards.begin();
             EXPECT_TRUE(code == "cat" || code == "dog" || code == "owl") << code;
             // The fields are kind, count and rarity: one pet is drawn and takes all 5 shards.
             EXPECT_EQ(shard, (ShardEntry{"pet", 5, 2}));
         }},
        {"ShardWeapon with an empty tag: a weapon of the rarity", item("ShardWeapon", ""), nullptr,
         [](const OfferData& o) {
             ASSERT_EQ(o.shards.size(), 1u);
             const auto& [code, shard] = *o.shards.begin();
             // plate_r2 is excluded by its type and sword_r1 by its rarity.
             EXPECT_TRUE(code == "sword_r2" || code == "axe_r2") << code;
             EXPECT_EQ(shard, (ShardEntry{"weapon", 3, 2}));
         }},
        {"Skin by name code", item("Skin", "knight_gold"), R"({"skins":{"knight_gold":3}})"},
        {"Skin without a tag: one drawn summon skin, marked random", item("Skin", ""), nullptr,
         [](const OfferData& o) {
             ASSERT_EQ(o.skins.size(), 1u);
             const auto& [code, count] = *o.skins.begin();
             // archer_red is not offered in Summon, so it must not be drawn.
             EXPECT_TRUE(code == "knight_gold" || code == "knight_ice") << code;
             EXPECT_EQ(count, 3);
             EXPECT_TRUE(o.EnableRandom);
         }},
        {"Skin random-each: the counts sum to 3", item("Skin", "knight_gold", 3, true), nullptr,
         [](const OfferData& o) {
             // Here each of the 3 skins is drawn separately and the tag does not fix the result.
             // Two knight_gold and one knight_ice is as valid as three of one kind, so only the
             // sum can be checked.
             int32_t sum = 0;
             for (const auto& [code, count] : o.skins) {
                 EXPECT_TRUE(code == "knight_gold" || code == "knight_ice") << code;
                 sum += count;
             }
             EXPECT_EQ(sum, 3);
             // Unlike the single draw above, separate draws leave the random mark unset.
             EXPECT_FALSE(o.EnableRandom);
         }},
        {"Equipment RANDOM", item("Equipment", "RANDOM", 2),
         R"({"equipments":[{"e_name_code":"","level":1,"rarity":2},{"e_name_code":"","level":1,"rarity":2}]})"},
        {"Equipment with an unknown code", item("Equipment", "no_such_gear"), "{}"},
        {"Equipment with a code", item("Equipment", "sword_r1", 1),
         R"({"equipments":[{"e_name_code":"sword_r1","level":1,"rarity":2}]})"},
        {"Armor hidden", item("Armor", std::nullopt, 2, false, true),
         R"({"equipments":[{"e_name_code":"","level":1,"rarity":2},{"e_name_code":"","level":1,"rarity":2}]})"},
        {"Armor shown: named gear of any kind", item("Armor", std::nullopt, 2), nullptr,
         [&](const OfferData& o) {
             ASSERT_EQ(o.equipments.size(), 2u);
             // Neither the item name nor the rarity narrows this draw: weapons are accepted for
             // Armor, and so is sword_r1 although rarity 2 was asked for.
             for (const auto& name : gearNames(o))
                 EXPECT_TRUE(allGear.contains(name)) << name;
             // The items carry the requested rarity, whatever rarity the drawn gear row has.
             for (const auto& e : o.equipments)
                 EXPECT_EQ(e->rarity, ItemRarity::Rare);
         }},
        {"a gear name code as the item", item("plate_r2", std::nullopt, 1),
         R"({"equipments":[{"e_name_code":"plate_r2","level":1,"rarity":2}]})"},
        {"an empty name", item("", std::nullopt), "{}"},
        {"names match case-sensitively", item("gold", std::nullopt)},
        {"a box id", item("SomeBox", std::nullopt)},
        {"Shard stays none", item("Shard", "owl")},
        {"Shard_ stays none", item("Shard_owl", std::nullopt)},
        {"Gold:250", text("Gold:250"), R"({"gold":250.0})"},
        {"Ruby:x counts 0", text("Ruby:x"), "{}"},
        {"Equipment:4:2: two hidden items of rarity 4", text("Equipment:4:2"),
         R"({"equipments":[{"e_name_code":"","level":1,"rarity":4},{"e_name_code":"","level":1,"rarity":4}]})"},
        {"Skin:name:1", text("Skin:knight_ice:1"), R"({"skins":{"knight_ice":1}})"},
        {"KeySilver:3", text("KeySilver:3"), R"({"keys":{"silver":3}})"},
        {"Material:4", text("Material:4"), R"({"material":{"random":4}})"},
        {"a gear code string: rarity then count", text("sword_r2:3:2"),
         R"({"equipments":[{"e_name_code":"sword_r2","level":1,"rarity":3},)"
         R"({"e_name_code":"sword_r2","level":1,"rarity":3}]})"},
        {"a bare Gold counts 0", text("Gold"), "{}"},
        {"a bare Equipment gives nothing", text("Equipment"), "{}"},
        {"Key strings are no reward strings", text("Key:2")},
        {"an unknown name", text("Nothing:1")},
        {"a lower-case name", text("gold:5")},
        {"a Shard string", text("Shard:2:owl")},
        {"an empty string", text("")},
        {"two gold strings and an unknown one",
         [] { return GachaManager::GetListBPOffer("Gold:10;Gold:5;Nothing:3"); }, R"({"gold":15.0})"},
        {"no strings at all", [] { return GachaManager::GetListBPOffer(""); }, "{}"},
    };
    for (const auto& c : cases) {
        // All cases share one test, so this label is what tells a failure's case apart.
        SCOPED_TRACE(c.what);
        const std::shared_ptr<OfferData> offer = c.make();
        if (c.expected == nullptr && !c.check) {
            // The message is evaluated only when the expectation fails, which is when offer is not
            // null, so the dereference is never reached with a null pointer.
            EXPECT_FALSE(offer) << offer->ToString();
            continue;
        }
        ASSERT_TRUE(offer);
        if (c.check)
            c.check(*offer);
        else
            EXPECT_EQ(offer->ToString(), textOf(c.expected));
    }
}

// An empty pool gives an empty bundle rather than null, so callers can tell it from an unknown
// name. SaveConfigs replaces the rows stored by SetUp: one Shop skin remains and no gear.
TEST_F(GachaItemNamesTest, EmptyCandidatePoolsGiveEmptyBundlesWithALogLine) {
    DBHelper::SaveConfigs(RecordList<DBSkin>{
        std::make_shared<DBSkin>(DBSkin{3, 0, 0, "archer_red", "n", "Archer", "red", 3, "Shop"})});
    DBHelper::SaveConfigs(RecordList<DBEquipment>{});
    const engine::log::TestModeLog testModeLog;
    // One capture spans all the calls, so the counts below add up over them.
    engine::log::Capture capture;
    const std::string empty = OfferData().ToString();
    EXPECT_EQ(GachaManager::GetByBoxItemByName("Skin", "", 2, 0, false, false)->ToString(), empty);
    // Even when each of the 2 skins would be drawn separately, the empty pool is logged once per
    // call, not once per skin.
    EXPECT_EQ(GachaManager::GetByBoxItemByName("Skin", std::nullopt, 2, 0, true, false)->ToString(), empty);
    EXPECT_EQ(GachaManager::GetBPOffer("Skin")->ToString(), empty);
    // One line from each of the three ways to ask for a random skin: an empty tag, random-each,
    // and a reward string.
    EXPECT_EQ(capture.count("has no skin placed in Summon"), 3u);
    EXPECT_EQ(GachaManager::GetByBoxItemByName("Gear", std::nullopt, 2, 1, false, false)->ToString(), empty);
    EXPECT_EQ(capture.count("has no gear row to draw"), 1u);
    // A named skin needs no pool.
    EXPECT_EQ(entry(GachaManager::GetByBoxItemByName("Skin", "archer_red", 2, 0, false, false)->skins,
                    std::string("archer_red")),
              2);
}

}  // namespace
