// Covers the lightning strike and the shared skill hit: the bolts on the battle's living enemies at their
// interval, the area reach, the damage roll with bonus and crit, a stop that cancels the bolts left and
// leaves the effects to their removal, a record without a main value, the template's data, and the same
// outcome with vibration on and off.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "game/battle/session/CameraControl.h"
#include "game/battle/session/GameCameraController.h"
#include "game/battle/skills/SkillFixture.h"
#include "game/battle/skills/SkillHit.h"
#include "game/battle/skills/Skill_lightning_strike.h"
#include "game/player/GameSetting.h"

namespace {

// Casts the skill in a running battle and judges it by the HP that enemies lose. Enemies are
// spawned, added to the controller's living list and given a short run before their HP is noted;
// the cast then goes from the prefab through Spawn to StartSkill, and further frames let the
// remaining bolts fall. The expected numbers rest on a hero damage of 100 and a main value of 2,
// so a plain bolt costs 200. The cast itself already drops the first bolt, so the starting HP has
// to be read before it.
class LightningStrikeTest : public skilltest::SkillTest {
protected:
    void SetUp() override {
        SkillTest::SetUp();
        fighter->m_CanShoot = false;  // only the skill deals damage here
        engine.step(kFrame);
    }

    // The values become list_value, whose first entry is the multiplier on the hero's damage: 2
    // gives 200 per bolt. An empty list makes the record without a main value. The duration is
    // shared among the bolts, so 1 s over four bolts gives the 0.25 s wait.
    static std::shared_ptr<SkillModel> record(std::vector<double> values = {2}, float duration = 1) {
        auto model = std::make_shared<SkillModel>();
        model->m_NameCode = SkillNameCode::lightning_strike;
        model->m_Duration = duration;
        model->m_Cooldown = 10;
        model->list_value = std::move(values);
        return model;
    }

    // Takes the same path as a battle cast: look up the prefab with the record, spawn it under the
    // skill holder, then start it. The default argument is evaluated on each call, so casts do not
    // share a record unless a test passes one. The result is null if the spawned controller is of
    // another class.
    Skill_lightning_strike* cast(const std::shared_ptr<SkillModel>& model = record()) {
        const auto prefab = SkillUtils::GetSkillByNamecode("lightning_strike", model);
        EXPECT_NE(prefab, nullptr);
        SkillActiveController* skill = prefab->Spawn(controller->m_SkillHolder.get(), fighter, 0);
        EXPECT_NE(skill, nullptr);
        skill->StartSkill();
        return dynamic_cast<Skill_lightning_strike*>(skill);
    }

    // Spawning alone does not enter the enemy in listAliveEnemy here, so it is appended by hand.
    // Call order is therefore list order, which decides who is struck when there are more enemies
    // than bolts. The default of 1e9 HP outlasts all the damage dealt in these tests.
    EnemyController* enemyAt(float x, double hp = 1e9) {
        EnemyController* enemy = spawn(EnemyNameCode::orc1, {x, 0.0f, 0.0f}, hp, 0);
        controller->listAliveEnemy.emplace_back(enemy);
        return enemy;
    }

