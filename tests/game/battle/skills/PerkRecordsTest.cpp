// Perk rows into perk models, the name-code and chance accessors, per-world weights, the weighted roll and
// the shipped perk rows.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "game/battle/session/RunStateFixture.h"
#include "game/battle/skills/DBHelperPerks.h"
#include "game/battle/skills/PerkUtils.h"
#include "game/database/DBHelperConfigTables.h"
#include "game/database/DBService.h"
#include "game/database/ShippedDatabase.h"
#include "game/database/records/RecordsTestSupport.h"
#include "support/TestFolders.h"

namespace {

using runstate::PerkRow;
using PerkList = std::vector<std::shared_ptr<PerkModel>>;

// Turns perk rows into models through DBHelper and compares them field by field, in three
// settings. The conversion tests fill a DBPerk in memory and need no database; the table tests
// write perk and chance rows first and then look up, list or draw; the last test builds the
// shipped database and holds it against its JSON source. Weights are not stored in the model but
// looked up per world when asked for, so a model made earlier has to follow later changes of the
// chance rows. Draws get their own seeded generator, which makes their results repeatable.
ActivePerkStat perkLevel(float dmgRatio) {
    ActivePerkStat stat;
    stat.dmgRatio = dmgRatio;
    return stat;
}

// Only the number of values matters to the callers, as it sets the top level; 0.5 is filler.
PassiveStatDetail values(const char* stat, size_t count) {
    PassiveStatDetail detail;
    detail.passive_stat = std::string(stat);
    detail.passive_values.assign(count, 0.5f);
    return detail;
}

// Level 3 is left unset, so the third entry holds level 4. An index in the list is therefore not
// the level number minus one when a column is missing.
TEST(PerkConversionTest, ActiveLevelsKeepColumnOrderAndSkipAbsentOnes) {
    DBPerk row;
    row.name_code = "MagicBall";
    row.active_lv1 = perkLevel(1);
    row.active_lv2 = perkLevel(2);
    row.active_lv4 = perkLevel(4);
    const auto perk = DBHelper::GetPerkModelFromDB(row);
    ASSERT_EQ(perk->m_ActivePerkStats->size(), 3u);
    EXPECT_FLOAT_EQ((*perk->m_ActivePerkStats)[0].dmgRatio, 1);
    EXPECT_FLOAT_EQ((*perk->m_ActivePerkStats)[1].dmgRatio, 2);
    EXPECT_FLOAT_EQ((*perk->m_ActivePerkStats)[2].dmgRatio, 4);
    // A row without passive data leaves this empty instead of pointing to an empty set.
    EXPECT_FALSE(perk->m_PassivePerkStats);
    EXPECT_EQ(perk->currentStacking, 0);
    EXPECT_FALSE(perk->m_LevelUp);
}

// The top level is the smaller of 5 and the shortest list: {5, 3, 4} gives 3 and {7} is cut to 5.
// With no stats nothing lowers the limit, so it stays 5, while a single empty list brings it down
// to 0.
TEST(PerkConversionTest, PassiveTopLevelIsTheShortestValueListAtMostFive) {
    struct Case {
        std::vector<size_t> counts;
        int32_t totalLevel;
    } cases[] = {{{5, 3, 4}, 3}, {{7}, 5}, {{5}, 5}, {{}, 5}, {{2, 0}, 0}};
    for (const Case& c : cases) {
        DBPerk row;
        row.name_code = "HermesWings";
        PassiveStatData data;
        for (size_t count : c.counts)
            data.stats.push_back(values("bonus_speed", count));
        // Assigned even when it holds no stats, so the case without lists still counts as a
        // passive perk.
        row.passive_level_values = data;
        const auto perk = DBHelper::GetPerkModelFromDB(row);
        ASSERT_TRUE(perk->m_PassivePerkStats);
        EXPECT_EQ(perk->m_PassivePerkStats->totalLevel, c.totalLevel) << c.counts.size();
        // A stat with a short or empty list limits the level but stays in the model.
        EXPECT_EQ(perk->m_PassivePerkStats->m_Stats.size(), c.counts.size());
    }
}

// An unknown piece is not dropped: it becomes OldSword and keeps its place in the list. Only
// pieces of length zero vanish, so ",,Torch,,Gold" gives two entries. The space after a comma
// belongs to the name and makes it unknown.
TEST(PerkConversionTest, CommaListsSplitWithoutTrimmingAndDropEmptyPieces) {
    struct Case {
        const char* text;
        std::vector<PerkType> types;
    } cases[] = {
        {"MagicBall,SerpentVenom", {PerkType::MagicBall, PerkType::SerpentVenom}},
        {"MagicBall, SerpentVenom", {PerkType::MagicBall, PerkType::OldSword}},  // " SerpentVenom" is no name
        {"MagicBall,", {PerkType::MagicBall}},
        {",,Torch,,Gold", {PerkType::Torch, PerkType::Gold}},
        {"magicball", {PerkType::OldSword}},  // exact case only
        {"", {}},
    };
    for (const Case& c : cases) {
        DBPerk row;
        row.name_code = "BallOfDestruction";
        // Both columns get the same text because both must follow the same splitting rules.
        row.perk_cond = c.text;
        row.upgrade_info = c.text;
        const auto perk = DBHelper::GetPerkModelFromDB(row);
        EXPECT_EQ(*perk->m_PerkCondition, c.types) << c.text;
        EXPECT_EQ(*perk->m_ListUpgrade, c.types) << c.text;
    }
}

// Clone copies the counter but only the pointer to the level list. Stacking on a copy leaves the
// source at 1, whereas a level added through the copy appears in the source as well.
TEST(PerkModelCloneTest, ACloneStacksAloneButSharesTheLevelList) {
    DBPerk row;
    row.name_code = "Torch";
    row.active_lv1 = perkLevel(1);
    const auto source = DBHelper::GetPerkModelFromDB(row);
    source->currentStacking = 1;
    const auto copy = source->Clone();
    copy->currentStacking = 3;
    EXPECT_EQ(source->currentStacking, 1);
    EXPECT_EQ(copy->m_ActivePerkStats, source->m_ActivePerkStats);
    copy->m_ActivePerkStats->push_back(perkLevel(2));
    EXPECT_EQ(source->m_ActivePerkStats->size(), 2u);
    EXPECT_EQ(copy->m_Data, source->m_Data);
}

class PerkTablesTest : public runstate::RunStateTest {
protected:
    // Replaces the chance table: one row per entry, keyed by world id text.
    static void setChances(const std::vector<std::pair<std::string, std::map<std::string, int32_t>>>& rows) {
        RecordList<DBPerkChance> chances;
        for (const auto& [perk, weights] : rows) {
            auto chance = std::make_shared<DBPerkChance>();
            chance->id = static_cast<int32_t>(chances.size()) + 1;
            chance->perk = perk;
            // The map has to be created before the loop writes through it. World ids are text
            // keys, and "0" is the default world.
            chance->data = OrderedMap<std::string, int32_t>();
            for (const auto& [world, weight] : weights)
                (*chance->data)[world] = weight;
            chances.push_back(chance);
        }
        DBHelper::SaveConfigs(chances);
    }

