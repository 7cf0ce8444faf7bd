// Covers the hero's hits: the two hit operations step by step, the dodge roll, the stun freeze,
// immortality and its cap, death with its order and report, and the respawn wait.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/notify/NotificationCenter.h"
#include "engine/random/Random.h"
#include "game/battle/combatants/HeroFixture.h"
#include "game/battle/skills/TextDMGEffect.h"
#include "game/services/SentAnalytics.h"

namespace {

// A hero whose every hit is dodged.
class DodgingHero : public HeroController {
public:
    float GetDodgeChance() override { return 1; }
};

// Gives the tests a hero from the shipped template and small readers for health and floating
// texts. Tests change the hero's records and flags directly, so the order of those changes and
// ResetHero matters.
class HeroHitsTest : public battlehero::HeroBattleTest {
protected:
    void SetUp() override {
        HeroBattleTest::SetUp();
        // Lets the newly built hero live through one frame before a test strikes it.
        engine.step(kFrame);
    }

    // Builds a fresh hit of the given damage and type. Passing one result twice is a repeat to the
    // area hit, while a second call to this helper makes a hit it accepts.
    DamModel blow(double dam, DamType type = DamType::Bullet) {
        DamModel dm = hit(dam);
        dm.m_DamType = type;
        return dm;
    }

    // Reads the record of the running fight, the one hits reduce, and not m_HeroData, from which a
    // test may set up the next reset.
    double health() const { return fighter->m_HeroDataCurrent->m_HP; }