    // Counts active objects only, so an effect that was switched off instead of destroyed also
    // counts as gone.
    static int32_t countNamed(const std::string& name) {
        int32_t count = 0;
        engine::World::current()->forEachObject([&](const engine::GameObject& object) {
            if (object.name() == name && object.activeInHierarchy()) ++count;
            return true;
        });
        return count;
    }
};

TEST_F(LightningStrikeTest, OneEnemyTakesFourBoltsAQuarterSecondApart) {
    EnemyController* enemy = enemyAt(6);
    run(0.2);
    const double full = enemy->m_HP;
    Skill_lightning_strike* skill = cast();
    ASSERT_NE(skill, nullptr);
    EXPECT_EQ(skill->lightning_count, 4);
    EXPECT_EQ(skill->cooldown_lightning, 0.25f);
    // A lone enemy fills all four places: the target list holds one entry per bolt, not one per
    // enemy.
    EXPECT_EQ(skill->list_atk_enemy.size(), 4u);
    std::vector<double> hitTimes;
    double last = enemy->m_HP;
    // Damage already present when cast returns is entered as time 0; the loop below starts one
    // frame later and could not tell it apart.
    if (last < full) hitTimes.push_back(0);
    // Runs to 1.2 s, well past the fourth bolt at 0.75 s, so a fifth bolt would show up as an
    // extra entry in hitTimes.
    for (double t = kFrame; t < 1.2; t += kFrame) {
        engine.step(kFrame);
        if (enemy->m_HP < last) hitTimes.push_back(t);
        last = enemy->m_HP;
    }
    ASSERT_EQ(hitTimes.size(), 4u);
    EXPECT_EQ(hitTimes[0], 0) << "the first bolt falls at once";
    // A wait ends in the first frame after its 0.25 s.
    for (size_t i = 1; i < 4; ++i)
        EXPECT_NEAR(hitTimes[i] - hitTimes[i - 1], 0.25, kFrame) << i;
    EXPECT_DOUBLE_EQ(full - enemy->m_HP, 4 * 200.0) << "each bolt: 2 x 100";
}

TEST_F(LightningStrikeTest, SixEnemiesTheFirstFourOfTheListAreStruck) {
    std::vector<EnemyController*> enemies;
    for (int i = 0; i < 6; ++i)
        enemies.push_back(enemyAt(4.0f + 4.0f * static_cast<float>(i)));
    run(0.2);
    std::vector<double> before;
    for (const EnemyController* e : enemies)
        before.push_back(e->m_HP);
    cast();
    // The fourth bolt falls at about 0.75 s, so one second covers the whole cast.
    run(1.0);
    for (size_t i = 0; i < 6; ++i)
        EXPECT_EQ(before[i] - enemies[i]->m_HP, i < 4 ? 200.0 : 0.0) << i;
}

TEST_F(LightningStrikeTest, AnEnemyWhoseHitBoxReachesWithinTheRadiusIsHit) {
    EnemyController* near = enemyAt(6);
    EnemyController* far = enemyAt(12);
    run(0.2);
    const engine::Bounds2D box = near->m_HitboxCollider->bounds();
    const engine::Vec2 point{box.max().x + 0.9f, box.center.y};
    const engine::Bounds2D farBox = far->m_HitboxCollider->bounds();
    // Shifts the enemy by the gap between the wanted and the present left edge. With the point at
    // 7.4 and the edge at 11.5 the shift is 7.4 + 1.2 - 11.5 = -2.9, which puts the edge at 8.6.
    far->transform().setPosition(far->transform().position() +
                                 engine::Vec3{point.x + 1.2f - farBox.min().x, 0.0f, 0.0f});
    // The frame lets the collider follow the moved transform; the assertion after it confirms the
    // distance before anything relies on it.
    engine.step(kFrame);
    ASSERT_NEAR(far->m_HitboxCollider->bounds().min().x - point.x, 1.2f, 1e-3f);

    Skill_lightning_strike* skill = cast();
    skill->StopSkill();  // no bolt of its own: only the area hit below
    skill = cast();
    skill->stopAllRoutines();
    // Read after both casts, because each has already dropped its first bolt and that damage must
    // not count as the area hit.
    const double nearHp = near->m_HP, farHp = far->m_HP;
    skill->DoDamageAOE(point.x, point.y);
    EXPECT_LT(near->m_HP, nearHp);
    EXPECT_EQ(far->m_HP, farHp);
}

// Worked through with 100 damage and a value of 2: a bonus of 0.5 gives 200 x 1.5 = 300; a bonus
// of -0.3 counts as 0 and leaves 200 instead of 140; a crit of 1.5 on top of the first case gives
// 300 x (1 + 1.5) = 750.
TEST_F(LightningStrikeTest, TheSkillDamageRollAppliesTheBonusFloorAndTheCrit) {
    struct Case {
        double bonus, critChance, critDmg, damage;
        bool crit;
    } cases[] = {{0.5, 0, 0, 300, false}, {-0.3, 0, 0, 200, false}, {0.5, 1, 1.5, 750, true}};
    for (const Case& c : cases) {
        HeroModel hero;
        hero.m_Dmg = 100;
        hero.m_BonusDmg = c.bonus;
        hero.m_CritChance = c.critChance;
        hero.m_CritDmg = c.critDmg;
        // Read anew for each case, since a roll moves the shared counter on by one.
        const int32_t before = InGameManager::getInstance()->m_DamInstanceID;
        const DamModel dm = SkillHit::RollDamage(hero, 2);
        EXPECT_DOUBLE_EQ(dm.m_Dam, c.damage) << c.bonus;
        EXPECT_EQ(dm.m_IsCrit, c.crit);
        EXPECT_EQ(dm.m_DamType, DamType::Bullet);
        EXPECT_EQ(dm.m_InstanceID, before + 1);
        EXPECT_FALSE(dm.m_DamBySkill);
    }
    // The same through a bolt.
    fighter->m_HeroDataCurrent->m_BonusDmg = 0.5;
    // A chance of 1 makes the crit certain, so no seed is needed for an exact result.
    fighter->m_HeroDataCurrent->m_CritChance = 1;
    fighter->m_HeroDataCurrent->m_CritDmg = 1.5;
    EnemyController* enemy = enemyAt(6);
    run(0.2);
    const double full = enemy->m_HP;
    cast();
    EXPECT_DOUBLE_EQ(full - enemy->m_HP, 750);
}

// Bolts fall at 0 and 0.25 s, then the stop comes at 0.3 s. Each effect lives 2 s from its own
// start, so the first is gone at 2.05 s, the second is still there, and at 2.35 s none is left.
// The stop itself removes neither.
TEST_F(LightningStrikeTest, AStopCancelsTheBoltsLeftAndTheEffectsGoTwoSecondsAfterTheyCame) {
    EnemyController* enemy = enemyAt(6);
    run(0.2);
    const double full = enemy->m_HP;
    Skill_lightning_strike* skill = cast();
    run(0.3);
    EXPECT_EQ(countNamed("fx_lightning_bolt"), 2);
    skill->StopSkill();
    run(1.0);
    EXPECT_DOUBLE_EQ(full - enemy->m_HP, 2 * 200.0) << "the bolts at 0.5 and 0.75 s never fall";
    run(0.75);  // 2.05 s after the first bolt
    EXPECT_EQ(countNamed("fx_lightning_bolt"), 1);
    run(0.3);
    EXPECT_EQ(countNamed("fx_lightning_bolt"), 0);
}

TEST_F(LightningStrikeTest, ARecordWithoutAMainValueDealsNothingAndIsLoggedOnce) {
    EnemyController* enemy = enemyAt(6);
    run(0.2);
    const double full = enemy->m_HP;
    // Capturing starts before the first cast, as the single line may come from either of the two
    // casts.
    engine::log::Capture capture;
    cast(record({}))->StopSkill();
    run(0.1);
    cast(record({}));
    run(1.0);
    EXPECT_EQ(enemy->m_HP, full);
    int lines = 0;
    for (const std::string& line : capture.lines())
        if (line.find("lightning_strike") != std::string::npos &&
            line.find("no main value") != std::string::npos)
            ++lines;
    // Each cast brought its own record object, so the message is limited across casts and not per
    // record.
    EXPECT_EQ(lines, 1);
}

TEST_F(LightningStrikeTest, NoLivingEnemyMeansNoBoltAndOneBoltWaitsTheDuration) {
    Skill_lightning_strike* skill = cast();
    EXPECT_TRUE(skill->list_atk_enemy.empty());
    run(0.5);
    EXPECT_EQ(countNamed("fx_lightning_bolt"), 0);
    skill->StopSkill();

    skill = cast();
    // Stopped before the count is changed, so no bolt routine runs on while ApplyData works out
    // the wait again: 1 s for one bolt against 0.25 s for four.
    skill->StopSkill();
    skill->lightning_count = 1;
    skill->ApplyData();
    EXPECT_EQ(skill->cooldown_lightning, 1.0f) << "the skill's duration";
}

TEST_F(LightningStrikeTest, TheTemplateCarriesItsDataTheBoltEffectAndTheMjolnirFigure) {
    EnemyController* enemy = enemyAt(6);
    run(0.2);
    Skill_lightning_strike* skill = cast();
    EXPECT_EQ(skill->namecode, "lightning_strike");
    EXPECT_EQ(skill->damage_radius, 1.0f);
    ASSERT_TRUE(skill->lightning_Pref.has_value());
    EXPECT_EQ(skill->lightning_Pref->name(), "fx_lightning_bolt");
    auto* figure = skill->gameObject().getComponentInChildren<engine::SkeletonAnimation>();
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->state().getCurrent(0).animationName(), Skill_lightning_strike::MJOLNIR_ANIMATION);
    (void)enemy;
}

