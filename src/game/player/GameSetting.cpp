// The options, read from and written to the stored preferences.
#include "game/player/GameSetting.h"

#include <string>

#include "engine/core/World.h"
#include "game/services/GamePlayerPrefs.h"

namespace {

// Keeps the options in fields and mirrors them in the stored preferences. The registered object
// loads its fields when it awakes; each save method then changes its field first and writes the
// same value through writeFlag or writeNumber. Both directions build the stored name here, "SOUND"
// giving "setting_SOUND", so a name must be spelled alike in LoadSetting and in its save method,
// or the saved value is not found at the next load.
std::string key(const char* name) {
    std::string text = "setting_";
    text += name;
    return text;
}

// Any number above 0 reads as on. The default is an integer because it goes through the same test.
bool readFlag(const char* name, int32_t defaultValue) {
    return GamePlayerPrefs::GetInt(key(name), defaultValue) > 0;
}

int32_t readNumber(const char* name, int32_t defaultValue) {
    return GamePlayerPrefs::GetInt(key(name), defaultValue);
}

// The setter writes the file before it returns.
void writeFlag(const char* name, bool on) {
    GamePlayerPrefs::SetInt(key(name), on ? 1 : 0);
}

void writeNumber(const char* name, int32_t value) {
    GamePlayerPrefs::SetInt(key(name), value);
}

}  // namespace

GameSetting* GameSetting::getInstance() {
    if (GameSetting* live = instance().get()) return live;
    // Finds an object that is in a scene but not registered yet, before the base class is asked
    // for one.
    if (GameSetting* found = engine::findFirst<GameSetting>()) return found;
    return SingletonObject::getInstance("GameSetting");
}

void GameSetting::awake() {
    SingletonObject::awake();
    // Checked after the base step, so an object that did not become the registered one leaves its
    // fields at their defaults.
    if (instance().get() == this) LoadSetting();
}

void GameSetting::LoadSetting() {
    ANIM_UI = readFlag("ANIM_UI", 1);
    SOUND = readFlag("SOUND", 1);
    MUSIC = readFlag("MUSIC", 1);
    VIBRATION = readFlag("VIBRATION", 1);
    JOYSTICK_TYPE = readNumber("JOYSTICK_TYPE", 1);
    CONFIRM_PURCHASE = readFlag("CONFIRM_PURCHASE", 0);
    SHOW_TEXT_DAM = readFlag("SHOW_TEXT_DAM", 1);
    SHOW_IMPACT_EFFECT = readFlag("SHOW_IMPACT_EFFECT", 1);
    FPS_MODE = readNumber("FPS_MODE", 1);
    NOTIFICATION = readFlag("NOTIFICATION", 1);
    AUTO_SLEEP = readFlag("AUTO_SLEEP", 1);
}

void GameSetting::SaveSetting_AnimUI(bool value) {
    ANIM_UI = value;
    writeFlag("ANIM_UI", value);
}

void GameSetting::SaveSetting_ShakeCam(bool value) {
    SHAKE_CAM = value;
    writeFlag("SHAKE_CAM", value);
}

void GameSetting::SaveSetting_Sound(bool value) {
    SOUND = value;
    writeFlag("SOUND", value);
}

void GameSetting::SaveSetting_Music(bool value) {
    MUSIC = value;
    writeFlag("MUSIC", value);
}

void GameSetting::SaveSetting_Vibration(bool value) {
    VIBRATION = value;
    writeFlag("VIBRATION", value);
}

// Stored as given, without a range check. Only the choice is recorded here; the frame rate itself
// is not changed.
void GameSetting::SaveSetting_FPS(int32_t value) {
    FPS_MODE = value;
    writeNumber("FPS_MODE", value);
}

void GameSetting::SaveSettings_JoystickType(int32_t value) {
    JOYSTICK_TYPE = value;
    writeNumber("JOYSTICK_TYPE", value);
}

void GameSetting::SaveSetting_ConfirmPurchase(bool value) {
    CONFIRM_PURCHASE = value;
    writeFlag("CONFIRM_PURCHASE", value);
}

void GameSetting::SaveSetting_Notification(bool value) {
    NOTIFICATION = value;
    writeFlag("NOTIFICATION", value);
}

void GameSetting::SaveSetting_AutoSleep(bool value) {
    AUTO_SLEEP = value;
    writeFlag("AUTO_SLEEP", value);
}
