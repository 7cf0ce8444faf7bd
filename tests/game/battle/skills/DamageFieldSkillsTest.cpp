// Covers the death planets, the bat army and the winter storm: where the planets fall and burst and how fast,
// the swarm's spot and bite rhythm, the storm's shared tick hit swept over the living enemies, its stop with
// the hero's death and its loop sound, and a headless frame of the storm.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/render/DrawList.h"
#include "engine/render/DrawPass.h"
#include "engine/render/Screenshot.h"
#include "game/battle/combatants/HeroBulletController.h"
#include "game/battle/skills/Skill_bat_army.h"
#include "game/battle/skills/Skill_death_planets.h"
#include "game/battle/skills/Skill_winter_verflow.h"
#include "game/battle/skills/StrikeSkillFixture.h"
#include "game/sound/SoundConfig.h"
#include "game/sound/SoundManager.h"

namespace {

// The names under which the planets are looked up in the scene. The fall test also uses them as
// keys for its start and last positions, so a renamed planet template has to be renamed here too.
constexpr const char* kPlanets[] = {"bullet_planet_black", "bullet_planet_green", "bullet_planet_yellow"};

// Shared fixture for the three skills. The placing helpers step a frame, read the hit box and
// shift the enemy by the difference, so a test can state distances from a box edge without knowing
// the box's size or offset. Tests that place enemies step once more before they read health or
// cast.
class DamageFieldSkillsTest : public skilltest::StrikeSkillTest {
protected:
    // The enemy moved along x so that its hit box's left edge lies `gap` right of x.
    void leftEdgeAt(EnemyController* enemy, float x) {
        // The frame has to run first, so that the bounds read below belong to the enemy's present
        // position and not to an earlier one.
        engine.step(kFrame);
        const engine::Bounds2D box = enemy->m_HitboxCollider->bounds();
        // Moves by a difference instead of setting x, which keeps the offset between the transform
        // and its box. With the box's left edge at 3.5 and a wanted x of 5.8, the enemy shifts by
        // 2.3; y and z stay.
        enemy->transform().setPosition(enemy->transform().position() + engine::Vec3{x - box.min().x, 0, 0});
    }
    void rightEdgeAt(EnemyController* enemy, float x) {
        engine.step(kFrame);
        const engine::Bounds2D box = enemy->m_HitboxCollider->bounds();
        enemy->transform().setPosition(enemy->transform().position() + engine::Vec3{x - box.max().x, 0, 0});
    }
    void centreAt(EnemyController* enemy, float x) {
        engine.step(kFrame);
        const engine::Bounds2D box = enemy->m_HitboxCollider->bounds();
        enemy->transform().setPosition(enemy->transform().position() + engine::Vec3{x - box.center.x, 0, 0});
    }

    // Gathers the active planets of all three names. An empty result is how the tests tell that
    // every planet has ended.
    std::vector<engine::GameObject*> planets() const {
        std::vector<engine::GameObject*> all;
        for (const char* name : kPlanets)
            for (engine::GameObject* planet : activeNamed(name))
                all.push_back(planet);
        return all;
    }

