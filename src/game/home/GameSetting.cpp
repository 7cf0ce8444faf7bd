// The settings store.
#include "game/home/GameSetting.h"

#include <string>

#include "game/player/GamePlayerPrefs.h"

// The base class wakes first; the stored values then replace the defaults that the fields start
// with.
void GameSetting::awake() {
    SingletonObject::awake();
    LoadSettings();
}

bool GameSetting::load(std::string_view name) {
    // Any stored number above 0 reads as on; 0 and negative numbers read as off.
    return GamePlayerPrefs::GetInt("setting_" + std::string(name), 1) > 0;
}

void GameSetting::save(std::string_view name, bool on) {
    GamePlayerPrefs::SetInt("setting_" + std::string(name), on ? 1 : 0);
    GamePlayerPrefs::Save();
}

void GameSetting::LoadSettings() {
    SOUND = load("SOUND");
    MUSIC = load("MUSIC");
    ANIM_UI = load("ANIM_UI");
}

void GameSetting::SaveSetting_Sound(bool on) {
    // The flag changes before the store is written, so code reading it sees the choice at once.
    SOUND = on;
    save("SOUND", on);
}

void GameSetting::SaveSetting_Music(bool on) {
    MUSIC = on;
    save("MUSIC", on);
}

void GameSetting::SaveSetting_AnimUI(bool on) {
    ANIM_UI = on;
    save("ANIM_UI", on);
}
