// Cost of one fixed step (with its frame) while the camera box travels 2,000 units to the right through a
// shipped Infinity tile map, creating several hundred tiles on the way (target: median under 0.5 ms in a
// release build).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "BenchSaveFolder.h"
#include "engine/core/GameObject.h"
#include "engine/loop/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/resources/Resources.h"
#include "engine/storage/Folders.h"
#include "game/battle/session/BattleMapTemplates.h"
#include "game/battle/session/BattlePhysicsLayers.h"
#include "game/battle/session/CamBoxController.h"
#include "game/battle/session/MapControllerGenerate.h"

namespace {

constexpr double kStep = 0.02;
constexpr int kSteps = 1000;
constexpr float kTravel = 2000.0f;

struct Travel {
    BenchSaveFolder save{"map-bench"};
    engine::Engine engine;
    engine::PhysicsWorld physics{engine};
    MapControllerGenerate* generator = nullptr;
    engine::GameObject* camBox = nullptr;

    Travel() {
        engine::setFolders({std::filesystem::path(VEXBOLT_SOURCE_DIR) / "assets", engine::folders().dataDir});
        BattlePhysicsLayers::Apply(physics.layers());
        BattleMapTemplates::Register(engine.resources());
        engine::GameObject* map = engine.resources().instantiate("LevelDesign/Map/Map19/map19_1");
        generator = map->getComponentInChildren<MapControllerGenerate>();
        // The camera box the size of a 20 by 10 view, as the battle camera carries it.
        camBox = engine::GameObject::create("CamBox");
        camBox->addComponent<engine::Rigidbody2D>()->setBodyType(engine::BodyType::Kinematic);
        auto* box = camBox->addComponent<engine::BoxCollider2D>();
        box->setSize({20.0f, 10.0f});
        box->setTrigger(true);
        camBox->addComponent<CamBoxController>();
        engine.step(kStep);
    }
};

void BM_FixedStepCameraThroughInfinityMap(benchmark::State& state) {
    Travel travel;
    float x = 0.0f;
    for (auto _ : state) {
        x += kTravel / kSteps;
        travel.camBox->transform().setPosition({x, 0.0f, 0.0f});
        travel.engine.step(kStep);
    }
    state.counters["tiles"] = static_cast<double>(travel.generator->m_AllMapParts.size());
}
BENCHMARK(BM_FixedStepCameraThroughInfinityMap)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(kSteps)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
