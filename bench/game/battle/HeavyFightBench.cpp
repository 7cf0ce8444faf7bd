// Cost of one fixed step of a heavy fight, headless and without drawing: the Knight standing at x = 0 with a
// target, 200 enemies in rows over x = 1 to 40 (140 orc1/slime1, 60 orc3/goblin1; the 40 of the front row,
// packed over x = 1 to 2, strike the hero from inside their attack boxes), 3 pets at attack speed 2, the
// skill bar in auto mode with winter_verflow and bat_army acting throughout, and 300 bullets kept in flight
// (100 each of hero, pet and enemy bullets, half the hero ones piercing, re-launched as they end); everyone
// at 10^12 health, so nothing dies (target: median under 1.0 ms in a release build), and the floor beneath
// it: the arithmetic of as many damage numbers in plain arrays. Beside them, the
// draw-list build of that frame at 1280x720 (under 4 ms), and a whole 1/60 s frame of it on a 720x1280
// screen: the engine's step (its fixed steps, update, late update, tweens), the draw list and the software
// renderer's paint with the package's pictures (under 8 ms). Seed 42, fixed step 0.02 s, the shipped
// templates, 5 s of warm-up before measuring. The step, the draw list and the whole frame run with the
// argument's number of frame workers (1: everything on the main thread; 4: the target's).
#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "BenchSaveFolder.h"
#include "PeakMemory.h"
#include "PlainTrackFloor.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Screen.h"
#include "engine/loop/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/pool/ObjectPools.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/DrawPass.h"
#include "engine/render/ScreenInfo.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/tasks/FrameWorkers.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiSystem.h"
#include "game/battle/combatants/E_BulletController.h"
#include "game/battle/combatants/EnemyController.h"
#include "game/battle/combatants/HeroBulletController.h"
#include "game/battle/combatants/HeroController.h"
#include "game/battle/combatants/PetBulletController.h"
#include "game/battle/combatants/PetController.h"
#include "game/battle/combatants/PetTemplates.h"
#include "game/battle/session/BattleController.h"
#include "game/battle/session/BattlePhysicsLayers.h"
#include "game/battle/session/InGameManager.h"
#include "game/battle/skills/BtnEquippedSkill.h"
#include "game/battle/skills/SkillController.h"
#include "game/battle/skills/TextDMGEffect.h"
#include "game/database/DBHelper.h"
#include "game/database/records/SkillTables.h"
#include "game/hero/HeroModel.h"
#include "game/loadout/PetModel.h"
#include "game/loadout/SkillUtils.h"
#include "game/resources/GamePrefabManager.h"
#include "game/resources/ResourceStore.h"
#include "game/templates/BuiltInResources.h"

namespace {

constexpr double kStep = 0.02;
constexpr int kWarmUpSteps = 250;
constexpr double kHealth = 1e12;
constexpr int kEnemies = 200;
constexpr int kStrikers = 40;
constexpr int kBulletsPerKind = 100;

// Keeps every bullet of the three kinds in flight, launching a new one from its pool as one ends.
class BulletFeeder : public engine::Component {
public:
    engine::Handle<HeroController> hero;
    std::vector<engine::Handle<PetController>> pets;
    std::vector<engine::Handle<EnemyController>> shooters;
    std::optional<engine::Template> heroBullet, petBullet, enemyBullet;
    std::array<engine::Handle<BulletController>, 3 * kBulletsPerKind> flying{};

    void Feed() {
        for (size_t i = 0; i < flying.size(); ++i) {
            const BulletController* live = flying[i].get();
            if (live == nullptr || live->IsEnded()) flying[i] = Launch(static_cast<int>(i));
        }
    }

    int32_t InFlight() const {
        int32_t count = 0;
        for (const auto& bullet : flying)
            if (const BulletController* live = bullet.get(); live != nullptr && live->IS_ACTIVE) ++count;
        return count;
    }

protected:
    void fixedUpdate() override { Feed(); }

private:
    template <class B>
    static B* SpawnAs(const std::optional<engine::Template>& prefab, engine::Vec3 at) {
        engine::ObjectPools* pools = engine::ObjectPools::current();
        engine::GameObject* object = pools != nullptr && prefab ? pools->spawn(*prefab, at) : nullptr;
        return object != nullptr ? object->getComponent<B>() : nullptr;
    }

