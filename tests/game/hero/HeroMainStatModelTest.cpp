// Covers the hero stat model: the stat table at level one, slot combinations, the change event of each
// recompute form, the power in the saved progress record, the owned-effect sources, hero passives, the
// feature writers and the build at start-up.
#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <vector>

#include "game/core/GameEvent.h"
#include "game/core/IngameNotificationCenter.h"
#include "game/database/GameDataStore.h"
#include "game/database/models/HeroMainStatModel.h"
#include "game/database/records/CastleTables.h"
#include "game/database/records/DBUserProperty.h"
#include "game/gear/EquipmentModel.h"
#include "game/hero/HeroTestSupport.h"
#include "game/hero/HeroUtils.h"
#include "game/hero/PlayerHeroHelper.h"

namespace {

using herotest::Effect;
using Values = IngameNotificationCenter::Values;
using StatMap = OrderedMap<HeroMainStat, double>;

// The sum is 1697.96. Its first term is the level-one ATK of 10 counted twice, which is why the
// gear test below expects ATK going from 10 to 15 to add exactly 10 to the power.
constexpr double kPowerAtLevelOne = 20 + 110 + 1480 + 66 + 21.96;

// Every "OnHeroMainStatChanged" payload, with the stat table as the observer saw it.
struct Recorder {
    // One received event. The first four fields copy the payload, and the last three copy what the
    // model answered while the event was still being delivered, so a test can compare the two.
    struct Post {
        std::vector<HeroMainStat> stats;
        StatMap list;
        double power = 0, oldPower = 0;
        // Left empty when the payload has no "noti" key, because a missing key and a stored false
        // are two different results for the tests.
        std::optional<bool> noti;
        double tableAtk = 0, tablePower = 0, currentPower = 0;
    };
    std::vector<Post> posts;

    // The lambda keeps this object's address and a reference to the model, so both have to exist
    // whenever the event is posted. Tests that count posts create the recorder after LoadAllStat,
    // so the posts of the start-up build are not in the count.
    explicit Recorder(HeroMainStatModel& model) {
        IngameNotificationCenter::DefaultCenter().AddObserver(
            GameConstants::GameEvent::EVENT_HERO_MAIN_STAT_CHANGED, [this, &model](const Values* data) {
                Post post;
                // any_cast needs the exact stored type and throws on any other. These lines
                // therefore also check the payload's types: a list of stats, an ordered map from
                // stat to double, and plain doubles for both powers.
                post.stats = std::any_cast<std::vector<HeroMainStat>>(data->at("stat"));
                post.list = std::any_cast<StatMap>(data->at("list_update_stat"));
                post.power = std::any_cast<double>(data->at("power"));
                post.oldPower = std::any_cast<double>(data->at("old_power"));
                if (auto it = data->find("noti"); it != data->end())
                    post.noti = std::any_cast<bool>(it->second);
                // Reading the model here, and not after the update call returns, is what shows
                // whether the table was written before the event went out.
                post.tableAtk = model.GetHeroMainStat(HeroMainStat::ATK);
                post.tablePower = model.GetHeroMainStat(HeroMainStat::Power);
                post.currentPower = model.current_power;
                posts.push_back(std::move(post));
            });
    }
};

// Gives each test a guest's game data on top of the base fixture. Tests write levels and equipment
// straight into that data, then build the model and read slots, single stats or the whole table.
class HeroMainStatModelTest : public herotest::HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        gameData = makeGuest();
    }
    // A reference to the live record, so a level set through it is what the next calculation
    // reads.
    DBUserProperty& data() { return *gameData->data; }
    // A model with its trees and formulas, nothing else.
    HeroMainStatModel& built() {
        // The trees come first and the formulas second. Tests call this again to get slots back at
        // zero, and they set any configured formula before calling it.
        stats().InitMainStatModel();
        stats().LoadStatConfig();
        return stats();
    }

    std::shared_ptr<DBGameData> gameData;
};

