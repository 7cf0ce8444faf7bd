// Tests of the hero's auto-attack: target choice, shot timing, the shot, a whole seeded fight, and the
// off-screen marker HeroPos.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/notify/NotificationCenter.h"
#include "engine/pool/ObjectPools.h"
#include "engine/random/Random.h"
#include "engine/render/DrawList.h"
#include "engine/render/DrawPass.h"
#include "engine/render/ScreenInfo.h"
#include "engine/render/Screenshot.h"
#include "game/battle/combatants/HeroBulletController.h"
#include "game/battle/combatants/HeroFixture.h"
#include "game/battle/combatants/HeroPos.h"
#include "game/battle/session/GameCameraController.h"
#include "game/battle/session/InGameManager.h"
#include "support/TestFolders.h"

namespace {

// Gives the tests a hero who stands still at x = 0 and enemies at chosen distances, and keeps a
// list of the hero's start and stop notices. Tests usually step the engine and then look at the
// target, the shot count or that list.
class HeroAttackTest : public battlehero::HeroBattleTest {
protected:
    void SetUp() override {
        HeroBattleTest::SetUp();
        // The observer compares the sender with fighter at the moment of the notice, so it keeps
        // working after standingHero puts a new hero in that field.
        starts =
            engine::notifications().AddObserver("OnHeroStartMove", [this](const engine::Notification& n) {
                if (n.sender == fighter) events.push_back("start");
            });
        stops = engine::notifications().AddObserver("OnHeroStopMove", [this](const engine::Notification& n) {
            if (n.sender == fighter) events.push_back("stop");
        });
    }

    // A hero standing at x = 0 with the given attack speed.
    HeroController* standingHero(float aspd = 1, double crit = 0) {
        HeroModel hero = record();
        // A speed of 0 keeps the hero in place, so an enemy's x stays equal to its distance. Tests
        // that need him to run raise m_MoveSpeed afterwards in his current data.
        hero.m_MoveSpeed = 0;
        hero.m_ASPD = aspd;
        hero.m_CritChance = crit;
        hero.m_CritDmg = 1;
        // The old hero is destroyed and a step passes before the new one is made, so the two do
        // not share the field.
        engine::destroy(&fighter->gameObject());
        engine.step(kFrame);
        fighter = makeHero(hero, {0.0f, 0.0f, 0.0f});
        engine.step(kFrame);
        return fighter;
    }

    EnemyController* enemyAt(float x, double hp = 1000) {
        return spawn(EnemyNameCode::orc1, {x, 0.0f, 0.0f}, hp, 0, 1000);
    }

