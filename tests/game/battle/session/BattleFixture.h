// A battle scene in a headless engine over a saved-state set-up with a local guest: the controller with its
// scene points, the hero, pet anchors, companion anchors, a main camera, the built-in templates, room
// texts in a package folder of the test and rooms built field by field; the random service seeded.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Screen.h"
#include "engine/loop/Engine.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiSystem.h"
#include "game/battle/combatants/EnemyController.h"
#include "game/battle/combatants/HeroController.h"
#include "game/battle/combatants/ShippedEnemyRows.h"
#include "game/battle/combatants/UIBattleStatus.h"
#include "game/battle/session/BattleController.h"
#include "game/battle/session/CompanionHeroManager.h"
#include "game/battle/session/GameDataManager.h"
#include "game/battle/session/PetBattleManager.h"
#include "game/battle/skills/UIBossWarning.h"
#include "game/database/DBHelper.h"
#include "game/database/GameRulesFixture.h"
#include "game/database/JsonForm.h"
#include "game/database/SqlConnection.h"
#include "game/database/records/BattleTables.h"
#include "game/database/records/DBGameData.h"
#include "game/hero/HeroModel.h"
#include "game/hero/HeroTestSupport.h"
#include "game/modes/RoomModel.h"
#include "game/services/SentAnalytics.h"
#include "game/services/TkGameLog.h"
#include "game/templates/BuiltInResources.h"

namespace battletest {

// Filled by position in the tests' brace lists, so the order of the fields matters: {orc1, 3, 0,
// 1} is three orcs, no delay before the group and 1 s between one and the next. Left-out values
// take the defaults.
struct Group {
    EnemyNameCode code = EnemyNameCode::orc1;
    int32_t count = 1;
    float delay = 0;
    float delta = 1;
};
using Subwave = std::vector<Group>;
struct Wave {
    WaveType type = WaveType::Normal;
    std::vector<Subwave> subwaves;
};

// A room of these waves, built field by field.
inline std::shared_ptr<RoomModel> makeRoom(const std::vector<Wave>& waves,
                                           GameMode mode = GameMode::StoryMode,
                                           const std::string& roomId = "1_1_1") {
    // Copies the plain specs into the shared model objects a fight reads. Each list is allocated
    // even when its spec is empty, so a room without waves, or a wave without sub-waves, holds an
    // empty list and not null. Every call builds new objects, so a test may change its room (the
    // gold scale, for one) without touching another's.
    auto room = std::make_shared<RoomModel>();
    room->m_GameMode = mode;
    room->m_RoomId = roomId;
    room->m_ListWaveData = std::make_shared<std::vector<std::shared_ptr<EnemyWaveModel>>>();
    for (const Wave& spec : waves) {
        auto wave = std::make_shared<EnemyWaveModel>();
        wave->m_WaveType = spec.type;
        wave->m_ListSubwaveData = std::make_shared<std::vector<std::shared_ptr<EnemySubwaveModel>>>();
        for (const Subwave& groups : spec.subwaves) {
            auto subwave = std::make_shared<EnemySubwaveModel>();
            subwave->m_ListGroupData = std::make_shared<std::vector<std::shared_ptr<EnemyGroupModel>>>();
            for (const Group& g : groups) {
                auto group = std::make_shared<EnemyGroupModel>();
                group->m_EnemyNamecode = g.code;
                group->m_NumberEnemy = g.count;
                group->m_DelayTime = g.delay;
                group->m_DeltaTime = g.delta;
                subwave->m_ListGroupData->push_back(group);
            }
            wave->m_ListSubwaveData->push_back(subwave);
        }
        room->m_ListWaveData->push_back(wave);
    }
    return room;
}

// Four waves, one sub-wave of one orc each, the last a boss wave.
inline std::shared_ptr<RoomModel> fourWaveStoryRoom() {
    return makeRoom({{WaveType::Normal, {{{EnemyNameCode::orc1, 1}}}},
                     {WaveType::Normal, {{{EnemyNameCode::orc1, 1}}}},
                     {WaveType::Normal, {{{EnemyNameCode::slime1, 1}}}},
                     {WaveType::Boss, {{{EnemyNameCode::orc1, 1}}}}});
}

// Holds the engine and the scene for one test. Tests move time on by stepping the engine one
// kFrame at a time, so a delay can be checked to within a frame.
class BattleTest : public gamerules::GameRulesTest {
protected:
    static constexpr double kFrame = 1.0 / 50.0;

