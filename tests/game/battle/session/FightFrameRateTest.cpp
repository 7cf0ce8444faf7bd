// Covers a seeded story fight played at different frame times: the same hits on the hero, the same kills on
// the same fixed steps, the same end step, gold and outcome as at one fixed step a frame, with enemies that
// strike and shoot on animation events, pets and skills on; also with economy draws (gacha, graveyard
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
#include "game/battle/combatants/PetController.h"
#include "game/battle/combatants/PetTemplates.h"
#include "game/battle/session/EnemyObserverCenter.h"
#include "game/battle/skills/SkillActiveController.h"
#include "game/battle/skills/SkillTemplates.h"
#include "game/castle/graveyard/CastleGraveyardUtils.h"
#include "game/core/EconomyRandom.h"
#include "game/database/DBHelperConfigTables.h"
#include "game/database/records/GearTables.h"
#include "game/liveops/BattlePassUtils.h"
#include "game/loadout/PetModel.h"
#include "game/loadout/SkillModel.h"
#include "game/loadout/SkillUtils.h"
#include "game/screens/modes/monopoly/MonopolyUtils.h"
#include "game/shop/GachaManager.h"

namespace {

struct Outcome {
    std::vector<std::string> kills;  // "kind at step", in kill order; steps counted from the fight's start
    std::vector<std::string> hits;   // "damage at step" of every hit the hero took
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
        SkillTemplates::Register(engine.resources());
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

    void castSkill(const std::string& code, float duration, std::vector<double> values) {
        auto model = std::make_shared<SkillModel>();
        if (const auto parsed = EnumFromName<SkillNameCode>(code)) model->m_NameCode = *parsed;
        model->m_Duration = duration;
        model->m_Cooldown = 10;
        model->list_value = std::move(values);
        const auto prefab = SkillUtils::GetSkillByNamecode(code, model);
        ASSERT_NE(prefab, nullptr) << code;
        SkillActiveController* skill = prefab->Spawn(controller->m_SkillHolder.get(), fighter, 0);
        ASSERT_NE(skill, nullptr) << code;
        skill->StartSkill();
    }

    // A room of three waves of striking and shooting enemies, fought by the hero standing with two pets,
    // each frame as long as `frame` says; `midFight` runs once after the second kill's frame.
    Outcome fight(const std::function<double(int)>& frame, const std::function<void()>& midFight = {}) {
        kills.clear();
        engine::random().reseed(20261229);
        const double goldBefore = storedGold();
        // The fight's start loads the saved hero, whose test record has no health or attack speed: in its
        // place one that outlasts the room and fires twice a second, weak enough that the enemies reach it.
        HeroModel record;
        record.m_NameCode = "Knight";
        record.m_Level = 7;
        record.m_MaxHP = 100000;
        record.m_HP = record.m_MaxHP;
        record.m_Dmg = 12;
        record.m_ASPD = 2;
        record.m_MoveSpeed = 0;
        record.m_CritChance = 0.3;
        record.m_CritDmg = 1;
        *controller->roomModel = *battletest::makeRoom(
            {{WaveType::Normal,
              {{{EnemyNameCode::orc1, 3, 0, 0.7f}}, {{EnemyNameCode::eyebat1, 2, 0.5f, 1}}}},
             {WaveType::Normal,
              {{{EnemyNameCode::flower1, 2, 0, 0.4f}, {EnemyNameCode::slime1, 2, 1, 0.9f}}}},
             {WaveType::Boss, {{{EnemyNameCode::orc1, 1}}}}});
        controller->m_GameMode = GameMode::StoryMode;
        if (!controller->m_SkillHolder) controller->m_SkillHolder = engine::GameObject::create("SkillHolder");
        startStep = engine::fixedStepsRun();
        controller->StartBattle();
        fighter->SetHeroData(record);
        fighter->ResetHero();
        Outcome outcome;
        fighter->m_OnHitted = [&](const DamModel& hit) {
            outcome.hits.push_back(std::to_string(hit.m_Dam) + " at " +
                                   std::to_string(engine::fixedStepsRun() - startStep));
        };
        std::vector<PetController*> fightPets;
        for (const char* code : {"white_chicken", "red_cat"}) {
            engine::GameObject* object =
                engine.resources().instantiate(std::string(PetTemplates::kPetFolder) + code);
            object->transform().setPosition({-1.5f, 0.0f, 0.0f});
            auto* pet = object->getComponent<PetController>();
            auto model = std::make_shared<PetModel>();
            model->m_ASPD = 1.3f;
            model->m_Atk = 15;
            pet->SetModel(model);
            pet->m_Hero = fighter;
            pet->Activate();
            fightPets.push_back(pet);
        }
        // Seen at every fixed step, after its scripts and physics: when the fight ends inside one frame of
        // several steps, the step that ends it still tells. The skills are cast on fixed steps too.
        const int watch = engine.addHook(engine::FrameHook::Physics, [&] {
            const int64_t step = engine::fixedStepsRun() - startStep;
            if (step == 150) castSkill("explosion_trap", 3, {2});
            if (step == 400) castSkill("devil_diablo", 4, {3});
            if (outcome.endStep < 0 && controller->END_GAME) outcome.endStep = step;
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
        fighter->m_OnHitted = nullptr;
        for (PetController* pet : fightPets)
            engine::destroy(&pet->gameObject());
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
    ASSERT_GT(reference.hits.size(), 3u) << "the enemies reach the hero";
    ASSERT_GT(reference.gold, 0);

    std::mt19937 draws(11);
    std::uniform_real_distribution<double> jitter(1.0 / 144.0, 1.0 / 30.0);
    std::vector<double> jittered;
    for (int i = 0; i < 4096; ++i)
        jittered.push_back(jitter(draws));
    const FramePattern patterns[] = {
        {"1/30", [](int) { return 1.0 / 30.0; }, {}},
        {"1/60", [](int) { return 1.0 / 60.0; }, {}},
        {"1/144", [](int) { return 1.0 / 144.0; }, {}},
        {"jittered", [&](int i) { return jittered[static_cast<size_t>(i) % jittered.size()]; }, {}},
        {"1/60 with economy draws", [](int) { return 1.0 / 60.0; }, economyDraws},
    };
    for (const FramePattern& pattern : patterns) {
        replaceController();
        const Outcome outcome = fight(pattern.frame, pattern.midFight);
        EXPECT_EQ(outcome.won, reference.won) << pattern.name;
        EXPECT_EQ(outcome.hits, reference.hits) << pattern.name;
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
