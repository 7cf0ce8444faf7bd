// The player's settings store: sound effects, music, interface animations, vibration (which also gates
// the camera shake) and floating damage numbers, each kept in the stored preferences under "setting_" + its
// name as 1 or 0 (on when absent), and the movement joystick's kind under "setting_JOYSTICK_TYPE".
#pragma once

#include <cstdint>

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
    // The movement joystick of a fight: 0 fixed, 1 floating (the default), 2 dynamic.
    int32_t JOYSTICK_TYPE = 1;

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
