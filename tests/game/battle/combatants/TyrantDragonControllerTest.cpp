// Covers the tyrant dragon in a headless fight with a fixed step: the level climb with its carried damage
// (also from rows stored out of order, and without rows), the score, the chest text and both bars; hits that
// do not count; the attack animation fire time less 2 s after the attack; and the volleys every 0.5 s while
// the hero stands in the dragon's touch box.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/UiBuilder.h"
#include "game/battle/combatants/EnemyFixture.h"
#include "game/battle/combatants/TyrantDragonController.h"
#include "game/database/DBHelper.h"
#include "game/database/records/DBGameConfig.h"
#include "game/database/records/SideModeTables.h"

namespace {

class TyrantDragonControllerTest : public enemytest::EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        status->BuildWidgets(&engine::ui::createCanvas("UIBattleScreen", {.sortingOrder = 50})->gameObject());
        controller->total_dmg_boss = 0;
        controller->m_Level = 1;
    }

    // Level rows of the given hit points, stored in the order of `order` (levels from 1).
    static void saveLevels(const std::vector<double>& hp, const std::vector<int32_t>& order = {}) {
        RecordList<DBTyrantDragon> rows;
        std::vector<int32_t> levels = order;
        if (levels.empty())
            for (size_t i = 0; i < hp.size(); ++i)
                levels.push_back(static_cast<int32_t>(i + 1));
        for (const int32_t level : levels) {
            auto row = std::make_shared<DBTyrantDragon>();
            row->id = level;
            row->level = level;
            row->hp = std::to_string(static_cast<int64_t>(hp[static_cast<size_t>(level - 1)]));
            row->atk = std::to_string(level * 10);
            rows.push_back(row);
        }
        DBHelper::SaveConfigs(rows);
    }
    static void setFireTime(const char* value) {
        auto row = std::make_shared<DBGameConfig>();
        row->name = TyrantDragonController::kFireTimeKey;
        row->value = value;
        DBHelper::AddNewItem(row);
    }

    // A dragon standing at `at` (far from the hero by default), at full level-1 health `hp`.
    TyrantDragonController* dragon(double hp, engine::Vec3 at = {14.0f, 0.0f, 0.0f}) {
        EnemyController* enemy = spawn(EnemyNameCode::tyrant_dragon, at, hp, 0, 10);
        auto* boss = dynamic_cast<TyrantDragonController*>(enemy);
        EXPECT_NE(boss, nullptr) << "the dragon's template carries the dragon's controller";
        return boss;
    }
    std::string chestText() const { return status->txtTyrantDragonChest->text(); }
};

TEST_F(TyrantDragonControllerTest, AHitPastTheBarClimbsLevelsAndCarriesTheRestIntoTheNext) {
    struct Case {
        const char* what;
        std::vector<double> levels;
        std::vector<int32_t> order;
        double left, damage;
        int32_t level;
        double hp;
    };
    const Case cases[] = {
        {"two levels at once", {100, 200, 400}, {}, 20, 350, 3, 270},
        {"rows stored out of order", {100, 200, 400}, {3, 1, 2}, 20, 350, 3, 270},
        {"exactly the remaining points", {100, 200, 400}, {}, 20, 20, 2, 200},
        {"levels 1 to 3 in one hit", {100, 200, 400, 800}, {}, 100, 700, 4, 800},
        {"a hit inside the bar", {100, 200, 400}, {}, 100, 30, 1, 70},
        {"no rows: level 1 at the room's scale", {}, {}, 20, 50, 1, 70},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        saveLevels(c.levels, c.order);
        controller->total_dmg_boss = 5;
        controller->m_Level = 1;
        status->txtTyrantDragonChest->setText("1");
        TyrantDragonController* boss = dragon(100);
        ASSERT_NE(boss, nullptr);
        EXPECT_EQ(boss->current_tyrant_dragon_level, 1);
        boss->m_HP = c.left;
        EXPECT_TRUE(boss->DoHitted(hit(c.damage)));
        EXPECT_EQ(boss->current_tyrant_dragon_level, c.level);
        EXPECT_DOUBLE_EQ(boss->m_HP, c.hp);
        EXPECT_TRUE(boss->IS_ALIVE);
        EXPECT_DOUBLE_EQ(controller->total_dmg_boss, 5 + c.damage) << "the whole hit scores";
        if (c.level > 1) {
            EXPECT_EQ(controller->m_Level, c.level);
            EXPECT_EQ(chestText(), std::to_string(c.level));
            EXPECT_DOUBLE_EQ(boss->m_EnemyData->m_HP, c.levels[static_cast<size_t>(c.level - 1)]);
            EXPECT_DOUBLE_EQ(boss->m_ATK, c.level * 10);
        } else {
            EXPECT_EQ(controller->m_Level, 1);
        }
        EXPECT_NEAR(status->tyrantDragonBloodBar->m_Value, boss->GetHPRatio(), 1e-6);
        boss->ForceDie();
        run(kFrame);
    }
}