    // The screen size is global, so the destructor puts it back for the tests that follow.
    BattleTest() { engine::Screen::setSize(360, 640); }
    ~BattleTest() override { engine::Screen::reset(); }

    void SetUp() override {
        GameRulesTest::SetUp();
        engine::random().reseed(20261227);
        // The hero caches outlive a test, so they are emptied before new rows are saved and again
        // at tear-down; otherwise a test could read the heroes of the one before.
        DBHelper::ClearHeroCaches();
        gameData = makeGuest();
        DBHelper::SaveHeroConfigs({herotest::heroConfig(1, "Knight"), herotest::heroConfig(2, "Archer")});
        // The templates must be registered before the scene is built, because buildScene makes the
        // hero from one of them.
        BuiltInResources::Register(engine.resources());
        buildScene();
    }
    void TearDown() override {
        DBHelper::ClearHeroCaches();
        GameRulesTest::TearDown();
    }

    engine::GameObject* point(const std::string& name, engine::Vec3 at) {
        engine::GameObject* object = engine::GameObject::create(name);
        object->transform().setPosition(at);
        return object;
    }

    void buildScene() {
        engine::GameObject* camera = engine::GameObject::create("Main Camera");
        camera->setTag("MainCamera");
        camera->addComponent<engine::Camera>()->setOrthographicSize(5.0f);
        camera->transform().setPosition({1.0f, 2.0f, -10.0f});

        engine::GameObject* root = engine::GameObject::create("BattleController");
        controller = root->addComponent<BattleController>();
        controller->m_MapHolder = point("MapHolder", {0.0f, 0.0f, 0.0f});
        controller->m_PosStartMission = point("PosStartMission", {-1.0f, 0.0f, 0.0f});
        controller->m_HeroParent = point("HeroParent", {0.0f, 0.0f, 0.0f});
        controller->m_PosSpawnEnemy = point("PosSpawnEnemy", {2.5f, 0.0f, 0.0f});
        controller->m_CamFollow = point("CamFollow", {0.0f, 0.0f, 0.0f});
        controller->followTarget = point("FollowTarget", {0.0f, 0.0f, 0.0f});
        // The status lives on the controller's own object and each points at the other, so the two
        // go together when that object is destroyed.
        status = root->addComponent<UIBattleStatus>();
        controller->m_UIBattleStatus = status;
        status->m_BattleController = controller;
        warning = engine::GameObject::create("UIBossWarning")->addComponent<UIBossWarning>();

        engine::GameObject* heroObject =
            engine.resources().instantiate("Prefabs/Gameplay/Characters/Heroes/Knight/Knight");
        fighter = heroObject->getComponent<HeroController>();
        HeroModel record;
        record.m_NameCode = "Knight";
        record.m_Level = 7;
        record.m_MaxHP = 500;
        record.m_Dmg = 40;
        fighter->SetHeroData(record);
        controller->hero = fighter;

        pets = engine::GameObject::create("PetBattleManager")->addComponent<PetBattleManager>();
        for (int i = 0; i < 5; ++i)
            pets->m_PetHolders.emplace_back(
                point("PetHolder" + std::to_string(i), {-3.0f - i * 0.5f, 0.0f, 0.0f}));
        controller->petManager = pets;
        companions = engine::GameObject::create("CompanionHeroManager")->addComponent<CompanionHeroManager>();
        for (int i = 0; i < 2; ++i)
            companions->m_ListHeroHolder.emplace_back(
                point("HeroHolder" + std::to_string(i), {-4.0f, i * 1.0f, 0.0f}));
        controller->companionHeroManager = companions;
        engine.step(kFrame);
    }

    // A fresh controller in place of the fixture's, so a second run starts as the first did.
    void replaceController() {
        BattleController* old = controller;
        // The old fight is cleared first, while its scene is whole. The new controller then takes
        // over the anchors, hero, pets and companions, but gets a new status, since the old one
        // goes with the old root. Settings not copied here, such as level, chapter or mode, are
        // back at their defaults.
        old->ClearBattle();
        engine::GameObject* root = engine::GameObject::create("BattleController");
        auto* fresh = root->addComponent<BattleController>();
        fresh->m_MapHolder = old->m_MapHolder;
        fresh->m_PosStartMission = old->m_PosStartMission;
        fresh->m_HeroParent = old->m_HeroParent;
        fresh->m_PosSpawnEnemy = old->m_PosSpawnEnemy;
        fresh->m_CamFollow = old->m_CamFollow;
        fresh->followTarget = old->followTarget;
        fresh->hero = old->hero;
        fresh->petManager = old->petManager;
        fresh->companionHeroManager = old->companionHeroManager;
        status = root->addComponent<UIBattleStatus>();
        fresh->m_UIBattleStatus = status;
        status->m_BattleController = fresh;
        engine::destroy(&old->gameObject());
        controller = fresh;
        engine.step(kFrame);
    }

