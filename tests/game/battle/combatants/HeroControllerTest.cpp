// Covers the hero in a fight: the automatic run and its stop while it has a target or the battle holds it,
// the stat events with and without the upgrade panel, health with its corrections, bar and regeneration,
// idle, win, pause and resume, and the kill count of every hero object.
#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <map>
#include <string>

#include "engine/notify/NotificationCenter.h"
#include "game/battle/combatants/HeroFixture.h"
#include "game/battle/session/CompanionHeroManager.h"
#include "game/battle/session/GameDataManager.h"
#include "game/battle/skills/HeroSkillController.h"
#include "game/core/GameEvent.h"
#include "game/core/IngameNotificationCenter.h"
#include "game/database/OrderedMap.h"
#include "game/home/SceneHome.h"
#include "game/screens/hero/MainUpgradeController.h"

namespace {

using battlehero::HeroBattleTest;
using StatMap = OrderedMap<HeroMainStat, double>;

// Adds counters for the hero's start and stop notices to the battle fixture. They run through a
// whole test, so a test with several passes compares against the count at the start of the pass.
class HeroControllerTest : public HeroBattleTest {
protected:
    // The base set-up goes first because it prepares the battle and the hero that the observers
    // refer to.
    void SetUp() override {
        HeroBattleTest::SetUp();
        starts =
            engine::notifications().AddObserver("OnHeroStartMove", [this](const engine::Notification& n) {
                // Notices of other heroes are left out by comparing the sender. The comparison
                // reads the member at the moment of the notice, so it still fits after a test has
                // replaced the hero.
                if (n.sender == fighter) ++startMoves;
            });
        stops = engine::notifications().AddObserver("OnHeroStopMove", [this](const engine::Notification& n) {
            if (n.sender == fighter) ++stopMoves;
        });
    }

    void postStats(const StatMap& stats) {
        // The stats travel under the key list_update_stat with the exact type StatMap. The payload
        // is a local handed over by address, so it is valid just for the duration of the post.
        IngameNotificationCenter::Values payload{{"list_update_stat", stats}, {"power", 10.0}};
        IngameNotificationCenter::DefaultCenter().PostNotification(
            GameConstants::GameEvent::EVENT_HERO_MAIN_STAT_CHANGED, &payload);
    }

    // The animation playing on a track of the hero's figure.
    std::string track(int32_t index) const {
        return fighter->m_SkeletonAnim->state().getCurrent(index).animationName();
    }

