// Covers the gear model: the effects its formulas give by type, a broken formula, the stat and compare
// getters, the fixed upgrade and fuse bounds, a clone that owns its effects, and the default price row.
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "game/database/GameRulesFixture.h"
#include "game/gear/EquipmentModel.h"
#include "game/gear/EquipmentProgress.h"

namespace {

// Each test builds a gear model by hand, runs one of its calculations or checks, and compares the
// result with numbers worked out from the inputs. Level, rarity, type and formula texts go in
// first, then CalcStat turns the formulas into the owned and equipped effects that the getters
// read. The compare and clone tests write those effects directly and never call CalcStat.
class EquipmentModelTest : public gamerules::GameRulesTest {};

// At level 10 and Rare the owned formula gives 10*0.01 + 2*0.02 = 0.14, and the equipped one gives
// 10*0.1 = 1. The type alone decides where they land: attack for a weapon, health for an armor,
// nowhere for a belt or helmet.
TEST_F(EquipmentModelTest, FormulasFillAttackForWeaponsAndHealthForArmors) {
    struct Case {
        EquipmentType type;
        double atk, hp;
    } cases[] = {
        {EquipmentType::weapon, 0.14, 0},
        {EquipmentType::armor, 0, 0.14},
        {EquipmentType::belt, 0, 0},
        {EquipmentType::helmet, 0, 0},
    };
    for (const Case& c : cases) {
        EquipmentModel model;
        model.m_Type = c.type;
        model.m_Level = 10;
        model.m_Rarity = ItemRarity::Rare;
        model.owned_effect_formula = "level*0.01+rarity*0.02";
        model.equipped_effect_formula = "level*0.1";
        model.CalcStat();
        const std::string type = model.GetTypeString();
        EXPECT_NEAR(model.GetOwnedStat(HeroMainStat::ATK), c.atk, 1e-12) << type;
        EXPECT_NEAR(model.GetOwnedStat(HeroMainStat::HP), c.hp, 1e-12) << type;
        EXPECT_NEAR(model.GetOwnedStat(HeroMainStat::HPRecovery), c.hp, 1e-12)
            << type << ": any other stat is HP";
        EXPECT_NEAR(model.GetEquippedStat(HeroMainStat::ATK), c.atk > 0 ? 1.0 : 0.0, 1e-12) << type;
        EXPECT_NEAR(model.GetEquippedStat(HeroMainStat::HP), c.hp > 0 ? 1.0 : 0.0, 1e-12) << type;
    }
}

// The owned formula lacks its closing bracket and the equipped one is empty, and both end as 0.
TEST_F(EquipmentModelTest, ABrokenFormulaGivesZeroAndIsLogged) {
    engine::log::Capture log;
    EquipmentModel model;
    model.m_Level = 10;
    model.owned_effect_formula = "level*(0.01";
    model.equipped_effect_formula = "";
    model.CalcStat();
    EXPECT_EQ(model.GetOwnedStat(HeroMainStat::ATK), 0.0);
    EXPECT_EQ(model.GetEquippedStat(HeroMainStat::ATK), 0.0);
    // Exactly one line may name the broken text, so a formula logged twice also fails here.
    EXPECT_EQ(log.count("level*(0.01"), 1u);
}

TEST_F(EquipmentModelTest, CompareGettersTakeTheDifference) {
    EquipmentModel mine;
    mine.owned_effect->ATK = 0.5;
    mine.equipped_effect->HP = 0.25;
    EquipmentModel other;
    other.owned_effect->ATK = 0.2;
    other.equipped_effect->HP = 0.5;
    EXPECT_NEAR(mine.GetCompareOwnedStat(other, HeroMainStat::ATK), 0.3, 1e-12);
    EXPECT_NEAR(mine.GetCompareEquippedStat(&other, HeroMainStat::HP), -0.25, 1e-12);
    // A null pointer stands for no other item, so the difference is the model's own 0.25 - 0.
    EXPECT_NEAR(mine.GetCompareEquippedStat(nullptr, HeroMainStat::HP), 0.25, 1e-12);
}

// An upgrade needs a level below 100 and the required shards. A fuse needs level 100 or more and 5
// shards, whatever m_RequireShard says: with 0 required, 4 shards still do not fuse.
TEST_F(EquipmentModelTest, UpgradeAndFuseUseFixedBounds) {
    // A configured maximum of 50 does not move them.
    setConfig({{"equipment_max_level", "50"}});
    struct Case {
        int32_t level, shard, require;
        bool upgrade, fuse;
    } cases[] = {
        {99, 5, 5, true, false},   {99, 4, 5, false, false}, {100, 0, 0, false, false},
        {100, 4, 0, false, false}, {100, 5, 0, false, true}, {120, 5, 0, false, true},
        {50, 0, 0, true, false},
    };
    for (const Case& c : cases) {
        EquipmentModel model;
        model.m_Level = c.level;
        model.m_Shard = c.shard;
        model.m_RequireShard = c.require;
        EXPECT_EQ(model.CanUpgrade(), c.upgrade) << c.level << " with " << c.shard;
        EXPECT_EQ(model.CanFuse(), c.fuse) << c.level << " with " << c.shard;
    }
}

TEST_F(EquipmentModelTest, ACloneOwnsItsEffects) {
    EquipmentModel model;
    model.m_NameCode = "sword";
    model.m_Level = 7;
    model.owned_effect_formula = "level";
    model.owned_effect->ATK = 0.5;
    model.equipped_effect->HP = 0.25;
    const auto clone = model.Clone();
    EXPECT_EQ(clone->m_NameCode, "sword");
    EXPECT_EQ(clone->m_Level, 7);
    EXPECT_EQ(clone->owned_effect_formula, "level");
    EXPECT_EQ(clone->owned_effect->ATK, 0.5);
    // Changing the clone must leave the source at 0.5 and 0.25; a shared effect object would show
    // 3 and 4 there.
    clone->owned_effect->ATK = 3;
    clone->equipped_effect->HP = 4;
    EXPECT_EQ(model.owned_effect->ATK, 0.5);
    EXPECT_EQ(model.equipped_effect->HP, 0.25);
}

// The default row grows with the level: 7*1200 = 8400 gold and 7*50 = 350 material.
TEST_F(EquipmentModelTest, ALevelWithoutAPriceRowTakesTheDefaultPrice) {
    const DBEquipmentUpgrade price = DBHelper::GetEquipmentUpgradeByLevel(7);
    EXPECT_EQ(price.level, 7);
    EXPECT_EQ(price.price, 8400);
    EXPECT_EQ(price.material, 350);
}

}  // namespace
