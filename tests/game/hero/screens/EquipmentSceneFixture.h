// The equipment scene's hero side in a headless engine over a real database file and a local guest: the
// built-in templates, the shipped package folder, the battle physics layers (the heroes popup's figure is a
// battle hero), four configured heroes, hero-upgrade rows of 100 EXP a level and helpers to set the
// player's heroes, shards and material.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/input/InputSystem.h"
#include "engine/input/Screen.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/random/Random.h"
#include "engine/storage/Folders.h"
#include "engine/ui/UiSystem.h"
#include "game/battle/session/BattlePhysicsLayers.h"
#include "game/database/DBService.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBUpdateTask.h"
#include "game/database/records/DBUserProperty.h"
#include "game/hero/HeroTestSupport.h"
#include "game/screens/equipment/SceneEquipment.h"
#include "game/templates/BuiltInResources.h"
#include "support/TestFolders.h"

namespace equipmenttest {

// Fixture that opens the equipment scene for a player owning Knight at level 3 and Archer at level
// 5, with Wizard and Pirate configured but not owned. A test adjusts the player, calls
// openScene(), advances time with run(), then checks the objects shown, the stored rows or the
// upload tasks.
class EquipmentSceneFixture : public herotest::HeroTest {
protected:
    static constexpr double kFrame = 1.0 / 50.0;

    // Set before SetUp runs, so the scene is laid out at this size; the destructor resets it
    // because the screen size is shared beyond this object.
    EquipmentSceneFixture() { engine::Screen::setSize(360, 640); }
    ~EquipmentSceneFixture() override { engine::Screen::reset(); }

    void SetUp() override {
        // Has to come first: it readies the database and clears the hero caches that the rows
        // below go into.
        HeroTest::SetUp();
        // A fixed seed gives each test the same random sequence on each run.
        engine::random().reseed(20261228);
        gameData = makeGuest();
        BuiltInResources::Register(engine.resources());
        BattlePhysicsLayers::Apply(physics.layers());
        engine::setFolders({std::filesystem::path(VEXBOLT_SOURCE_DIR) / "assets", folder / "data"});
        // Knight alone has rarity 2; the others keep the default 0.
        DBHelper::SaveHeroConfigs({herotest::heroConfig(1, "Knight", {}, 2),
                                   herotest::heroConfig(2, "Archer"), herotest::heroConfig(3, "Wizard"),
                                   herotest::heroConfig(4, "Pirate")});
        RecordList<DBHeroUpgrade> levels;
        // Rows start at level 2, so level 1 has none.
        for (int32_t level = 2; level <= 200; ++level) {
            auto row = std::make_shared<DBHeroUpgrade>();
            row->id = level;
            row->level = level;
            row->exp = 100;
            levels.push_back(row);
        }
        DBHelper::SaveConfigs(levels);
        setPlayerHeroes({herotest::playerHero("uid-Knight", "Knight", 3),
                         herotest::playerHero("uid-Archer", "Archer", 5)});
        gameData->level = 12;
        // Empties the task list after the rows above are saved, so uploads() starts from zero.
        DBService::getInstance().ReplaceItems(RecordList<DBUpdateTask>{});
    }

    // Changes the live game data without saving it.
    void holdMaterial(int32_t n) { DBHelper::GetGameData()->data->hero_material = n; }
    int32_t material() { return DBHelper::GetGameData()->data->hero_material; }

    SceneEquipment* openScene() {
        SceneEquipment* scene = SceneEquipment::Create();
        // Five frames, for the new scene to start up.
        run(0.1);
        return scene;
    }

    // Reads through DBService and not the DBHelper cache, so a test sees what was really stored;
    // null if the hero has no row.
    static std::shared_ptr<DBPlayerHero> storedRow(const std::string& code) {
        for (const auto& row : DBService::getInstance().GetList<DBPlayerHero>())
            if (row->hero_name_code == code) return row;
        return nullptr;
    }
    static size_t uploads(const std::string& nameCode) {
        size_t n = 0;
        for (const auto& task : DBService::getInstance().GetList<DBUpdateTask>())
            if (task->name_code == nameCode) ++n;
        return n;
    }
    // Null counts as not shown. Only the object's own flag is read, so one under a hidden parent
    // still counts as shown.
    static bool shown(const engine::GameObject* object) { return object != nullptr && object->activeSelf(); }
    static bool shown(const engine::Handle<engine::GameObject>& object) { return shown(object.get()); }
    // For handles to components, judged by the object they sit on; handles to game objects pick
    // the plain overload above.
    template <class T>
    static bool shown(const engine::Handle<T>& part) {
        return part.get() != nullptr && part->gameObject().activeSelf();
    }
    // A missing button or a missing mark both count as no notice.
    static bool noticeOn(const engine::GameObject* button) {
        const engine::Transform* mark = button != nullptr ? button->transform().find("icon_notice") : nullptr;
        return mark != nullptr && mark->gameObject().activeSelf();
    }
    static bool noticeOn(const engine::Handle<engine::GameObject>& object) { return noticeOn(object.get()); }
    template <class T>
    static bool noticeOn(const engine::Handle<T>& part) {
        return part.get() != nullptr && noticeOn(&part->gameObject());
    }

    void run(double seconds) {
        // The small margin keeps rounding in the summed time from adding a frame: 0.1 seconds is
        // five steps of 0.02.
        for (double t = 0; t < seconds - 1e-9; t += kFrame)
            engine.step(kFrame);
    }

    // Order matters: the UI system takes the input system, so input is declared before it and
    // destroyed after it. The engine belongs to the base class and outlives all three.
    engine::PhysicsWorld physics{engine};
    engine::InputSystem input{engine};
    engine::ui::UiSystem ui{engine, input};
    std::shared_ptr<DBGameData> gameData;
};

}  // namespace equipmenttest