// Two casts from the same seed, one with vibration on and a camera that shakes, one with it off.
TEST_F(LightningStrikeTest, VibrationDoesNotChangeTheDamageOrTheCrits) {
    // Builds GameCamera > CamShake > Axis and hands it to the session, so that the cast finds a
    // camera it can shake.
    engine::GameObject* rig = engine::GameObject::create("GameCamera");
    engine::GameObject* shakeObject = engine::GameObject::create("CamShake", &rig->transform());
    auto* shaker = shakeObject->addComponent<CameraControl>();
    shaker->ShakeAxis = engine::GameObject::create("Axis", &shakeObject->transform());
    auto* camera = rig->addComponent<GameCameraController>();
    camera->m_CamShake = shaker;
    InGameManager::getInstance()->m_Cam = camera;
    // Half the hits are crits on average, which makes the damage depend on the random sequence: a
    // draw taken by the shake would shift the later rolls and change the losses.
    fighter->m_HeroDataCurrent->m_CritChance = 0.5;
    fighter->m_HeroDataCurrent->m_CritDmg = 1;
    std::vector<EnemyController*> enemies{enemyAt(6), enemyAt(10), enemyAt(14)};
    run(0.2);

    // Both runs start from the same seed and report HP lost, not HP left, because the enemies keep
    // the damage of the first run.
    auto outcome = [&](bool vibration) {
        GameSetting::getInstance()->VIBRATION = vibration;
        engine::random().reseed(77);
        std::vector<double> before;
        for (const EnemyController* e : enemies)
            before.push_back(e->m_HP);
        Skill_lightning_strike* skill = cast();
        // Sampled before another frame runs, while a shake started by the cast is still on.
        const bool shook = shaker->_isShaking;
        run(1.0);
        skill->StopSkill();
        // Gives the shake time to end; one still running would make the second sample true even
        // with vibration off.
        run(1.0);
        std::vector<double> lost;
        for (size_t i = 0; i < enemies.size(); ++i)
            lost.push_back(before[i] - enemies[i]->m_HP);
        return std::pair{lost, shook};
    };
    const auto [withShake, shookOn] = outcome(true);
    const auto [withoutShake, shookOff] = outcome(false);
    EXPECT_TRUE(shookOn);
    EXPECT_FALSE(shookOff);
    EXPECT_EQ(withShake, withoutShake);
    EXPECT_GT(withShake[0], 0);
    // The setting sits in a singleton and the last run left it off, so it is turned on again for
    // the tests that follow.
    GameSetting::getInstance()->VIBRATION = true;
}

}  // namespace
