// Covers the in-battle services: pause and resume with and without a scene root, the game time scale, slow
// motion, waits that stand still at time scale 0, the shared caches, parent nodes, targets and decoys,
// vibration pulses and the damage-instance ids.
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/ResetRegistry.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"
#include "engine/tasks/Awaitables.h"
#include "game/battle/combatants/EnemyController.h"
#include "game/battle/combatants/HeroController.h"
#include "game/battle/combatants/HeroForcedIllusionController.h"
#include "game/battle/session/InGameBase.h"
#include "game/battle/session/InGameManager.h"
#include "platform/device/Vibration.h"

namespace {

// Drives the static calls of InGameManager inside a live engine world and checks what they leave
// behind in the time scale, the scene root, the combatants and the shared caches. A test builds
// the objects it needs with makeRoot, makeAt and targetOn, then moves simulated time forward with
// stepFor. The pause flag, the time scale and the service instance are process-wide, so they are
// reset around each test. Order matters inside a test: the service picks up the scene's hero when
// it is created, so the hero has to exist before the first getInstance call.
class InGameManagerTest : public ::testing::Test {
protected:
    // The engine member is built together with the fixture, so this reset runs after the engine
    // exists, and the one in TearDown runs before the engine is destroyed.
    void SetUp() override { engine::resetProcessState(); }
    void TearDown() override { engine::resetProcessState(); }

    InGameBase* makeRoot() { return engine::GameObject::create("InGameBase")->addComponent<InGameBase>(); }
    template <class T>
    T* makeAt(const char* name, float x, float y) {
        engine::GameObject* object = engine::GameObject::create(name);
        object->transform().setPosition({x, y, 0});
        return object->addComponent<T>();
    }
    // Puts the component on the owner's own object but does not link it; the caller has to store
    // the result in m_ZombieTargetAttack.
    ZombieTargetAttack* targetOn(engine::Component* owner) {
        return owner->gameObject().addComponent<ZombieTargetAttack>();
    }
    void stepFor(double seconds) {
        // Ten additions of 0.1 give slightly less than 1, so without the small tolerance
        // stepFor(1.0) would take an eleventh step.
        for (double t = 0; t < seconds - 1e-9; t += 0.1)
            engine.step(0.1);
    }

    engine::Engine engine;
};

TEST_F(InGameManagerTest, PauseTable) {
    InGameBase* root = makeRoot();
    auto* enemy = makeAt<EnemyController>("enemy", 0, 0);
    InGameManager* manager = InGameManager::getInstance();

    // The pauses of a row run first, then the optional resume. The enemy's own flag is checked
    // only after a call that should have changed it.
    struct Case {
        const char* name;
        int pauses;
        bool resume;
        bool doubleSpeed;
        bool pausedAfter;
        float scaleAfter;
    } cases[] = {
        {"one pause", 1, false, false, true, 0},
        {"two pauses, one resume", 2, true, false, false, 1},
        {"pause and resume at double speed restores the factor", 1, true, true, false, 2},
        {"resume without a pause at double speed: GAME_SPEED only", 0, true, true, false, 1},
    };
    for (const Case& c : cases) {
        // The rows share one world, and the first one ends paused at scale 0, so each row has to
        // start again from an unpaused game at scale 1.
        InGameManager::IS_PAUSE = false;
        engine::Time::setTimeScale(1);
        root->IS_X2_SPEED = c.doubleSpeed;
        for (int i = 0; i < c.pauses; ++i)
            InGameManager::PauseGame();
        if (c.pauses > 0) {
            EXPECT_TRUE(enemy->IS_PAUSE) << c.name;
        }
        // In the third row the pause takes the scale from 1 to 0 and this resume brings it to 2.
        // The last row has double speed on as well but never paused, and it stays at 1.
        if (c.resume) InGameManager::ResumeGame(0);
        EXPECT_EQ(InGameManager::IS_PAUSE, c.pausedAfter) << c.name;
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), c.scaleAfter) << c.name;
        if (c.resume) {
            EXPECT_FALSE(enemy->IS_PAUSE) << c.name;
        }
    }
    EXPECT_FLOAT_EQ(manager->GAME_SPEED, 1);
}

