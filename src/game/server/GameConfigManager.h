// The holder of the gameplay tuning values (CF_ fields with built-in defaults, copied from the key/value
// configuration by LoadInitValues), the frame rate, the account levels that open some home buttons, the
// start-up maintenance stop and the start of the configuration download.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "game/core/SingletonObject.h"

class GameConfigManager : public SingletonObject<GameConfigManager> {
public:
    // The maintenance stop's message as the message box shows it: one button, and the box stays up.
    struct MaintenanceMessage {
        std::string text;
        std::string title;
        std::string buttonLabel;
        std::function<void()> onButton;  // opens the maintenance page when one is configured
        bool disableHide = true;
    };
    // The screen layer shows the maintenance message through this; the start-up code installs it
    // (StartupMessages::Install). Until it is installed the message is logged as not shown.
    static inline std::function<void(const MaintenanceMessage&)> ShowMaintenanceMessage;

    // The registered instance, else one already in the loaded scenes, else a new object named
    // "GameConfigManager". Needs a current engine world.
    static GameConfigManager* getInstance();

    // Copies the configured values over the fields; a missing or unreadable key keeps the field's value.
    void LoadInitValues();

    // Sets the engine's target frame rate and stores it in the preference "config_fps".
    static void SetTargetFPS(int32_t fps);
    // Sets the engine's target frame rate to the stored preference (60 when unset).
    static void SetupFPS();

    // The configured maximum levels of the shard-levelled families: the live manager's field while an engine
    // runs (start-up loads it), else the configured value it would load (default 100), so rules and models
    // also work without an engine.
    static int32_t GetEquipmentMaxLevel();
    static int32_t GetPetMaxLevel();
    static int32_t GetSkillMaxLevel();
    // The owned-effect formula of every gear piece: CF_GEAR_OWNED_EFFECT once loaded while an engine runs,
    // else the configuration text "gear_owned_effect" (empty when missing).
    static std::string GetGearOwnedEffect();

    static bool IsUnlockHeroList() { return true; }
    static int32_t GetLevelUnlock_BattlePass();
    static int32_t GetLevelUnlock_WeeklyEvent();
    static int32_t GetLevelUnlock_Talent();
    static int32_t GetLevelUnlock_Patrol();

    // The start-up maintenance check: while the remote value "server_maintain" is 1 or more, shows the
    // maintenance message and never calls `NextAction`; otherwise calls it (when set).
    void CheckUpdateGameVersion(const std::function<void()>& NextAction);
    // Starts the configuration download; `onUpdateConfigComplete` (replacing an earlier one) receives its
    // outcome, after which "load_config_success" or "load_config_fail" is logged.
    void UpdateGameConfig(std::function<void(bool)> onUpdateConfigComplete);
    // The end of a configuration download.
    void OnUpdateGameVersionFinished(bool ok);