    BulletController* Launch(int slot) {
        const int kind = slot / kBulletsPerKind;
        const int n = slot % kBulletsPerKind;
        const float lane = 0.2f + 0.02f * static_cast<float>(n % 50);
        if (kind == 0) {
            auto* bullet = SpawnAs<HeroBulletController>(heroBullet, {0.3f, lane, 0.0f});
            if (bullet == nullptr) return nullptr;
            bullet->m_Hero = hero;
            bullet->m_IsPiercing = n % 2 == 0;
            bullet->m_Speed = 9;
            bullet->m_Range = 40;
            bullet->StartMove({40.0f, lane}, {1.0f, 0.0f}, BulletFlyType::Forward);
            return bullet;
        }
        if (kind == 1) {
            auto* bullet = SpawnAs<PetBulletController>(petBullet, {-1.0f, lane, 0.0f});
            if (bullet == nullptr || pets.empty()) return bullet;
            bullet->m_Pet = pets[static_cast<size_t>(n) % pets.size()];
            bullet->m_Hero = hero;
            bullet->m_Speed = 8;
            bullet->m_Range = 40;
            bullet->StartMove({40.0f, lane}, {1.0f, 0.0f}, BulletFlyType::Forward);
            return bullet;
        }
        const float from = 3.0f + static_cast<float>(n % 20);
        auto* bullet = SpawnAs<E_BulletController>(enemyBullet, {from, lane, 0.0f});
        if (bullet == nullptr || shooters.empty()) return bullet;
        bullet->m_Enemy = shooters[static_cast<size_t>(n) % shooters.size()].get();
        bullet->m_Speed = 6;
        bullet->m_Range = from + 2;
        bullet->StartMove({-2.0f, lane}, {-1.0f, 0.0f}, BulletFlyType::Forward);
        return bullet;
    }
};

struct HeavyFight {
    BenchSaveFolder save{"heavy-fight-bench"};
    size_t workers;
    engine::Engine engine;
    engine::PhysicsWorld physics{engine};
    engine::InputSystem input{engine};
    engine::ui::UiSystem ui{engine, input};
    BattleController* battle = nullptr;
    HeroController* hero = nullptr;
    SkillController* bar = nullptr;
    BulletFeeder* feeder = nullptr;

