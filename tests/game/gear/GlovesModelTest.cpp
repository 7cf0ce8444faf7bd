// Covers the gloves model and rules: attack and health from the bases, the ratio and the formulas, the
// costs of an enhance level with their fallbacks, a pair built from its row and kind, the equipped pair's
// stats, the boost-table bonuses with their texts, and new pairs with their uids and draws.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "game/core/AbbrevationUtils.h"
#include "game/core/EconomyRandom.h"
#include "game/database/DBHelper.h"
#include "game/database/GameRulesFixture.h"
#include "game/database/models/HeroMainStatModel.h"
#include "game/database/records/DBUserProperty.h"
#include "game/database/records/GearTables.h"
#include "game/database/records/OfferData.h"
#include "game/database/records/SideModeTables.h"
#include "game/gear/GlovesHelper.h"
#include "game/gear/GlovesModel.h"
#include "game/gear/GlovesUtils.h"
#include "game/resources/LanguageUtils.h"
#include "game/rules/OfflineLogic.h"

namespace {

// The tests fill small tables of gloves kinds, upgrade costs and boosts, then check what the
// gloves code derives from them. A player's row becomes a model through SetGlove, which combines
// the row with its kind and computes attack, health and the skill boost from level plus enhance
// level. The equipped pair is found through the uid in the player's data, so a pair is stored
// before it is equipped. Bases and formulas are cached between calls, and a test that changes them
// resets that cache. Draws of new pairs depend on the shared random generator, which is seeded
// where the order matters.
std::shared_ptr<DBGloves> glovesModelKind(int32_t id, const char* code, int32_t rarity, const char* skill,
                                          const char* boost) {
    auto kind = std::make_shared<DBGloves>();
    kind->id = id;
    kind->namecode = code;
    kind->rarity = rarity;
    kind->skill_name = skill;
    kind->fn_skill_boost = boost;
    return kind;
}

// The value is kept as formula text in level and is only worked out when a bonus is looked up for
// a given level.
std::shared_ptr<DBChallengeBalrogBoost> glovesModelBoost(int32_t id, const char* code, const char* stat,
                                                         const char* value) {
    auto row = std::make_shared<DBChallengeBalrogBoost>();
    row->id = id;
    row->namecode = code;
    row->stat = stat;
    row->fn_value = value;
    return row;
}

// The shared tables hold two kinds of rarity 0, one of rarity 1, one of rarity 2 and none above.
// Later tests rely on that spread: rarity 0 leaves a choice to the draw, rarity 1 leaves none, and
// rarity 4 has nothing to draw from.
class GlovesModelTest : public gamerules::GameRulesTest {
protected:
    void SetUp() override {
        // The base set-up comes first, since the guest and the config rows are added on top of it.
        GameRulesTest::SetUp();
        gameData = makeGuest();
        DBHelper::SaveConfigs(RecordList<DBGloves>{
            glovesModelKind(1, "gloves_axe", 0, "axe", "0.05+0.01*level"),
            glovesModelKind(2, "gloves_coin", 0, "magic_coin", "0.05+0.01*level"),
            glovesModelKind(3, "gloves_ball", 1, "magic_ball", "0.1+0.012*level"),
            glovesModelKind(4, "gloves_odd", 2, "fury", "level*(0.1"),  // does not compile
        });
        // Enhance level l: six entries, one per rarity up to Mythic.
        RecordList<DBGlovesUpgrade> costs;
        // Only the sixth entry changes with the level, so a result shows which row it came from:
        // at enhance level 2 it is 6 + 2 = 8 to enhance and 60 + 2 = 62 to dismantle.
        for (int32_t level = 0; level <= 2; ++level) {
            auto row = std::make_shared<DBGlovesUpgrade>();
            row->id = level + 1;
            row->level = level;
            row->enhance_cost = std::vector<int32_t>{1, 2, 3, 4, 5, 6 + level};
            row->dismantle_cost = std::vector<int32_t>{10, 20, 30, 40, 50, 60 + level};
            costs.push_back(row);
        }
        // Level 3 has a row whose cost lists stay unset, and from level 4 on there is no row. The
        // cost test tells these two fallbacks apart.
        auto listless = std::make_shared<DBGlovesUpgrade>();
        listless->id = 10;
        listless->level = 3;
        costs.push_back(listless);
        DBHelper::SaveConfigs(costs);
    }

