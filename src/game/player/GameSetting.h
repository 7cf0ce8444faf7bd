// The player's per-device options: interface animations, sound effects, music, vibration (which also gates
// the camera shake), floating damage numbers, the movement joystick's kind, the frame-rate mode, and flags
// that are stored for the settings popup (notification, auto-sleep) or stored without a reader (camera
// shake, purchase confirmation, impact effects). Each lives in the stored preferences under "setting_" + its
// name as one integer: a flag as 1 or 0 (on above 0), a number as is. Nothing here reaches the game server.
#pragma once

#include <cstdint>

#include "game/core/SingletonObject.h"

class GameSetting : public SingletonObject<GameSetting> {
public:
    // The registered instance, else one already in the loaded scenes, else a new object "GameSetting"
    // whose creation step loads the options. Never null.
    static GameSetting* getInstance();

    bool ANIM_UI = true;
    // Stored only; not read at load.
    bool SHAKE_CAM = false;
    bool SOUND = true;
    bool MUSIC = true;
    bool CONFIRM_PURCHASE = false;
    // Floating damage numbers are shown; nothing in the game writes it.
    bool SHOW_TEXT_DAM = true;
    bool SHOW_IMPACT_EFFECT = true;
    bool VIBRATION = true;
    // The movement joystick of a fight: 0 fixed, 2 dynamic, 1 (the default) and any other value floating.
    int32_t JOYSTICK_TYPE = 1;
    // The frame-rate drop-down's choice: 0 for 30 frames a second, otherwise 60.
    int32_t FPS_MODE = 1;
    bool NOTIFICATION = true;
    bool AUTO_SLEEP = true;

    // Reads every option but SHAKE_CAM from the stored preferences; an absent one takes its default (on,
    // 1 for the numbers; confirm-purchase off).
    void LoadSetting();

    // Each sets its option, stores it and writes the preferences file at once.
    void SaveSetting_AnimUI(bool value);
    void SaveSetting_ShakeCam(bool value);
    void SaveSetting_Sound(bool value);
    void SaveSetting_Music(bool value);
    void SaveSetting_Vibration(bool value);
    void SaveSetting_FPS(int32_t value);
    void SaveSettings_JoystickType(int32_t value);
    void SaveSetting_ConfirmPurchase(bool value);
    void SaveSetting_Notification(bool value);
    void SaveSetting_AutoSleep(bool value);

protected:
    void awake() override;
};