    // Collects the labels on show now. Inactive texts are passed over, so an old message can't be
    // mistaken for a new one, and a text without a label is skipped.
    std::vector<std::string> texts() const {
        std::vector<std::string> found;
        for (TextDMGEffect* text : engine::findAll<TextDMGEffect>())
            if (text->gameObject().activeInHierarchy())
                if (engine::ui::Text* label = text->m_LbDam.get()) found.push_back(label->text());
        return found;
    }
};

// The answer and the damage are separate results: an immortal or knocked-back hero answers true,
// yet the hit is neither counted nor taken from health. A dead, winning or unhittable hero answers
// false.
TEST_F(HeroHitsTest, HitTable) {
    struct Case {
        const char* what;
        void (*prepare)(HeroController&);
        bool byEnemies;
        DamType type;
        bool answer;
        bool counted;  // reaches m_OriginDamReceive
        bool lands;    // health goes down
    } cases[] = {
        {"plain enemy hit", [](HeroController&) {}, true, DamType::Bullet, true, true, true},
        {"plain area hit", [](HeroController&) {}, false, DamType::Bullet, true, true, true},
        {"immortal", [](HeroController& h) { h.IS_IMMORTAL = true; }, true, DamType::Bullet, true, false,
         false},
        {"immortal, area", [](HeroController& h) { h.IS_IMMORTAL = true; }, false, DamType::Bullet, true,
         false, false},
        {"knocked back", [](HeroController& h) { h.IS_KNOCKING_BACK = true; }, true, DamType::Bullet, true,
         false, false},
        {"dead", [](HeroController& h) { h.m_CurrentState = HeroState::Die; }, true, DamType::Bullet, false,
         false, false},
        {"dead, area", [](HeroController& h) { h.m_CurrentState = HeroState::Die; }, false, DamType::Bullet,
         false, false, false},
        {"won", [](HeroController& h) { h.m_CurrentState = HeroState::Win; }, true, DamType::Bullet, false,
         false, false},
        {"not hittable", [](HeroController& h) { h.CAN_HITTED = false; }, true, DamType::Bullet, false, false,
         false},
        {"melee off", [](HeroController& h) { h.m_CanHittedMelee = false; }, true, DamType::Melee, false,
         false, false},
        {"melee off, bullet lands", [](HeroController& h) { h.m_CanHittedMelee = false; }, true,
         DamType::Bullet, true, true, true},
        {"gun off", [](HeroController& h) { h.m_CanHittedGun = false; }, false, DamType::Bullet, false, false,
         false},
    };
    for (const Case& c : cases) {
        // The reset comes first and the case's own change last, or the reset would wipe the change
        // out. Health, immortality and CAN_HITTED are also set by hand; the state and the
        // knock-back flag rely on ResetHero, and a leftover would spoil later cases.
        fighter->ResetHero();
        fighter->m_HeroDataCurrent->m_HP = 500;
        fighter->IS_IMMORTAL = false;
        fighter->CAN_HITTED = true;
        c.prepare(*fighter);
        const double before = health();
        // Compared as a difference, so the check holds whatever total the reset left.
        const double received = fighter->m_OriginDamReceive;
        const DamModel dm = blow(30, c.type);
        const bool answer =
            c.byEnemies ? fighter->DoHittedByEnemies(dm, nullptr) : fighter->DoHitted(dm, nullptr);
        EXPECT_EQ(answer, c.answer) << c.what;
        EXPECT_EQ(fighter->m_OriginDamReceive - received, c.counted ? 30.0 : 0.0) << c.what;
        EXPECT_EQ(before - health(), c.lands ? 30.0 : 0.0) << c.what;
    }
}

// The repeat check belongs to DoHitted alone. The first area hit takes 10, its repeat is refused,
// and the same hit through DoHittedByEnemies lands twice: 500 - 10 - 10 - 10 = 470.
TEST_F(HeroHitsTest, OneIdTwiceIsRefusedByTheAreaHitOnlyAndHealthFloorsBelowOne) {
    const DamModel dm = blow(10);
    EXPECT_TRUE(fighter->DoHitted(dm, nullptr));
    EXPECT_FALSE(fighter->DoHitted(dm, nullptr));
    EXPECT_TRUE(fighter->DoHittedByEnemies(dm, nullptr));
    EXPECT_TRUE(fighter->DoHittedByEnemies(dm, nullptr));
    EXPECT_DOUBLE_EQ(health(), 470);

    // 5 - 4.5 leaves 0.5, below 1: 0 and death. The area hit takes the whole part: 1 left.
    fighter->m_HeroDataCurrent->m_HP = 5;
    EXPECT_TRUE(fighter->DoHitted(blow(4.5), nullptr));
    EXPECT_DOUBLE_EQ(health(), 1);
    EXPECT_EQ(fighter->m_CurrentState, HeroState::Idle);
    fighter->m_HeroDataCurrent->m_HP = 5;
    EXPECT_TRUE(fighter->DoHittedByEnemies(blow(4.5), nullptr));
    EXPECT_DOUBLE_EQ(health(), 0);
    EXPECT_EQ(fighter->m_CurrentState, HeroState::Die);
    EXPECT_FLOAT_EQ(fighter->m_BloodBar->m_Value, 0.0f);
    // Death closes the hero to further hits, even one with a fresh id.
    EXPECT_FALSE(fighter->DoHittedByEnemies(blow(1), nullptr));
}

TEST_F(HeroHitsTest, ADodgedHitIsRefusedButCounted) {
    // This hero is a bare component on an empty object, without the template's parts, so both hit
    // operations must cope without them up to the dodge.
    auto* dodger = engine::GameObject::create("Dodger")->addComponent<DodgingHero>();
    dodger->SetHeroData(record());
    dodger->ResetHero();
    EXPECT_FALSE(dodger->DoHittedByEnemies(blow(25), nullptr));
    EXPECT_FALSE(dodger->DoHitted(blow(25), nullptr));
    // Both refused hits add their 25, so the damage is counted before the dodge is rolled; health
    // and the room's loss stay untouched because they change after it.
    EXPECT_DOUBLE_EQ(dodger->m_OriginDamReceive, 50);
    EXPECT_DOUBLE_EQ(dodger->m_HeroDataCurrent->m_HP, 500);
    EXPECT_DOUBLE_EQ(dodger->m_InRoomHPLoss, 0);
}

// At chance zero even the lowest possible draw must not dodge, which a comparison that let
// equality through would get wrong. The many rolls make such a draw likely to occur, and the fixed
// seed makes a failure repeatable.
TEST_F(HeroHitsTest, AtDodgeChanceZeroTenThousandSeededRollsNeverDodge) {
    engine::random().gameplay().reseed(7);
    int dodged = 0;
    for (int i = 0; i < 10000; ++i)
        if (fighter->DoDodge()) ++dodged;
    EXPECT_EQ(dodged, 0);
}

TEST_F(HeroHitsTest, AStunShowsStunnedAndTheHeroNeitherMovesNorFiresForOneSecond) {
    HeroModel fast = record();
    fast.m_ASPD = 2;
    engine::destroy(&fighter->gameObject());
    // The frame between destroying the old hero and building the next lets the removal finish, so
    // two heroes don't share the scene.
    engine.step(kFrame);
    fighter = makeHero(fast, {0.0f, 0.0f, 0.0f});
    engine.step(kFrame);
    EnemyController* enemy = spawn(EnemyNameCode::orc1, {3.0f, 0.0f, 0.0f}, 1e9, 0, 1000);
    run(0.5);
    // The stun proves nothing unless the hero was already engaged, so the test stops here if it
    // has no target yet.
    ASSERT_EQ(fighter->GetCurrentTarget(), enemy);

    DamModel stun = blow(10);
    stun.m_IsStunned = true;
    ASSERT_TRUE(fighter->DoHittedByEnemies(stun, nullptr));
    const std::vector<std::string> shown = texts();
    EXPECT_NE(std::find(shown.begin(), shown.end(), "Stunned!"), shown.end());
    EXPECT_TRUE(fighter->m_OnFreezing);

    // Its target gone, the hero would run: frozen, it stays where it is and fires nothing.
    engine::ObjectPools::current()->despawn(&enemy->gameObject());
    // The shot count and position are taken after the stun and the despawn, so whatever changes
    // next happened while frozen.
    const int32_t shots = fighter->m_BulletsFired;
    const float x = fighter->transform().position().x;
    // 0.96 s is just short of the one-second freeze. The 0.3 s that follow bring it to 1.26 s, by
    // when the hero has thawed and run to the right.
    run(0.96);
    EXPECT_TRUE(fighter->m_OnFreezing);
    EXPECT_EQ(fighter->m_BulletsFired, shots);
    EXPECT_FLOAT_EQ(fighter->transform().position().x, x);
    run(0.3);
    EXPECT_FALSE(fighter->m_OnFreezing);
    EXPECT_GT(fighter->transform().position().x, x);
}

TEST_F(HeroHitsTest, ImmortalityLastsThreeSecondsOfPhysicsTimeAndAResumeNearItsEndEndsIt) {
    // The speed is zeroed in m_HeroData before the reset, so the fight's record starts with it and
    // the hero stays put.
    fighter->m_HeroData->m_MoveSpeed = 0;
    fighter->ResetHero();
    // Ten seconds are asked for, but the cap of three applies: at 2.96 s the hero is still
    // immortal, and at 3.06 s it is not.
    fighter->DoImmortal(10, false, false);
    EXPECT_TRUE(fighter->IS_IMMORTAL);
    EXPECT_FALSE(fighter->m_ZombieTargetAttack->CAN_ATTACK);
    run(2.96);
    EXPECT_TRUE(fighter->IS_IMMORTAL);
    // An immortal hero accepts the hit with true and loses nothing, so a caller can't read damage
    // dealt from the answer.
    EXPECT_TRUE(fighter->DoHittedByEnemies(blow(50), nullptr));
    EXPECT_DOUBLE_EQ(health(), 500);
    run(0.1);
    EXPECT_FALSE(fighter->IS_IMMORTAL);
    EXPECT_TRUE(fighter->m_ZombieTargetAttack->CAN_ATTACK);

    fighter->DoImmortal(10, false, false);
    // Leaves 0.4 s of the capped three seconds, a rest short enough for the resume to end
    // immortality instead of carrying on.
    run(2.6);
    fighter->DoPause();
    fighter->DoResume();
    EXPECT_FALSE(fighter->IS_IMMORTAL) << "0.4 s left is not worth a new routine";
}

TEST_F(HeroHitsTest, APauseDuringTheRespawnWaitEndsItAtOnceAndTheWaitsEndEndsItAgain) {
    int respawns = 0;
    auto observer = engine::notifications().AddObserver("OnHeroRespawn", [&](const engine::Notification& n) {
        if (n.sender == fighter) ++respawns;
    });
    fighter->m_HeroDataCurrent->m_MoveSpeed = 0;
    const engine::Vec3 home{-1.0f, 0.0f, 0.0f};
    // With false as the second argument the position is not stored and the respawn point stays at
    // the origin; with true it is.
    fighter->SetRespawnPos({5.0f, 0.0f, 0.0f}, false);
    EXPECT_EQ(fighter->m_RespawnPos, engine::Vec3{});
    fighter->SetRespawnPos(home, true);
    EXPECT_EQ(fighter->m_RespawnPos, home);

    // Starts a wait of two seconds. The figure's holder is hidden during it and immortality is not
    // on yet.
    fighter->DoRespawn(2, false, false);
    EXPECT_FALSE(fighter->IS_IMMORTAL);
    EXPECT_FALSE(fighter->m_SpineHolder->activeSelf());
    // Moved away from home so that the return is visible; without this a respawn that never placed
    // the hero would pass.
    fighter->transform().setPosition({3.0f, 0.0f, 0.0f});
    run(0.5);
    fighter->DoPause();
    fighter->DoResume();
    EXPECT_EQ(respawns, 1);
    EXPECT_TRUE(fighter->m_SpineHolder->activeSelf());
    EXPECT_EQ(fighter->transform().position(), home);
    fighter->transform().setPosition({3.0f, 0.0f, 0.0f});
    // The first wait was not cancelled by the resume: 0.5 + 1.6 = 2.1 s is past its two seconds,
    // so it completes too, sends a second notification and brings the hero home again.
    run(1.6);
    EXPECT_EQ(respawns, 2);
    EXPECT_EQ(fighter->transform().position(), home);

    // A dead hero is not respawned without force.
    fighter->DoDie();
    fighter->DoRespawn(2, false, false);
    // Longer than the two-second wait, so a respawn that was merely late would be seen as well.
    run(2.1);
    EXPECT_EQ(respawns, 2);
    EXPECT_EQ(fighter->m_CurrentState, HeroState::Die);
}

TEST_F(HeroHitsTest, DeathRunsItsCallbacksInOrderReportsAndStopsTheBody) {
    EnemyController* enemy = spawn(EnemyNameCode::orc1, {3.0f, 0.0f, 0.0f}, 1e9, 0, 1000);
    run(0.3);
    // A target must exist before the death, or the later check that it was dropped would pass for
    // nothing.
    ASSERT_EQ(fighter->GetCurrentTarget(), enemy);
    std::vector<std::string> order;
    fighter->m_OnDie = [&] { order.push_back("m_OnDie"); };
    fighter->m_OnHeroDie = [&](HeroController* hero) {
        EXPECT_EQ(hero, fighter);
        order.push_back("m_OnHeroDie");
    };
    auto observer = engine::notifications().AddObserver("OnHeroDie", [&](const engine::Notification& n) {
        if (n.sender == fighter) order.push_back("OnHeroDie");
    });
    // Clears events recorded so far, so the single hero_die found below belongs to this death.
    sentanalytics::Clear();
    fighter->m_HeroDataCurrent->m_HP = 20;
    EXPECT_TRUE(fighter->DoHittedByEnemies(blow(30), nullptr));
    // The hero's own callback runs first, then the notification, then the callback that receives
    // the hero. Listeners may depend on this order.
    EXPECT_EQ(order, (std::vector<std::string>{"m_OnDie", "OnHeroDie", "m_OnHeroDie"}));
    EXPECT_FALSE(fighter->IS_ALIVE);
    EXPECT_FALSE(fighter->CAN_FOCUS);
    EXPECT_FALSE(fighter->m_RigidBody->simulated());
    EXPECT_EQ(fighter->m_RigidBody->velocity(), (engine::Vec2{0.0f, 0.0f}));
    EXPECT_EQ(fighter->GetCurrentTarget(), nullptr);
    EXPECT_FALSE(fighter->m_ZombieTargetAttack->CAN_ATTACK);

    std::vector<sentanalytics::Event> deaths;
    for (const sentanalytics::Event& event : sentanalytics::Events())
        if (event.name == "hero_die") deaths.push_back(event);
    ASSERT_EQ(deaths.size(), 1u);
    EXPECT_EQ(sentanalytics::Param(deaths[0], "hp_start"), "0");
    // The report carries the full blow of 30, although just 20 health was left to lose.
    EXPECT_EQ(sentanalytics::Param(deaths[0], "hp_change"), "30");
    EXPECT_EQ(sentanalytics::Param(deaths[0], "hp_end"), "0");
    EXPECT_EQ(sentanalytics::Param(deaths[0], "dmg_receive"), "30");

    // Dead: a second death and every hit do nothing.
    fighter->DoDie();
    EXPECT_EQ(order.size(), 3u);
}

TEST_F(HeroHitsTest, TheReviveShieldShowsWithItsPartsAndPlaysItsAnimations) {
    HeroReviveFX* shield = fighter->m_HeroReviveFX.get();
    ASSERT_NE(shield, nullptr);
    EXPECT_FALSE(shield->gameObject().activeSelf());
    shield->ShowReviveFX(true, false);
    EXPECT_TRUE(shield->gameObject().activeSelf());
    engine::SkeletonAnimation* bubble = shield->m_AnimImmortalShield.get();
    ASSERT_NE(bubble, nullptr);
    shield->AnimShield_Start();
    // The loop is queued behind the start animation and reached through next(), so both can be
    // checked without advancing time.
    engine::TrackEntry current = bubble->state().getCurrent(0);
    ASSERT_TRUE(current);
    EXPECT_EQ(current.animationName(), "start");
    EXPECT_EQ(current.next().animationName(), "loop");
    // The warning replaces what was playing at once and loops, as it must last until the end
    // animation is asked for.
    shield->AnimShield_Warning();
    EXPECT_EQ(bubble->state().getCurrent(0).animationName(), "warning");
    EXPECT_TRUE(bubble->state().getCurrent(0).loop());
    shield->AnimShield_End();
    EXPECT_EQ(bubble->state().getCurrent(0).animationName(), "end");
    // The end of immortality hides it.
    fighter->DoImmortal(1, false, false);
    // 1.1 s is just past the one second asked for, which is below the three-second cap and so
    // applies in full.
    run(1.1);
    EXPECT_FALSE(shield->gameObject().activeSelf());
}

}  // namespace