TEST_F(InGameManagerTest, ResumeWithACountdownWaitsInRealTime) {
    makeRoot();
    engine.step(0.1);  // the root's start resumes the game at once
    InGameManager::PauseGame();
    InGameManager::ResumeGame(3);
    EXPECT_TRUE(InGameManager::IS_PAUSE);
    // The countdown is 3 seconds: 2.5 is still short of it, and the further 1.0 below carries it
    // to 3.5.
    stepFor(2.5);
    EXPECT_TRUE(InGameManager::IS_PAUSE);  // real seconds run at time scale 0
    stepFor(1.0);
    EXPECT_FALSE(InGameManager::IS_PAUSE);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);

    // A new pause stops a running countdown.
    InGameManager::PauseGame();
    InGameManager::ResumeGame(2);
    // The game is already paused at this moment, yet the call still has to cancel the 2-second
    // countdown; otherwise the 3 seconds stepped next would end in a resume.
    InGameBase::instance->PauseGame();
    stepFor(3);
    EXPECT_TRUE(InGameManager::IS_PAUSE);
}

TEST_F(InGameManagerTest, ResumeWithoutAnActiveSceneRoot) {
    InGameManager* manager = InGameManager::getInstance();
    EXPECT_FLOAT_EQ(manager->GetGameTimeScale(), 1);  // no scene root
    InGameManager::PauseGame();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
    InGameManager::ResumeGame(0);
    EXPECT_FALSE(InGameManager::IS_PAUSE);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);

    InGameBase* root = makeRoot();
    root->IS_X2_SPEED = true;
    root->gameObject().setActive(false);
    InGameManager::PauseGame();
    // No engine step follows, so a countdown of 0 has to clear the flag and restore the scale
    // within the call itself.
    InGameManager::ResumeGame(0);
    EXPECT_FALSE(InGameManager::IS_PAUSE);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 2);  // an inactive root with double speed on
}

TEST_F(InGameManagerTest, SlowMotionAndGameTimeScale) {
    InGameBase* root = makeRoot();
    InGameManager* manager = InGameManager::getInstance();
    InGameManager::DoSlowMotionStart();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.15f);
    InGameManager::DoSlowMotionEnd();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    // The factor follows the root's flag at each call: flipping it changes the answer to 2 and
    // back to 1 with no pause or resume in between.
    root->IS_X2_SPEED = true;
    EXPECT_FLOAT_EQ(manager->GetGameTimeScale(), 2);
    root->IS_X2_SPEED = false;
    EXPECT_FLOAT_EQ(manager->GetGameTimeScale(), 1);
}

// A routine waiting on a shared game-time wait and on a real-time delay.
class Waiter : public engine::Component {
public:
    bool gameDone = false;
    bool realDone = false;
    // Starts both routines at the same moment so that the two clocks can be compared. The wait is
    // borrowed from the manager's cache and is not owned here.
    void begin(const WaitForSeconds* wait) {
        startRoutine(onGame(wait));
        startRoutine(onReal());
    }

private:
    engine::Task<void> onGame(const WaitForSeconds* wait) {
        co_await wait->Wait();
        gameDone = true;
    }
    engine::Task<void> onReal() {
        co_await engine::delay(0.5, engine::TimeKind::Real);
        realDone = true;
    }
};

TEST_F(InGameManagerTest, GameTimeWaitsStandStillAtTimeScaleZero) {
    InGameManager* manager = InGameManager::getInstance();
    auto* waiter = engine::GameObject::create("waiter")->addComponent<Waiter>();
    // Both waits are started before the pause, so they are already pending when game time stops.
    waiter->begin(manager->GetWaitForSeconds(0.5f));
    InGameManager::PauseGame();
    // Two seconds are well past both half-second waits, so the clock each wait uses is the only
    // thing that decides which one finishes.
    stepFor(2);
    EXPECT_FALSE(waiter->gameDone);
    EXPECT_TRUE(waiter->realDone);
    InGameManager::ResumeGame(0);
    stepFor(1);
    EXPECT_TRUE(waiter->gameDone);
}

