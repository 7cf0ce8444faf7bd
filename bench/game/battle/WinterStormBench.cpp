// Cost of the winter storm's work in one frame while its sweep goes through 200 living enemies: the tick
// countdown and the next hit of the sweep (each tick starts a new sweep of all 200), with damage numbers
// off (target: median under 20 us in a release build).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "BenchSaveFolder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/loop/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/pool/ObjectPools.h"
#include "game/battle/combatants/EnemyController.h"
#include "game/battle/combatants/HeroController.h"
#include "game/battle/session/BattleController.h"
#include "game/battle/session/BattlePhysicsLayers.h"
#include "game/battle/session/InGameManager.h"
#include "game/battle/skills/SkillActiveController.h"
#include "game/battle/skills/Skill_winter_verflow.h"
#include "game/hero/HeroModel.h"
#include "game/home/GameSetting.h"
#include "game/loadout/SkillModel.h"
#include "game/loadout/SkillUtils.h"
#include "game/resources/BuiltInResources.h"
#include "game/resources/GamePrefabManager.h"

namespace {

constexpr int kEnemies = 200;
constexpr float kFrame = 0.02f;

struct Storm {
    BenchSaveFolder save{"winter-storm-bench"};
    engine::Engine engine;
    engine::PhysicsWorld physics{engine};
    std::vector<EnemyController*> enemies;
    HeroController* hero = nullptr;
    Skill_winter_verflow* storm = nullptr;

    Storm() {
        engine::setFolders({std::filesystem::path(VEXBOLT_SOURCE_DIR) / "assets", engine::folders().dataDir});
        BuiltInResources::Register(engine.resources());
        BattlePhysicsLayers::Apply(physics.layers());
        GameSetting::getInstance()->SHOW_TEXT_DAM = false;
        auto* battle = engine::GameObject::create("BattleController")->addComponent<BattleController>();
        const auto prefab = GamePrefabManager::getInstance()->GetPrefabEnemy(EnemyNameCode::orc1);
        for (int i = 0; i < kEnemies; ++i) {
            engine::GameObject* object =
                engine.pools().spawn(*prefab, {static_cast<float>(i % 20), static_cast<float>(i / 20), 0});
            auto* enemy = object->getComponent<EnemyController>();
            enemy->SetCalcStat(1e15, 10, 0);
            enemy->ResetData();
            enemy->DoAppear(0);
            enemy->DoActive();
            enemies.push_back(enemy);
            battle->listAliveEnemy.emplace_back(enemy);
        }
        engine::GameObject* heroObject =
            engine.resources().instantiate("Prefabs/Gameplay/Characters/Heroes/Knight/Knight");
        heroObject->transform().setPosition({-50.0f, 0.0f, 0.0f});
        hero = heroObject->getComponent<HeroController>();
        HeroModel record;
        record.m_NameCode = "Knight";
        record.m_MaxHP = 500;
        record.m_Dmg = 100;
        record.m_CritChance = 0.2;
        record.m_CritDmg = 1;
        hero->SetHeroData(record);
        hero->ResetHero();
        battle->hero = hero;
        engine.step(kFrame);

        auto model = std::make_shared<SkillModel>();
        model->m_NameCode = SkillNameCode::winter_verflow;
        model->m_Duration = 6;
        model->list_value = {100};
        const auto skill = SkillUtils::GetSkillByNamecode("winter_verflow", model);
        storm = dynamic_cast<Skill_winter_verflow*>(skill->Spawn(nullptr, hero, 0));
        storm->StartSkill();
        // The engine is not stepped from here on: the frames measured are the storm's own work.
    }
};

void BM_WinterStormFrameOver200Enemies(benchmark::State& state) {
    Storm fight;
    int64_t frames = 0;
    for (auto _ : state) {
        fight.storm->OnFrame(kFrame);
        // The enemies' hit histories are emptied off the clock, as a fight's enemies live a few hundred hits.
        if (++frames % 2000 == 0) {
            state.PauseTiming();
            for (EnemyController* enemy : fight.enemies)
                enemy->m_DamHistory.ResetData();
            state.ResumeTiming();
        }
    }
    state.counters["sweeping"] = fight.storm->Sweeping() ? 1 : 0;
}
BENCHMARK(BM_WinterStormFrameOver200Enemies)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
