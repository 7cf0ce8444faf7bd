// Covers how a story fight in the home scene stays ended: a won fight takes no later hit, its enemy bullets
// stop and it books no loss; after a defeat no wave starts; the boss button hides and is refused once the
// looping fight has been lost; a run is neither reset nor loaded from the store while a fight runs.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/notify/NotificationCenter.h"
#include "engine/pool/ObjectPools.h"
#include "game/battle/combatants/E_BulletController.h"
#include "game/battle/combatants/UIBattleStatus.h"
#include "game/battle/session/GameDataManager.h"
#include "game/home/HomeSceneFixture.h"
#include "game/resources/ResourceStore.h"
#include "game/services/GamePlayerPrefs.h"

namespace {

constexpr const char* kRockBullet = "Prefabs/Gameplay/Characters/Enemy/EnemyBullet/e_bullet_cyclop1";

class FightEndStatesTest : public hometest::HomeSceneFixture {
protected:
    void SetUp() override {
        HomeSceneFixture::SetUp();
        missionFails = engine::notifications().AddObserver("OnMissionFail", [this](const auto&) { ++fails; });
    }
    void TearDown() override {
        missionFails = {};
        HomeSceneFixture::TearDown();
    }

    InGameBase* loadHittableHero() {
        InGameBase* root = loadHome();
        if (root == nullptr) return nullptr;
        GameDataManager::getInstance()->LoadHeroMainStat();
        hero = root->m_Hero.get();
        if (hero != nullptr) hero->CAN_HITTED = true;
        return root;
    }
    int32_t waveCount() const { return static_cast<int32_t>(controller->roomModel->m_ListWaveData->size()); }
    // A hit far above the hero's health, as a boss's rock or strike would land.
    bool lethalHit() {
        DamModel rock;
        rock.m_Dam = hero->m_HeroDataCurrent->m_HP * 100 + 1000;
        rock.m_DamType = DamType::Bullet;
        rock.m_InstanceID = ++hitId;
        return hero->DoHittedByEnemies(rock, nullptr);
    }
    E_BulletController* launchRock(engine::Vec2 from, engine::Vec2 to) {
        const auto prefab = ResourceStore::LoadTemplate(kRockBullet);
        EXPECT_TRUE(prefab.has_value());
        if (!prefab) return nullptr;
        engine::GameObject* object = engine::ObjectPools::current()->spawn(*prefab, {from.x, from.y, 0.0f});
        auto* bullet = object->getComponent<E_BulletController>();
        bullet->m_LaunchATK = 1e9;
        bullet->StartMove(to, {to.x - from.x, to.y - from.y}, BulletFlyType::Forward);
        return bullet;
    }