    engine::Subscription starts, stops;
    // Holds the notices in order of arrival. Tests clear it just before the action they check,
    // which drops those sent during the setup.
    std::vector<std::string> events;
};

// Each row places enemies, may spoil the first one, and asks for the closest target. The rows at 4
// and 4.1 show that the limit is exclusive and is measured to the enemy's position, not to the
// edge of its collider. An attack speed of 0 keeps the hero from shooting the candidates.
TEST_F(HeroAttackTest, TargetingTable) {
    standingHero(0);
    struct Case {
        const char* what;
        std::vector<float> at;
        int chosen;  // index into `at`, or -1
        // A plain function pointer is enough because the lambdas capture nothing. Rows without one
        // leave it null.
        void (*prepare)(EnemyController&) = nullptr;
    } cases[] = {
        {"nearer of two", {3.0f, 2.0f}, 1},
        {"4.1 with its collider reaching in", {4.1f}, -1},
        {"exactly 4", {4.0f}, -1},
        {"nearest dying", {1.0f, 3.0f}, 1, [](EnemyController& e) { e.m_CurrentState = EnemyState::Die; }},
        {"nearest unfocusable", {1.0f, 3.0f}, 1, [](EnemyController& e) { e.CAN_FOCUS = false; }},
        {"nearest not taking damage", {1.0f, 3.0f}, 1, [](EnemyController& e) { e.CAN_GET_DAM = false; }},
        {"nearest not alive", {1.0f, 3.0f}, 1, [](EnemyController& e) { e.IS_ALIVE = false; }},
        {"nearest inactive", {1.0f, 3.0f}, 1, [](EnemyController& e) { e.gameObject().setActive(false); }},
    };
    for (const Case& c : cases) {
        std::vector<EnemyController*> made;
        for (float x : c.at)
            made.push_back(enemyAt(x));
        engine.step(kFrame);
        // The change is made after the step and the search follows at once, so no update can alter
        // the state in between. It goes to the first enemy, which is the nearest in the rows that
        // use it.
        if (c.prepare != nullptr) c.prepare(*made[0]);
        engine::Collider2D* found = fighter->GetClosestInRadius(HeroController::kAttackRadius);
        if (c.chosen < 0) {
            EXPECT_EQ(found, nullptr) << c.what;
        } else {
            ASSERT_NE(found, nullptr) << c.what;
            // The collider may sit on a child of the enemy, so the controller is looked up through
            // the parents.
            EXPECT_EQ(found->gameObject().getComponentInParent<EnemyController>(),
                      made[static_cast<size_t>(c.chosen)])
                << c.what;
        }
        // The row's enemies go back to the pool, so they cannot be picked in the next row.
        for (EnemyController* enemy : made)
            engine::ObjectPools::current()->despawn(&enemy->gameObject());
        engine.step(kFrame);
    }
}

// Range matters when a target is chosen, not while it is kept: the enemy is moved to 12, far
// beyond the attack radius, and still draws two shots in 1 s at an attack speed of 2.
TEST_F(HeroAttackTest, ATargetThatWalksOutIsStillFiredAtAndAPooledOneIsDropped) {
    standingHero(2);
    EnemyController* enemy = enemyAt(3.0f);
    run(0.1);
    ASSERT_EQ(fighter->GetCurrentTarget(), enemy);
    enemy->transform().setPosition({12.0f, 0.0f, 0.0f});
    const int32_t before = fighter->m_BulletsFired;
    run(1.0);
    EXPECT_EQ(fighter->GetCurrentTarget(), enemy);
    EXPECT_EQ(fighter->m_BulletsFired - before, 2);

    // An expiry returns it to its pool without a death: the handle reads absent and the hero runs on.
    fighter->m_HeroDataCurrent->m_MoveSpeed = 3;
    events.clear();
    engine::ObjectPools::current()->despawn(&enemy->gameObject());
    run(0.1);
    EXPECT_EQ(fighter->GetCurrentTarget(), nullptr);
    // Checks the stored handle itself as well as the getter, so a stale reference cannot hide
    // behind a null result.
    EXPECT_FALSE(fighter->m_CurrentTarget);
    EXPECT_EQ(events, std::vector<std::string>{"start"});
    EXPECT_TRUE(fighter->IS_MOVING);
}

// At 2 shots a second the gap is 0.5 s, or 25 steps, so 150 steps hold six shots, at steps 0, 25,
// 50, 75, 100 and 125. An attack speed of 0 means no shot at all, not a division by zero or
// endless fire.
TEST_F(HeroAttackTest, ShotTimingFollowsTheAttackSpeedWithoutCarryOver) {
    for (const float aspd : {2.0f, 0.0f}) {
        standingHero(aspd);
        // The huge health keeps the enemy alive through all the shots, so a change of target
        // cannot disturb the timing.
        EnemyController* enemy = enemyAt(3.0f, 1e9);
        std::vector<int> shotSteps;
        for (int step = 0; step < 150; ++step) {
            const int32_t before = fighter->m_BulletsFired;
            engine.step(kFrame);
            if (fighter->m_BulletsFired != before) shotSteps.push_back(step);
        }
        if (aspd == 0) {
            EXPECT_TRUE(shotSteps.empty());
        } else {
            ASSERT_EQ(shotSteps.size(), 6u);
            // The cooldown had run out already: the first shot leaves in the step that finds the target.
            EXPECT_EQ(shotSteps[0], 0);
            for (size_t i = 1; i < shotSteps.size(); ++i)
                EXPECT_EQ(shotSteps[i] - shotSteps[i - 1], 25) << i;
        }
        engine::ObjectPools::current()->despawn(&enemy->gameObject());
    }
}

// Covers the order inside one step: the loss of the target sends the start notice, then the next
// enemy is taken and fired at. The stop notice follows only in the step after.
TEST_F(HeroAttackTest, WhenTheTargetDiesTheHeroRunsTakesTheNextAndFiresInOneStepThenStops) {
    standingHero(1);
    fighter->m_HeroDataCurrent->m_MoveSpeed = 3;
    EnemyController* first = enemyAt(2.0f);
    EnemyController* second = enemyAt(3.0f);
    run(0.1);
    ASSERT_EQ(fighter->GetCurrentTarget(), first);
    EXPECT_FALSE(fighter->IS_MOVING);
    events.clear();
    first->DoDie();
    // The shot at the first enemy has left about a second of cooldown. Clearing it makes a shot
    // due in the very next step.
    fighter->m_CurrentAtkCooldown = 0;
    const int32_t before = fighter->m_BulletsFired;
    engine.step(kFrame);
    EXPECT_EQ(events, std::vector<std::string>{"start"});
    EXPECT_EQ(fighter->GetCurrentTarget(), second);
    EXPECT_EQ(fighter->m_BulletsFired, before + 1);
    engine.step(kFrame);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "stop"}));
}

