// Covers a seeded story fight played at different frame times: the same kills on the same fixed steps, the
// same end step, gold and outcome as at one fixed step a frame, also with economy draws (gacha, graveyard
// floors, battle-pass tasks, monopoly dice) in the middle, which leave the fight's stream alone.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/loop/Engine.h"
#include "engine/random/Random.h"
#include "engine/tasks/FixedStepDelay.h"
#include "game/battle/combatants/HeroFixture.h"
#include "game/battle/session/EnemyObserverCenter.h"
#include "game/castle/graveyard/CastleGraveyardUtils.h"
#include "game/core/EconomyRandom.h"
#include "game/database/DBHelperConfigTables.h"
#include "game/database/records/GearTables.h"
#include "game/liveops/BattlePassUtils.h"
#include "game/modes/minievents/monopoly/MonopolyUtils.h"
#include "game/shop/GachaManager.h"

namespace {

struct Outcome {
    std::vector<std::string> kills;  // "kind at step", in kill order; steps counted from the fight's start
    int64_t endStep = -1;            // the first fixed step that saw the fight over
    double gold = 0;
    bool won = false;
};

// Draws of the economy that may come while the home fight runs behind them.
void economyDraws() {
    for (int pull = 0; pull < 10; ++pull)
        GachaManager::OpenGachaBox("Fight", 1, 0);
    CastleGraveyardUtils::GetNewGraveyardData(2);
    BattlePassUtils::ClearAndGenerateNewDailyTasks();
    for (int roll = 0; roll < 5; ++roll)
        MonopolyUtils::GetRandomDiceNumber();
}

class FightFrameRateTest : public battlehero::HeroBattleTest {
protected:
    void SetUp() override {
        HeroBattleTest::SetUp();
        saveShippedEnemyRows();
        auto box = std::make_shared<DBGachaBox>();
        box->id = 1;
        box->boxId = "Fight";
        box->item = "Gold";
        box->min = 1;
        box->max = 100;
        box->chance = 10000;
        DBHelper::SaveConfigs(RecordList<DBGachaBox>{box});
        onDie = std::make_shared<const std::function<void(EnemyController*)>>([this](EnemyController* enemy) {
            kills.push_back(enemy->gameObject().name() + " at " +
                            std::to_string(engine::fixedStepsRun() - startStep));
        });
        EnemyObserverCenter::DefaultCenter()->AddObserver("OnEnemyDie", onDie);
    }
    void TearDown() override {
        EnemyObserverCenter::DefaultCenter()->RemoveObserver("OnEnemyDie", onDie);
        HeroBattleTest::TearDown();
    }

    // A room of three waves fought by the hero alone, standing, each frame as long as `frame` says;
    // `midFight` runs once after the second kill's frame.
    Outcome fight(const std::function<double(int)>& frame, const std::function<void()>& midFight = {}) {
        kills.clear();
        engine::random().reseed(20261229);
        const double goldBefore = storedGold();
        // The fight's start loads the saved hero, whose test record has no health or attack speed: in its
        // place one that outlasts the room and fires twice a second.
        HeroModel record;
        record.m_NameCode = "Knight";
        record.m_Level = 7;
        record.m_MaxHP = 100000;
        record.m_HP = record.m_MaxHP;
        record.m_Dmg = 40;
        record.m_ASPD = 2;
        record.m_MoveSpeed = 0;
        *controller->roomModel = *battletest::makeRoom(
            {{WaveType::Normal, {{{EnemyNameCode::orc1, 3, 0, 0.7f}}, {{EnemyNameCode::slime1, 2, 0.5f, 1}}}},
             {WaveType::Normal, {{{EnemyNameCode::orc1, 2, 0, 0.4f}, {EnemyNameCode::slime1, 2, 1, 0.9f}}}},
             {WaveType::Boss, {{{EnemyNameCode::orc1, 1}}}}});
        controller->m_GameMode = GameMode::StoryMode;
        startStep = engine::fixedStepsRun();
        controller->StartBattle();
        fighter->SetHeroData(record);
        fighter->ResetHero();
        Outcome outcome;
        // Seen at every fixed step, after its scripts and physics: when the fight ends inside one frame of
        // several steps, the step that ends it still tells.
        const int watch = engine.addHook(engine::FrameHook::Physics, [&] {
            if (outcome.endStep < 0 && controller->END_GAME)
                outcome.endStep = engine::fixedStepsRun() - startStep;
        });
        bool drawn = false;
        for (int i = 0; i < 60000 && !controller->END_GAME; ++i) {
            engine.step(frame(i));
            if (midFight && !drawn && kills.size() >= 2) {
                drawn = true;
                midFight();
            }
        }
        engine.removeHook(watch);
        outcome.kills = kills;
        outcome.won = controller->END_GAME && status->m_VictoryPlays == 1;
        outcome.gold = storedGold() - goldBefore;
        return outcome;
    }