    engine::Subscription starts, stops;
    int startMoves = 0;
    int stopMoves = 0;
};

// Follows one run, stop and run again. The counters matter as much as the speed: a hero that
// posted its notice on each frame would show the right velocity and still fail.
TEST_F(HeroControllerTest, AHeroWithATargetStandsAndRunsOnOnceTheTargetDies) {
    run(0.2);
    EXPECT_EQ(startMoves, 1);
    EXPECT_TRUE(fighter->IS_MOVING);
    EXPECT_FLOAT_EQ(velocity(fighter).x, 3.0f);
    EXPECT_EQ(track(HeroController::kTrackMove), "run");
    // The run leaves the state alone.
    EXPECT_EQ(fighter->m_CurrentState, HeroState::Idle);
    const float ranFrom = fighter->transform().position().x;
    EXPECT_GT(ranFrom, -1.0f);

    // The enemy is placed 30 units away, far beyond what the hero covers here. The stop therefore
    // comes from having a target and not from reaching it.
    EnemyController* enemy = spawn(EnemyNameCode::orc1, {30.0f, 0.0f, 0.0f}, 50, 0);
    fighter->SetCurrentTarget(enemy);
    run(0.5);
    EXPECT_EQ(stopMoves, 1);
    EXPECT_FALSE(fighter->IS_MOVING);
    EXPECT_FLOAT_EQ(velocity(fighter).x, 0.0f);
    EXPECT_EQ(track(HeroController::kTrackMove), "idle");
    // A step is 0.02 seconds, so at speed 3 the hero moves 0.06 units per step. The check is
    // centred one step ahead with a margin of 0.07, which allows for up to two steps, 0.12 units,
    // before the stop takes hold.
    EXPECT_NEAR(fighter->transform().position().x, ranFrom + 3.0f * 0.02f, 0.07f);

    enemy->DoDie();
    // The target is gone directly after the death, before another frame has run. The run below can
    // therefore start again without any call from the test.
    EXPECT_EQ(fighter->GetCurrentTarget(), nullptr);
    run(0.5);
    EXPECT_EQ(startMoves, 2);
    EXPECT_EQ(stopMoves, 1);
    EXPECT_FLOAT_EQ(velocity(fighter).x, 3.0f);
    EXPECT_EQ(track(HeroController::kTrackMove), "run");
}

// The end of the battle is checked in four modes with a hero that has no target, so the mode alone
// decides whether the hero stands or runs on.
TEST_F(HeroControllerTest, AfterTheBattleEndsTheHeroStandsInTheTimedDungeonsAndRunsOnInStoryMode) {
    struct Case {
        GameMode mode;
        bool stands;
    } cases[] = {{GameMode::BossRaid, true},
                 {GameMode::GoldRush, true},
                 {GameMode::StoryMode, false},
                 {GameMode::DungeonChallengeBalrog, false}};
    for (const Case& c : cases) {
        // The previous row left the flag set. It is cleared before the reset so that the hero
        // really runs again, which the assertion below makes sure of.
        controller->END_GAME = false;
        fighter->ResetHero();
        run(0.1);
        ASSERT_TRUE(fighter->IS_MOVING);
        // The counter carries over from the earlier rows, so the stop notice is measured as a
        // difference: one in the modes where the hero stands, none in the others.
        const int stopsBefore = stopMoves;
        controller->m_GameMode = c.mode;
        controller->END_GAME = true;
        run(0.1);
        EXPECT_EQ(fighter->IS_MOVING, !c.stands) << EnumToString(c.mode);
        EXPECT_FLOAT_EQ(velocity(fighter).x, c.stands ? 0.0f : 3.0f) << EnumToString(c.mode);
        EXPECT_EQ(fighter->GetCurrentTarget(), nullptr);
        EXPECT_EQ(stopMoves - stopsBefore, c.stands ? 1 : 0) << EnumToString(c.mode);
    }
}

// An event writes its value into the base and the current record in both passes. The hero's combat
// numbers follow only in the pass with the panel and must otherwise keep what they had.
TEST_F(HeroControllerTest, StatEventsChangeBothRecordsAndTheCombatNumbersOnlyWithTheUpgradePanel) {
    struct Case {
        HeroMainStat stat;
        double value;
    } cases[] = {{HeroMainStat::ATK, 75},
                 {HeroMainStat::HP, 900},
                 {HeroMainStat::HPRecovery, 12},
                 {HeroMainStat::ASPD, 4}};
    for (const bool withPanel : {false, true}) {
        SceneHome* home = SceneHome::getInstance();
        // The panel is put in place before the hero is made, because the hero picks it up while it
        // is set up. A panel added afterwards would leave the old hero without one, which is why
        // the hero is replaced here.
        home->mainUpgradeController =
            withPanel ? home->gameObject().addComponent<MainUpgradeController>() : nullptr;
        engine::destroy(&fighter->gameObject());
        fighter = makeHero();
        ASSERT_EQ(static_cast<bool>(fighter->m_UpgradeController), withPanel);
        for (const Case& c : cases) {
            // The values from before the event are the expected ones in the pass without the
            // panel.
            const double atk = fighter->m_ATK, hp = fighter->m_HP;
            const float heal = fighter->m_HealValue, cooldown = fighter->m_AtkCooldown;
            postStats(StatMap{{c.stat, c.value}});
            const std::string label = EnumToString(c.stat) + (withPanel ? " with the panel" : " without it");
            for (const HeroModel* model : {fighter->m_HeroData.get(), fighter->m_HeroDataCurrent.get()}) {
                switch (c.stat) {
                    case HeroMainStat::ATK:
                        EXPECT_DOUBLE_EQ(model->m_Dmg, c.value) << label;
                        break;
                    case HeroMainStat::HP:
                        // In the records a health event changes the maximum, not the health that
                        // is left, whereas the hero's own combat number m_HP takes the value as it
                        // is.
                        EXPECT_DOUBLE_EQ(model->m_MaxHP, c.value) << label;
                        break;
                    case HeroMainStat::HPRecovery:
                        EXPECT_DOUBLE_EQ(model->m_HealthRegen, c.value) << label;
                        break;
                    default:
                        EXPECT_FLOAT_EQ(model->m_ASPD, static_cast<float>(c.value)) << label;
                        break;
                }
            }
            switch (c.stat) {
                case HeroMainStat::ATK:
                    EXPECT_DOUBLE_EQ(fighter->m_ATK, withPanel ? c.value : atk) << label;
                    break;
                case HeroMainStat::HP:
                    EXPECT_DOUBLE_EQ(fighter->m_HP, withPanel ? c.value : hp) << label;
                    break;
                case HeroMainStat::HPRecovery:
                    EXPECT_FLOAT_EQ(fighter->m_HealValue, withPanel ? static_cast<float>(c.value) : heal)
                        << label;
                    break;
                default:
                    // The cooldown is the reciprocal of the attack speed: 4 attacks a second give
                    // 0.25 seconds between shots.
                    EXPECT_FLOAT_EQ(fighter->m_AtkCooldown, withPanel ? 1.0f / 4.0f : cooldown) << label;
                    break;
            }
        }
    }
}

TEST_F(HeroControllerTest, APayloadWithoutItsMapIsIgnoredAndTheFrameLoopRunsOn) {
    // A valid event comes first, so the records hold 55, a value that the ignored payloads would
    // have to disturb to make the test fail.
    postStats(StatMap{{HeroMainStat::ATK, 55}});
    ASSERT_DOUBLE_EQ(fighter->m_HeroDataCurrent->m_Dmg, 55);
    IngameNotificationCenter& bus = IngameNotificationCenter::DefaultCenter();
    const auto event = GameConstants::GameEvent::EVENT_HERO_MAIN_STAT_CHANGED;
    IngameNotificationCenter::Values noMap{{"power", 10.0}};
    // The key is right but the type is not, since the hero expects an OrderedMap keyed by stat.
    // The 99 would show up in the damage if the content were taken over anyway.
    IngameNotificationCenter::Values wrongType{{"list_update_stat", std::map<int, double>{{0, 99.0}}}};
    // Three payloads are tried: none at all, one without the key, and one with the key but a
    // foreign type. None may let an exception out, as it would end the frame loop in the middle of
    // a post.
    EXPECT_NO_THROW(bus.PostNotification(event, nullptr));
    EXPECT_NO_THROW(bus.PostNotification(event, &noMap));
    EXPECT_NO_THROW(bus.PostNotification(event, &wrongType));
    EXPECT_DOUBLE_EQ(fighter->m_HeroData->m_Dmg, 55);
    EXPECT_DOUBLE_EQ(fighter->m_HeroDataCurrent->m_Dmg, 55);
    // The hero still runs afterwards, so the ignored events did not leave it half updated.
    run(0.2);
    EXPECT_TRUE(fighter->IS_MOVING);
    EXPECT_GT(fighter->transform().position().x, -1.0f);
}

// The cooldown is 1 divided by the attack speed. A speed of 0 would make it infinite and -1 would
// make it negative, so both must switch shooting off and leave a finite number.
TEST_F(HeroControllerTest, AnAttackSpeedOfZeroOrBelowLeavesTheShotTimerDisabled) {
    SceneHome* home = SceneHome::getInstance();
    // The panel is needed because without it a stat event does not reach the cooldown at all.
    home->mainUpgradeController = home->gameObject().addComponent<MainUpgradeController>();
    for (const float aspd : {0.0f, -1.0f}) {
        // From the base record at a reset and from a stat event.
        HeroModel slow = record();
        slow.m_ASPD = aspd;
        engine::destroy(&fighter->gameObject());
        fighter = makeHero(slow);
        EXPECT_FALSE(fighter->m_CanShoot) << aspd;
        EXPECT_TRUE(std::isfinite(fighter->m_AtkCooldown)) << aspd;

        // A speed of 2 brings shooting back with a cooldown of 0.5 seconds. The refusal after the
        // next event is then the work of that event and not a leftover from the reset.
        postStats(StatMap{{HeroMainStat::ASPD, 2}});
        EXPECT_TRUE(fighter->m_CanShoot);
        EXPECT_FLOAT_EQ(fighter->m_AtkCooldown, 0.5f);
        postStats(StatMap{{HeroMainStat::ASPD, aspd}});
        EXPECT_FALSE(fighter->m_CanShoot) << aspd;
        EXPECT_TRUE(std::isfinite(fighter->m_AtkCooldown)) << aspd;
    }
}

// Each row sets both records by hand and lets one heal refresh them. In the first row 400 plus 300
// would be 700 and stops at 500; in the second the cap of -5 becomes 100 and pulls the health of
// 400 down with it.
TEST_F(HeroControllerTest, HealthTable) {
    struct Case {
        const char* name;
        double baseHP, baseMax, currentHP, currentMax, heal;
        double currentAfter, maxAfter, bar;
    } cases[] = {
        {"a heal beyond the missing health stops at the cap", 500, 500, 400, 500, 300, 500, 500, 1.0},
        {"a negative cap becomes 100 at the next refresh", 500, 500, 400, -5, 0, 100, 100, 0.2},
        {"the bar divides by the base health, below the cap", 200, 500, 100, 500, 0, 100, 500, 0.5},
        {"a base health of 0 shows an empty bar", 0, 500, 100, 500, 0, 100, 500, 0.0},
        {"a negative base health shows an empty bar", -10, 500, 100, 500, 0, 100, 500, 0.0},
    };
    for (const Case& c : cases) {
        fighter->m_HeroData->m_HP = c.baseHP;
        fighter->m_HeroData->m_MaxHP = c.baseMax;
        fighter->m_HeroDataCurrent->m_HP = c.currentHP;
        fighter->m_HeroDataCurrent->m_MaxHP = c.currentMax;
        // A heal of 0 adds nothing but still runs the corrections and redraws the bar, so most
        // rows use it as a plain refresh.
        fighter->HealHero(c.heal, false);
        EXPECT_DOUBLE_EQ(fighter->m_HeroDataCurrent->m_HP, c.currentAfter) << c.name;
        EXPECT_DOUBLE_EQ(fighter->m_HeroDataCurrent->m_MaxHP, c.maxAfter) << c.name;
        EXPECT_TRUE(std::isfinite(fighter->m_BloodBar->m_Value)) << c.name;
        // The bar divides the current health by the base record's health: 100 of 200 gives 0.5
        // although the cap is 500. A base of 0 or less must give 0, where a plain division would
        // give an infinite or negative bar.
        EXPECT_FLOAT_EQ(fighter->m_BloodBar->m_Value, static_cast<float>(c.bar)) << c.name;
    }
}

// Two seconds at two ticks a second make 4 ticks of 10, so the running hero goes from 100 to 140
// while the three held ones stay at 100.
TEST_F(HeroControllerTest, RegenerationTicksTwiceASecondOfPhysicsTimeAndNeverWhilePausedDeadOrFrozen) {
    struct Case {
        const char* name;
        // A plain function pointer is enough, since the lambdas capture nothing and get the hero
        // as an argument. That matters because each row works on a new hero.
        void (*hold)(HeroController*);
        int ticks;
    } cases[] = {
        {"running", [](HeroController*) {}, 4},
        {"paused", [](HeroController* hero) { hero->DoPause(); }, 0},
        {"dead", [](HeroController* hero) { hero->m_CurrentState = HeroState::Die; }, 0},
        {"frozen", [](HeroController* hero) { hero->StartFreezing(10); }, 0},
    };
    for (const Case& c : cases) {
        HeroModel wounded = record();
        wounded.m_HP = 100;
        wounded.m_HealthRegen = 10;
        // A new hero for each row keeps a pause, a death or a freeze from reaching into the next
        // one and starts the regeneration timer afresh.
        engine::destroy(&fighter->gameObject());
        fighter = makeHero(wounded);
        c.hold(fighter);
        run(2.0);
        EXPECT_DOUBLE_EQ(fighter->m_HeroDataCurrent->m_HP, 100.0 + 10.0 * c.ticks) << c.name;
    }
}

TEST_F(HeroControllerTest, IdleWinPauseAndResume) {
    run(0.1);
    ASSERT_EQ(fighter->m_CurrentState, HeroState::Idle);
    ASSERT_FLOAT_EQ(velocity(fighter).x, 3.0f);
    fighter->DoIdle(false);  // already idle: the run's velocity stays
    EXPECT_FLOAT_EQ(velocity(fighter).x, 3.0f);
    // With true the hero is idled again although the state already is Idle, which takes away the
    // velocity that the call with false left alone.
    fighter->DoIdle(true);
    EXPECT_FLOAT_EQ(velocity(fighter).x, 0.0f);
    EXPECT_EQ(fighter->m_CurrentState, HeroState::Idle);

    int wins = 0;
    fighter->m_OnWin = [&] { ++wins; };
    fighter->m_CurrentState = HeroState::Die;
    // A win does not reach a dead hero: the state stays at Die and the callback stays silent, even
    // after time has passed.
    fighter->DoWin();
    run(0.1);
    EXPECT_EQ(fighter->m_CurrentState, HeroState::Die);
    EXPECT_EQ(wins, 0);

    fighter->m_CurrentState = HeroState::Idle;
    fighter->DoWin();
    EXPECT_EQ(fighter->m_CurrentState, HeroState::Win);
    // The state changes at once, but the callback is checked after a short run, so the test does
    // not depend on it firing inside the call.
    run(0.1);
    EXPECT_EQ(wins, 1);
    EXPECT_FALSE(fighter->m_CanControl);
    EXPECT_EQ(track(HeroController::kTrackBody), "idle");
    // A second win and a forced idle both meet a hero that has already won. Neither may leave the
    // state or run the callback again.
    fighter->DoWin();
    fighter->DoIdle(true);  // nothing in Win
    run(0.1);
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(fighter->m_CurrentState, HeroState::Win);

    // A dead hero's control is left alone by a pause and a resume.
    fighter->ResetHero();
    ASSERT_TRUE(fighter->m_CanControl);
    fighter->m_CurrentState = HeroState::Die;
    fighter->DoPause();
    EXPECT_TRUE(fighter->IS_PAUSE);
    EXPECT_TRUE(fighter->m_CanControl);
    // Taken away by hand, so that a resume which wrongly gave control back to a dead hero would
    // show.
    fighter->m_CanControl = false;
    fighter->DoResume();
    EXPECT_FALSE(fighter->IS_PAUSE);
    EXPECT_FALSE(fighter->m_CanControl);

    // A living hero loses control and its interface while paused and gets both back.
    fighter->ResetHero();
    fighter->DoPause();
    EXPECT_FALSE(fighter->m_CanControl);
    EXPECT_FALSE(fighter->m_UIObject->activeSelf());
    EXPECT_FALSE(fighter->m_ZombieTargetAttack->CAN_ATTACK);
    const engine::Vec3 at = fighter->transform().position();
    // At a speed of 3 the hero would cover about 0.9 units in this time, so an unchanged position
    // proves that the pause holds the run.
    run(0.3);
    EXPECT_FLOAT_EQ(fighter->transform().position().x, at.x);
    fighter->DoResume();
    EXPECT_TRUE(fighter->m_CanControl);
    EXPECT_TRUE(fighter->m_UIObject->activeSelf());
}

// The figure plays attack, hit and body animations on separate tracks. The test goes through the
// calls in an order where each one changes what the next check reads, so the steps cannot be
// swapped freely.
TEST_F(HeroControllerTest, TheFiguresTracks) {
    fighter->DoAnimAttack(1.0f);
    EXPECT_EQ(track(HeroController::kTrackAttack), "attack");
    fighter->AnimHitted();
    EXPECT_EQ(track(HeroController::kTrackHitted), "hitted");
    EXPECT_FALSE(fighter->m_SkeletonAnim->state().getCurrent(HeroController::kTrackHitted).loop());

    // An automatic move takes control away from the player, puts the hero in the Run state and
    // plays the run on the body track.
    fighter->DoAutoMove(MoveDirect::Right);
    EXPECT_EQ(fighter->m_CurrentState, HeroState::Run);
    EXPECT_TRUE(fighter->IS_INGAME);
    EXPECT_FALSE(fighter->m_CanControl);
    const engine::TrackEntry run = fighter->m_SkeletonAnim->state().getCurrent(HeroController::kTrackBody);
    EXPECT_EQ(run.animationName(), "run");
    EXPECT_FLOAT_EQ(run.timeScale(), 3.0f);  // the current record's speed

    fighter->HandleStateChanged(HeroState::Die);
    EXPECT_EQ(track(HeroController::kTrackBody), "die");
    EXPECT_EQ(track(HeroController::kTrackAttack), "");  // every other track cleared

    fighter->DoAppearAndDance();
    EXPECT_EQ(fighter->m_CurrentState, HeroState::Dance);
    // Physics is switched off for the dance, so gravity and contacts no longer move the hero's
    // body.
    EXPECT_FALSE(fighter->m_RigidBody->simulated());
    const engine::TrackEntry appear = fighter->m_SkeletonAnim->state().getCurrent(HeroController::kTrackBody);
    EXPECT_EQ(appear.animationName(), "appear");
    // The idle is queued behind the appearance and does not replace it. The queued entry is
    // checked before its name is read.
    ASSERT_TRUE(appear.next().valid());
    EXPECT_EQ(appear.next().animationName(), "idle");

    engine::GameObject* burstObject = engine::GameObject::create("LevelUp", &fighter->transform());
    // Hidden first, so that finding it active afterwards shows that DoLevelUpFX switched it on.
    burstObject->setActive(false);
    fighter->m_LevelUpAnimation = burstObject->addComponent<engine::SkeletonAnimation>("Knight");
    fighter->DoLevelUpFX();
    EXPECT_TRUE(burstObject->activeSelf());
    EXPECT_EQ(fighter->m_LevelUpAnimation->state().getCurrent(0).animationName(), "Level_Up");
}

TEST_F(HeroControllerTest, TheBattleResetStartsFromACopyOfTheBaseRecord) {
    // The current record and the skill state are spoiled first, so that the values below can only
    // come from the reset.
    fighter->m_HeroDataCurrent->m_HP = 12;
    fighter->m_HeroDataCurrent->m_Dmg = 1;
    fighter->m_SkillsController->DeactiveSkill();
    fighter->ResetHero();
    // The two records must be separate objects with equal content. If they were shared, damage
    // taken in one battle would lower the base record and carry over into the next reset.
    EXPECT_NE(fighter->m_HeroDataCurrent.get(), fighter->m_HeroData.get());
    EXPECT_DOUBLE_EQ(fighter->m_HeroDataCurrent->m_HP, 500);
    EXPECT_DOUBLE_EQ(fighter->m_HeroDataCurrent->m_Dmg, 40);
    EXPECT_FLOAT_EQ(fighter->m_AtkCooldown, 1.0f);
    EXPECT_FALSE(fighter->m_SkillsController->m_IsRegenerating);
    EXPECT_EQ(fighter->m_MoveDirect, MoveDirect::None);
    EXPECT_EQ(fighter->m_TowardDirect, MoveDirect::Right);
    EXPECT_TRUE(fighter->IS_ALIVE && fighter->CAN_FOCUS && fighter->m_CanControl && fighter->m_CanMove);
    // With a health bar the start leaves the target point's switch as the reset put it.
    EXPECT_FALSE(fighter->m_ZombieTargetAttack->CAN_ATTACK);
    EXPECT_FLOAT_EQ(fighter->m_BloodBar->m_Value, 1.0f);
}

TEST_F(HeroControllerTest, InTheChallengeDungeonOneDeathCountsOncePerHeroObject) {
    // The mode is set before the companions are loaded and before the enemy dies, so both happen
    // under the rules of the challenge dungeon.
    controller->m_GameMode = GameMode::DungeonChallengeBalrog;
    std::vector<std::shared_ptr<HeroModel>> models;
    for (const char* code : {"Knight", "Archer"}) {
        auto model = std::make_shared<HeroModel>(record(code));
        model->m_HeroConfigId = std::string(code) == "Knight" ? 1 : 2;
        models.push_back(model);
    }
    companions->LoadListHero(models);
    // One frame lets the companions finish setting up before their records are read.
    engine.step(kFrame);
    ASSERT_EQ(companions->m_ListHeroes.size(), 2u);
    for (const auto& companion : companions->m_ListHeroes) {
        EXPECT_TRUE(companion->IS_COMPANION);
        // Companions get a speed of 0 in their current record, which is what keeps them in place
        // in the run at the end of the test.
        EXPECT_FLOAT_EQ(companion->m_HeroDataCurrent->m_MoveSpeed, 0.0f);
    }
    GameDataManager* runState = GameDataManager::getInstance();
    const int32_t before = runState->m_KilledEnemiesTotal;
    EnemyController* enemy = spawn(EnemyNameCode::orc1, {30.0f, 0.0f, 0.0f}, 50, 0);
    // The target is given to the first companion alone. The count below still rises for the
    // others, so it does not depend on who was aiming at the enemy.
    companions->m_ListHeroes[0]->SetCurrentTarget(enemy);
    enemy->DoDie();
    // Three hero objects are present, the fixture's hero and two companions, and each adds one for
    // the same death: a total of 10 would become 13.
    EXPECT_EQ(runState->m_KilledEnemiesTotal, before + 1 + 2);
    EXPECT_EQ(companions->m_ListHeroes[0]->GetCurrentTarget(), nullptr);

    // Companions stand where they were placed.
    const engine::Vec3 at = companions->m_ListHeroes[1]->transform().position();
    run(0.5);
    EXPECT_FLOAT_EQ(companions->m_ListHeroes[1]->transform().position().x, at.x);
}

}  // namespace
