// The spare combat formulas and configuration loaders of GameUtils.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "engine/random/Random.h"
#include "game/battle/combatants/EnemyModel.h"
#include "game/core/Constants.h"
#include "game/core/EconomyRandom.h"
#include "game/database/SavedStateFixture.h"
#include "game/hero/HeroModel.h"
#include "game/player/GameUtils.h"
#include "game/resources/FallbackConfigs.h"

namespace {

// Traces position / tile, with an exact half going away from zero: 3.0 / 2 = 1.5 gives 2, -3.0 / 2
// = -1.5 gives -2, -5.0 / 2 = -2.5 gives -3, while 2.9 / 2 = 1.45 stays 1. A tile size that is
// zero, negative or NaN, or a position that is not finite, gives {0, 0}.
TEST(GameUtilsSpareTest, PosToTileRoundsHalfATileAwayFromZero) {
    struct Case {
        engine::Vec2 pos;
        float tile;
        TileIndex expected;
    } cases[] = {
        {{2.9f, 3.0f}, 2.0f, {1, 2}},
        {{-3.0f, 0.9f}, 2.0f, {-2, 0}},
        {{0.0f, -5.0f}, 2.0f, {0, -3}},
        {{-0.9f, 1.0f}, 2.0f, {0, 1}},
        {{7.0f, -7.4f}, 5.0f, {1, -1}},
        {{3.0f, 4.0f}, 0.0f, {0, 0}},
        {{3.0f, 4.0f}, -2.0f, {0, 0}},
        {{std::nanf(""), std::numeric_limits<float>::infinity()}, 2.0f, {0, 0}},
        {{3.0f, 4.0f}, std::nanf(""), {0, 0}},
    };
    for (const Case& c : cases) {
        const TileIndex tile = GameUtils::PosToTile(c.pos, c.tile);
        EXPECT_EQ(tile, c.expected) << c.pos.x << "," << c.pos.y << " tile " << c.tile << " gives " << tile.x
                                    << "," << tile.y;
    }
    // A far position stays a valid index.
    EXPECT_GT(GameUtils::PosToTile({1e30f, -1e30f}, 1.0f).x, 0);
    // Only the signs are checked. 1e30 is beyond any integer index, and converting such a float
    // unguarded is undefined in C++, so the value has to be limited before it becomes an index.
    EXPECT_LT(GameUtils::PosToTile({1e30f, -1e30f}, 1.0f).y, 0);
}

TEST(GameUtilsSpareTest, FormulaTable) {
    // 200 x (1 + 50 / 100) = 300; the second argument is a percentage on top of the damage, so 0
    // leaves 80 unchanged.
    EXPECT_FLOAT_EQ(GameUtils::CalcCritDmg(200.0f, 50.0f), 300.0f);
    EXPECT_FLOAT_EQ(GameUtils::CalcCritDmg(80.0f, 0.0f), 80.0f);
    // (45 - 45 / (10 / 2 + 1) x 1) x 300 / 100 = 37.5 x 3
    EXPECT_FLOAT_EQ(GameUtils::CalcTotalPower(300.0f, 2.0f, 1.0f, 10), 112.5f);
    // A third argument of 0 cancels the subtracted term: (45 - 45 / (8 / 4 + 1) x 0) x 100 / 100 =
    // 45.
    EXPECT_FLOAT_EQ(GameUtils::CalcTotalPower(100.0f, 4.0f, 0.0f, 8), 45.0f);
    EXPECT_FLOAT_EQ(GameUtils::CalcDPS(12.5f, 4.0f), 50.0f);
    // The first range comes back although the second is far larger, so the two are neither added
    // up nor is the greater one taken.
    EXPECT_FLOAT_EQ(GameUtils::CalcEnemyDetectRange(6.0f, 99.0f), 6.0f);
}

// Runs a copy of the economy stream in step with the real one, so each roll is known before the
// call that makes it. This only lines up while CalcCanCritDmg takes exactly one draw per call.
TEST(GameUtilsSpareTest, CritChanceComparesWithADrawFromZeroTo99OffTheFightsStream) {
    engine::random().reseed(424242);
    const engine::Random fight = engine::random().gameplay();
    // Held by value: drawing from script leaves the real stream where it is.
    engine::Random script = EconomyRandom::Stream();  // the same draws, read ahead
    int zeroDraws = 0;
    for (int i = 0; i < 2000; ++i) {
        const int r = script.Range(0, 100);
        // The comparison includes equality: a chance of 0 still succeeds on a draw of 0, about
        // once in a hundred calls.
        ASSERT_EQ(GameUtils::CalcCanCritDmg(0.0f), r == 0) << "draw " << i << " was " << r;
        zeroDraws += r == 0 ? 1 : 0;
    }
    // Without a single zero draw the loop would never have tested the successful side; 2000 draws
    // should hold about 20.
    EXPECT_GT(zeroDraws, 0);
    for (int i = 0; i < 500; ++i)
        ASSERT_TRUE(GameUtils::CalcCanCritDmg(99.0f));
    // The draws came from the economy stream alone.
    EXPECT_EQ(engine::random().gameplay(), fight);
    // The stream has made 2000 + 500 draws but script only 2000, so the copy is moved on by 500
    // before the states are compared. Equal states prove that even a certain crit uses up one
    // draw.
    EXPECT_EQ(EconomyRandom::Stream(), [&] {
        for (int i = 0; i < 500; ++i)
            script.Range(0, 100);
        return script;
    }());
    // The generators are process-wide, so the fixed seed is replaced before other tests draw from
    // them.
    engine::random().reseed(engine::RandomService::secureSeed());
}

// The loaders read a process-wide asset registry and a static flag, so both are put back around
// each test; otherwise one test's assets would turn up in the next.
class GameUtilsLoaderTest : public savedstate::SavedStateTest {
protected:
    void SetUp() override {
        SavedStateTest::SetUp();
        ConfigAssets::Clear();
        savedLocalData = static_cast<bool>(Constants::TEST_LOCAL_DATA);
    }
    // Own state is undone first and the base last, the reverse of SetUp.
    void TearDown() override {
        Constants::TEST_LOCAL_DATA = savedLocalData;
        ConfigAssets::Clear();
        SavedStateTest::TearDown();
    }
    bool savedLocalData = false;
};

TEST_F(GameUtilsLoaderTest, ConfigurationAssetsAreCopiedAndAMissingOneGivesNone) {
    // The registry was just cleared, so these two must come before the registrations below to see
    // a missing asset.
    EXPECT_EQ(GameUtils::LoadHeroBaseConfig("brave"), nullptr);
    EXPECT_EQ(GameUtils::LoadZombieBaseConfig("orc1"), nullptr);

    auto hero = std::make_shared<HeroModel>();
    hero->m_NameCode = "brave";
    auto heroConfig = std::make_shared<HeroConfig>();
    // The registered asset wraps the model; the loader hands out a copy of the model, not the
    // wrapper.
    heroConfig->heroData = hero;
    ConfigAssets::Register<HeroConfig>("Config/Heroes/brave", heroConfig);
    auto enemy = std::make_shared<EnemyModel>();
    enemy->m_HP = 120.0;
    auto enemyConfig = std::make_shared<EnemyConfig>();
    enemyConfig->enemyData = enemy;
    ConfigAssets::Register<EnemyConfig>("Config/Enemy/orc1", enemyConfig);

    const auto heroCopy = GameUtils::LoadHeroBaseConfig("brave");
    ASSERT_NE(heroCopy, nullptr);
    // Another address with the same content: a caller may change fields of its copy without
    // altering the registered model.
    EXPECT_NE(heroCopy.get(), hero.get());
    EXPECT_EQ(heroCopy->m_NameCode, "brave");
    const auto enemyCopy = GameUtils::LoadZombieBaseConfig("orc1");
    ASSERT_NE(enemyCopy, nullptr);
    EXPECT_NE(enemyCopy.get(), enemy.get());
    EXPECT_EQ(enemyCopy->m_HP, 120.0);
    // An asset without its model is none too.
    ConfigAssets::Register<EnemyConfig>("Config/Enemy/empty", std::make_shared<EnemyConfig>());
    // Here the asset is found but its enemyData was never set, which must give null and not a
    // blank model.
    EXPECT_EQ(GameUtils::LoadZombieBaseConfig("empty"), nullptr);
}

// The asset is registered before either half, so the flag alone decides between null and a copy.
TEST_F(GameUtilsLoaderTest, AnUnknownEnemyWeaponFallsBackToItsAssetOnlyWithLocalData) {
    auto gun = std::make_shared<EnemyGunModel>();
    gun->m_NameCode = "test_gun";
    auto config = std::make_shared<EnemyWeaponsConfig>();
    config->enemyGunModel = gun;
    ConfigAssets::Register<EnemyWeaponsConfig>("Config/EnemyWeapons/test_gun", config);

    Constants::TEST_LOCAL_DATA = false;
    EXPECT_EQ(GameUtils::LoadEnemyGunModel("test_gun"), nullptr);
    EXPECT_EQ(GameUtils::LoadEnemyGunModel(""), nullptr);
    Constants::TEST_LOCAL_DATA = true;
    const auto copy = GameUtils::LoadEnemyGunModel("test_gun");
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy.get(), gun.get());
    EXPECT_EQ(copy->m_NameCode, "test_gun");
    // The flag only opens the way to the assets; a name without one still gives null.
    EXPECT_EQ(GameUtils::LoadEnemyGunModel("no_such_gun"), nullptr);
}

}  // namespace