    int32_t CF_TIME_NEXT_WAVE = 10;
    float CF_MIN_CAM_WIDTH = 2;
    float CF_MAX_CAM_WIDTH = 42;
    float CF_DEFAULT_CAM_WIDTH = 10;
    float CF_KNOCKBACK_FORCE = 600;
    float CF_CAM_WIDTH_NORMAL_WAVE = 6.5f;
    float CF_CAM_WIDTH_NORMAL_WAVE_WITH_MAX = 8.5f;
    float CF_CAM_WIDTH_HUGE_WAVE = 7.5f;
    float CF_CAM_WIDTH_HUGE_WAVE_WITH_MAX = 9;
    float CF_CAM_WIDTH_BOSS_WAVE = 7.5f;
    float CF_CAM_WIDTH_BOSS_WAVE_WITH_MAX = 9;
    int32_t CF_MAX_ENEMY_TYPE = 30;
    float CF_ENEMY_TIME_TO_HIT = 0.2f;
    float CF_HERO_IMMORTAL_AFTER_HIT = 0.2f;
    float CF_MIN_JUMP_HEIGH_RATIO = 0.45f;
    float CF_SECOND_JUMP_HEIGH_RATIO = 1;
    float CF_JUMP_HEIGHT = 5.5f;
    float CF_JUMP_WIDTH = 5.5f;
    float CF_JUMP_TIME = 0.85f;
    bool CF_CALC_JUMP_BY_TIME = true;
    float CF_SCALE_BULLET_SPEED_ENEMY = 1;
    float CF_SCALE_BULLET_SPEED_HERO = 1;
    float CF_FAKE_DAM_ENEMY = 0.25f;
    float CF_FAKE_HP_ENEMY = 0.5f;
    float CF_FAKE_DAM_ENEMY_PER_THOUSAND = 0.5f;
    float CF_FAKE_HP_ENEMY_PER_THOUSAND = 0.1f;
    float CF_FAKE_HP_HERO = -0.25f;
    float CF_FAKE_SPEED_ENEMY_HARDMODE = 0.05f;
    int32_t CF_ENABLE_X2_BUTTON_LEVEL = 3;
    float CF_SCALE_STATE_DMG_ENEMY_BY_ACT = 1.5f;
    float CF_SCALE_STATE_HP_ENEMY_BY_ACT = 1.5f;
    float CF_BASE_SCALE_HP_ENEMY_HOLDFAST = 1;
    float CF_BASE_SCALE_DMG_ENEMY_HOLDFAST = 1;
    float CF_SCALE_STATE_ENEMY_BY_HOLDFAST_LEVEL = 1.04f;
    float CF_SCALE_STATE_ENEMY_BY_HOLDFAST_CHECKPOINT = 1.5f;
    float CF_BASE_SCALE_HP_ENEMY_STRIKE = 1;
    float CF_BASE_SCALE_DMG_ENEMY_STRIKE = 1;
    float CF_SCALE_STATE_ENEMY_BY_STRIKE_LEVEL = 1.04f;
    float CF_SAVE_ME_HP_RATIO = 1;
    int32_t CF_SAVE_ME_STORYMODE_MAX = 1;
    int32_t CF_SAVE_ME_HOLDFAST_MAX = 1;
    float CF_SAVE_ME_HOLDFAST_MIN_WAVE = 6;
    int32_t CF_SAVE_ME_CHALLENGE_MAX = 1;
    float CF_SAVE_ME_CHALLENGE_MIN_LENGTH = 0.33f;
    int32_t CF_SAVE_ME_STRIKE_MAX = 1;
    float CF_SAVE_ME_STRIKE_MIN_KILL = 0.9f;
    int32_t CF_PRICE_SUMMON_35 = 1500;
    int32_t CF_PET_MAX_LEVEL = 100;
    int32_t CF_EQUIPMENT_MAX_LEVEL = 100;
    int32_t CF_SKILL_MAX_LEVEL = 100;
    float CF_CHALLENGE_BASE_DPS = 150;
    bool CF_TEST_ANIM_ENEMY = false;
    bool CF_LOCK_DOUBLE_JUMP = true;
    bool CF_MERGE_TUT_TO_MAIN = true;
    bool EQUIP_REQUIRE_LEVEL = true;
    bool ENABLE_UI_HITTED_EFFECT = true;
    std::optional<std::string> CF_GEAR_OWNED_EFFECT;
    std::optional<std::string> CF_PET_OWNED_EFFECT;

    static inline int32_t CF_ENDLESS_EVENT_MAX_PERKS = 15;
    static inline int32_t CF_ENDLESS_EVENT_WAVE_GET_PERK = 3;
    static inline int32_t CF_ENDLESS_EVENT_MAX_WAVE = 500;
    static inline int32_t CF_ENDLESS_EVENT_WAVE_DROP_PIECES = 12;
    static inline int32_t CF_ENDLESS_EVENT_STAMINA = 5;
    static inline int32_t CF_STORY_EVENT_STAMINA = 5;
    static inline int32_t CF_SHOW_SETTING_IN_GAME = 1;
    static inline int32_t CF_MINI_EVENT_DAILY_PLAY_ADS = 5;
    static inline float CF_GRAVEYARD_DOUBLE_GRAVE_CHANCE = 0.15f;

    std::function<void(bool)> m_OnUpdateConfigComplete;

private:
    void loadCombatValues();
    void loadScalingValues();
};
