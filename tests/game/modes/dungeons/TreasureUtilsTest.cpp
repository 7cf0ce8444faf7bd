// Covers the hidden treasure: the ad gate and the weight walk on seeded rolls, opening into a reward by
// world, into a named or random level-up perk or into nothing, the uniform random treasure and the tower
// list.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>

#include "engine/random/Random.h"
#include "game/battle/modes/DBHelperTreasure.h"
#include "game/battle/modes/TreasureUtils.h"
#include "game/battle/session/RunStateFixture.h"
#include "game/core/EconomyRandom.h"
#include "game/database/JsonForm.h"
#include "game/database/records/AdTables.h"
#include "game/database/records/GiftTables.h"
#include "game/database/records/ProgressionTables.h"

namespace {

// Tests how a hidden treasure is chosen and opened, using table rows written as short JSON texts.
// The fixture builds a run with three perks and a hero, opens the ad gate on request and saves
// treasure rows from a list of weights. To test one exact roll, a helper searches for a seed that
// produces it and leaves the random service on that seed, so the very next draw must be
// CanShowTreasure. The later tests open rows directly and check that the result holds an offer, a
// perk or nothing.
template <class T>
std::shared_ptr<T> treasureRecord(const char* json) {
    auto record = std::make_shared<T>();
    JsonForm::ReadTextInto(json, *record);
    return record;
}

class TreasureUtilsTest : public runstate::RunStateTest {
protected:
    void SetUp() override {
        RunStateTest::SetUp();
        // "PerkHeal" is the name that the opening tests look up, and the list as a whole supplies
        // the level-up perks for a "Perk" row.
        setPerks(
            {{"MagicBall", "ActiveSkill"}, {"PerkHeal", "Supply", 0}, {"HermesWings", "PassiveSkill", 0, 5}});
        makeHero();
        // Runs after the perks and the hero exist, and fills the level-up list that the "Perk" row
        // draws from.
        manager->RefreshListPerks();
    }
    // A chance of 10000 equals the exclusive top of the gate's roll, so the gate opens whatever
    // number comes up; without this row it stays closed.
    static void openAdBox() {
        DBHelper::SaveConfigs(RecordList<DBMediation>{treasureRecord<DBMediation>(
            R"({"id":1,"placement":"RewardHiddenTreasure","cap":100,"pace":0,"chance":10000})")});
    }
    static void saveWeights(std::initializer_list<int32_t> weights) {
        RecordList<DBTreasure> rows;
        for (int32_t weight : weights) {
            auto row = std::make_shared<DBTreasure>();
            // The id is taken from the size before the row is added, so ids run 1, 2, 3 in the
            // order of the weights.
            row->id = static_cast<int32_t>(rows.size()) + 1;
            row->item = "Gold";
            row->weight = weight;
            rows.push_back(row);
        }
        DBHelper::SaveConfigs(rows);
    }
    // A seed whose treasure roll in [0, total) is `roll`: the ad gate draws once before it.
    static std::optional<uint64_t> seedForRoll(int32_t total, int32_t roll) {
        // The search is bounded, so a roll that no seed gives ends in an empty result, and the
        // caller's ASSERT stops the test instead of looping forever.
        for (uint64_t seed = 1; seed < 5000; ++seed) {
            engine::random().reseed(seed);
            engine::Random probe = EconomyRandom::Stream();
            // Stands for the gate's own draw. The treasure roll is the second number of the
            // stream, and without this line the seeds found would fit the wrong draw.
            probe.Range(0, 10000);
            if (probe.Range(0, total) == roll) {
                // Starts the seed again after the probing, so that the code under test sees the
                // stream from its beginning.
                engine::random().reseed(seed);
                return seed;
            }
        }
        return std::nullopt;
    }
};

TEST_F(TreasureUtilsTest, TheWeightWalkPicksTheRowWhoseWeightCoversTheRemainingRoll) {
    openAdBox();
    struct Case {
        // For {3, 5} the total is 8: rolls 0 to 3 are covered by the first weight, and rolls 4 to
        // 7 leave 1 to 4, which the second covers.
        std::initializer_list<int32_t> weights;
        int32_t roll;
        int32_t id;
    } cases[] = {
        {{3, 5}, 3, 1},  // a roll equal to the first weight stays on the first row
        {{3, 5}, 4, 2},  // 4 - 3 = 1, covered by 5
        {{3, 5}, 0, 1}, {{2, 0, 4}, 2, 1}, {{0, 4}, 0, 1},  // weight 0 wins on a remaining roll of 0
    };
    for (const Case& c : cases) {
        int32_t total = 0;
        for (int32_t weight : c.weights)
            total += weight;
        SCOPED_TRACE(testing::Message() << "total " << total << " roll " << c.roll);
        saveWeights(c.weights);
        // Finds the seed and also leaves the random service set to it; nothing may draw between
        // this line and the pick below.
        ASSERT_TRUE(seedForRoll(total, c.roll));
        const auto picked = TreasureUtils::CanShowTreasure();
        ASSERT_TRUE(picked);
        EXPECT_EQ(picked->id, c.id);
    }
}

TEST_F(TreasureUtilsTest, NoTreasureWithTheAdBoxClosedOrWithoutRows) {
    saveWeights({3, 5});
    EXPECT_FALSE(TreasureUtils::CanShowTreasure());  // no pacing row for the ad box
    openAdBox();
    EXPECT_TRUE(TreasureUtils::CanShowTreasure());
    // An empty table replaces the two rows while the gate stays open, so the missing rows alone
    // explain the empty answer.
    DBHelper::SaveConfigs(RecordList<DBTreasure>{});
    EXPECT_FALSE(TreasureUtils::CanShowTreasure());
}

TEST_F(TreasureUtilsTest, ATotalBeyondTheIntegerRangeStillDrawsARow) {
    openAdBox();
    // The total is 4,000,000,000, above the 32-bit maximum of 2,147,483,647, so the sum needs a
    // wider type to stay positive.
    saveWeights({2000000000, 2000000000});
    engine::random().reseed(3);
    std::set<int32_t> seen;
    for (int i = 0; i < 40; ++i)
        if (const auto picked = TreasureUtils::CanShowTreasure()) seen.insert(picked->id);
    // Both ids must appear within the 40 draws, which shows that the roll reaches beyond the first
    // row's weight.
    EXPECT_EQ(seen, (std::set<int32_t>{1, 2}));
}

TEST_F(TreasureUtilsTest, ARewardRowOpensWithTheCountOfItsWorld) {
    const auto gold = treasureRecord<DBTreasure>(R"({"id":1,"item":"Gold","weight":1,"worlds":[100,200]})");
    const struct {
        int32_t world;
        double gold;
    } cases[] = {{0, 100}, {1, 200}, {5, 0}, {-1, 0}};
    // The world is an index into the row's list: 0 gives 100 and 1 gives 200. Worlds 5 and -1 lie
    // outside it and still give an offer, but with no gold.
    for (const auto& c : cases) {
        const auto opened = TreasureUtils::OpenTreasure(*gold, c.world);
        ASSERT_TRUE(opened->offer) << c.world;
        EXPECT_FALSE(opened->perk);
        EXPECT_EQ(opened->offer->gold, c.gold) << c.world;
    }
}

TEST_F(TreasureUtilsTest, APerkNameOpensIntoThatPerkAndAnUnknownOneIntoAnOfferOfTheName) {
    // The name is tried as a perk first: "PerkHeal" is one of the run's perks, so the result
    // carries a perk and no offer.
    const auto named = TreasureUtils::OpenTreasure(*treasureRecord<DBTreasure>(R"({"item":"PerkHeal"})"), 0);
    ASSERT_TRUE(named->perk);
    EXPECT_EQ(named->perk->m_NameCode, "PerkHeal");
    EXPECT_FALSE(named->offer);

    const auto unknown =
        TreasureUtils::OpenTreasure(*treasureRecord<DBTreasure>(R"({"item":"PerkX","worlds":[4]})"), 0);
    EXPECT_FALSE(unknown->perk);
    ASSERT_TRUE(unknown->offer);  // the catalogue's answer for the name: an empty bundle
    EXPECT_EQ(unknown->offer->CountItems(), 0);
}

TEST_F(TreasureUtilsTest, APerkRowOpensIntoACopyOfALevelUpPerkOrNothingWithoutOne) {
    const auto perkRow = treasureRecord<DBTreasure>(R"({"item":"Perk"})");
    // An empty list would make every opening below empty, so this condition is checked before the
    // loop.
    ASSERT_FALSE(manager->m_ListPerksForLevelUp.empty());
    std::set<std::string> seen;
    for (int i = 0; i < 30; ++i) {
        const auto opened = TreasureUtils::OpenTreasure(*perkRow, 0);
        ASSERT_TRUE(opened->perk);
        EXPECT_FALSE(opened->offer);
        for (const auto& listed : manager->m_ListPerksForLevelUp)
            EXPECT_NE(listed.get(), opened->perk.get());  // the run's own record is never handed out
        seen.insert(opened->perk->m_NameCode);
    }
    // More than one name in 30 openings shows that the perk is drawn and not just the first of the
    // list.
    EXPECT_GT(seen.size(), 1u);

    // With no perk left to level up, the same row opens into neither a perk nor an offer.
    manager->m_ListPerksForLevelUp.clear();
    const auto empty = TreasureUtils::OpenTreasure(*perkRow, 0);
    EXPECT_TRUE(empty->IsEmpty());
}

TEST_F(TreasureUtilsTest, ARandomTreasureIsAnyRowOpenedAndNothingForAnEmptyTable) {
    // The generator is passed in by the caller, so this test is seeded here and not through the
    // random service.
    engine::Random draws(11);
    EXPECT_TRUE(DBHelper::GetRandomTreasure(0, draws)->IsEmpty());
    // Both weights are 0 and the two rows open into different kinds, gold 7 in world 0 or a perk,
    // so each result tells which row was taken.
    DBHelper::SaveConfigs(RecordList<DBTreasure>{
        treasureRecord<DBTreasure>(R"({"id":1,"item":"Gold","weight":0,"worlds":[7]})"),
        treasureRecord<DBTreasure>(R"({"id":2,"item":"PerkHeal","weight":0})")});
    int gold = 0;
    int perks = 0;
    for (int i = 0; i < 40; ++i) {
        const auto opened = DBHelper::GetRandomTreasure(0, draws);
        if (opened->offer && opened->offer->gold == 7) ++gold;
        if (opened->perk && opened->perk->m_NameCode == "PerkHeal") ++perks;
    }
    EXPECT_EQ(gold + perks, 40);  // weights play no part
    EXPECT_GT(gold, 0);
    EXPECT_GT(perks, 0);
}

TEST_F(TreasureUtilsTest, TheTowerListIsTheWholeTableInOrder) {
    EXPECT_TRUE(DBHelper::GetListTower().empty());
    DBHelper::SaveConfigs(
        RecordList<DBTower>{treasureRecord<DBTower>(R"({"id":1,"name_code":"ice","price":3,"floor":10})"),
                            treasureRecord<DBTower>(R"({"id":2,"name_code":"fire","price":5,"floor":20})")});
    const auto towers = DBHelper::GetListTower();
    ASSERT_EQ(towers.size(), 2u);
    EXPECT_EQ(towers[0]->name_code, "ice");
    EXPECT_EQ(towers[1]->floor, 20);
}

}  // namespace
