// Covers the battle template caches and their pools: the fixed pools of battle start, enemies cached per
// kind with the orc1 fallback sharing one pool, the first registration keeping its size, and a template
// whose registration is gone counting as missing.
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/pool/ObjectPools.h"
#include "game/resources/GamePrefabManager.h"
#include "game/sound/SoundTestSupport.h"

namespace {

class GamePrefabManagerTest : public soundtest::EngineTest {
protected:
    GamePrefabManager& manager() { return *GamePrefabManager::getInstance(); }
    int32_t idle(const char* name) { return engine.pools().idleCount(name); }
};

TEST_F(GamePrefabManagerTest, BattleStartWithAnEmptyCacheRegistersTheThreeFixedPools) {
    manager().LoadPrefabs();
    EXPECT_EQ(idle("TextDMGEffect"), 500);
    EXPECT_EQ(idle("Blood"), 100);
    EXPECT_EQ(idle("FXEnemyDie"), 100);
    EXPECT_FALSE(engine.pools().hasPool("orc1"));
    ASSERT_TRUE(manager().m_PrefTextDMGNew);
    EXPECT_EQ(manager().m_PrefTextDMGNew->path(), "Prefabs/UI/Common/TextDMGEffect");
}

TEST_F(GamePrefabManagerTest, KindsFallingBackToOrc1ShareOnePoolSizedByTheFirst) {
    auto first = manager().GetPrefabEnemy(7, "goblin");
    auto second = manager().GetPrefabEnemy(8, "troll");
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->name(), "orc1");
    EXPECT_EQ(second->name(), "orc1");
    EXPECT_EQ(idle("orc1"), 30);
    EXPECT_EQ(manager().listPrefabEnemy.size(), 2u);
    // A cached kind neither loads nor registers again.
    engine::log::Capture capture;
    EXPECT_EQ(manager().GetPrefabEnemy(7, "goblin")->path(), first->path());
    EXPECT_TRUE(capture.lines().empty());
    // Battle start adds pools of 5 only for templates without one.
    manager().LoadPrefabs();
    EXPECT_EQ(idle("orc1"), 30);
}

TEST_F(GamePrefabManagerTest, BulletsAndEffectsThatDoNotLoadAreNotCached) {
    EXPECT_FALSE(manager().GetPrefabEnemyBullet("rock"));
    EXPECT_TRUE(manager().listPrefabEnemyBullet.empty());
    engine.resources().registerTemplate("Prefabs/Gameplay/Characters/Enemy/EnemyBullet/e_bullet_rock",
                                        [] { return engine::GameObject::create("b"); });
    // An enemy gun without a bullet name falls to its own name code.
    auto bullet = manager().GetPrefabEnemyBullet("", "rock");
    ASSERT_TRUE(bullet);
    EXPECT_EQ(idle("e_bullet_rock"), 50);
    EXPECT_FALSE(manager().GetPrefabDamFX(DamEffect::None));
    engine.resources().registerTemplate("Prefabs/Gameplay/Effect/PerkFX/FX_12",
                                        [] { return engine::GameObject::create("fx"); });
    auto effect = manager().GetPrefabDamFX(static_cast<DamEffect>(12));
    ASSERT_TRUE(effect);
    EXPECT_EQ(manager().listPrefabSpecialEffect.count("FX_12"), 1u);
    EXPECT_EQ(idle("FX_12"), 8);
}

TEST_F(GamePrefabManagerTest, ATemplateWhoseRegistrationIsGoneCountsAsMissing) {
    engine.resources().registerTemplate("Prefabs/GamePlay/Characters/Enemy/bat1",
                                        [] { return engine::GameObject::create("bat1"); });
    ASSERT_TRUE(manager().GetPrefabEnemy(3, "bat1"));
    ASSERT_TRUE(manager().FindPrefabEnemy(3));
    engine.resources().removeTemplate("Prefabs/GamePlay/Characters/Enemy/bat1");
    EXPECT_FALSE(manager().FindPrefabEnemy(3));
    EXPECT_EQ(manager().listPrefabEnemy.count(3), 0u);
    // The next lookup loads again, through the fallback now.
    EXPECT_EQ(manager().GetPrefabEnemy(3, "bat1")->name(), "orc1");
}

TEST_F(GamePrefabManagerTest, RegistrationHonoursPersistenceAndHardLimits) {
    auto blood = engine.resources().loadTemplate("Prefabs/Gameplay/Characters/Common/Blood");
    GamePrefabManager::CreateRecyleBinWithHardLimit(blood, 1, 2);
    ASSERT_NE(engine.pools().spawn(*blood, {}), nullptr);
    ASSERT_NE(engine.pools().spawn(*blood, {}), nullptr);
    EXPECT_EQ(engine.pools().spawn(*blood, {}), nullptr);
    // No template: nothing.
    GamePrefabManager::CreateRecyleBin(std::nullopt, 5);
}

}  // namespace