    // A name without a row leaves a null entry, so positions in the result match positions in the
    // names.
    static PerkList models(const std::vector<std::string>& names) {
        PerkList list;
        for (const auto& name : names)
            list.push_back(DBHelper::GetPerkModelByNameCode(name));
        return list;
    }

    // Null entries are shown as "-" so that a missing perk appears in a failed comparison and is
    // not dereferenced.
    static std::vector<std::string> names(const PerkList& perks) {
        std::vector<std::string> out;
        for (const auto& perk : perks)
            out.push_back(perk ? perk->m_NameCode : "-");
        return out;
    }
};

// Letter case is the only difference a lookup forgives: "MAGICBALL" is found, "Magic Ball" with
// its space is not. The lookups by enum end at the same rows, and a value without a row or the
// None skill gives no model.
TEST_F(PerkTablesTest, NameCodeLookupsIgnoreLetterCase) {
    setPerks(
        {{"OldSword", "Weapon"}, {"MagicBall"}, {""}, {"ArrowRain", "ActiveSkill", 5, 0, "", "", 1, true}});
    EXPECT_EQ(DBHelper::GetDBPerkByNameCode("magicball")->name_code, "MagicBall");
    EXPECT_EQ(DBHelper::GetPerkModelByNameCode("MAGICBALL")->m_PerkName, PerkType::MagicBall);
    EXPECT_EQ(DBHelper::GetPerkModelByNameCode("MagicBall")->m_Category, PerkCategory::ActiveSkill);
    // A row with an empty name code exists, so a lookup that read the table would find it.
    EXPECT_FALSE(DBHelper::GetPerkModelByNameCode(""));
    EXPECT_FALSE(DBHelper::GetDBPerkByNameCode(""));
    EXPECT_FALSE(DBHelper::GetPerkModelByNameCode("Magic Ball"));
    EXPECT_EQ(DBHelper::GetPerkModelByPerkNameType(PerkType::OldSword)->m_NameCode, "OldSword");
    EXPECT_EQ(DBHelper::GetPerkModelByPerkNameType(EquipmentPerkSkill::ArrowRain)->m_PerkName,
              PerkType::ArrowRain);
    EXPECT_FALSE(DBHelper::GetPerkModelByPerkNameType(static_cast<PerkType>(37)));
    EXPECT_FALSE(DBHelper::GetPerkModelByPerkNameType(EquipmentPerkSkill::None));
}

TEST_F(PerkTablesTest, ListsFollowTableOrderAndUnlockWorld) {
    // The seventh field is the unlock world, here 1, 2, 1 and 3. For world 2, ForActUnlock takes
    // those up to and including 2 and drops Brick, while UnlockAtWorld takes exactly 2 and leaves
    // Torch.
    setPerks({{"OldSword", "Weapon", 5, 0, "", "", 1},
              {"Torch", "ActiveSkill", 3, 0, "", "", 2},
              {"HermesWings", "PassiveSkill", 0, 5, "", "", 1},
              {"Brick", "ActiveSkill", 5, 0, "", "", 3}});
    EXPECT_EQ(DBHelper::GetListDBPerks().size(), 4u);
    EXPECT_EQ(names(DBHelper::GetListPerkModels()),
              (std::vector<std::string>{"OldSword", "Torch", "HermesWings", "Brick"}));
    EXPECT_EQ(names(DBHelper::GetListPerkModelsForActUnlock(2)),
              (std::vector<std::string>{"OldSword", "Torch", "HermesWings"}));
    EXPECT_EQ(names(DBHelper::GetListPerkModelsUnlockAtWorld(2)), (std::vector<std::string>{"Torch"}));
    EXPECT_TRUE(DBHelper::GetListPerkModelsUnlockAtWorld(4).empty());
    EXPECT_TRUE(DBHelper::GetAllConfigLocalPerks().empty());
    // No chance rows were set here, so these four come from setPerks, one for each perk.
    EXPECT_EQ(DBHelper::GetListPerkChances().size(), 4u);
    EXPECT_EQ(DBHelper::GetPerkChance("Torch")->perk, "Torch");
    // Unlike the lookup by name code, the chance lookup does not ignore letter case.
    EXPECT_FALSE(DBHelper::GetPerkChance("torch"));  // exact match
    EXPECT_FALSE(DBHelper::GetPerkChance(std::nullopt));
}

// The fixture gives level n a ratio of n, so the remaining ratios show which level went missing:
// MagicBall keeps 1, 3, 4 and Torch keeps 2, 3.
TEST_F(PerkTablesTest, AnUnreadableLevelColumnSkipsThatLevelAndKeepsTheRow) {
    setPerks({{"MagicBall", "ActiveSkill", 4}, {"Torch", "ActiveSkill", 3}, {"Brick", "ActiveSkill", 2}});
    SqlConnection& sql = DBService::getInstance().GetConnection();
    // This text breaks off and is no JSON at all; the next one is valid JSON with a string where a
    // number belongs. Both must lead to the same skipped level and the same message.
    sql.exec(R"(update DBPerk set db_active_lv2 = '{"dmgRatio": 1.' where name_code = 'MagicBall')");
    sql.exec(R"(update DBPerk set db_active_lv1 = '{"dmgRatio": "lots"}' where name_code = 'Torch')");
    // The other JSON columns stay strict: a row whose data is no JSON is left out as before.
    sql.exec(R"(update DBPerk set db_data = 'not json' where name_code = 'Brick')");
    // The updates went straight to SQL, past DBHelper's memory cache, so the database is opened
    // again before the rows are read.
    openDatabase();
    engine::log::Capture log;
    const auto perks = DBHelper::GetListPerkModels();
    // Brick is gone altogether, while the two rows with a bad level are still present and in table
    // order.
    ASSERT_EQ(names(perks), (std::vector<std::string>{"MagicBall", "Torch"}));
    std::vector<float> ratios;
    for (const ActivePerkStat& stat : *perks[0]->m_ActivePerkStats)
        ratios.push_back(stat.dmgRatio);
    EXPECT_EQ(ratios, (std::vector<float>{1, 3, 4}));
    ratios.clear();
    for (const ActivePerkStat& stat : *perks[1]->m_ActivePerkStats)
        ratios.push_back(stat.dmgRatio);
    EXPECT_EQ(ratios, (std::vector<float>{2, 3}));
    EXPECT_TRUE(log.contains("DBPerk: column \"db_active_lv2\" holds no readable JSON"));
    EXPECT_TRUE(log.contains("DBPerk: column \"db_active_lv1\" holds no readable JSON"));
    // The text itself stays out of the log.
    EXPECT_FALSE(log.contains("lots"));
}

// A weight of 0 for the asked world counts as none given: MagicBall has 0 for world 3 and still
// gets the 10 of world "0". Torch has no default, so it weighs 25 in world 3 and 0 in world 1.
TEST_F(PerkTablesTest, WeightsFallBackToTheDefaultWorld) {
    setPerks({{"MagicBall"}, {"Torch"}, {"Brick"}});
    setChances({{"MagicBall", {{"0", 10}, {"3", 0}}}, {"Torch", {{"3", 25}}}});
    const auto perks = models({"MagicBall", "Torch", "Brick"});
    EXPECT_EQ(perks[0]->GetPerkChance(3), 10);
    EXPECT_EQ(perks[0]->GetPerkChance(7), 10);
    EXPECT_EQ(perks[1]->GetPerkChance(3), 25);
    EXPECT_EQ(perks[1]->GetPerkChance(1), 0);
    EXPECT_EQ(perks[2]->GetPerkChance(3), 0);  // no chance row
}

// The models are fetched once and asked again after each change, so a weight remembered from an
// earlier call would be caught. Replacing the table, saving one row and deleting one row are
// separate paths, and each has to refresh the weights.
TEST_F(PerkTablesTest, KeptWeightsFollowEveryChangeOfTheChanceRows) {
    setPerks({{"MagicBall"}, {"Torch"}});
    setChances({{"MagicBall", {{"0", 10}}}});
    const auto perks = models({"MagicBall", "Torch"});
    ASSERT_EQ(perks[0]->GetPerkChance(3), 10);
    // Asks for Torch while it has no row, so that a remembered "no weight" must give way as well
    // once the row appears.
    ASSERT_EQ(perks[1]->GetPerkChance(3), 0);

    setChances({{"MagicBall", {{"0", 4}}}, {"Torch", {{"3", 7}}}});
    EXPECT_EQ(perks[0]->GetPerkChance(3), 4) << "a replaced table";
    EXPECT_EQ(perks[1]->GetPerkChance(3), 7);

    auto torch = DBHelper::GetPerkChance("Torch");
    ASSERT_TRUE(torch);
    // The change is made on a new record, which reaches the table only through AddNewItem, the
    // path that saves a single row.
    auto changed = std::make_shared<DBPerkChance>(*torch);
    (*changed->data)["3"] = 30;
    DBHelper::AddNewItem(changed);
    EXPECT_EQ(perks[1]->GetPerkChance(3), 30) << "one row saved";

    DBHelper::memoryCache.DeleteId<DBPerkChance>("Torch");
    EXPECT_EQ(perks[1]->GetPerkChance(3), 0) << "a deleted row";
    // Deleting Torch's row must leave the other perk's weight as it was.
    EXPECT_EQ(perks[0]->GetPerkChance(3), 4);
}

// With equal weights the first perk is expected 5000 times in 10000 draws, with a standard
// deviation of 50. The bounds lie six deviations to either side, so they catch a skewed draw and
// not ordinary scatter.
TEST_F(PerkTablesTest, EqualWeightsDrawEachAboutHalfTheTime) {
    setPerks({{"MagicBall"}, {"Torch"}});
    setChances({{"MagicBall", {{"0", 1}}}, {"Torch", {{"0", 1}}}});
    const auto list = models({"MagicBall", "Torch"});
    engine::Random random(42);
    int first = 0;
    for (int i = 0; i < 10000; ++i) {
        const auto drawn = PerkUtils::RandomPerkByChance(list, 1, 1, random);
        ASSERT_EQ(drawn.size(), 1u);
        if (drawn[0] == list[0]) ++first;
    }
    EXPECT_GT(first, 4700);
    EXPECT_LT(first, 5300);
}

// When no candidate has a positive weight the result is empty for each take tried, even one above
// the number of candidates. Beside a positive weight, a take of 3 still yields only the one perk
// that can be drawn.
TEST_F(PerkTablesTest, ZeroWeightsDrawNothing) {
    setPerks({{"MagicBall"}, {"Torch"}, {"Brick"}});
    setChances({{"MagicBall", {{"0", 0}}}, {"Torch", {{"0", 0}}}, {"Brick", {{"0", 5}}}});
    engine::Random random(7);
    const auto zeros = models({"MagicBall", "Torch"});
    for (int32_t take : {-1, 0, 1, 2, 5})
        EXPECT_TRUE(PerkUtils::RandomPerkByChance(zeros, 1, take, random).empty()) << take;
    // A weight below 1 is never drawn beside a positive one.
    const auto mixed = models({"MagicBall", "Brick", "Torch"});
    EXPECT_EQ(names(PerkUtils::RandomPerkByChance(mixed, 1, 3, random)), (std::vector<std::string>{"Brick"}));
}

// Draws are made without putting perks back, so a take of 3 from two candidates ends after two.
// Torch comes first with a probability of 1000/1001; once it is out, MagicBall is the only one
// left and is drawn despite its weight of 1.
TEST_F(PerkTablesTest, ATakeBeyondTheCandidatesReturnsEachOnceInDrawOrder) {
    setPerks({{"MagicBall"}, {"Torch"}});
    setChances({{"MagicBall", {{"0", 1}}}, {"Torch", {{"0", 1000}}}});
    const PerkList list = models({"MagicBall", "Torch"});
    // Copies the pointers, which is enough to show later that no entry was removed or moved.
    const PerkList before = list;
    engine::Random random(3);
    const auto drawn = PerkUtils::RandomPerkByChance(list, 1, 3, random);
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_NE(drawn[0], drawn[1]);
    // The first draw takes the heavy perk almost always; the second takes the one left.
    int heavyFirst = 0;
    for (int i = 0; i < 100; ++i)
        if (PerkUtils::RandomPerkByChance(list, 1, 3, random)[0] == list[1]) ++heavyFirst;
    // About 99.9 of 100 are expected; the lower bound leaves room for a few light first draws.
    EXPECT_GE(heavyFirst, 95);
    EXPECT_EQ(list, before);  // the input keeps its entries and order
}

// Order counts as well as choice, since the names are compared in the sequence drawn. Twenty
// rounds of three from five perks make it very unlikely that two different seeds agree throughout.
TEST_F(PerkTablesTest, TheSameSeedGivesTheSameDraws) {
    setPerks({{"OldSword", "Weapon"}, {"MagicBall"}, {"Torch"}, {"Brick"}, {"Axe"}});
    setChances({{"OldSword", {{"0", 3}}},
                {"MagicBall", {{"0", 5}}},
                {"Torch", {{"0", 1}}},
                {"Brick", {{"0", 8}}},
                {"Axe", {{"0", 2}}}});
    const auto list = models({"OldSword", "MagicBall", "Torch", "Brick", "Axe"});
    auto draws = [&](uint64_t seed) {
        // Created inside the call, so both runs with seed 11 start from the same state; a
        // generator shared between calls would carry on from where the first run ended.
        engine::Random random(seed);
        std::vector<std::vector<std::string>> out;
        for (int i = 0; i < 20; ++i)
            out.push_back(names(PerkUtils::RandomPerkByChance(list, 1, 3, random)));
        return out;
    };
    EXPECT_EQ(draws(11), draws(11));
    EXPECT_NE(draws(11), draws(12));
}

class ShippedPerksTest : public ::testing::Test {
protected:
    // The order matters: the connection is closed before its file is removed, the shipped database
    // is built at the same path, and only then is it opened again. DBHelper then reads the shipped
    // rows through the usual service.
    void SetUp() override {
        db.service->Close();
        std::filesystem::remove(db.file);
        BuildShippedDatabase(std::filesystem::path(VEXBOLT_SOURCE_DIR) / "assets", db.file);
        db.reopen();
    }
    TempDatabase db;
};

// Splits the source text on its own, so the expected lists do not come from the conversion under
// test. It follows the same rules: no trimming and no empty pieces.
std::vector<std::string> split(const std::string& text) {
    std::vector<std::string> out;
    size_t start = 0;
    // Moving start past the found comma ends the loop: for "A,,B" it goes 0, 2, 3 and then 5,
    // beyond the size of 4. A text without a comma takes its end from the size and is one piece.
    while (start <= text.size()) {
        size_t end = text.find(',', start);
        if (end == std::string::npos) end = text.size();
        if (end > start) out.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

// Checks shipped data and conversion together: a misspelt name in the JSON fails here, where the
// conversion itself would quietly turn it into OldSword.
TEST_F(ShippedPerksTest, EveryShippedRowConvertsExactly) {
    std::ifstream in(std::filesystem::path(VEXBOLT_SOURCE_DIR) / "assets/db/DBPerk.json");
    const auto source = nlohmann::json::parse(in);
    const auto perks = DBHelper::GetListPerkModels();
    // The fixed count guards against an empty or shortened source, with which the loop would pass
    // while checking little. It has to be changed along with the shipped rows.
    ASSERT_EQ(source.size(), 15u);
    ASSERT_EQ(perks.size(), source.size());
    // Pairs entries by index, which relies on the database keeping the order of the JSON rows.
    for (size_t i = 0; i < perks.size(); ++i) {
        const auto& row = source[i];
        const auto& perk = *perks[i];
        const std::string code = row["name_code"];
        SCOPED_TRACE(code);
        EXPECT_EQ(perk.m_NameCode, code);
        EXPECT_EQ(perk.m_Name, row["name"].get<std::string>());
        // Exact names: nothing falls back to the member of value 0.
        ASSERT_TRUE(EnumFromName<PerkType>(code));
        EXPECT_EQ(perk.m_PerkName, *EnumFromName<PerkType>(code));
        const auto category = EnumParse<PerkCategory>(row["category"].get<std::string>());
        ASSERT_TRUE(category);
        EXPECT_EQ(perk.m_Category, *category);
        size_t levels = 0;
        // A column may be absent or null in the source; both mean that the level does not exist.
        for (const char* column : {"active_lv1", "active_lv2", "active_lv3", "active_lv4", "active_lv5"})
            if (row.contains(column) && !row[column].is_null()) ++levels;
        EXPECT_EQ(perk.m_ActivePerkStats->size(), levels);
        for (const auto& [column, list] :
             {std::pair{"perk_cond", perk.m_PerkCondition}, std::pair{"upgrade_info", perk.m_ListUpgrade}}) {
            // Stays empty when the column is missing or is no string, and the model must then hold
            // an empty list, not a null one.
            std::vector<PerkType> expected;
            if (row.contains(column) && row[column].is_string())
                for (const std::string& name : split(row[column].get<std::string>())) {
                    // Needs an exact name, so a stray space or wrong letter case in the shipped
                    // list stops the test and names the piece.
                    const auto type = EnumFromName<PerkType>(name);
                    ASSERT_TRUE(type) << name;
                    expected.push_back(*type);
                }
            EXPECT_EQ(*list, expected) << column;
        }
        // Having at least one active level is what makes a perk active; a perk with none must
        // carry passive data, or it would have no levels of either kind.
        EXPECT_EQ(perk.IsActive(), levels > 0);
        if (!perk.IsActive()) {
            EXPECT_TRUE(perk.m_PassivePerkStats);
        }
    }
    // One result is written out by hand, as a check that does not depend on the split helper or
    // the JSON.
    const auto sword = DBHelper::GetPerkModelByNameCode("SwordOfLight");
    ASSERT_TRUE(sword);
    EXPECT_EQ(*sword->m_PerkCondition, (std::vector<PerkType>{PerkType::OldSword, PerkType::HolyChalice}));
}

}  // namespace
