// Covers the settings store: the defaults with nothing stored, how stored integers read as flags and
// numbers, that every save is in the preferences file at once, and that a second store destroys itself.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/loop/Engine.h"
#include "engine/storage/Preferences.h"
#include "game/database/SavedStateFixture.h"
#include "game/player/GameSetting.h"
#include "game/services/GamePlayerPrefs.h"

namespace {

// The settings store is a component, so these tests need an engine next to the preferences
// fixture. As a member, the engine is constructed after the base fixture and destroyed before it.
class GameSettingTest : public savedstate::SavedStateTest {
protected:
    // The integer under `key` as a fresh reader of the preferences file sees it.
    int32_t onDisk(const std::string& key) const {
        // Built on the file for this one read, so a value that is still waiting in the process's
        // own store does not show. No test expects the default of -99.
        engine::Preferences reader(folder / "data" / "prefs.json");
        return reader.GetInt(key, -99);
    }

    engine::Engine engine;
};

TEST_F(GameSettingTest, WithNothingStoredEveryOptionReadsItsDefault) {
    const GameSetting* setting = GameSetting::getInstance();
    EXPECT_TRUE(setting->ANIM_UI);
    EXPECT_FALSE(setting->SHAKE_CAM);
    EXPECT_TRUE(setting->SOUND);
    EXPECT_TRUE(setting->MUSIC);
    EXPECT_FALSE(setting->CONFIRM_PURCHASE);
    EXPECT_TRUE(setting->SHOW_TEXT_DAM);
    EXPECT_TRUE(setting->SHOW_IMPACT_EFFECT);
    EXPECT_TRUE(setting->VIBRATION);
    EXPECT_EQ(setting->JOYSTICK_TYPE, 1);
    EXPECT_EQ(setting->FPS_MODE, 1);
    EXPECT_TRUE(setting->NOTIFICATION);
    EXPECT_TRUE(setting->AUTO_SLEEP);
}

TEST_F(GameSettingTest, StoredIntegersReadAsFlagsAboveZeroAndNumbersAsStored) {
    GameSetting* setting = GameSetting::getInstance();
    // Pairs an option's name with its field through a pointer to member, so one loop can write
    // "setting_" plus the name and read the matching field. SHAKE_CAM is missing from the table
    // because loading leaves it alone.
    struct Flag {
        const char* name;
        bool GameSetting::*field;
    };
    const Flag flags[] = {
        {"ANIM_UI", &GameSetting::ANIM_UI},
        {"SOUND", &GameSetting::SOUND},
        {"MUSIC", &GameSetting::MUSIC},
        {"CONFIRM_PURCHASE", &GameSetting::CONFIRM_PURCHASE},
        {"SHOW_TEXT_DAM", &GameSetting::SHOW_TEXT_DAM},
        {"SHOW_IMPACT_EFFECT", &GameSetting::SHOW_IMPACT_EFFECT},
        {"VIBRATION", &GameSetting::VIBRATION},
        {"NOTIFICATION", &GameSetting::NOTIFICATION},
        {"AUTO_SLEEP", &GameSetting::AUTO_SLEEP},
    };
    // 7 and -3 pin the rule to "above zero": a test for "equals 1" would turn 7 off, and a test
    // for "not 0" would turn -3 on.
    const struct {
        int32_t stored;
        bool on;
    } values[] = {{0, false}, {-3, false}, {1, true}, {7, true}};
    for (const auto& value : values) {
        for (const Flag& flag : flags)
            GamePlayerPrefs::SetInt(std::string("setting_") + flag.name, value.stored);
        // Writing the preferences does not touch the fields; they change at the load, so it has to
        // come between the writes and the checks.
        setting->LoadSetting();
        for (const Flag& flag : flags)
            EXPECT_EQ(setting->*flag.field, value.on) << flag.name << " " << value.stored;
    }
    // The two numbers are taken as stored, with no range check: -1 stays -1. None of the three is
    // the default of 1, so falling back to it would show.
    for (const int32_t stored : {3, -1, 0}) {
        GamePlayerPrefs::SetInt("setting_JOYSTICK_TYPE", stored);
        GamePlayerPrefs::SetInt("setting_FPS_MODE", stored);
        setting->LoadSetting();
        EXPECT_EQ(setting->JOYSTICK_TYPE, stored);
        EXPECT_EQ(setting->FPS_MODE, stored);
    }
    // The camera-shake flag is stored but never read back.
    GamePlayerPrefs::SetInt("setting_SHAKE_CAM", 1);
    // By the above-zero rule a stored 1 would read as on, so a flag that stays off shows that the
    // load skips this key.
    setting->LoadSetting();
    EXPECT_FALSE(setting->SHAKE_CAM);
}

TEST_F(GameSettingTest, EverySaveSetsItsOptionAndIsInThePreferencesFileAtOnce) {
    GameSetting* setting = GameSetting::getInstance();
    // Reads the field through a function that returns an integer, so flags and numbers fit one
    // table. Each expected value differs from the option's default, for example 2 for the joystick
    // type against 1, so a save that does nothing fails.
    struct Save {
        const char* key;
        std::function<void()> save;
        std::function<int32_t()> field;
        int32_t expected;
    };
    const Save saves[] = {
        {"setting_ANIM_UI", [&] { setting->SaveSetting_AnimUI(false); },
         [&] { return int32_t{setting->ANIM_UI}; }, 0},
        {"setting_SHAKE_CAM", [&] { setting->SaveSetting_ShakeCam(true); },
         [&] { return int32_t{setting->SHAKE_CAM}; }, 1},
        {"setting_SOUND", [&] { setting->SaveSetting_Sound(false); }, [&] { return int32_t{setting->SOUND}; },
         0},
        {"setting_MUSIC", [&] { setting->SaveSetting_Music(false); }, [&] { return int32_t{setting->MUSIC}; },
         0},
        {"setting_VIBRATION", [&] { setting->SaveSetting_Vibration(false); },
         [&] { return int32_t{setting->VIBRATION}; }, 0},
        {"setting_FPS_MODE", [&] { setting->SaveSetting_FPS(0); }, [&] { return setting->FPS_MODE; }, 0},
        {"setting_JOYSTICK_TYPE", [&] { setting->SaveSettings_JoystickType(2); },
         [&] { return setting->JOYSTICK_TYPE; }, 2},
        {"setting_CONFIRM_PURCHASE", [&] { setting->SaveSetting_ConfirmPurchase(true); },
         [&] { return int32_t{setting->CONFIRM_PURCHASE}; }, 1},
        {"setting_NOTIFICATION", [&] { setting->SaveSetting_Notification(false); },
         [&] { return int32_t{setting->NOTIFICATION}; }, 0},
        {"setting_AUTO_SLEEP", [&] { setting->SaveSetting_AutoSleep(false); },
         [&] { return int32_t{setting->AUTO_SLEEP}; }, 0},
    };
    for (const Save& s : saves) {
        s.save();
        // Field and file are checked separately, since a save could update one without the other.
        EXPECT_EQ(s.field(), s.expected) << s.key;
        EXPECT_EQ(onDisk(s.key), s.expected) << s.key;
    }
    // A new store (the next start) reads them back, the camera shake excepted.
    setting->LoadSetting();
    // The fields held these values before the load as well. What is shown is that loading takes
    // the stored 0 or 2 and does not go back to a default such as true or 1.
    EXPECT_FALSE(setting->ANIM_UI);
    EXPECT_FALSE(setting->VIBRATION);
    EXPECT_EQ(setting->JOYSTICK_TYPE, 2);
    EXPECT_EQ(setting->FPS_MODE, 0);
    EXPECT_TRUE(setting->CONFIRM_PURCHASE);
    EXPECT_FALSE(setting->AUTO_SLEEP);
}

TEST_F(GameSettingTest, ASecondStoreDestroysItselfAndTheFirstKeepsItsValues) {
    GameSetting* first = GameSetting::getInstance();
    // Serves as a marker: if the second store made the first one load again, SOUND would return to
    // true and the joystick type to 1.
    first->SOUND = false;  // in memory only: the stored value says on
    first->JOYSTICK_TYPE = 2;
    engine::GameObject* other = engine::GameObject::create("Placed");
    // The raw pointer dangles once the object is destroyed. The handle can still be asked
    // afterwards and then tests as false.
    const engine::Handle<engine::GameObject> placed(other);
    other->addComponent<GameSetting>();
    // The duplicate is looked for after a whole frame, so the test does not demand that its object
    // goes away inside addComponent.
    engine.step(1.0 / 60.0);
    EXPECT_FALSE(placed) << "the duplicate's object is gone";
    EXPECT_EQ(GameSetting::getInstance(), first);
    EXPECT_FALSE(first->SOUND);
    EXPECT_EQ(first->JOYSTICK_TYPE, 2);
}

}  // namespace