TEST_F(InGameManagerTest, SharedWaitsAndColliderBuffers) {
    InGameManager* manager = InGameManager::getInstance();
    EXPECT_EQ(manager->GetWaitForSeconds(0.5f), manager->GetWaitForSeconds(0.5f));
    // The key is the exact float and not a rounded one: these two values are close but distinct,
    // so they get separate entries.
    EXPECT_NE(manager->GetWaitForSeconds(0.5f), manager->GetWaitForSeconds(0.50001f));
    EXPECT_DOUBLE_EQ(manager->GetWaitForSeconds(0.5f)->seconds, 0.5);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // NaN is not equal to itself, so a lookup by plain comparison would miss every time and add a
    // new entry per call.
    EXPECT_EQ(manager->GetWaitForSeconds(nan), manager->GetWaitForSeconds(nan));

    EXPECT_EQ(manager->GetColliderArray(0), nullptr);
    EXPECT_EQ(manager->GetColliderArray(-5), nullptr);
    InGameManager::ColliderBuffer* thirty = manager->GetColliderArray(30);
    ASSERT_NE(thirty, nullptr);
    EXPECT_EQ(thirty->size(), 30u);
    EXPECT_EQ(manager->GetColliderArray(30), thirty);
    EXPECT_EQ(manager->GetColliderArray(20)->size(), 20u);
    // Only the sizes 30 and 20 are stored; the requests for 0 and -5 left no entry behind.
    EXPECT_EQ(manager->ColliderCacheSize(), 2u);

    manager->ResetWaitCache();
    manager->ResetColliderArrayCache();
    EXPECT_EQ(manager->WaitCacheSize(), 0u);
    EXPECT_EQ(manager->ColliderCacheSize(), 0u);
}

TEST_F(InGameManagerTest, ParentNodesAreMadeOnDemand) {
    EXPECT_EQ(InGameManager::GetEnemyParent(), nullptr);  // the getters never create the service
    InGameManager::getInstance();
    struct Case {
        engine::GameObject* (*get)();
        const char* name;
    } cases[] = {
        {&InGameManager::GetEnemyParent, "Enemies"},
        {&InGameManager::GetItemDropParent, "ItemDrop"},
        {&InGameManager::GetLootBoxesParent, "LootBoxesParent"},
        {&InGameManager::GetBulletParent, "BulletParent"},
        {&InGameManager::GetEnemyBulletParent, "EnemyBullets"},
        {&InGameManager::GetPetBulletParent, "PetBullets"},
        {&InGameManager::GetHeroFXParent, "HeroFX"},
        {&InGameManager::GetEnemyFXParent, "EnemyFXParent"},
    };
    for (const Case& c : cases) {
        engine::GameObject* node = c.get();
        ASSERT_NE(node, nullptr) << c.name;
        EXPECT_EQ(node->name(), c.name);
        // A second request has to find the existing node; a new one per call would scatter the
        // children over several parents with the same name.
        EXPECT_EQ(c.get(), node) << c.name;
        EXPECT_FLOAT_EQ(node->transform().position().x, 0);
    }
    // A destroyed node is made again.
    engine::GameObject* enemies = InGameManager::GetEnemyParent();
    engine::destroy(enemies);
    // The destruction is carried out during the step, so the getter is asked again only
    // afterwards.
    engine.step(0.02);
    engine::GameObject* again = InGameManager::GetEnemyParent();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->name(), "Enemies");
}