    // Writes a room text into the package folder of the test.
    void writeRoomText(GameMode mode, const std::string& roomId, const std::string& text) {
        const auto dir = folder / "package" / "Data" / "RoomModel" / EnumToString(mode);
        std::filesystem::create_directories(dir);
        // The unnamed stream closes at the end of the statement, so the file is complete when the
        // method returns. A second text for the same room replaces the first.
        std::ofstream(dir / (roomId + ".json")) << text;
    }

    // The enemy rows the package ships, for fights whose groups need their enemies' records.
    static void saveShippedEnemyRows() { enemytest::SaveShippedEnemyRows(); }

    // Game-time seconds in fixed steps.
    void run(double seconds) {
        // The small margin absorbs the rounding of adding 0.02 again and again: run(0.1) is meant
        // to be 5 steps, and a sum that falls just short of 0.1 would otherwise add a sixth.
        for (double t = 0; t < seconds - 1e-9; t += kFrame)
            engine.step(kFrame);
    }

    // Every enemy the controller lists, including those still waiting to appear; entries whose
    // enemy no longer exists are skipped. Of three orcs 1 s apart, this gives 3 after 0.8 s and
    // appeared() gives 1.
    std::vector<EnemyController*> alive() const {
        std::vector<EnemyController*> live;
        for (const auto& enemy : controller->listAliveEnemy)
            if (EnemyController* e = enemy.get()) live.push_back(e);
        return live;
    }
    std::vector<EnemyController*> appeared() const {
        std::vector<EnemyController*> shown;
        for (EnemyController* e : alive())
            if (e->IS_ALIVE) shown.push_back(e);
        return shown;
    }
    // Kills every enemy that has appeared, then lets the frame end.
    void killAppeared() {
        // appeared() returns a list of its own, so a death may change the controller's list while
        // this loop runs. The enemies are killed directly and not by a hit, so their health plays
        // no part.
        for (EnemyController* e : appeared())
            e->DoDie();
        engine.step(kFrame);
    }
    // Waits until enemies show (at most `seconds`) and kills them; false when none showed.
    bool waitAndKill(double seconds = 5) {
        // Looks before it steps, so enemies already on show die without a wait. A single call
        // kills one batch; enemies appearing later need another call.
        for (double t = 0; t < seconds; t += kFrame) {
            if (!appeared().empty()) {
                killAppeared();
                return true;
            }
            engine.step(kFrame);
        }
        return false;
    }

    // The gold column of the stored game-data row, read on a connection of its own.
    double storedGold() const {
        // A second connection sees what has been written to the database and not the changes still
        // held in memory, which is how a test tells a saved amount from a pending one. Gives -1
        // when the table has no row.
        SqlConnection raw(dbFile);
        auto statement = raw.prepare("select \"gold\" from \"DBGameData\" order by rowid");
        return statement.step() ? std::stod(std::string(statement.columnText(0))) : -1.0;
    }

    std::vector<std::string> missionStarts() const {
        std::vector<std::string> texts;
        for (const auto& event : sentanalytics::Events())
            if (event.name == "mission_start") texts.push_back(sentanalytics::Param(event, "run_info"));
        return texts;
    }

    // The order of these members matters: input is built on the engine and the UI on both, and
    // they are destroyed in reverse.
    engine::Engine engine;
    engine::InputSystem input{engine};
    engine::ui::UiSystem ui{engine, input};
    std::shared_ptr<DBGameData> gameData;
    // The scene pointers do not own their objects; destroying an object leaves its pointer here
    // stale.
    BattleController* controller = nullptr;
    UIBattleStatus* status = nullptr;
    UIBossWarning* warning = nullptr;
    HeroController* fighter = nullptr;
    PetBattleManager* pets = nullptr;
    CompanionHeroManager* companions = nullptr;
};

}  // namespace battletest