TEST_F(HeroAttackTest, TheShotLeavesAtTheOffsetAngleAndPlaysTheAttackTrack) {
    standingHero(1);
    enemyAt(3.0f);
    engine.step(kFrame);
    ASSERT_EQ(fighter->m_BulletsFired, 1);
    EXPECT_TRUE(fighter->IS_ATTACKING);
    // No step has passed since the shot, so the cooldown still has its full value.
    EXPECT_FLOAT_EQ(fighter->m_CurrentAtkCooldown, fighter->m_AtkCooldown);
    EXPECT_EQ(fighter->m_SkeletonAnim->state().getCurrent(HeroController::kTrackAttack).animationName(),
              "attack");
}

// The same seed gives the same fight: shots, crits and the end.
struct FightLog {
    int shots = 0;
    // The enemy's health after each change, in order, so two fights are equal only if their hits
    // agree in size and sequence as well as in number.
    std::vector<double> health;
    bool operator==(const FightLog&) const = default;
};

TEST_F(HeroAttackTest, ASeededHeadlessFightKillsTheEnemyInTheExpectedShotsTheSameEveryRun) {
    const auto fight = [this](double crit) {
        // Reseeding comes before the hero and enemy are made, so random draws during their setup
        // repeat too.
        engine::random().reseed(77);
        standingHero(2, crit);
        EnemyController* enemy = enemyAt(3.0f, 100);
        FightLog log;
        double last = enemy->m_HP;
        // The 500 steps are a limit for a fight that does not end; normally the enemy's death ends
        // the loop.
        for (int step = 0; step < 500 && enemy->IS_ALIVE; ++step) {
            engine.step(kFrame);
            // The assignment inside the call also updates last, so a steady health value is logged
            // once.
            if (enemy->m_HP != last) log.health.push_back(last = enemy->m_HP);
        }
        // The count belongs to this fight alone because standingHero made a new hero for it.
        log.shots = fighter->m_BulletsFired;
        EXPECT_FALSE(enemy->IS_ALIVE);
        run(0.2);
        return log;
    };
    // 40 a hit against 100: the third hit kills.
    const FightLog plain = fight(0);
    // 100 falls to 60, 20 and -20: the last hit is not clamped at zero.
    EXPECT_EQ(plain.health, (std::vector<double>{60, 20, -20}));
    EXPECT_EQ(plain.shots, 3);

    const FightLog a = fight(0.5);
    const FightLog b = fight(0.5);
    EXPECT_EQ(a, b);
    // A crit can only add damage to the plain 40, so three shots remain the upper bound.
    EXPECT_LE(a.shots, 3);
}