TEST_F(InGameManagerTest, TargetsAndDecoys) {
    InGameBase* root = makeRoot();
    auto* hero = makeAt<HeroController>("hero", -5, 0);
    hero->m_ZombieTargetAttack = targetOn(hero);
    auto* enemy = makeAt<EnemyController>("enemy", 0, 0);
    EXPECT_EQ(InGameManager::GetRandomHeroes(), nullptr);  // no service yet
    // Without the service the request changes nothing, and the enemy is left with no target.
    InGameManager::ChangeTargetAttack(enemy);
    EXPECT_FALSE(enemy->m_TargetAttack);

    InGameManager::getInstance();  // Normalize takes the scene's hero
    EXPECT_EQ(InGameManager::GetRandomHeroes(), hero);
    InGameManager::ChangeTargetAttack(enemy);
    EXPECT_EQ(enemy->m_TargetAttack.get(), hero->m_ZombieTargetAttack.get());

    EXPECT_EQ(InGameManager::FindTargetAttack(enemy), nullptr);  // no decoy
    // Seen from the enemy at the origin, the decoys stand at distances 3, 3 and 10.
    auto* near = makeAt<HeroForcedIllusionController>("near", 3, 0);
    auto* tie = makeAt<HeroForcedIllusionController>("tie", 0, -3);
    auto* far = makeAt<HeroForcedIllusionController>("far", 10, 0);
    for (auto* decoy : {near, tie, far})
        decoy->m_ZombieTargetAttack = targetOn(decoy);
    int notices = 0;
    InGameManager::getInstance()->m_OnNotifyChangeTarget = [&] { ++notices; };
    // The first decoy is added a second time: the list stays at three entries, while the notice
    // fires once per call, four times in all.
    for (auto* decoy : {near, tie, far, near}) {
        InGameManager::AddHeroForcedIllusion(decoy);
        InGameManager::NotifyChangeEnemiesTarget();
    }
    EXPECT_EQ(root->m_ListForcedIllusion.size(), 3u);  // listed once
    EXPECT_EQ(notices, 4);
    // Equal distances: the later decoy in the list wins.
    EXPECT_EQ(InGameManager::FindTargetAttack(enemy), tie->m_ZombieTargetAttack.get());
    // With this decoy gone, the one at distance 3 wins over the one at 10.
    InGameManager::RemoveHeroForcedIllusion(tie);
    EXPECT_EQ(InGameManager::FindTargetAttack(enemy), near->m_ZombieTargetAttack.get());
    InGameManager::RemoveHeroForcedIllusion(tie);  // not listed: nothing
    EXPECT_EQ(root->m_ListForcedIllusion.size(), 2u);
}

TEST_F(InGameManagerTest, VibrationPulsesAndDamageIds) {
    InGameManager::VibrateDevice();
    InGameManager::VibrateDevice_Weak();
    EXPECT_EQ(platform::vibrationStandIn().pulses(),
              (std::vector<platform::VibrationPulse>{platform::VibrationPulse::Standard,
                                                     platform::VibrationPulse::Weak}));
    EXPECT_TRUE(InGameManager::CheckPointInsideScreen({100, 100}, 0));

    InGameManager* manager = InGameManager::getInstance();
    EXPECT_EQ(manager->GenDamInstanceID(), 1);
    EXPECT_EQ(manager->GenDamInstanceID(), 2);
    EXPECT_EQ(manager->GenDamInstanceID(), 3);
    // One below the largest value: the next id is the maximum itself, and adding one more would
    // overflow the signed counter.
    manager->m_DamInstanceID = std::numeric_limits<int32_t>::max() - 1;
    EXPECT_EQ(manager->GenDamInstanceID(), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(manager->GenDamInstanceID(), 1);  // wraps to 1, never 0 or negative
    // The last id handed out was 1, so without the reset the next would be 2.
    manager->ResetInstance();
    EXPECT_EQ(manager->GenDamInstanceID(), 1);
}

TEST_F(InGameManagerTest, OneInstanceKeptAcrossSceneLoads) {
    InGameManager* first = InGameManager::getInstance();
    EXPECT_EQ(first->gameObject().name(), "InGameManager");
    EXPECT_EQ(first->gameObject().sceneId(), engine::World::kPersistentScene);
    engine::GameObject* other = engine::GameObject::create("second");
    other->addComponent<InGameManager>();
    // The object is destroyed during the step, so it is watched through a handle, which then tests
    // false; a raw pointer would dangle. The whole duplicate object goes, not just its component.
    const engine::Handle<engine::GameObject> second(other);
    engine.step(0.02);
    EXPECT_FALSE(second);
    EXPECT_EQ(InGameManager::getInstance(), first);
}

}  // namespace
