// The player's settings store: sound effects, music, interface animations, vibration (which also gates
// the camera shake) and floating damage numbers, each kept in the stored preferences under "setting_" + its
// name as 1 or 0 (on when absent).
#pragma once

#include "game/core/SingletonObject.h"

class GameSetting : public SingletonObject<GameSetting> {
public:
    static GameSetting* getInstance();

    bool SOUND = true;
    bool MUSIC = true;
    bool ANIM_UI = true;
    bool VIBRATION = true;
    // Floating damage numbers are shown; nothing in the game writes it.
    bool SHOW_TEXT_DAM = true;

    // Reads every setting from the stored preferences.
    void LoadSettings();
    // Sets the flag, stores it and writes the preferences at once.
    void SaveSetting_Sound(bool on);
    void SaveSetting_Music(bool on);
    void SaveSetting_AnimUI(bool on);
    void SaveSetting_Vibration(bool on);

protected:
    void awake() override;
};