// The enemy is far enough away that the bullet is still flying 0.1 s after the shot. The draw list
// is searched for its sprite by name and for at least one line, which is the trail.
TEST_F(HeroAttackTest, TheFrameAfterAShotHoldsTheBulletSpriteAndItsTrail) {
    standingHero(1);
    enemyAt(3.5f);
    engine.step(kFrame);
    ASSERT_EQ(fighter->m_BulletsFired, 1);
    run(0.1);
    engine::DrawList list;
    engine::FrameRenderer::main().buildFrame(engine.world(), engine::ScreenInfo{360, 640}, list);
    bool sprite = false;
    int lines = 0;
    for (const engine::DrawCommand& command : list.commands()) {
        if (command.op == engine::DrawOp::Sprite && list.string(command) == "Bullet/HeroBullet/bullet_knight")
            sprite = true;
        if (command.op == engine::DrawOp::Line) ++lines;
    }
    EXPECT_TRUE(sprite);
    EXPECT_GT(lines, 0);
    const std::filesystem::path path = std::filesystem::path(::testing::TempDir()) / "hero-shot.png";
    std::string error;
    // Only the writing of the image is checked here, not its pixels.
    EXPECT_TRUE(engine::writeScreenshot(engine, path, 360, 640, error)) << error;
}

TEST_F(HeroAttackTest, TheMarkerBelowTheViewSits1Point5AboveTheBottomEdgeWithItsArrowDown) {
    standingHero(0);
    auto* cam = engine::GameObject::create("GameCamera")->addComponent<GameCameraController>();
    cam->transform().setPosition({0.0f, 30.0f, -10.0f});
    engine::GameObject* markerObject = engine::GameObject::create("HeroPos");
    engine::GameObject* arrow = engine::GameObject::create("Arrow", &markerObject->transform());
    auto* marker = markerObject->addComponent<HeroPos>();
    marker->m_CamCon = cam;
    marker->m_ArrowRoot = arrow;
    marker->SetHero(fighter);
    engine.step(kFrame);
    const engine::Vec2 low = cam->GetBottomLeftPos();
    EXPECT_FLOAT_EQ(markerObject->transform().position().y, low.y + 1.5f);
    EXPECT_FLOAT_EQ(markerObject->transform().position().x, fighter->transform().position().x);
    EXPECT_FLOAT_EQ(arrow->transform().rotationZ(), -90.0f);
    EXPECT_FLOAT_EQ(markerObject->transform().localScale().x, 1.0f);

    // The camera now has the hero in view. The marker hides by taking a scale of 0, so its object
    // can stay active and keep updating.
    cam->transform().setPosition({0.0f, 0.5f, -10.0f});
    engine.step(kFrame);
    EXPECT_FLOAT_EQ(markerObject->transform().localScale().x, 0.0f);
}

// SetHero acts at once, with no step needed. A null hero hides the marker and leaves the avatar's
// sprite as it was; a real one replaces it.
TEST_F(HeroAttackTest, TheMarkerShowsTheHerosAvatarAndHidesWithoutAHero) {
    const std::filesystem::path icons = folder / "package" / "Images" / "Characters" / "Heroes" / "HeroIcon";
    std::filesystem::create_directories(icons);
    // The portrait is copied into the test's own package folder before SetHero asks for it.
    // Overwriting lets the test run again over an old folder.
    std::filesystem::copy_file(std::filesystem::path(VEXBOLT_SOURCE_DIR) / "assets" / "Images" /
                                   "Characters" / "Heroes" / "HeroIcon" / "Knight.png",
                               icons / "Knight.png", std::filesystem::copy_options::overwrite_existing);
    engine::GameObject* markerObject = engine::GameObject::create("HeroPos");
    auto* avatar =
        engine::GameObject::create("Avatar", &markerObject->transform())->addComponent<engine::ui::Image>();
    avatar->setSprite("UI/template_avatar");
    auto* marker = markerObject->addComponent<HeroPos>();
    marker->m_HeroAva = avatar;
    marker->SetHero(nullptr);
    EXPECT_FLOAT_EQ(markerObject->transform().localScale().x, 0.0f);
    EXPECT_EQ(avatar->sprite(), "UI/template_avatar");
    marker->SetHero(fighter);
    // The sprite name is the path below the package folder without the file extension.
    EXPECT_EQ(avatar->sprite(), "Images/Characters/Heroes/HeroIcon/Knight");
}

}  // namespace