    // The uid is built from the code and the level, so two pairs that share both also share a uid.
    // The row is not stored here; a test that needs it in the database adds it itself.
    static std::shared_ptr<DBPlayerGloves> pair(const char* code, int32_t level, int32_t enhance,
                                                int32_t rarity,
                                                std::vector<DBPlayerGloves::BonusStat> bonus = {}) {
        auto row = std::make_shared<DBPlayerGloves>();
        row->uid = std::string("uid-") + code + "-" + std::to_string(level);
        row->playerUid = "player-1";
        row->name_code = code;
        row->level = level;
        row->enhance_level = enhance;
        row->rarity = rarity;
        row->bonus_stat = std::move(bonus);
        return row;
    }
    // Game data is fetched anew on each call, so the tests change the same record that the gloves
    // code reads.
    static DBUserProperty& data() { return *DBHelper::GetGameData()->data; }

    std::shared_ptr<DBGameData> gameData;
};

// Only the sum of level and enhance level counts: 5 + 2 gives the same stats as 7 + 0. The rarity
// picks one of six bases, and a rarity past the end takes the last. The stats are fractions, so
// 1.9341 is shown as 193%.
TEST_F(GlovesModelTest, AttackAndHealthGrowWithItemPlusEnhanceLevel) {
    struct Case {
        const char* what;
        int32_t level, enhance, rarity;
        double atk, hp;
        const char* atkText;
        const char* hpText;
    } cases[] = {
        {"a new common pair", 1, 0, 0, 1.23, 0.11, "123%", "11%"},
        {"level 5 enhanced twice", 5, 2, 0, 1.9341, 0.1621, "193%", "16%"},
        {"level 7 not enhanced", 7, 0, 0, 1.9341, 0.1621, "193%", "16%"},
        {"mythic takes the sixth base", 1, 0, 5, 1.75, 0.15, "175%", "15%"},
        {"exotic is past the bases: the last", 1, 0, 6, 1.75, 0.15, "175%", "15%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GlovesModel model;
        model.SetGlove(*pair("gloves_axe", c.level, c.enhance, c.rarity));
        EXPECT_NEAR(model.m_ATK, c.atk, 5e-5);
        EXPECT_NEAR(model.m_HP, c.hp, 5e-5);
        EXPECT_EQ(AbbrevationUtils::AbbreviateNumber(model.m_ATK * 100, 0, 4, 3) + "%", c.atkText);
        EXPECT_EQ(AbbrevationUtils::AbbreviateNumber(model.m_HP * 100, 0, 4, 3) + "%", c.hpText);
    }
    const auto five = GlovesUtils::GetGlovesMainStat(5 + 2, 0);
    const auto seven = GlovesUtils::GetGlovesMainStat(7, 0);
    EXPECT_EQ(five, seven) << "(level - 1)/6 is not truncated";
    // The ratio is a float widened to double. Written as a plain double it could differ by up to
    // about 6e-8, which is more than the 1e-12 tolerance leaves room for.
    const double ratio = static_cast<double>(1.0667989f);
    // At level 7 attack raises the ratio to the power 7, health only to the power 6. At level 1
    // both powers are 0, which leaves the bare bases 1.23 and 0.11.
    EXPECT_NEAR(seven.first, 123 * std::pow(ratio, 7.0) / 100, 1e-12);
    EXPECT_NEAR(seven.second, 11 * std::pow(ratio, 6.0) / 100, 1e-12);
    // A negative rarity has no base, and both stats come back as 0.
    EXPECT_EQ(GlovesUtils::GetGlovesMainStat(1, -1), (std::pair<double, double>{0.0, 0.0}));
}

TEST_F(GlovesModelTest, ANewRatioCountsAtOnceWhileBasesAndFormulasStayUntilTheNextRun) {
    EXPECT_NEAR(GlovesUtils::GetGlovesMainStat(2, 0).second, 0.11 * static_cast<double>(1.0667989f), 1e-12);
    // Three settings change at once, but only the ratio is read again on the next call: health at
    // level 2 becomes 0.11*2 = 0.22. The new base of 50 would have given 1 instead.
    setConfig({{"gloves_ratio_value", "2"}, {"gloves_base_hp", "50"}, {"gloves_fn_hp", "base"}});
    EXPECT_NEAR(GlovesUtils::GetGlovesMainStat(2, 0).second, 0.22, 1e-12);
    EXPECT_NEAR(GlovesUtils::GetGlovesMainStat(1, 0).first, 1.23, 1e-12);
    GlovesUtils::ResetCache();  // as a new run
    // After the reset the formula is just the base, so level and ratio drop out and 50/100 = 0.5
    // remains.
    EXPECT_NEAR(GlovesUtils::GetGlovesMainStat(2, 3).second, 0.5, 1e-12) << "one base: every rarity takes it";
    setConfig({{"gloves_base_atk", "abc|"}});
    // The changed base is cached as well, so without this reset the old attack would still be
    // returned.
    GlovesUtils::ResetCache();
    EXPECT_EQ(GlovesUtils::GetGlovesMainStat(4, 0).first, 0.0) << "a base that does not parse counts as 0";
}

// The enhance level selects the row and the rarity selects the entry in its lists. A rarity past
// the sixth entry takes the sixth; a row without lists and a missing row both cost 1, but only the
// missing row is logged.
TEST_F(GlovesModelTest, CostsComeFromTheEnhanceLevelsRowWithFallbacks) {
    struct Case {
        const char* what;
        int32_t enhance, rarity;
        int32_t enhanceCost, dismantleCost;
        size_t logged;
    } cases[] = {
        {"common at 0", 0, 0, 1, 10, 0},
        {"mythic at 2", 2, 5, 8, 62, 0},
        {"exotic past six entries: the sixth", 2, 6, 8, 62, 0},
        {"a row without lists", 3, 1, 1, 1, 0},
        {"no row for the level", 7, 1, 1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new capture in each case starts the count from zero.
        engine::log::Capture log;
        EXPECT_EQ(DBHelper::GetGlovesUpgradeCost(c.enhance, c.rarity), c.enhanceCost);
        // The count is read between the two lookups, so it covers the enhance cost alone.
        EXPECT_EQ(log.count("No gloves upgrade row"), c.logged) << "one line a lookup";
        EXPECT_EQ(DBHelper::GetGlovesDismantleCost(c.enhance, c.rarity), c.dismantleCost);
    }
    GlovesModel model;
    model.m_Rarity = ItemRarity::Exotic;
    model.m_EnhanceLevel = 2;
    // Holding exactly the cost of 8 is enough for the notice, and one less is not. The status is
    // requested again after the change because it is worked out from the material held at that
    // moment.
    data().gloves_material = 8;
    const auto status = OfflineLogic::CheckUpgradeGloves(model);
    EXPECT_EQ(status->material_enhance_cost, 8);
    EXPECT_EQ(status->material_dismantle_cost, 62);
    EXPECT_TRUE(status->ShouldShowNoti());
    data().gloves_material = 7;
    EXPECT_FALSE(OfflineLogic::CheckUpgradeGloves(model)->ShouldShowNoti());
}

TEST_F(GlovesModelTest, APairTakesItsRowItsKindsSkillAndOnlyHeroStatBonuses) {
    // Five bonuses go in and two come out. Luck is not a known stat, atk differs in case and one
    // entry has no name; the two that are kept stay in their order.
    const auto row = pair("gloves_ball", 4, 1, 1,
                          {{std::string("ATK"), 5},
                           {std::string("Luck"), 9},
                           {std::string("atk"), 1},
                           {std::nullopt, 2},
                           {std::string("CritDmg"), 7.5}});
    GlovesModel model;
    model.SetGlove(*row);
    EXPECT_EQ(model.uid, row->uid);
    EXPECT_EQ(model.playerUid, "player-1");
    EXPECT_EQ(model.m_Namecode, "gloves_ball");
    EXPECT_EQ(model.m_Rarity, ItemRarity::UnCommon);
    EXPECT_EQ(model.m_Level, 4);
    EXPECT_EQ(model.m_EnhanceLevel, 1);
    EXPECT_FALSE(model.m_Equipped);
    EXPECT_EQ(model.m_SkillNameBoost, "magic_ball");
    // The boost formula takes level plus enhance level, here 4 + 1 = 5, which gives 0.1 + 0.06 =
    // 0.16.
    EXPECT_NEAR(model.m_SkillBoostValue, 0.1 + 0.012 * 5, 1e-12);
    const std::vector<std::pair<HeroMainStat, double>> kept{{HeroMainStat::ATK, 5},
                                                            {HeroMainStat::CritDmg, 7.5}};
    EXPECT_EQ(model.m_ListBonus, kept) << "names that are no HeroMainStat are dropped";
    EXPECT_NEAR(model.m_ATK, GlovesUtils::GetGlovesMainStat(5, 1).first, 1e-12);

    // The argument replaces the enhance level and leaves the level at 4, so the sum becomes 4 + 3
    // = 7. The skill boost and the main stats are both worked out again, and the boost rises to
    // 0.1 + 0.084 = 0.184.
    model.UpdateLevel(3);
    EXPECT_NEAR(model.m_SkillBoostValue, 0.1 + 0.012 * 7, 1e-12);
    EXPECT_NEAR(model.m_ATK, GlovesUtils::GetGlovesMainStat(7, 1).first, 1e-12);

    // The given kind wins over the name code's.
    const auto other = DBHelper::GetDBGlovesByNamecode("gloves_axe");
    ASSERT_TRUE(other);
    const auto given = DBHelper::GetGlovesModelFromPlayerGloves(*row, other.get());
    EXPECT_EQ(given->m_SkillNameBoost, "axe");
    EXPECT_NEAR(given->m_SkillBoostValue, 0.05 + 0.01 * 5, 1e-12);
}

// The two cases differ in the skill name: without a kind there is none, while a kind with a broken
// formula keeps its name and boosts by 0. Main stats need no kind, so they stay above 0 in both.
TEST_F(GlovesModelTest, APairWithoutAUsableKindBoostsNoSkill) {
    struct Case {
        const char* what;
        const char* code;
        const char* skill;
    } cases[] = {
        {"a name code without a kind", "gloves_gone", nullptr},
        {"a boost formula that does not compile", "gloves_odd", "fury"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::log::Capture log;
        const auto model = DBHelper::GetGlovesModelFromPlayerGloves(*pair(c.code, 3, 0, 2));
        EXPECT_EQ(model->m_SkillNameBoost.has_value(), c.skill != nullptr);
        EXPECT_EQ(model->m_SkillBoostValue, 0.0);
        EXPECT_GT(model->m_ATK, 0.0) << "the stats still count";
    }
    EXPECT_FALSE(DBHelper::GetDBGlovesByNamecode("Gloves_Axe")) << "name codes compare exactly";
    EXPECT_EQ(DBHelper::GetListDBGlovesByRarity(0).size(), 2u);
    EXPECT_TRUE(DBHelper::GetListDBGlovesByRarity(4).empty());
}

// A bonus of 25 is a percentage and adds 0.25 to its own stat. ATK, HP, CritDmg and SkillDmg are
// counted; the other three names leave all four values as they were.
TEST_F(GlovesModelTest, TheEquippedPairAddsItsStatsAndFourBonusKinds) {
    struct Case {
        const char* stat;
        double atk, hp, critDmg, skillDmg;
    } cases[] = {
        {"ATK", 0.25, 0, 0, 0},      {"HP", 0, 0.25, 0, 0},  {"CritDmg", 0, 0, 0.25, 0},
        {"SkillDmg", 0, 0, 0, 0.25}, {"PetDmg", 0, 0, 0, 0}, {"GoldObtain", 0, 0, 0, 0},
        {"Grade", 0, 0, 0, 0},
    };
    // The pair's own stats are taken from the same calculation, so what the model holds beyond
    // them is the bonus alone.
    const auto [atk, hp] = GlovesUtils::GetGlovesMainStat(3, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stat);
        const auto row = pair("gloves_axe", 3, 0, 0, {{std::string(c.stat), 25}});
        // The equipped pair is looked up by its uid, so the row has to be stored before the stats
        // are applied.
        DBHelper::AddNewItem(row);
        data().SetEquippedGloves(*row->uid);
        HeroMainStatModel model;
        GlovesUtils::ApplyGlovesStat(model, false);
        EXPECT_NEAR(model.atk_gloves->value, atk + c.atk, 1e-12);
        EXPECT_NEAR(model.hp_gloves->value, hp + c.hp, 1e-12);
        EXPECT_NEAR(model.crit_dmg_gloves->value, c.critDmg, 1e-12);
        EXPECT_NEAR(model.skill_dmg_gloves->value, c.skillDmg, 1e-12);
        // Each case builds a pair with the same uid, uid-gloves_axe-3, so the row is removed
        // before the next one is added. After the last case the player's data still names a uid
        // that has no row, which the checks below the loop use.
        DBHelper::DeletePlayerGlovesId(*row->uid);
    }

    // The pair is gone: nothing is added and the stale uid is cleared.
    HeroMainStatModel model;
    // Applying the stats can also write: a uid that finds no pair is emptied in the player's data.
    GlovesUtils::ApplyGlovesStat(model, false);
    EXPECT_EQ(model.atk_gloves->value, 0.0);
    EXPECT_EQ(model.hp_gloves->value, 0.0);
    EXPECT_EQ(data().equipped_gloves_uid.value_or(""), "");
}

TEST_F(GlovesModelTest, BoostTableBonusesAndTheirTexts) {
    DBHelper::SaveConfigs(RecordList<DBChallengeBalrogBoost>{
        glovesModelBoost(1, "boost_atk", "ATK", "6.2*level"),
        glovesModelBoost(2, "boost_grade", "GradeIncrease", "level"),
        glovesModelBoost(3, "boost_odd", "HP", "level*(2"),
    });
    engine::log::Capture log;
    // One model per table row comes back, in table order, with the formula worked out at level 2:
    // 6.2*2 = 12.4.
    const auto all = GlovesUtils::GetAllGloveBonusModelByLevel(2);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].namecode, "boost_atk");
    EXPECT_EQ(all[0].level, 2);
    EXPECT_NEAR(all[0].value, 12.4, 1e-12);
    // A value type of 1 makes the text end in a percent sign, and 0 leaves the plain number.
    EXPECT_EQ(all[0].value_type, 1);
    EXPECT_EQ(all[0].special, 0);
    EXPECT_EQ(all[1].value_type, 0) << "a grade is a plain number";
    EXPECT_EQ(all[2].value, 0.0) << "a formula that does not compile gives 0";

    const std::string atk = LanguageUtils::GetLocalizeShort("ATK", LanguageCategory::Stats);
    // The text for GradeIncrease uses the label of Grade, not one of its own.
    const std::string grade = LanguageUtils::GetLocalizeShort("Grade", LanguageCategory::Stats);
    EXPECT_EQ(GlovesUtils::GetGloveBonusDesc(all[0]), atk + " +12%");
    EXPECT_EQ(GlovesUtils::GetGloveBonusDesc(all[1]), grade + " +2");

    const auto byName = GlovesUtils::GetGloveBonusModel("boost_grade", 3);
    ASSERT_TRUE(byName);
    // Looked up by its code, the grade bonus gets value type 1, not the 0 it has in the full list,
    // so its text reads +3% where the list form gives a plain number.
    EXPECT_EQ(byName->value_type, 1);
    EXPECT_EQ(GlovesUtils::GetGloveBonusDesc(*byName), grade + " +3%");
    EXPECT_FALSE(GlovesUtils::GetGloveBonusModel("boost_none", 3));

    // A special bonus puts its number and percent sign inside a colour tag, with the plus sign
    // outside. The number is rounded to a whole one: 12.5 shows as 13, where 12.4 above shows as
    // 12.
    GloveBonusModel special = all[0];
    special.special = 1;
    special.value = 12.5;
    EXPECT_EQ(GlovesUtils::GetGloveBonusDesc(special), atk + " +<color=yellow>13%</color>");
}

TEST_F(GlovesModelTest, NewPairsHaveTheirOwnUidsAndTheSeedDecidesTheirKinds) {
    std::set<std::string> uids;
    std::vector<std::string> kinds;
    // The fixed seed makes the order of kinds repeatable, so it can be compared with a second run
    // below.
    engine::random().reseed(77);
    for (int32_t i = 0; i < 1000; ++i) {
        const auto made = GlovesUtils::CreatePlayerGloves(4, 0, std::vector<GlovesBonusStat>{{"ATK", 2.5}});
        ASSERT_TRUE(made);
        const std::string uid = made->uid.value_or("");
        // A uid has 36 characters, with its first hyphen at index 8, and uses only lower-case hex
        // digits and hyphens.
        ASSERT_EQ(uid.size(), 36u);
        EXPECT_EQ(uid[8], '-');
        EXPECT_EQ(uid.find_first_not_of("0123456789abcdef-"), std::string::npos) << uid;
        uids.insert(uid);
        kinds.push_back(made->name_code.value_or(""));
        EXPECT_EQ(made->level, 4);
        EXPECT_EQ(made->enhance_level, 0);
        EXPECT_EQ(made->playerUid, "player-1");
    }
    EXPECT_EQ(uids.size(), 1000u);
    // Rarity 0 has two kinds, and over 1000 draws both must turn up and no other.
    EXPECT_EQ(std::set<std::string>(kinds.begin(), kinds.end()),
              (std::set<std::string>{"gloves_axe", "gloves_coin"}));
    // Seeding again with 77 restarts the sequence, so the first 20 kinds must repeat. The bonus
    // list is empty this time, which also shows that the bonuses do not shift the draws.
    engine::random().reseed(77);
    for (size_t i = 0; i < 20; ++i)
        EXPECT_EQ(GlovesUtils::CreatePlayerGloves(4, 0, std::vector<GlovesBonusStat>{})->name_code, kinds[i]);

    // The boost-table form keeps each bonus's stat and value, in order.
    GloveBonusModel first;
    first.stat = "HP";
    first.value = 3;
    GloveBonusModel second;
    second.stat = "GradeIncrease";
    second.value = 1;
    // The element type of the vector selects the overload. Rarity 1 has a single kind, so the name
    // is certain without a seed.
    const auto made = GlovesUtils::CreatePlayerGloves(2, 1, std::vector<GloveBonusModel>{first, second});
    ASSERT_TRUE(made);
    EXPECT_EQ(made->name_code, "gloves_ball");
    const std::vector<DBPlayerGloves::BonusStat> bonus{{std::string("HP"), 3},
                                                       {std::string("GradeIncrease"), 1}};
    EXPECT_EQ(made->bonus_stat, bonus);
}

TEST_F(GlovesModelTest, AGrantSkipsPairsOfARarityWithoutKinds) {
    OfferData offer;
    // The rarity without kinds comes first, so the test also fails if the grant stops at the
    // skipped entry instead of going on to the next.
    for (int32_t rarity : {4, 1}) {
        auto item = std::make_shared<GlovesOfferItem>();
        // This code matches no kind in the table, so the name of the granted pair can only come
        // from its rarity.
        item->e_name_code = "gloves_any";
        item->level = 6;
        item->rarity = rarity;
        item->list_bonus = {{"SkillDmg", 4}};
        offer.gloves.push_back(item);
    }
    engine::log::Capture log;
    const auto result = OfflineLogic::GetReward(offer, gameData, "test", nullptr);
    ASSERT_TRUE(result);
    ASSERT_EQ(result->gloves.size(), 1u);
    EXPECT_EQ(result->gloves[0]->name_code, "gloves_ball") << "drawn from the rarity, not the entry's code";
    EXPECT_EQ(result->gloves[0]->rarity, 1);
    EXPECT_TRUE(log.contains("No gloves kind of rarity 4"));
}

}  // namespace