    explicit HeavyFight(size_t frameWorkers = engine::FrameWorkers::defaultCount())
        : workers(frameWorkers), engine(withWorkers(frameWorkers)) {
        engine::random().reseed(42);
        engine::setFolders({std::filesystem::path(VEXBOLT_SOURCE_DIR) / "assets", engine::folders().dataDir});
        BuiltInResources::Register(engine.resources());
        BattlePhysicsLayers::Apply(physics.layers());
        GamePrefabManager::getInstance()->LoadSinglePrefab();

        engine::GameObject* camera = engine::GameObject::create("Main Camera");
        camera->setTag("MainCamera");
        camera->addComponent<engine::Camera>()->setOrthographicSize(6.0f);
        camera->transform().setPosition({9.0f, 2.0f, -10.0f});

        battle = engine::GameObject::create("BattleController")->addComponent<BattleController>();
        battle->m_SkillHolder = engine::GameObject::create("SkillHolder");

        engine::GameObject* heroObject =
            engine.resources().instantiate("Prefabs/Gameplay/Characters/Heroes/Knight/Knight");
        hero = heroObject->getComponent<HeroController>();
        HeroModel record;
        record.m_NameCode = "Knight";
        record.m_Level = 1;
        record.m_MaxHP = kHealth;
        record.m_HP = kHealth;
        record.m_Dmg = 100;
        record.m_MoveSpeed = 0;
        record.m_ASPD = 1;
        record.m_CritChance = 0.2;
        record.m_CritDmg = 1;
        hero->SetHeroData(record);
        hero->ResetHero();
        battle->hero = hero;
        InGameManager::getInstance()->m_Hero = hero;

        feeder = engine::GameObject::create("BulletFeeder")->addComponent<BulletFeeder>();
        feeder->hero = hero;
        GamePrefabManager* prefabs = GamePrefabManager::getInstance();
        for (int i = 0; i < kEnemies; ++i) {
            const bool plain = i < 140;
            const EnemyNameCode kind = plain ? (i % 2 == 0 ? EnemyNameCode::orc1 : EnemyNameCode::slime1)
                                             : (i % 2 == 0 ? EnemyNameCode::orc3 : EnemyNameCode::goblin1);
            // The front row (every fifth enemy) packs over x = 1 to 2; the other four rows spread to 40.
            const int row = i % 5;
            const int column = i / 5;
            const float x = row == 0 ? 1.0f + 0.025f * static_cast<float>(column)
                                     : 1.0f + 39.0f * static_cast<float>(column) / 39.0f;
            const engine::Vec3 at{x, 0.4f * static_cast<float>(row), 0.0f};
            engine::GameObject* object = engine.pools().spawn(*prefabs->GetPrefabEnemy(kind), at);
            auto* enemy = object->getComponent<EnemyController>();
            enemy->SetCalcStat(kHealth, 10, 0);
            enemy->SetSpawnPosition(at);
            enemy->ResetData();
            InGameManager::ChangeTargetAttack(enemy);
            enemy->DoAppear(0);
            enemy->DoActive();
            if (row == 0) enemy->StartAttack();
            battle->listAliveEnemy.emplace_back(enemy);
            if (!plain) feeder->shooters.emplace_back(enemy);
        }

        for (int i = 0; i < 3; ++i) {
            const char* code = PetTemplates::kPets[i];
            engine::GameObject* object =
                engine.resources().instantiate(std::string(PetTemplates::kPetFolder) + code);
            object->transform().setPosition({-0.8f - 0.5f * static_cast<float>(i), 0.0f, 0.0f});
            auto* pet = object->getComponent<PetController>();
            auto model = std::make_shared<PetModel>();
            model->m_ASPD = 2;
            model->m_Atk = 50;
            pet->SetModel(model);
            pet->m_Hero = hero;
            pet->Activate();
            feeder->pets.emplace_back(pet);
        }

        RecordList<DBSkill> rows;
        for (const char* code : {"winter_verflow", "bat_army"}) {
            auto row = std::make_shared<DBSkill>();
            row->id = static_cast<int32_t>(rows.size()) + 1;
            row->namecode = code;
            row->cooldown = 1;
            row->duration = 600;
            row->data = SkillData{{}, {100}};
            rows.push_back(row);
        }
        DBHelper::SaveConfigs(rows);
        engine::ui::Canvas* canvas = engine::ui::createCanvas("UIBattleScreen");
        bar = SkillController::Create(&canvas->gameObject());
        bar->m_BattleController = battle;
        // The bar fills its slots from the player's equipped skills when it starts; these slots come after.
        engine.step(kStep);
        bar->Slot(0)->SetSkill(DBHelper::GetSkillModelByNamecode("winter_verflow"));
        bar->Slot(1)->SetSkill(DBHelper::GetSkillModelByNamecode("bat_army"));
        bar->SetAutoSkill(true);

        feeder->heroBullet = ResourceStore::LoadTemplate("Prefabs/Gameplay/Bullet/HeroBullet/bullet_knight");
        feeder->petBullet =
            ResourceStore::LoadTemplate(std::string(PetTemplates::kBulletFolder) + "bullet_pet_red_cat");
        feeder->enemyBullet =
            ResourceStore::LoadTemplate("Prefabs/Gameplay/Characters/Enemy/EnemyBullet/e_bullet_orc3");
        for (int i = 0; i < kWarmUpSteps; ++i)
            engine.step(kStep);
    }

    static engine::EngineOptions withWorkers(size_t count) {
        engine::EngineOptions options;
        options.frameWorkers = count;
        return options;
    }