TEST_F(TyrantDragonControllerTest, AtTheLastLevelOnlyACarryOverOfTheFullBarKills) {
    saveLevels({100, 200, 400});
    TyrantDragonController* boss = dragon(100);
    ASSERT_NE(boss, nullptr);
    boss->DoHitted(hit(100 + 200));  // to level 3 at full points
    ASSERT_EQ(boss->current_tyrant_dragon_level, 3);
    ASSERT_DOUBLE_EQ(boss->m_HP, 400);
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(boss->DoHitted(hit(399)));
        EXPECT_TRUE(boss->IS_ALIVE) << "hit " << i;
        EXPECT_EQ(boss->current_tyrant_dragon_level, 3);
        EXPECT_GT(boss->m_HP, 0);
    }
    // A hit whose carry-over past the bar is the level's full points kills.
    const double left = boss->m_HP;
    EXPECT_TRUE(boss->DoHitted(hit(left + 400)));
    EXPECT_FALSE(boss->IS_ALIVE);
    EXPECT_EQ(boss->m_CurrentState, EnemyState::Die);
    EXPECT_FALSE(boss->IsSpawningBullets());
    EXPECT_FALSE(boss->DoHitted(hit(10))) << "a dead dragon takes nothing";
}

TEST_F(TyrantDragonControllerTest, HitsThatDoNotCount) {
    saveLevels({100, 200, 400});
    TyrantDragonController* boss = dragon(100);
    ASSERT_NE(boss, nullptr);
    DamModel once = hit(30);
    EXPECT_TRUE(boss->DoHitted(once));
    EXPECT_FALSE(boss->DoHitted(once)) << "the same damage instance counts once";
    EXPECT_DOUBLE_EQ(controller->total_dmg_boss, 30);
    EXPECT_EQ(boss->m_CountBulletHit, 1);
    DamModel melee = hit(5);
    melee.m_DamType = DamType::Melee;
    EXPECT_TRUE(boss->DoHitted(melee));
    EXPECT_EQ(boss->m_CountBulletHit, 1) << "only bullet hits are counted";

    // While the dragon cannot take damage the instance is spent.
    boss->CAN_GET_DAM = false;
    DamModel early = hit(10);
    EXPECT_FALSE(boss->DoHitted(early));
    boss->CAN_GET_DAM = true;
    EXPECT_FALSE(boss->DoHitted(early));

    // After its hero has died the dragon answers the hit but nothing changes.
    boss->m_Hero = fighter;
    fighter->IS_ALIVE = false;
    const double hp = boss->m_HP;
    EXPECT_TRUE(boss->DoHitted(hit(500)));
    EXPECT_DOUBLE_EQ(boss->m_HP, hp);
    EXPECT_EQ(boss->current_tyrant_dragon_level, 1);
    EXPECT_DOUBLE_EQ(controller->total_dmg_boss, 35);
    fighter->IS_ALIVE = true;
}

TEST_F(TyrantDragonControllerTest,
       TheAttackAnimationStartsTheFireTimeLessTwoSecondsAfterTheAttackAndVolleysFire) {
    saveLevels({100000, 200000});
    setFireTime("5");
    TyrantDragonController* boss = dragon(100000, {3.0f, 0.0f, 0.0f});
    ASSERT_NE(boss, nullptr);
    EXPECT_FLOAT_EQ(boss->fire_time, 5.0f);
    fighter->CAN_HITTED = false;

    // The hero stands in the touch box: after the cooldown the dragon attacks and its volley starts.
    double waited = 0;
    while (boss->m_CurrentState != EnemyState::Attack && waited < 5) {
        run(kFrame);
        waited += kFrame;
    }
    ASSERT_EQ(boss->m_CurrentState, EnemyState::Attack);
    EXPECT_TRUE(boss->IS_ATTACKING);
    EXPECT_TRUE(boss->IsSpawningBullets());
    const int32_t atAttack = boss->m_BulletsFired;
    EXPECT_GE(atAttack, 1) << "the volley fires at once";
    const auto track2 = [&] { return boss->skeletonAnimation->state().getCurrent(2).animationName(); };

    run(1.1);
    EXPECT_EQ(boss->m_BulletsFired, atAttack + 2) << "one bullet every 0.5 s of game time";
    run(1.8);
    EXPECT_NE(track2(), "attack_start");
    run(0.2);  // 3 s after the attack
    EXPECT_EQ(track2(), "attack_start");
    const int32_t volleys = boss->m_VolleysStarted;
    run(1.0);  // "attack_start" ends: a new volley, then the loop
    EXPECT_EQ(boss->m_VolleysStarted, volleys + 1);
    EXPECT_EQ(track2(), "attack_loop");
    EXPECT_TRUE(boss->IsSpawningBullets());

    // Pausing the game holds the volley (it runs on game time).
    const int32_t before = boss->m_BulletsFired;
    InGameManager::PauseGame();
    run(1.0);
    EXPECT_EQ(boss->m_BulletsFired, before);
    InGameManager::ResumeGame(0);

    boss->ForceDie();
    EXPECT_FALSE(boss->IsSpawningBullets()) << "death stops the volley";
}

TEST_F(TyrantDragonControllerTest, AZeroCooldownBecomesAHundredSecondsAndAVolleyNeedsAHeroInReach) {
    saveLevels({100});
    TyrantDragonController* boss = dragon(100);
    ASSERT_NE(boss, nullptr);
    boss->m_EnemyData->m_CoolDownATK = 0;
    run(kFrame);
    EXPECT_FLOAT_EQ(boss->m_EnemyData->m_CoolDownATK, 100.0f);

    // Far from the hero: nothing in the touch box, no volley.
    boss->SpawnBullet();
    EXPECT_FALSE(boss->IsSpawningBullets());
    EXPECT_EQ(boss->m_BulletsFired, 0);
}

}  // namespace