    // Seconds until no planet is in flight any more, stepping at most `limit`.
    double secondsUntilPlanetsEnd(double limit) {
        // Looks before it steps, so it gives 0 when nothing is in flight and otherwise a whole
        // number of frames. Running out of time returns the limit itself, which is far enough from
        // the expected times to fail the caller's check.
        for (double t = 0; t < limit; t += kFrame) {
            if (planets().empty()) return t;
            engine.step(kFrame);
        }
        return limit;
    }
};

// ---- death planets ---------------------------------------------------------------------------------------

TEST_F(DamageFieldSkillsTest, ThreePlanetsFallStraightDownAndBurstOnTheGroundLineWhereTheyLand) {
    const engine::Vec2 hero = heroAt();
    // The landing points lie 2.5 apart, so the outer two are 5 apart. That spacing decides how
    // many bursts of radius 5 reach an enemy.
    const float black = hero.x - 1.0f, green = hero.x + 1.5f, yellow = hero.x + 4.0f;
    struct Case {
        const char* what;
        double hp = 0;
        EnemyController* enemy = nullptr;
        int hits;
    };
    // Each hit is 2 x 100. The burst radius is 5 around each landing point.
    std::vector<Case> cases = {
        {"4.8 right of the yellow point only", 0, enemyAt({yellow + 5, 0}), 1},
        {"near the yellow and green points", 0, enemyAt({yellow + 2.5f, 0}), 2},
        {"under the yellow planet: its body and all three bursts", 0, enemyAt({yellow, 0}), 4},
        {"4.8 left of the black point only", 0, enemyAt({black - 5, 0}), 1},
        {"6.5 left of the black point", 0, enemyAt({black - 8, 0}), 0}};
    // Distances run from the nearest box edge. This first enemy is 4.8 from yellow but 7.3 from
    // green, so one burst reaches it. The next is 2.0 from yellow, 4.5 from green and 7.0 from
    // black, so two do. The third has its centre 5 from black, and half its box lies nearer than
    // that.
    leftEdgeAt(cases[0].enemy, yellow + 4.8f);
    leftEdgeAt(cases[1].enemy, yellow + 2.0f);
    centreAt(cases[2].enemy, yellow);
    rightEdgeAt(cases[3].enemy, black - 4.8f);
    rightEdgeAt(cases[4].enemy, black - 6.5f);
    engine.step(kFrame);
    // Health is noted after the placing and the extra frame, so the losses compared at the end
    // start from the moment of the cast.
    for (Case& c : cases)
        c.hp = c.enemy->m_HP;

    Skill_death_planets* skill = cast<Skill_death_planets>("death_planets", 5);
    ASSERT_NE(skill, nullptr);
    // Both maps are keyed by planet name: where each planet started, and where it was last seen in
    // flight.
    std::map<std::string, engine::Vec3> start, last;
    for (const char* name : kPlanets) {
        const std::vector<engine::GameObject*> found = activeNamed(name);
        ASSERT_EQ(found.size(), 1u) << name;
        start[name] = found[0]->transform().position();
        auto* bullet = found[0]->getComponent<HeroBulletController>();
        // Piercing matters for the enemy under the yellow planet: the planet must go on falling
        // after its body has hit, or the fourth hit, its burst on the ground, would not come as
        // expected.
        EXPECT_TRUE(bullet->m_IsPiercing) << name;
        // The range equals the height of the start above the hero, so the planet's flight ends at
        // the ground line. At speed 2 the 2.5 units take 1.25 s, well inside the 2 s stepped
        // below.
        EXPECT_FLOAT_EQ(bullet->m_Range, 2.5f) << name;
        EXPECT_FLOAT_EQ(bullet->m_Speed, 2.0f) << name;
    }
    EXPECT_NEAR(start["bullet_planet_black"].x, black, 1e-4f);
    EXPECT_NEAR(start["bullet_planet_green"].x, green, 1e-4f);
    EXPECT_NEAR(start["bullet_planet_yellow"].x, yellow, 1e-4f);
    for (const auto& [name, at] : start)
        EXPECT_NEAR(at.y, hero.y + 2.5f, 1e-4f) << name;

    // Once launched, a planet no longer needs its skill.
    skill->StopSkill();
    // Positions are stored before each step, so when a planet vanishes its entry keeps the last
    // place it was seen. That can be up to one frame's fall above the ground, which is why the
    // height check below allows 0.05.
    for (double t = 0; t < 2.0; t += kFrame) {
        for (const char* name : kPlanets)
            for (engine::GameObject* planet : activeNamed(name))
                last[name] = planet->transform().position();
        engine.step(kFrame);
    }
    EXPECT_TRUE(planets().empty());
    for (const auto& [name, at] : last) {
        EXPECT_NEAR(at.x, start[name].x, 1e-3f) << name << " falls straight down";
        EXPECT_NEAR(at.y, 0.0f, 0.05f) << name << " ends on the ground line";
    }
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(c.hp - c.enemy->m_HP, 200.0 * c.hits) << c.what;
}

// Speed is the duration divided by 2.5 and the fall is 2.5 units, so the time is 6.25 divided by
// the duration: 1.25 gives 5 s and 5 gives 1.25 s. A longer duration therefore means a shorter
// flight.
TEST_F(DamageFieldSkillsTest, ALongerDurationMakesThePlanetsFallFaster) {
    struct Case {
        float duration;
        float speed;
        double seconds;  // 2.5 units at duration / 2.5 per second
    } cases[] = {{1.25f, 0.5f, 5.0}, {2.5f, 1.0f, 2.5}, {5.0f, 2.0f, 1.25}};
    for (const Case& c : cases) {
        Skill_death_planets* skill = cast<Skill_death_planets>("death_planets", c.duration);
        ASSERT_NE(skill, nullptr);
        const std::vector<engine::GameObject*> launched = planets();
        // Exactly three can be expected in each round because the previous round waited until its
        // planets were gone.
        ASSERT_EQ(launched.size(), 3u) << c.duration;
        for (engine::GameObject* planet : launched)
            EXPECT_FLOAT_EQ(planet->getComponent<HeroBulletController>()->m_Speed, c.speed) << c.duration;
        // The limit of 8 s leaves room beyond the slowest fall of 5 s. Two frames of tolerance
        // cover the counting in whole steps.
        EXPECT_NEAR(secondsUntilPlanetsEnd(8.0), c.seconds, 2 * kFrame) << c.duration;
        skill->StopSkill();
    }
}

// With a duration of 0 the speed is 0 too, so a planet that waited to cover its range would hang
// forever. The enemy at the green point is 2.5 across from the other two, so all three bursts
// reach it: 3 x 200 = 600, with no body hit added.
TEST_F(DamageFieldSkillsTest, ADurationOfZeroGivesPlanetsThatEndAtOnceAndStillBurst) {
    const engine::Vec2 hero = heroAt();
    EnemyController* enemy = enemyAt({hero.x + 1.5f, 0});
    centreAt(enemy, hero.x + 1.5f);
    engine.step(kFrame);
    const double hp = enemy->m_HP;
    ASSERT_NE(cast<Skill_death_planets>("death_planets", 0), nullptr);
    engine.step(kFrame);
    EXPECT_TRUE(planets().empty());
    EXPECT_DOUBLE_EQ(hp - enemy->m_HP, 600.0) << "three bursts within 5 of the green point's enemy";
}

// ---- bat army ---------------------------------------------------------------------------------------------

TEST_F(DamageFieldSkillsTest, TheSwarmHangsAtTheTargetsXJustAboveTheHero) {
    const engine::Vec2 hero = heroAt();
    struct Case {
        bool withTarget;
        float expectedX;
    } cases[] = {{true, hero.x + 3.0f}, {false, hero.x + 4.0f}};
    for (const Case& c : cases) {
        EnemyController* target = nullptr;
        if (c.withTarget) {
            target = enemyAt({hero.x + 3.0f, 0});
            // Lifts the target 2 above the hero, so the height check shows that the swarm takes
            // only x from its target and its height from the hero.
            target->transform().setPosition({hero.x + 3.0f, hero.y + 2.0f, 0.0f});
        }
        // Passes null in the second round, which also clears the first round's target. The swarm
        // then falls back to 4 right of the hero.
        fighter->SetCurrentTarget(target);
        Skill_bat_army* bats = cast<Skill_bat_army>("bat_army", 4);
        ASSERT_NE(bats, nullptr);
        EXPECT_NEAR(bats->SwarmSpot().x, c.expectedX, 1e-4f) << c.withTarget;
        EXPECT_NEAR(bats->SwarmSpot().y, hero.y + 0.5f, 1e-4f) << c.withTarget;
        const std::vector<engine::GameObject*> swarms = activeNamed("fx_bat_army");
        ASSERT_EQ(swarms.size(), 1u);
        EXPECT_NEAR(swarms[0]->transform().position().x, c.expectedX, 1e-4f);
        EXPECT_NEAR(swarms[0]->transform().position().y, hero.y + 0.5f, 1e-4f);
        ASSERT_NE(bats->bat_particle.get(), nullptr);
        EXPECT_TRUE(bats->bat_particle->isPlaying());
        bats->StopSkill();
        EXPECT_TRUE(activeNamed("fx_bat_army").empty());
        // Removes the first round's enemy, so the round without a target does not find it still
        // alive.
        if (target != nullptr) target->DoDie();
        engine.step(kFrame);
    }
}

// Without a target set by the test, the swarm is expected 4 right of the hero, where the first
// enemy stands. One bite at the cast and three at 0.5, 1.0 and 1.5 s make 4 x 200 = 800.
TEST_F(DamageFieldSkillsTest, TheSwarmBitesAtOnceThenEveryHalfSecondAndNotAfterItsStop) {
    const engine::Vec2 hero = heroAt();
    EnemyController* under = enemyAt({hero.x + 4.0f, 0});
    EnemyController* away = enemyAt({hero.x + 7.0f, 0});
    engine.step(kFrame);
    // Health has to be read before the cast, because the first bite lands inside it.
    const double hp = under->m_HP, awayHp = away->m_HP;
    Skill_bat_army* bats = cast<Skill_bat_army>("bat_army", 4);
    ASSERT_NE(bats, nullptr);
    EXPECT_DOUBLE_EQ(hp - under->m_HP, 200.0) << "the first bite comes with the cast";
    // The times count from this call and leave out the bite of the cast. A window of 1.6 s takes
    // in the bite at 1.5 and ends before the one due at 2.0.
    skilltest::expectTimes(hitTimes(under, 1.6), {0.5, 1.0, 1.5}, kFrame * 1.5, kFrame * 1.5);
    bats->StopSkill();
    EXPECT_FALSE(bats->IS_ACTIVE);
    EXPECT_TRUE(hitTimes(under, 1.5).empty()) << "no bite after the stop";
    EXPECT_DOUBLE_EQ(hp - under->m_HP, 800.0);
    EXPECT_EQ(away->m_HP, awayHp) << "three units from the spot, beyond the bite radius";
}

// ---- winter storm -----------------------------------------------------------------------------------------

class WinterStormTest : public DamageFieldSkillsTest {
protected:
    // Enemies in a row far right of the hero, in the battle's list in this order.
    std::vector<EnemyController*> row(int count, float fromX = 6.0f) {
        // The order of creation is the order in which a sweep visits the enemies, and the tests
        // below rely on it when they index this list. The default start puts four enemies 6, 7.5,
        // 9 and 10.5 right of the hero.
        std::vector<EnemyController*> enemies;
        for (int i = 0; i < count; ++i)
            enemies.push_back(enemyAt({heroAt().x + fromX + 1.5f * static_cast<float>(i), 0}));
        engine.step(kFrame);
        return enemies;
    }
    // A snapshot in the order of the given list, so two snapshots can be compared index by index.
    static std::vector<double> health(const std::vector<EnemyController*>& enemies) {
        std::vector<double> hp;
        for (const EnemyController* enemy : enemies)
            hp.push_back(enemy->m_HP);
        return hp;
    }
};

TEST_F(WinterStormTest, EveryEnemyOfATickTakesTheSameHitUnderItsOwnId) {
    // A crit chance of one half makes ticks differ in size. If the critical roll were made per
    // enemy and not per tick, the four losses within a tick would soon disagree.
    fighter->m_HeroDataCurrent->m_CritChance = 0.5;
    fighter->m_HeroDataCurrent->m_CritDmg = 1;
    const std::vector<EnemyController*> enemies = row(4);
    Skill_winter_verflow* storm = cast<Skill_winter_verflow>("winter_verflow", 10);
    ASSERT_NE(storm, nullptr);
    std::set<double> tickLosses;
    std::vector<double> before = health(enemies);
    // Samples between ticks, once each sweep of four is over.
    run(0.4);
    // Ticks come every 0.5 s from 0.5 on, and the samples fall at 0.9, 1.4 and so on up to 5.4.
    // Each sample thus holds one whole sweep, and the tenth still lies within the storm's duration
    // of 10.
    for (int tick = 0; tick < 10; ++tick) {
        run(0.5);
        const std::vector<double> now = health(enemies);
        const double loss = before[0] - now[0];
        for (size_t i = 0; i < enemies.size(); ++i)
            EXPECT_DOUBLE_EQ(before[i] - now[i], loss) << "tick " << tick << ", enemy " << i;
        tickLosses.insert(loss);
        before = now;
    }
    // Ratio 0.5 x 2 of an attack of 100, doubled when critical.
    EXPECT_EQ(tickLosses, (std::set<double>{100.0, 200.0}));
    // Each enemy's history holds the ids of the hits it took. Merging them into a set drops
    // duplicates, so an id shared between enemies would leave fewer than the 4 x 10 hits counted.
    std::set<int32_t> ids;
    size_t hits = 0;
    for (const EnemyController* enemy : enemies) {
        hits += enemy->m_DamHistory.m_ListDam.size();
        ids.insert(enemy->m_DamHistory.m_ListDam.begin(), enemy->m_DamHistory.m_ListDam.end());
    }
    EXPECT_EQ(hits, 40u);
    EXPECT_EQ(ids.size(), hits) << "every hit has an id of its own";
}

TEST_F(WinterStormTest, ASweepPausesAfterEachHitTakenAndSkipsTheDeadAndTheUnhittableAtOnce) {
    const std::vector<EnemyController*> enemies = row(5);
    ASSERT_NE(cast<Skill_winter_verflow>("winter_verflow", 10), nullptr);
    const double full = enemies[0]->m_HP;
    int steps = 0;
    // Steps to the exact frame of the first hit, since the checks after it count single frames.
    // The bound of 40 steps turns a storm that never hits into a failure instead of an endless
    // loop.
    while (enemies[0]->m_HP == full && steps < 40) {
        engine.step(kFrame);
        ++steps;
    }
    ASSERT_LT(steps, 40);
    EXPECT_EQ(enemies[1]->m_HP, full) << "a pause after the first hit";
    engine.step(kFrame);
    EXPECT_LT(enemies[1]->m_HP, full) << "the second one frame later";
    // The third dies and the fourth turns unhittable before their turn: the fifth is next.
    enemies[2]->DoDie();
    enemies[3]->CAN_GET_DAM = false;
    // A single frame is enough to reach the fifth enemy because skipped ones cost no pause. If
    // each skip took a frame of its own, the fifth would be hit two frames later and the next
    // check would fail.
    engine.step(kFrame);
    EXPECT_LT(enemies[4]->m_HP, full);
    EXPECT_EQ(enemies[3]->m_HP, full);
}

TEST_F(WinterStormTest, TheNextTickCutsASweepOverSixtyEnemies) {
    std::vector<EnemyController*> enemies;
    for (int i = 0; i < 60; ++i)
        enemies.push_back(enemyAt(
            {heroAt().x + 6.0f + 1.2f * static_cast<float>(i % 15), static_cast<float>(i / 15) * 0.0f}));
    engine.step(kFrame);
    const std::vector<double> full = health(enemies);
    Skill_winter_verflow* storm = cast<Skill_winter_verflow>("winter_verflow", 10);
    ASSERT_NE(storm, nullptr);
    // Ends just before the second tick at 1.0 s, so the hits counted below come from the first
    // sweep alone, which is still under way.
    run(0.98);
    int hitInFirstTick = 0;
    for (size_t i = 0; i < enemies.size(); ++i)
        if (enemies[i]->m_HP < full[i]) ++hitInFirstTick;
    // One hit per frame over the half second between ticks.
    EXPECT_GE(hitInFirstTick, 23);
    EXPECT_LE(hitInFirstTick, 27);
    EXPECT_TRUE(storm->Sweeping());
    // Crosses the second tick. A new sweep has most of the 60 still ahead of it, while a first
    // sweep that simply carried on would have about 30 left.
    run(0.1);
    EXPECT_LT(storm->EnemiesLeftInSweep(), 60u);
    EXPECT_GT(storm->EnemiesLeftInSweep(), 50u) << "the second tick starts again from the first enemy";
    EXPECT_DOUBLE_EQ(full[0] - enemies[0]->m_HP, 200.0) << "hit in both ticks";
    // A sweep gets through fewer than half of the enemies before the next tick restarts it, so the
    // end of a list this long is not reached.
    EXPECT_EQ(enemies[59]->m_HP, full[59]) << "the sweeps never came to the last";
}

TEST_F(WinterStormTest, TheStormStopsOnTheFrameAfterTheHeroDiesAndStopsItsLoopSound) {
    // The clip is put into the sound config before the cast, so the storm has a loop to start and
    // the test can recognise it by its pointer.
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = "sfx_winters_verflow";
    clip->path = "Sound/sfx_winters_verflow";
    clip->length = 2.0;
    SoundConfig::getInstance()->sfx_winters_verflow = clip;
    // Counts the loop sources that hold this very clip, passing over empty entries. It is called
    // again after the stop, so it reads the manager's list afresh each time.
    auto loops = [&] {
        int held = 0;
        for (const auto& source : SoundManager::getInstance()->loopAudioSources)
            if (source && source->clip() == clip) ++held;
        return held;
    };
    const std::vector<EnemyController*> enemies = row(2);
    Skill_winter_verflow* storm = cast<Skill_winter_verflow>("winter_verflow", 10);
    ASSERT_NE(storm, nullptr);
    EXPECT_EQ(loops(), 1);
    ASSERT_NE(storm->m_Particle.get(), nullptr);
    EXPECT_TRUE(storm->m_Particle->isPlaying());
    run(0.3);
    fighter->DoDie();
    // The hero's death does not end the storm within the same call. The storm ends in the frame
    // stepped next, so swapping these lines would break the check.
    EXPECT_TRUE(storm->IS_ACTIVE);
    engine.step(kFrame);
    EXPECT_FALSE(storm->IS_ACTIVE);
    EXPECT_FALSE(storm->gameObject().activeSelf()) << "back in its pool";
    EXPECT_EQ(loops(), 0);
    // Taken after the stop, so the following second, long enough for two ticks, must leave the
    // health untouched.
    const std::vector<double> hp = health(enemies);
    run(1.0);
    EXPECT_EQ(health(enemies), hp) << "no tick after the stop";
}

TEST_F(WinterStormTest, TheStopOfTheSkillEndsItsSweepAndItsLoopSound) {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = "sfx_winters_verflow";
    clip->length = 2.0;
    SoundConfig::getInstance()->sfx_winters_verflow = clip;
    const std::vector<EnemyController*> enemies = row(10);
    Skill_winter_verflow* storm = cast<Skill_winter_verflow>("winter_verflow", 10);
    ASSERT_NE(storm, nullptr);
    // The first sweep began at 0.5 s and takes one enemy per frame, so at 0.56 it is partway
    // through the ten. The stop therefore has a running sweep to cut.
    run(0.56);
    ASSERT_TRUE(storm->Sweeping());
    storm->StopSkill();
    EXPECT_TRUE(SoundManager::getInstance()->loopAudioSources.empty());
    const std::vector<double> hp = health(enemies);
    // Long enough for the rest of the sweep to land if the stop had left it running.
    run(0.3);
    EXPECT_EQ(health(enemies), hp);
}

// Compares red, green and blue within 0.001 and ignores alpha, so a flake that is fading still
// counts.
bool sameFieldColor(engine::Color a, engine::Color b) {
    return std::abs(a.r - b.r) < 1e-3f && std::abs(a.g - b.g) < 1e-3f && std::abs(a.b - b.b) < 1e-3f;
}

TEST_F(WinterStormTest, AFrameDuringTheStormShowsItsParticlesAndTheTicksDamageNumbers) {
    // Beyond the reach of their attacks on the hero, within the view.
    for (float dx : {2.2f, 2.9f, 3.6f})
        enemyAt(heroAt() + engine::Vec2{dx, 0.0f});
    engine.step(kFrame);
    ASSERT_NE(cast<Skill_winter_verflow>("winter_verflow", 10), nullptr);
    // The tick at 0.5 s needs a few frames to reach all three enemies, and by 0.6 their numbers
    // are up together.
    run(0.6);
    engine::DrawList list;
    engine::FrameRenderer::main().buildFrame(engine.world(), {360, 640}, list);
    const engine::RectF view{0.0f, 0.0f, 360.0f, 640.0f};
    int flakes = 0;
    // A flake counts when its centre lies in the view, so particles drawn wholly off screen do not
    // help to reach the minimum.
    for (const engine::DrawCommand& command : list.commands())
        if (command.op == engine::DrawOp::FillRect && view.contains(command.rect.center()) &&
            sameFieldColor(command.color, {0.75f, 0.9f, 1.0f, 0.9f}))
            ++flakes;
    EXPECT_GE(flakes, 10);
    int numbers = 0;
    for (const engine::DrawCommand& command : list.commands())
        if (command.op == engine::DrawOp::Text &&
            std::string(list.string(command)).find("100") != std::string::npos)
            ++numbers;
    EXPECT_GE(numbers, 3) << "one damage number per enemy of the tick";

    const std::filesystem::path shot = folder / "winter-storm.png";
    std::string error;
    ASSERT_TRUE(engine::writeScreenshot(engine, shot, 360, 640, error)) << error;
    // Keeping the picture is optional: without the variable nothing is copied. When it is set it
    // must name an existing folder, as this form of copy_file throws on failure.
    if (const char* keep = std::getenv("VEXBOLT_KEEP_SCREENSHOTS"))
        std::filesystem::copy_file(shot, std::filesystem::path(keep) / "winter-storm.png",
                                   std::filesystem::copy_options::overwrite_existing);
}

}  // namespace