TEST_F(HeroMainStatModelTest, EveryLevelOneGivesTheBaseTable) {
    // The full start-up path, unlike built(): it fills the table, computes the power and stores it
    // in the player's data, which the checks after the loop rely on.
    stats().LoadAllStat();
    struct Case {
        HeroMainStat stat;
        double value;
    } cases[] = {
        {HeroMainStat::ATK, 10},
        {HeroMainStat::HP, 110},
        {HeroMainStat::HPRecovery, 7.0},
        {HeroMainStat::ASPD, 1},
        {HeroMainStat::CritChance, 0.001},
        {HeroMainStat::CritDmg, 0.012},
        {HeroMainStat::DoubleShotChance, 0},
        {HeroMainStat::TripleShotChance, 0},
        {HeroMainStat::ADVATK, 0},
        {HeroMainStat::NormalEnemyDmg, 0},
        {HeroMainStat::GoldObtain, 1.0},
        {HeroMainStat::SkillCooldown, 1},
        {HeroMainStat::HPRecoveryPercent, 0},
        {HeroMainStat::ResearchSpeed, 0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(stats().GetHeroMainStat(c.stat), c.value, 1e-12) << EnumToString(c.stat);
    EXPECT_EQ(stats().GetHeroMainStat(HeroMainStat::HPRecovery), 7.0);  // 6.3 + 0.7 in single precision
    EXPECT_NEAR(stats().current_power, kPowerAtLevelOne, 1e-9);
    // The power is held in three places, the table entry, current_power and the saved record, and
    // all three must agree exactly after a build.
    EXPECT_EQ(stats().GetHeroMainStat(HeroMainStat::Power), stats().current_power);
    EXPECT_EQ(stats().hero_main_stat.size(), 33u);
    EXPECT_EQ(data().hero_power, stats().current_power);
}

TEST_F(HeroMainStatModelTest, PowerReachesTheFileWithTheCoalescedWrite) {
    stats().LoadAllStat();
    // The run has to last longer than the delay, otherwise the write is still pending when the
    // database is opened again. The value is then read through DBHelper, not from the record the
    // fixture holds.
    runFor(3.0);  // the write delay is 2 s
    openDatabase();
    auto stored = DBHelper::GetGameData();
    ASSERT_TRUE(stored && stored->data);
    EXPECT_NEAR(stored->data->hero_power, kPowerAtLevelOne, 1e-9);
}

TEST_F(HeroMainStatModelTest, SlotsCombineIntoTheirStats) {
    struct Case {
        const char* name;
        int32_t atkLevel;
        // Pointers to members let a row name a slot before any model exists. The loop applies them
        // to the freshly built model and writes the value directly, with no gear, trait or
        // research behind it.
        std::vector<std::pair<HeroMainStatModel::Node HeroMainStatModel::*, double>> slots;
        HeroMainStat stat;
        // First row: ATK 30 at level 3, times 1 + 0.5 for weapons, times 1 + 0.2 for the relic,
        // gives 54, so those two slots multiply. In the recovery row the trait and the synergy add
        // up first: 7.0 * (1 + 0.1 + 0.05).
        double expected;
    } cases[] = {
        {"weapons and relic at level 3",
         3,
         {{&HeroMainStatModel::atk_weapons, 0.5}, {&HeroMainStatModel::atk_relic, 0.2}},
         HeroMainStat::ATK,
         54},
        {"zero base: the weapons slot becomes the base",
         0,
         {{&HeroMainStatModel::atk_weapons, 0.5}},
         HeroMainStat::ATK,
         0.5},
        {"hp trait raises HP", 1, {{&HeroMainStatModel::hp_trait, 0.1}}, HeroMainStat::HP, 110 * 1.1},
        {"hp trait and recovery synergy raise recovery",
         1,
         {{&HeroMainStatModel::hp_trait, 0.1}, {&HeroMainStatModel::hp_recovery_percent_trait_synergy, 0.05}},
         HeroMainStat::HPRecovery,
         7.0 * 1.15},
        {"crit damage passive",
         1,
         {{&HeroMainStatModel::crit_dmg_hero_passive, 1.0}},
         HeroMainStat::CritDmg,
         0.012 * 2},
        {"shovel limit research",
         1,
         {{&HeroMainStatModel::graveyard_shovel_limit_research, 3}},
         HeroMainStat::AdditionMaxShovel,
         3},
    };
    for (const Case& c : cases) {
        // Building again for each case clears the slots of the case before. Without that, the
        // relic's 0.2 from the first row would still be there in the zero-base row and lift its
        // 0.5 to 0.6.
        HeroMainStatModel& model = built();
        // Set on every pass because the level lives in the player's data, which building the model
        // does not reset: level 0 from the second row would otherwise stay for the rows after it.
        data().SetMainUpgradeLevel(HeroMainStat::ATK, c.atkLevel);
        for (const auto& [slot, value] : c.slots)
            (model.*slot)->value = value;
        EXPECT_NEAR(model.CalcStat(c.stat), c.expected, 1e-9) << c.name;
    }
}

TEST_F(HeroMainStatModelTest, SkillCooldownNeverGoesBelowZero) {
    HeroMainStatModel& model = built();
    // The two reductions are subtracted from 1 together. With 0.7 alone 0.3 remains; adding 0.4
    // gives 1 - 1.1 = -0.1, which is raised to 0. Multiplying them would have left 0.18 instead.
    model.skillCooldown = 0.7;
    EXPECT_NEAR(model.CalcStat(HeroMainStat::SkillCooldown), 0.3, 1e-12);
    model.skillCooldownFlyingBox = 0.4;
    EXPECT_EQ(model.CalcStat(HeroMainStat::SkillCooldown), 0.0);
}

TEST_F(HeroMainStatModelTest, UpgradeLevelsFeedTheFormulas) {
    // Level 11 is ten steps above level one, and the expected values are the level-one values plus
    // those ten steps: ASPD goes from 1 to 1.1, crit damage from 0.012 to 0.022, ADVATK from 0 to
    // 0.5.
    for (HeroMainStat stat :
         {HeroMainStat::ASPD, HeroMainStat::CritChance, HeroMainStat::CritDmg, HeroMainStat::ADVATK,
          HeroMainStat::NormalEnemyDmg, HeroMainStat::DoubleShotChance})
        data().SetMainUpgradeLevel(stat, 11);
    HeroMainStatModel& model = built();
    EXPECT_NEAR(model.CalcStat(HeroMainStat::ASPD), 1.1, 1e-12);
    EXPECT_NEAR(model.CalcStat(HeroMainStat::CritChance), 0.011, 1e-12);
    EXPECT_NEAR(model.CalcStat(HeroMainStat::CritDmg), 0.022, 1e-12);
    EXPECT_NEAR(model.CalcStat(HeroMainStat::ADVATK), 0.5, 1e-12);
    EXPECT_NEAR(model.CalcStat(HeroMainStat::NormalEnemyDmg), 0.2, 1e-12);
    EXPECT_NEAR(model.CalcStat(HeroMainStat::DoubleShotChance), 0.01, 1e-12);
}

TEST_F(HeroMainStatModelTest, ConfiguredFormulasReplaceTheBuiltInOnes) {
    // Set before the load so that the load picks the formulas up. At level 1 "2*level" gives 2
    // where the built-in formula gives 1, and "atk + hp" gives 10 + 110 = 120.
    setConfig({{"hero_main_stat_aspd", "2*level"}, {"power_calc", "atk + hp"}});
    stats().LoadAllStat();
    EXPECT_EQ(stats().GetHeroMainStat(HeroMainStat::ASPD), 2);
    EXPECT_EQ(stats().current_power, 120);
}

TEST_F(HeroMainStatModelTest, EquipmentUpdatePostsTheFourGearStats) {
    stats().LoadAllStat();
    // Created after the build, so the single post expected below can come from the equipment
    // update alone.
    Recorder recorder(stats());
    auto sword = std::make_shared<EquipmentModel>();
    sword->m_NameCode = "sword";
    // An owned effect of 0.5 means plus 50 percent: ATK goes from 10 to 15.
    sword->owned_effect->ATK = 0.5;
    data().SetEquipmentLevel("sword", 1);
    stats().UpdateEquipment("sword", sword);
    ASSERT_EQ(recorder.posts.size(), 1u);
    const auto& post = recorder.posts[0];
    const std::vector<HeroMainStat> four{HeroMainStat::ATK, HeroMainStat::HP, HeroMainStat::HPRecovery,
                                         HeroMainStat::HPRecoveryPercent};
    EXPECT_EQ(post.stats, four);
    // Fatal on purpose: the loop below indexes the four expected stats once per list entry and
    // would run past their end if the list were longer.
    ASSERT_EQ(post.list.size(), 4u);
    size_t i = 0;
    // The list is an ordered map, so its order can be checked too. It has to follow the order of
    // the "stat" vector.
    for (const auto& [stat, value] : post.list)
        EXPECT_EQ(stat, four[i++]);
    EXPECT_EQ(*post.list.get(HeroMainStat::ATK), 15);
    // A recomputed stat is listed even when its value is 0, so the list has four entries although
    // the sword changed ATK alone.
    EXPECT_EQ(*post.list.get(HeroMainStat::HPRecoveryPercent), 0);
    EXPECT_FALSE(post.noti.has_value());
    // The old power is the one from before this update, so an observer can show the difference
    // without remembering anything itself.
    EXPECT_NEAR(post.oldPower, kPowerAtLevelOne, 1e-9);
    EXPECT_NEAR(post.power, kPowerAtLevelOne + 10, 1e-9);

    // Item updates without a model, or with an empty list, neither recompute nor post.
    stats().UpdateEquipment("no_such_gear", nullptr);
    // The element type is spelled out to select the overload that takes a list of models.
    stats().UpdateEquipment(std::vector<std::shared_ptr<EquipmentModel>>{});
    stats().UpdateSkill("no_such_skill", nullptr);
    stats().UpdatePet(std::vector<std::string>{});
    EXPECT_EQ(recorder.posts.size(), 1u);
}

TEST_F(HeroMainStatModelTest, FullRecomputePostsAllStatsAndObserversSeeTheTable) {
    stats().LoadAllStat();
    Recorder recorder(stats());
    stats().UpdateAllStat();
    ASSERT_EQ(recorder.posts.size(), 1u);
    const auto& post = recorder.posts[0];
    EXPECT_EQ(post.list.size(), 33u);
    // The Power entry of the list is 0 in a full recompute, while the table and the "power" key
    // hold the real value. An observer has to take the power from the "power" key.
    EXPECT_EQ(*post.list.get(HeroMainStat::Power), 0);
    EXPECT_EQ(*post.list.get(HeroMainStat::HPRecoveryPercent), 0);
    EXPECT_NEAR(post.power, kPowerAtLevelOne, 1e-9);
    EXPECT_EQ(post.tablePower, post.power);  // the table already holds the power inside the observer
    EXPECT_EQ(post.currentPower, post.power);
    EXPECT_EQ(post.tableAtk, 10);
    EXPECT_FALSE(post.noti.has_value());

    // The name refers to the flag, not to the event: the event is still posted, with "noti"
    // present and false, and its list holds just the requested stat.
    stats().UpdateStatWithoutNoti({HeroMainStat::ASPD});
    ASSERT_EQ(recorder.posts.size(), 2u);
    ASSERT_TRUE(recorder.posts[1].noti);
    EXPECT_FALSE(*recorder.posts[1].noti);
    EXPECT_EQ(recorder.posts[1].list.size(), 1u);
}

TEST_F(HeroMainStatModelTest, WritingATableEntryNeitherRecomputesNorPosts) {
    stats().LoadAllStat();
    Recorder recorder(stats());
    // This form, with a stat and a value, overwrites the table entry and does nothing more. The
    // form that takes a list of stats is the one that recomputes, so 999 would not survive it.
    stats().UpdateStat(HeroMainStat::ATK, 999);
    EXPECT_EQ(stats().GetHeroMainStat(HeroMainStat::ATK), 999);
    EXPECT_TRUE(recorder.posts.empty());
    // A stat missing from the table reads as 0, so asking a model that was never loaded is
    // allowed.
    EXPECT_EQ(HeroMainStatModel().GetHeroMainStat(HeroMainStat::ATK), 0);  // never computed
}

TEST_F(HeroMainStatModelTest, OwnedGearSkillsAndPetsFillTheirSlots) {
    // Simple formulas keep the sums below easy to check by hand. The pet formula is a constant, so
    // any second pet that counted would show up as another 0.5.
    setConfig({{"gear_owned_effect", "level*0.01+rarity*0.02"},
               {"gear_equipped_effect_1", "level*0.1"},
               {"skill_owned_effect", "0.05*level"},
               {"pet_owned_effect", "0.5"}});
    RecordList<DBEquipment> gear;
    // Three types because each takes a different way: the weapon feeds an ATK slot, the armor an
    // HP slot, and the belt neither of them.
    for (auto [id, code, type] :
         {std::tuple{1, "sword", "weapon"}, std::tuple{2, "plate", "armor"}, std::tuple{3, "belt", "belt"}}) {
        auto row = std::make_shared<DBEquipment>();
        row->id = id;
        row->name_code = code;
        row->type = type;
        row->rarity = 2;
        row->rank = 1;
        gear.push_back(row);
    }
    DBHelper::SaveConfigs(gear);
    auto axe = std::make_shared<DBSkill>();
    axe->id = 1;
    axe->namecode = "axe";
    DBHelper::SaveConfigs(RecordList<DBSkill>{axe});
    auto pet = std::make_shared<DBPet>();
    pet->id = 1;
    pet->namecode = "bat";
    DBHelper::SaveConfigs(RecordList<DBPet>{pet});

    data().SetEquipmentLevel("sword", 10);
    data().SetEquipmentLevel("plate", 5);
    data().SetEquipmentLevel("belt", 5);
    // Just the sword is equipped, so it alone gets the equipped effect of 10 * 0.1 = 1.0 on top of
    // its owned effect of 10 * 0.01 + 2 * 0.02 = 0.14.
    data().SetEquippedEquipment("weapon", std::string("sword"));
    data().SetSkillLevel("axe", 2);
    data().SetSkillLevel("gone_skill", 3);  // owned, but its configuration has gone
    // Slot 0 holds the skill without a configuration row and slot 1 a valid one, to show that
    // emptying the first does not move or drop the second.
    data().equiped_skill->set(0, std::string("gone_skill"));
    data().equiped_skill->set(1, std::string("axe"));
    data().SetPetLevel("bat", 1);
    // Has a level but no pet row. It must add nothing, or the pet slot would read 1.0.
    data().SetPetLevel("unknown_pet", 1);

    HeroMainStatModel& model = built();
    // The three lists are loaded before CalcStatEffect, which sums over them into the slots.
    model.LoadListEquipment();
    model.LoadListSkill();
    model.LoadListPet();
    model.CalcStatEffect();
    // Sword: owned 0.14 plus equipped 1.0; plate owned 0.09 as HP; the belt gives nothing.
    EXPECT_NEAR(model.atk_weapons->value, 0.14 + 1.0, 1e-12);
    EXPECT_NEAR(model.hp_armor->value, 0.09, 1e-12);
    // Two levels of axe at 0.05 each. The skill without a row would have added 0.15 for its level
    // 3.
    EXPECT_NEAR(model.atk_skills->value, 0.1, 1e-12);
    EXPECT_NEAR(model.atk_pets->value, 0.5, 1e-12);
    EXPECT_FALSE(data().equiped_skill->contains(0));  // unequipped from its slot
    EXPECT_TRUE(data().equiped_skill->contains(1));
    EXPECT_TRUE(data().list_owned_skill->contains("gone_skill"));  // still owned

    runFor(3.0);  // the game data was handed to the coalesced write
    openDatabase();
    auto stored = DBHelper::GetGameData();
    ASSERT_TRUE(stored && stored->data);
    EXPECT_FALSE(stored->data->equiped_skill->contains(0));
    EXPECT_TRUE(stored->data->list_owned_skill->contains("gone_skill"));
}

TEST_F(HeroMainStatModelTest, OwnedEffectsStopAtTheFirstEntryAboveTheLevel) {
    DBHelper::SaveConfigs(RecordList<DBHeroConfig>{
        herotest::heroConfig(1, "Knight", {{1, "ATK", 0.1f}, {5, "CritDmg", 0.2f}, {3, "ATK", 0.05f}}),
        herotest::heroConfig(2, "Archer", {{0, "CritDmg", 0.3f}, {0, "NotAStat", 0.01f}, {1, "HP", 0.5f}}),
    });
    setPlayerHeroes({herotest::playerHero("k-1", "Knight", 4)});
    // Expected sums: ATK is 0.1 from Knight plus 0.01 from Archer, and CritDmg is Archer's 0.3.
    // The tolerance of 1e-6 is there because the values start as single-precision numbers.
    const StatMap sums = HeroUtils::CalcAllHeroActivePassive();
    // Knight at 4 stops at the level-5 entry; Archer, not owned, counts at level 0 (the text that names no
    // stat counts as ATK).
    EXPECT_NEAR(*sums.get(HeroMainStat::ATK), 0.1 + 0.01, 1e-6);
    EXPECT_NEAR(*sums.get(HeroMainStat::CritDmg), 0.3, 1e-6);
    // A stat without any reached entry has no key at all, rather than a key with 0.
    EXPECT_FALSE(sums.contains(HeroMainStat::HP));

    HeroMainStatModel& model = built();
    // Copies the sums of the same calculation into the passive slots, so the slots must show the
    // same 0.11 and 0.3.
    model.CalcHeroPassive();
    EXPECT_NEAR(model.atk_hero_passive->value, 0.11, 1e-6);
    EXPECT_NEAR(model.crit_dmg_hero_passive->value, 0.3, 1e-6);
}

TEST_F(HeroMainStatModelTest, FeatureUpdatesRefillTheirSlotsTheSameEachTime) {
    RecordList<DBTrait> traits;
    // Two traits have rank 8 and two have lower ranks. The synergy step counts the rank-8 ones, so
    // exactly two elements of the configured list apply.
    for (auto [id, code, stat, rank, value] :
         {std::tuple{1, "t_atk", "ATK", 8, 0.1f}, std::tuple{2, "t_hp", "HP", 8, 0.2f},
          std::tuple{3, "t_gold", "GoldObtain", 2, 0.3f}, std::tuple{4, "t_aspd", "ASPD", 1, 0.4f}}) {
        auto row = std::make_shared<DBTrait>();
        row->id = id;
        row->namecode = code;
        row->trait_type = stat;
        row->rank = rank;
        row->value = value;
        traits.push_back(row);
    }
    DBHelper::SaveConfigs(traits);
    // Element n needs n + 1 traits of the top rank. The value 9 in the last element is large so
    // that applying it by mistake could not be overlooked.
    setConfig({{"trait_synergy_bonus", R"([{"ATK": 0.01, "HPRecoveryPercent": 0.05}, {"HP": 0.02},
                                          {"CritDmg": 9}])"}});
    for (int32_t slot = 0; slot < 4; ++slot)
        data().SetTrait(slot, traits[static_cast<size_t>(slot)]->namecode.value());

    HeroMainStatModel& model = built();
    // Gathers the slots that the trait update fills, the synergy ones included, so that two runs
    // can be compared as a whole.
    auto snapshot = [&model] {
        return std::vector<double>{model.atk_trait->value,
                                   model.hp_trait->value,
                                   model.gold_obtain_trait->value,
                                   model.atk_trait_synergy->value,
                                   model.hp_trait_synergy->value,
                                   model.crit_dmg_trait_synergy->value,
                                   model.hp_recovery_percent_trait_synergy->value};
    };
    // The false argument leaves out the full recompute, so the test looks at the slots alone.
    model.UpdateTraitStat(false);
    const std::vector<double> first = snapshot();
    EXPECT_NEAR(first[0], 0.1, 1e-6);
    EXPECT_NEAR(first[1], 0.2, 1e-6);
    EXPECT_NEAR(first[2], 0.3, 1e-6);
    EXPECT_NEAR(first[3], 0.01, 1e-12);  // two SSS traits: elements 0 and 1 of the synergies
    EXPECT_NEAR(first[4], 0.02, 1e-12);
    EXPECT_EQ(first[5], 0.0);  // element 2 needs a third
    EXPECT_NEAR(first[6], 0.05, 1e-12);
    model.UpdateTraitStat(false);
    // Compared exactly: a second run must start its slots from zero again. If it added to what was
    // there, the ATK slot would read 0.2 instead of 0.1.
    EXPECT_EQ(snapshot(), first);

    // Relics, research and mastery likewise.
    model.UpdateRelicStat(0.25, false);
    // Called twice with the same value for the same reason. Adding up would give 0.5, and one call
    // feeds both the ATK and the HP slot.
    model.UpdateRelicStat(0.25, false);
    EXPECT_EQ(model.atk_relic->value, 0.25);
    EXPECT_EQ(model.hp_relic->value, 0.25);
    auto research = std::make_shared<DBResearch>();
    research->id = 1;
    research->type = "atk_node";
    research->boost = "ATK";
    research->level = 2;
    research->value = 0.5f;
    DBHelper::SaveConfigs(RecordList<DBResearch>{research});
    data().research_level->set("atk_node", 2);
    model.UpdateResearchStat(false);
    model.UpdateResearchStat(false);
    // The value of the row counts once, as it stands: it is neither multiplied by the level of 2
    // nor added again by the second call.
    EXPECT_EQ(model.atk_research->value, 0.5);
    auto mastery = std::make_shared<DBMastery>();
    mastery->id = 1;
    mastery->mastery_id = "common_1";
    mastery->type = "common";
    mastery->boost = "HP";
    mastery->value_fn = "level*0.1";
    DBHelper::SaveConfigs(RecordList<DBMastery>{mastery});
    data().SetMasteryLevel("common_1", 3);
    model.UpdateMasteryStat(false);
    model.UpdateMasteryStat(false);
    // The mastery value comes from the row's own formula at the player's level: 3 * 0.1 = 0.3. Its
    // boost names HP, so the ATK slot of the same group stays at 0.
    EXPECT_NEAR(model.hp_mastery_common->value, 0.3, 1e-12);
    EXPECT_EQ(model.atk_mastery_common->value, 0.0);
}

TEST_F(HeroMainStatModelTest, EquippedGlovesFillTheGlovesSlots) {
    auto gloves = std::make_shared<DBPlayerGloves>();
    gloves->uid = "g-1";
    gloves->level = 5;
    gloves->enhance_level = 2;
    gloves->rarity = 0;
    // Bonus values are percentages here: 10 becomes 0.1 in the ATK slot and 20 becomes 0.2 in the
    // skill damage slot. The third line, with 30, leaves the pet damage slot at 0 for these
    // gloves.
    gloves->bonus_stat = std::vector<DBPlayerGloves::BonusStat>{
        {std::string("ATK"), 10}, {std::string("SkillDmg"), 20}, {std::string("PetDmg"), 30}};
    DBHelper::AddNewItem(gloves);
    data().SetEquippedGloves("g-1");
    HeroMainStatModel& model = built();
    model.UpdateGlovesStat(false);
    model.UpdateGlovesStat(false);
    // The ratio is written in single precision and then widened, because the nearest double to
    // 1.0667989 is a slightly different number and the powers below would enlarge the difference.
    const double ratio = static_cast<double>(1.0667989f);
    // Base value times the ratio to the power 7, divided by 100, plus 0.1 from the ATK bonus. The
    // HP slot uses the power 6 and has no bonus line to add.
    EXPECT_NEAR(model.atk_gloves->value, 123 * std::pow(ratio, 7.0) / 100 + 0.1, 1e-9);
    EXPECT_NEAR(model.hp_gloves->value, 11 * std::pow(ratio, 6.0) / 100, 1e-9);
    EXPECT_NEAR(model.skill_dmg_gloves->value, 0.2, 1e-12);
    EXPECT_EQ(model.pet_dmg_gloves->value, 0.0);
}

TEST_F(HeroMainStatModelTest, FeatureUpdateWithReloadRecomputesEverything) {
    stats().LoadAllStat();
    Recorder recorder(stats());
    // With true, one feature update ends in a full recompute: a single post with the whole table.
    // The relic's 0.5 gives ATK 10 * 1.5 = 15 and HP 110 * 1.5 = 165.
    stats().UpdateRelicStat(0.5, true);
    ASSERT_EQ(recorder.posts.size(), 1u);
    EXPECT_EQ(recorder.posts[0].list.size(), 33u);
    EXPECT_EQ(stats().GetHeroMainStat(HeroMainStat::ATK), 15);
    EXPECT_EQ(stats().GetHeroMainStat(HeroMainStat::HP), 165);
}

TEST_F(HeroMainStatModelTest, PassivesChangeOnlyWithAFullRecompute) {
    // The passive needs level 2 and the hero starts at level 1, so it adds nothing until the row
    // changes.
    DBHelper::SaveConfigs(RecordList<DBHeroConfig>{herotest::heroConfig(1, "Knight", {{2, "ATK", 1.0f}})});
    setPlayerHeroes({herotest::playerHero("k-1", "Knight", 1)});
    stats().LoadAllStat();
    EXPECT_EQ(stats().GetHeroMainStat(HeroMainStat::ATK), 10);
    auto row = herotest::playerHero("k-1", "Knight", 2);
    // Saving the row does not touch the model. The passive slot keeps its old value until
    // something calculates the passives again.
    DBHelper::SavePlayerHero(row);
    // Recomputes ATK from the slots as they are, with the passive still at 0. The full recompute
    // then refreshes the slot, and 10 * (1 + 1.0) gives 20.
    stats().UpdateStat({HeroMainStat::ATK});
    EXPECT_EQ(stats().GetHeroMainStat(HeroMainStat::ATK), 10);
    stats().UpdateAllStat();
    EXPECT_EQ(stats().GetHeroMainStat(HeroMainStat::ATK), 20);
}

}  // namespace

// A skill may leave its slot for one reason alone, a missing configuration row. That the model has
// not loaded its lists yet, or loaded them before the row was added, is no such reason.
TEST_F(HeroMainStatModelTest, AStatReadUnequipsOnlyASkillWithoutAConfigurationRow) {
    setConfig({{"skill_owned_effect", "0.05*level"}});
    RecordList<DBSkill> rows;
    for (auto [id, code] : {std::pair{1, "axe"}, std::pair{2, "fury"}}) {
        auto row = std::make_shared<DBSkill>();
        row->id = id;
        row->namecode = code;
        rows.push_back(row);
    }
    DBHelper::SaveConfigs(rows);
    data().SetSkillLevel("axe", 2);
    data().SetSkillLevel("fury", 4);
    data().SetSkillLevel("gone_skill", 3);  // owned, but its configuration has gone
    data().equiped_skill->set(0, std::string("axe"));
    data().equiped_skill->set(1, std::string("gone_skill"));

    // Skill lists not loaded yet: an update of one skill must not drop the others from their slots.
    HeroMainStatModel& model = built();
    model.UpdateSkill("fury", nullptr);
    // Both configured skills count although the call names just one: axe gives 2 * 0.05 and fury 4
    // * 0.05. The skill without a row would have added another 0.15.
    EXPECT_NEAR(model.atk_skills->value, 0.1 + 0.2, 1e-12);
    ASSERT_TRUE(data().equiped_skill->contains(0));
    EXPECT_EQ(**data().equiped_skill->get(0), "axe");
    EXPECT_FALSE(data().equiped_skill->contains(1));
    EXPECT_TRUE(data().list_owned_skill->contains("gone_skill"));

    // A row added after the lists were loaded keeps its skill equipped.
    auto burn = std::make_shared<DBSkill>();
    burn->id = 3;
    burn->namecode = "burn";
    rows.push_back(burn);
    // Saved as the complete set of three rows, not as the new row alone. The model is not reloaded
    // afterwards, so it meets "burn" for the first time in the next update.
    DBHelper::SaveConfigs(rows);
    data().SetSkillLevel("burn", 1);
    data().equiped_skill->set(2, std::string("burn"));
    model.UpdateSkill("axe", nullptr);
    // The new skill adds 1 * 0.05 to the earlier 0.3, although the update named "axe".
    EXPECT_NEAR(model.atk_skills->value, 0.1 + 0.2 + 0.05, 1e-12);
    EXPECT_TRUE(data().equiped_skill->contains(2));

    runFor(3.0);  // the game data was handed to the coalesced write
    openDatabase();
    auto stored = DBHelper::GetGameData();
    ASSERT_TRUE(stored && stored->data);
    // The saved record must show both sides: the valid skill still in slot 0 and slot 1 empty.
    EXPECT_EQ(**stored->data->equiped_skill->get(0), "axe");
    EXPECT_FALSE(stored->data->equiped_skill->contains(1));
}
