// Covers the stored settings: each flag is on when absent, read from "setting_" + its name and stored
// there as 1 or 0.
#include <gtest/gtest.h>

#include "engine/loop/Engine.h"
#include "game/database/SavedStateFixture.h"
#include "game/player/GamePlayerPrefs.h"
#include "game/player/GameSetting.h"

namespace {

class GameSettingTest : public savedstate::SavedStateTest {
protected:
    engine::Engine engine;
};

TEST_F(GameSettingTest, VibrationIsOnWhenAbsentAndStoredLikeTheOthers) {
    GameSetting* setting = GameSetting::getInstance();
    EXPECT_TRUE(setting->VIBRATION);
    setting->SaveSetting_Vibration(false);
    EXPECT_FALSE(setting->VIBRATION);
    EXPECT_EQ(GamePlayerPrefs::GetInt("setting_VIBRATION", 1), 0);
    setting->VIBRATION = true;
    setting->LoadSettings();
    EXPECT_FALSE(setting->VIBRATION);
    GamePlayerPrefs::SetInt("setting_VIBRATION", 1);
    setting->LoadSettings();
    EXPECT_TRUE(setting->VIBRATION);
    EXPECT_TRUE(setting->SOUND);  // the others stay as stored
}

TEST_F(GameSettingTest, DamageTextsAreOnWhenAbsentAndReadFromTheirPreference) {
    GameSetting* setting = GameSetting::getInstance();
    EXPECT_TRUE(setting->SHOW_TEXT_DAM);
    GamePlayerPrefs::SetInt("setting_SHOW_TEXT_DAM", 0);
    setting->LoadSettings();
    EXPECT_FALSE(setting->SHOW_TEXT_DAM);
    GamePlayerPrefs::SetInt("setting_SHOW_TEXT_DAM", 1);
    setting->LoadSettings();
    EXPECT_TRUE(setting->SHOW_TEXT_DAM);
}

}  // namespace
