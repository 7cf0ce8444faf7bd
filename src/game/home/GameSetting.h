// The player's settings store: sound, music and interface animations, kept in the stored preferences
// under "setting_<NAME>" as 1 or 0 (1 when absent).
#pragma once

#include <string_view>

#include "game/core/SingletonObject.h"

class GameSetting : public SingletonObject<GameSetting> {
public:
    static GameSetting* getInstance() { return SingletonObject::getInstance("GameSetting"); }

    bool SOUND = true;
    bool MUSIC = true;
    bool ANIM_UI = true;

    void SaveSetting_Sound(bool on);
    void SaveSetting_Music(bool on);
    void SaveSetting_AnimUI(bool on);
    // Reads every setting from the stored preferences.
    void LoadSettings();

protected:
    void awake() override;

private:
    static bool load(std::string_view name);
    static void save(std::string_view name, bool on);
};
