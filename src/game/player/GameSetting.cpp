// Settings read from and written to the stored preferences.
#include "game/player/GameSetting.h"

#include <fmt/format.h>

#include "engine/core/World.h"
#include "game/player/GamePlayerPrefs.h"

namespace {

std::string key(const char* name) {
    return fmt::format("setting_{}", name);
}

bool read(const char* name) {
    return GamePlayerPrefs::GetInt(key(name), 1) > 0;
}

void write(const char* name, bool on) {
    GamePlayerPrefs::SetInt(key(name), on ? 1 : 0);
}

}  // namespace

GameSetting* GameSetting::getInstance() {
    if (GameSetting* live = instance().get()) return live;
    if (GameSetting* found = engine::findFirst<GameSetting>()) return found;
    return SingletonObject::getInstance("GameSetting");
}

void GameSetting::awake() {
    SingletonObject::awake();
    LoadSettings();
}

void GameSetting::LoadSettings() {
    SOUND = read("SOUND");
    MUSIC = read("MUSIC");
    ANIM_UI = read("ANIM_UI");
    VIBRATION = read("VIBRATION");
    SHOW_TEXT_DAM = read("SHOW_TEXT_DAM");
    JOYSTICK_TYPE = GamePlayerPrefs::GetInt(key("JOYSTICK_TYPE"), 1);
}

void GameSetting::SaveSetting_Sound(bool on) {
    SOUND = on;
    write("SOUND", on);
}

void GameSetting::SaveSetting_Music(bool on) {
    MUSIC = on;
    write("MUSIC", on);
}

void GameSetting::SaveSetting_AnimUI(bool on) {
    ANIM_UI = on;
    write("ANIM_UI", on);
}

void GameSetting::SaveSetting_Vibration(bool on) {
    VIBRATION = on;
    write("VIBRATION", on);
}