    int32_t LiveDamageNumbers() const {
        int32_t texts = 0;
        for (const TextDMGEffect* text : engine::findAll<TextDMGEffect>())
            if (text->isActiveAndEnabled()) ++texts;
        return texts;
    }

    void Report(benchmark::State& state) {
        const int32_t texts = LiveDamageNumbers();
        int32_t using_ = 0;
        for (int32_t i = 0; i < 2; ++i)
            if (bar->IsUsingSkill(i)) ++using_;
        state.counters["damage_numbers"] = texts;
        state.counters["bullets"] = feeder->InFlight();
        state.counters["skills_acting"] = using_;
        state.counters["has_target"] = hero->GetCurrentTarget() != nullptr ? 1 : 0;
        state.counters["objects"] = static_cast<double>(engine.world().objectCount());
        state.counters["peak_rss_mb"] = peakResidentMegabytes();
        state.counters["workers"] = static_cast<double>(engine.frameWorkers().count());
    }
};

void BM_FixedStepOfAHeavyFight(benchmark::State& state) {
    HeavyFight fight(static_cast<size_t>(state.range(0)));
    for (auto _ : state)
        fight.engine.step(kStep);
    fight.Report(state);
}
BENCHMARK(BM_FixedStepOfAHeavyFight)
    ->Arg(1)
    ->Arg(4)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The floor beneath the step: as many damage numbers as the fight shows, their rise and fades advanced as
// bare arithmetic over plain arrays (no scene, no handles, no callbacks).
void BM_FixedStepOfAHeavyFightFloor(benchmark::State& state) {
    size_t numbers = 0;
    {
        HeavyFight fight;
        numbers = static_cast<size_t>(fight.LiveDamageNumbers());
    }
    PlainTrackFloor floor(numbers);
    for (auto _ : state) {
        floor.step(static_cast<float>(kStep));
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(floor.checksum());
    state.counters["damage_numbers"] = static_cast<double>(floor.numbers());
    state.counters["tracks"] = static_cast<double>(floor.tracks());
}
BENCHMARK(BM_FixedStepOfAHeavyFightFloor)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_DrawListOfAHeavyFightFrame(benchmark::State& state) {
    HeavyFight fight(static_cast<size_t>(state.range(0)));
    engine::DrawList list;
    for (auto _ : state) {
        list.clear();
        engine::FrameRenderer::main().buildFrame(fight.engine.world(), engine::ScreenInfo{1280, 720}, list);
        benchmark::DoNotOptimize(list.size());
    }
    state.counters["commands"] = static_cast<double>(list.size());
    fight.Report(state);
}
BENCHMARK(BM_DrawListOfAHeavyFightFrame)
    ->Arg(1)
    ->Arg(4)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_WholeFrameOfAHeavyFight(benchmark::State& state) {
    constexpr int kWidth = 720;
    constexpr int kHeight = 1280;
    engine::Screen::setSize(kWidth, kHeight);
    // Its peak memory is its own, whichever benches ran before it in this process.
    const bool ownPeak = resetPeakResident();
    {
        HeavyFight fight(static_cast<size_t>(state.range(0)));
        std::string error;
        std::unique_ptr<engine::SoftwareRenderer> renderer =
            engine::SoftwareRenderer::create(kWidth, kHeight, error);
        if (!renderer) {
            state.SkipWithError(error.c_str());
        } else {
            for (auto _ : state) {
                fight.engine.step(1.0 / 60.0);
                engine::FrameRenderer::main().render(fight.engine.world(), *renderer);
            }
            engine::DrawList list;
            engine::FrameRenderer::main().buildFrame(fight.engine.world(), {kWidth, kHeight}, list);
            state.counters["commands"] = static_cast<double>(list.size());
            fight.Report(state);
            state.counters["peak_rss_own"] = ownPeak ? 1 : 0;
        }
    }
    engine::Screen::reset();
}
BENCHMARK(BM_WholeFrameOfAHeavyFight)
    ->Arg(1)
    ->Arg(4)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