    engine::Subscription missionFails;
    int32_t fails = 0;
    int32_t hitId = 9000;
    HeroController* hero = nullptr;
};

TEST_F(FightEndStatesTest, AWonStoryFightTakesNoLaterHitStopsTheRocksInFlightAndBooksNoLoss) {
    InGameBase* root = loadHittableHero();
    ASSERT_NE(root, nullptr);
    ASSERT_NE(hero, nullptr);
    ASSERT_TRUE(killUntil([&] { return onLastWave() && !controller->listAliveEnemy.empty(); }));
    // A rock thrown at the hero while the boss still stands, flying a long way.
    const engine::Vec3 at = hero->transform().position();
    E_BulletController* rock = launchRock({at.x + 8.0f, at.y + 1.0f}, {at.x, at.y + 1.0f});
    ASSERT_NE(rock, nullptr);
    ASSERT_TRUE(killUntil([&] { return controller->END_GAME; }));
    const int64_t won = controller->fightId();
    const double health = hero->m_HeroDataCurrent->m_HP;

    EXPECT_TRUE(rock->IsEnded()) << "the win stops what the enemies have in flight";
    EXPECT_TRUE(root->IS_ENDED_GAME);
    EXPECT_EQ(root->m_EndGameType, InGameBase::EndGameType::MissionComplete);
    EXPECT_FALSE(lethalHit());
    EXPECT_TRUE(hero->IS_ALIVE);
    EXPECT_DOUBLE_EQ(hero->m_HeroDataCurrent->m_HP, health);
    controller->DoBattleFail("die");

    // The next chapter comes 4 s later with nothing booked against the won one.
    run(4.2);
    EXPECT_EQ(controller->fightId(), won + 1);
    EXPECT_EQ(controller->m_Chapter, 2);
    EXPECT_EQ(fails, 0);
    EXPECT_FALSE(controller->END_GAME);
}

TEST_F(FightEndStatesTest, NoWaveStartsOnceTheFightIsLost) {
    InGameBase* root = loadHittableHero();
    ASSERT_NE(root, nullptr);
    ASSERT_GE(waveCount(), 3) << "the first chapter has a normal wave after the first";
    // The first wave is cleared: the second is due 0.75 s later.
    ASSERT_TRUE(killUntil([&] { return controller->current_wave_index == 1; }));
    ASSERT_TRUE(controller->listAliveEnemy.empty());
    const int64_t lost = controller->fightId();
    const float waveStarted = controller->time_wave_start;
    lethalHit();
    ASSERT_FALSE(hero->IS_ALIVE);
    ASSERT_TRUE(controller->END_GAME);

    run(2.1);
    EXPECT_EQ(controller->fightId(), lost);
    EXPECT_TRUE(controller->listAliveEnemy.empty()) << "no enemy of the next wave appears over the defeat";
    EXPECT_FLOAT_EQ(controller->time_wave_start, waveStarted);
    EXPECT_EQ(fails, 1);
    run(1.5);
    EXPECT_TRUE(controller->listAliveEnemy.empty());
}

TEST_F(FightEndStatesTest, TheBossButtonHidesAndIsRefusedOnceTheLoopingFightIsLost) {
    GamePlayerPrefs::SetInt(UIBattleStatus::kBossAnimPreference, 1);
    InGameBase* root = loadHittableHero();
    ASSERT_NE(root, nullptr);
    UIBattleStatus* status = root->uiBattleStatus.get();
    ASSERT_NE(status, nullptr);
    // A boss-wave time-out: the chapter is played again with its normal waves looping.
    ASSERT_TRUE(killUntil([&] { return onLastWave(); }));
    for (int frame = 0; frame < 500 && !controller->BOSS_TIMER; ++frame)
        engine.step(kFrame);
    controller->DoBattleFail("time");
    run(2.2);
    ASSERT_TRUE(controller->m_LoopNormalWave);
    ASSERT_FALSE(controller->END_GAME);
    ASSERT_TRUE(status->btnAttackBoss->activeSelf());
    run(1.0);

    // The hero falls in a normal wave: the previous chapter is due 3 s later.
    const int64_t lost = controller->fightId();
    const int32_t wave = controller->current_wave_index;
    const int32_t failsBefore = fails;
    lethalHit();
    ASSERT_FALSE(hero->IS_ALIVE);
    ASSERT_TRUE(controller->END_GAME);
    EXPECT_FALSE(status->btnAttackBoss->activeSelf());
    EXPECT_FALSE(status->m_ShowAttackBoss);

    status->OnClickBtnBoss();
    root->OnClickBossWave();
    controller->DoAttackBoss();
    EXPECT_EQ(controller->fightId(), lost);
    EXPECT_EQ(controller->current_wave_index, wave);
    EXPECT_TRUE(controller->END_GAME);
    // Its loss settles once, and no boss fight starts under it.
    run(2.2);
    EXPECT_EQ(fails, failsBefore + 1);
    EXPECT_EQ(controller->fightId(), lost);
    EXPECT_FALSE(controller->BOSS_TIMER);
    EXPECT_TRUE(controller->listAliveEnemy.empty());
}

TEST_F(FightEndStatesTest, ARunIsNeitherResetNorLoadedFromTheStoreWhileAFightRuns) {
    ASSERT_NE(loadHittableHero(), nullptr);
    ASSERT_TRUE(killUntil([&] { return !controller->listAliveEnemy.empty(); }));
    GameDataManager* run = GameDataManager::getInstance();
    run->m_CoinCollected = 55;
    run->m_KilledEnemiesTotal = 4;
    run->IS_PLAY_SAVED_MISSION = true;

    EXPECT_FALSE(run->InitRoom(false));
    EXPECT_FALSE(run->LoadMission());
    EXPECT_DOUBLE_EQ(run->m_CoinCollected, 55);
    EXPECT_EQ(run->m_KilledEnemiesTotal, 4);
    EXPECT_TRUE(run->IS_PLAY_SAVED_MISSION);
    EXPECT_FALSE(controller->END_GAME);

    // Once the fight has ended a run starts afresh.
    controller->DoBattleFail("die");
    EXPECT_TRUE(run->InitRoom(false));
    EXPECT_DOUBLE_EQ(run->m_CoinCollected, 0);
    EXPECT_EQ(run->m_KilledEnemiesTotal, 0);
}

}  // namespace