    EnemyAction onDie;
    std::vector<std::string> kills;
    int64_t startStep = 0;
};

struct FramePattern {
    const char* name;
    std::function<double(int)> frame;
    std::function<void()> midFight;
};

TEST_F(FightFrameRateTest, TheSameSeededFightEndsAlikeAtAnyFrameTime) {
    // One fixed step a frame (1/50 s).
    const Outcome reference = fight([](int) { return kFrame; });
    ASSERT_TRUE(reference.won);
    ASSERT_GT(reference.endStep, 0);
    ASSERT_GT(reference.kills.size(), 3u);
    ASSERT_GT(reference.gold, 0);

    std::mt19937 draws(11);
    std::uniform_real_distribution<double> jitter(1.0 / 90.0, 1.0 / 30.0);
    std::vector<double> jittered;
    for (int i = 0; i < 4096; ++i)
        jittered.push_back(jitter(draws));
    const FramePattern patterns[] = {
        {"1/60", [](int) { return 1.0 / 60.0; }, {}},
        {"1/45", [](int) { return 1.0 / 45.0; }, {}},
        {"jittered", [&](int i) { return jittered[static_cast<size_t>(i) % jittered.size()]; }, {}},
        {"1/60 with economy draws", [](int) { return 1.0 / 60.0; }, economyDraws},
    };
    for (const FramePattern& pattern : patterns) {
        replaceController();
        const Outcome outcome = fight(pattern.frame, pattern.midFight);
        EXPECT_EQ(outcome.won, reference.won) << pattern.name;
        EXPECT_EQ(outcome.kills, reference.kills) << pattern.name;
        EXPECT_EQ(outcome.endStep, reference.endStep) << pattern.name;
        EXPECT_DOUBLE_EQ(outcome.gold, reference.gold) << pattern.name;
    }
}

TEST_F(FightFrameRateTest, EconomyDrawsLeaveTheFightsStreamAsItWas) {
    engine::random().reseed(5);
    struct Draw {
        const char* name;
        std::function<void()> run;
    } cases[] = {
        {"gacha", [] { GachaManager::OpenGachaBox("Fight", 1, 0); }},
        {"graveyard floor", [] { CastleGraveyardUtils::GetNewGraveyardData(3); }},
        {"battle-pass tasks", [] { BattlePassUtils::ClearAndGenerateNewDailyTasks(); }},
        {"monopoly dice", [] { MonopolyUtils::GetRandomDiceNumber(); }},
    };
    for (const Draw& draw : cases) {
        const engine::Random gameplay = engine::random().gameplay();
        const engine::Random economy = EconomyRandom::Stream();
        draw.run();
        EXPECT_EQ(engine::random().gameplay(), gameplay) << draw.name;
        if (std::string(draw.name) != "battle-pass tasks") {  // no task rows here: nothing to draw
            EXPECT_NE(EconomyRandom::Stream(), economy) << draw.name << " draws from the economy stream";
        }
    }
}

}  // namespace
