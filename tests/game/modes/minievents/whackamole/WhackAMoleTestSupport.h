// A whack-a-mole field on a canvas of a headless engine over a real save file: the shipped templates and
// package folder, clips of their own for the mole sounds (so each cue can be counted), and mole rows.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Screen.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"
#include "engine/random/Random.h"
#include "engine/storage/Folders.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/UiSystem.h"
#include "game/database/DBHelper.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/database/records/MiniEventTables.h"
#include "game/rules/RulesTestSupport.h"
#include "game/screens/modes/whackamole/MoleHole.h"
#include "game/screens/modes/whackamole/MoleHolePlayField.h"
#include "game/sound/SoundConfig.h"
#include "game/sound/SoundSource.h"
#include "game/templates/BuiltInResources.h"
#include "support/TestFolders.h"

namespace whackamoletest {

// Sets up a playable field for the tests: MoleRow makes a mole's table row, and FieldTest supplies
// the engine, canvas, sounds and frame stepping. SetUp must run before PlaceField, which hangs the
// field under the canvas. Time moves only when a test steps the engine, so Run decides how far
// timers and animations get. Sounds are checked by counting the sources that play a given clip,
// which is why each cue gets a clip object of its own.
inline std::shared_ptr<DBMiniEventWhackAMoleHole> MoleRow(int32_t id, const char* kind, int32_t health,
                                                          int32_t point, const char* showTime,
                                                          const char* spawnRate) {
    auto row = std::make_shared<DBMiniEventWhackAMoleHole>();
    row->id = id;
    row->version = 1;
    row->mode_type = kind;
    row->health = health;
    row->point = point;
    row->show_time = showTime;
    // Null leaves the spawn rate unset, for tests that call Show themselves and need no spawning.
    if (spawnRate != nullptr) row->spawn_rate = spawnRate;
    return row;
}

class FieldTest : public rulestest::RulesTest {
protected:
    static constexpr double kFrame = 0.02;

    // The screen size is shared by the whole process: it is set before SetUp builds the canvas,
    // and the destructor resets it for the next test.
    FieldTest() { engine::Screen::setSize(640, 1280); }
    ~FieldTest() override { engine::Screen::reset(); }

    void SetUp() override {
        RulesTest::SetUp();
        // Assets come from the source tree, while data is written under the test's own folder.
        engine::setFolders({std::filesystem::path(VEXBOLT_SOURCE_DIR) / "assets", folder / "data"});
        BuiltInResources::Register(engine.resources());
        // A fixed seed gives each test the same random sequence on every run.
        engine::random().reseed(20261230);
        SoundConfig& sounds = *SoundConfig::getInstance();
        sounds.sfx_hammer_hit = Clip("hammer_hit");
        sounds.sfx_mouse_hit = Clip("mouse_hit");
        sounds.sfx_mouse_appear1 = Clip("appear1");
        sounds.sfx_mouse_appear2 = Clip("appear2");
        sounds.sfx_mouse_appear3 = Clip("appear3");
        sounds.sfx_mouse_explode = Clip("explode");
        // At 0.3 s these two soon fall silent, so Played would count them only briefly.
        sounds.sfx_countdown_seconds = Clip("countdown_seconds", 0.3);
        sounds.sfx_countdown_start = Clip("countdown_start", 0.3);
        sounds.sfx_timeup = Clip("timeup");
        canvas = engine::ui::createCanvas("Canvas");
        engine.step(kFrame);
    }
    void TearDown() override {
        // The time scale is global too, and a test that slows the game would otherwise slow the
        // next one.
        engine::Time::setTimeScale(1.0f);
        RulesTest::TearDown();
    }

    static engine::AudioClipRef Clip(const std::string& name, double length = 30.0) {
        auto made = std::make_shared<engine::AudioClip>();
        made->name = name;
        made->path = "Sound/" + name;
        made->length = length;
        return made;
    }
    // Sources that started the clip so far (clips play far longer than any test runs).
    int Played(const engine::AudioClipRef& clip) {
        int count = 0;
        engine.world().forEachObject([&](const engine::GameObject& object) {
            if (auto* source = object.getComponent<SoundSource>())
                if (object.activeInHierarchy() && source->clip() == clip && source->isPlaying()) ++count;
            return true;
        });
        return count;
    }
    static SoundConfig& Sounds() { return *SoundConfig::getInstance(); }

    MoleHolePlayField* PlaceField() {
        engine::GameObject* made = MoleHolePlayField::BuildTemplate();
        made->transform().setParent(&canvas->transform(), false);
        // One frame lets the new field's components start before a test uses them.
        engine.step(kFrame);
        return made->getComponent<MoleHolePlayField>();
    }
    void Run(double seconds) {
        // The small margin absorbs rounding: ten additions of 0.02 can end just under 0.2, and
        // without it Run(0.2) would take an eleventh frame. A time between frames is rounded up,
        // so 0.03 s takes two.
        for (double t = 0; t < seconds - 1e-9; t += kFrame)
            engine.step(kFrame);
    }
    static DBUserProperty& Progress() { return *DBHelper::GetGameData()->data; }

    // Order matters: input, ui and driver are built with references to the engine, so it is
    // declared first and destroyed after them.
    engine::Engine engine;
    engine::InputSystem input{engine};
    engine::ui::UiSystem ui{engine, input};
    engine::ui::UiDriver driver{engine, input, kFrame};
    engine::ui::Canvas* canvas = nullptr;
};

}  // namespace whackamoletest
