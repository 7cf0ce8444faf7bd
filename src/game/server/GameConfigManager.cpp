// Loading of the tuning values, the frame rate, the maintenance stop and the configuration download's end.
#include "game/server/GameConfigManager.h"

#include <cmath>
#include <utility>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/loop/Time.h"
#include "engine/text/NumberFormat.h"
#include "game/core/Constants.h"
#include "game/core/MyUtilsDevice.h"
#include "game/core/SimpleLog.h"
#include "game/database/DBHelperConfig.h"
#include "game/resources/LoaderCalls.h"
#include "game/server/APIHelper.h"
#include "game/services/GamePlayerPrefs.h"
#include "game/services/MyFirebase.h"
#include "game/services/TkGameLog.h"
#include "platform/url/UrlOpener.h"

namespace {

// Fills the manager's tuning fields from the configuration database and drives the start-up steps
// around it. LoadInitValues reads key by key through small loaders that leave a field alone when
// its key is missing, then corrects the few values that have a lower limit. CheckUpdateGameVersion
// either stops start-up for maintenance or calls the next step, and UpdateGameConfig starts the
// download that ends in OnUpdateGameVersionFinished. Some getters also work without a live
// manager, reading the database directly. The key below is shared by SetTargetFPS and SetupFPS.
constexpr const char* kPrefConfigFps = "config_fps";

// Each loader assigns only what the configuration holds and can read.
bool loadFloat(const char* key, float& field) {
    // The field's current value is passed as the default, and the found flag decides whether
    // anything is assigned.
    const auto [found, value] = DBHelper::GetGameConfigFloat(key, field);
    if (found) field = value;
    return found;
}

void loadInt(const char* key, int32_t& field) {
    const auto [found, value] = DBHelper::GetGameConfigInt(key, field);
    if (found) field = value;
}

// Read as a float and cut toward zero; a value no int holds keeps the field as it is.
void loadFloatAsInt(const char* key, int32_t& field) {
    const auto [found, value] = DBHelper::GetGameConfigFloat(key, static_cast<float>(field));
    if (!found) return;
    const float whole = std::trunc(value);
    // Both limits are exact powers of two as floats. The upper test includes equality because
    // 2147483647 has no float of its own and rounds up to 2147483648, which an int32_t cannot
    // hold. Within range, 3.9 becomes 3 and -3.9 becomes -3.
    if (whole < -2147483648.0f || whole >= 2147483648.0f) return;
    field = static_cast<int32_t>(whole);
}

// A bullet speed scale below 0.8 is taken as a configuration slip and reset to normal speed.
void keepBulletScaleSane(float& field) {
    // So 0.5 becomes 1, not 0.8, while 0.8 and anything larger stay as configured.
    if (field < 0.8f) field = 1;
}

}  // namespace

namespace {

// With a world, the answer is the manager's loaded field; without one, the key is read directly
// with 100 as the default. The world test comes first because getInstance may search for or create
// an object.
int32_t configuredMaxLevel(int32_t GameConfigManager::*field, const char* key) {
    if (engine::World::current() != nullptr) return GameConfigManager::getInstance()->*field;
    return DBHelper::GetGameConfigInt(key, 100).second;
}

int32_t enemyPoolSize() {
    return GameConfigManager::getInstance()->CF_MAX_ENEMY_TYPE;
}

// Constructed during static initialisation, this only registers the function; the manager is
// looked up when the pool size is asked for.
const UpCallInstall enemyPool(LoaderCalls::EnemyPoolSize, enemyPoolSize);

}  // namespace

// The key must stay the same as the one LoadInitValues uses for this field, or the limit would
// depend on whether a world exists. The pet and skill limits below follow the same rule.
int32_t GameConfigManager::GetEquipmentMaxLevel() {
    return configuredMaxLevel(&GameConfigManager::CF_EQUIPMENT_MAX_LEVEL, "equipment_max_level");
}

int32_t GameConfigManager::GetPetMaxLevel() {
    return configuredMaxLevel(&GameConfigManager::CF_PET_MAX_LEVEL, "pet_max_level");
}

int32_t GameConfigManager::GetSkillMaxLevel() {
    return configuredMaxLevel(&GameConfigManager::CF_SKILL_MAX_LEVEL, "skill_max_level");
}

std::string GameConfigManager::GetGearOwnedEffect() {
    // Unset until the first load: then the configuration is read as the load would.
    if (engine::World::current() != nullptr)
        if (const auto& loaded = GameConfigManager::getInstance()->CF_GEAR_OWNED_EFFECT) return *loaded;
    // An absent text becomes an empty one, so callers need no null check.
    return DBHelper::GetConfigString("gear_owned_effect", std::string()).value_or(std::string());
}

// Tries the remembered instance, then one already placed in the world, and creates a new object
// only when both fail. Creating first could leave two managers with different values.
GameConfigManager* GameConfigManager::getInstance() {
    if (GameConfigManager* live = instance().get()) return live;
    if (GameConfigManager* placed = engine::findFirst<GameConfigManager>()) {
        // Remembered so that later calls skip the search.
        instance() = placed;
        return placed;
    }
    return SingletonObject::getInstance("GameConfigManager");
}

// Can be run again after a download. A key missing from the new configuration keeps the value its
// field already has, not the field's initial one.
void GameConfigManager::LoadInitValues() {
    loadFloat("cf_enemy_time_to_hit", CF_ENEMY_TIME_TO_HIT);
    loadFloat("cf_hero_immortal_after_hit", CF_HERO_IMMORTAL_AFTER_HIT);

    // The key and the field have different names here, as they do in some lines below, so search
    // for both when tracing a value.
    loadInt("show_home_first_run", CF_SHOW_SETTING_IN_GAME);
    loadInt("event_endless_max_perks", CF_ENDLESS_EVENT_MAX_PERKS);
    loadInt("event_endless_wave_get_perk", CF_ENDLESS_EVENT_WAVE_GET_PERK);
    loadInt("event_endless_wave_piece_drop", CF_ENDLESS_EVENT_WAVE_DROP_PIECES);
    loadInt("event_endless_wave_limit", CF_ENDLESS_EVENT_MAX_WAVE);
    loadInt("event_endless_stamina", CF_ENDLESS_EVENT_STAMINA);
    loadInt("event_story_stamina", CF_STORY_EVENT_STAMINA);

    loadInt("cf_time_next_wave", CF_TIME_NEXT_WAVE);
    loadInt("cf_enable_x2_speed_level", CF_ENABLE_X2_BUTTON_LEVEL);

    // The camera needs at least this width: a narrower configured one is widened.
    loadFloat("cf_default_cam_width", CF_DEFAULT_CAM_WIDTH);
    // Runs even when the key is missing. A width of 28 or less becomes 32, not 28, while 28.5 is
    // kept.
    if (CF_DEFAULT_CAM_WIDTH <= 28) CF_DEFAULT_CAM_WIDTH = 32;

    loadCombatValues();
    loadScalingValues();

    int32_t testAnim = 0;
    const auto [testAnimFound, testAnimValue] = DBHelper::GetGameConfigInt("cf_test_anim_enemy", testAnim);
    // The configuration stores a number but the field is a flag: 1 or more turns it on, 0 or less
    // turns it off, and a missing key leaves it unchanged.
    if (testAnimFound) CF_TEST_ANIM_ENEMY = testAnimValue > 0;

    loadInt("price_summon_35", CF_PRICE_SUMMON_35);
    loadInt("pet_max_level", CF_PET_MAX_LEVEL);
    loadInt("equipment_max_level", CF_EQUIPMENT_MAX_LEVEL);
    loadInt("skill_max_level", CF_SKILL_MAX_LEVEL);
    loadInt("cf_mini_event_daily_play_ads", CF_MINI_EVENT_DAILY_PLAY_ADS);
    loadFloat("graveyard_double_grave_chance", CF_GRAVEYARD_DOUBLE_GRAVE_CHANCE);

    // Formula texts: never null after a load, so every model gets a text to compile.
    CF_GEAR_OWNED_EFFECT =
        DBHelper::GetConfigString("gear_owned_effect", std::string()).value_or(std::string());
    // Unlike the numeric loaders, this overwrites the field even when the key is missing,
    // replacing an older text with an empty one.
    CF_PET_OWNED_EFFECT =
        DBHelper::GetConfigString("pet_owned_effect", std::string()).value_or(std::string());
}

void GameConfigManager::loadCombatValues() {
    loadFloat("cf_knockback_force", CF_KNOCKBACK_FORCE);
    // The found flag is kept only for the log line, which thus shows whether the ratio came from
    // the configuration or was already in the field.
    const bool found = loadFloat("cf_min_jump_heigh_ratio", CF_MIN_JUMP_HEIGH_RATIO);
    engine::log::info("Jump: min jump heigh ratio {} - {}", engine::formatGeneral(CF_MIN_JUMP_HEIGH_RATIO),
                      found ? "True" : "False");
    loadFloat("cf_second_jump_heigh_ratio", CF_SECOND_JUMP_HEIGH_RATIO);

    loadFloat("scale_bullet_speed_enemy", CF_SCALE_BULLET_SPEED_ENEMY);
    // Has to follow the load, since it corrects whatever the field holds by then, including a
    // value left from before.
    keepBulletScaleSane(CF_SCALE_BULLET_SPEED_ENEMY);
    loadFloat("scale_bullet_speed_hero", CF_SCALE_BULLET_SPEED_HERO);
    keepBulletScaleSane(CF_SCALE_BULLET_SPEED_HERO);
}

// Plain loads without range checks, apart from the integer conversion, so a configured value
// reaches the field as written.
void GameConfigManager::loadScalingValues() {
    loadFloat("cf_fake_dam_enemy", CF_FAKE_DAM_ENEMY);
    loadFloat("cf_fake_hp_enemy", CF_FAKE_HP_ENEMY);
    loadFloat("cf_fake_dam_enemy_perthousand", CF_FAKE_DAM_ENEMY_PER_THOUSAND);
    loadFloat("cf_fake_hp_enemy_perthousand", CF_FAKE_HP_ENEMY_PER_THOUSAND);
    loadFloat("cf_fake_speed_enemy_hardmode", CF_FAKE_SPEED_ENEMY_HARDMODE);
    loadFloat("cf_fake_hp_hero", CF_FAKE_HP_HERO);
    loadFloat("cf_scale_state_dmg_enemy_by_act", CF_SCALE_STATE_DMG_ENEMY_BY_ACT);
    loadFloat("cf_scale_state_hp_enemy_by_act", CF_SCALE_STATE_HP_ENEMY_BY_ACT);
    loadFloat("cf_base_scale_hp_enemy_holdfast", CF_BASE_SCALE_HP_ENEMY_HOLDFAST);
    loadFloat("cf_base_scale_dmg_enemy_holdfast", CF_BASE_SCALE_DMG_ENEMY_HOLDFAST);
    loadFloat("cf_scale_state_enemy_by_holdfast_level", CF_SCALE_STATE_ENEMY_BY_HOLDFAST_LEVEL);
    loadFloat("cf_scale_state_enemy_by_holdfast_checkpoint", CF_SCALE_STATE_ENEMY_BY_HOLDFAST_CHECKPOINT);
    loadFloat("cf_base_scale_hp_enemy_strike", CF_BASE_SCALE_HP_ENEMY_STRIKE);
    loadFloat("cf_base_scale_dmg_enemy_strike", CF_BASE_SCALE_DMG_ENEMY_STRIKE);
    loadFloat("cf_scale_state_enemy_by_strike_level", CF_SCALE_STATE_ENEMY_BY_STRIKE_LEVEL);
    // The save-me maximums are whole counts read through the float loader: a configured 2.5 gives
    // 2.
    loadFloatAsInt("cf_save_me_story_max", CF_SAVE_ME_STORYMODE_MAX);
    loadFloat("cf_save_me_hp_ratio", CF_SAVE_ME_HP_RATIO);
    loadFloatAsInt("cf_save_me_challenge_max", CF_SAVE_ME_CHALLENGE_MAX);
    loadFloat("cf_save_me_challenge_min_length", CF_SAVE_ME_CHALLENGE_MIN_LENGTH);
    loadFloatAsInt("cf_save_me_holdfast_max", CF_SAVE_ME_HOLDFAST_MAX);
    loadFloat("cf_save_me_holdfast_min_wave", CF_SAVE_ME_HOLDFAST_MIN_WAVE);
    loadFloatAsInt("cf_save_me_strike_max", CF_SAVE_ME_STRIKE_MAX);
    loadFloat("cf_save_me_strike_min_kill", CF_SAVE_ME_STRIKE_MIN_KILL);
    loadFloat("cf_challenge_base_dps", CF_CHALLENGE_BASE_DPS);
}

// Applies the rate at once and then stores it, so that SetupFPS can restore it on a later start.
void GameConfigManager::SetTargetFPS(int32_t fps) {
    engine::Time::setTargetFrameRate(fps);
    GamePlayerPrefs::SetInt(kPrefConfigFps, fps);
    // Written out immediately, so the choice does not depend on a later save.
    GamePlayerPrefs::Save();
}

void GameConfigManager::SetupFPS() {
    // 60 applies until a rate has been stored.
    engine::Time::setTargetFrameRate(GamePlayerPrefs::GetInt(kPrefConfigFps, 60));
}

// The unlock levels are read from the configuration on each call, so they need no manager and
// follow a new configuration without LoadInitValues.
int32_t GameConfigManager::GetLevelUnlock_BattlePass() {
    return DBHelper::GetConfigInt("bp_level_show", 3);
}

int32_t GameConfigManager::GetLevelUnlock_WeeklyEvent() {
    return DBHelper::GetConfigInt("event_level_show", 3);
}

int32_t GameConfigManager::GetLevelUnlock_Talent() {
    // The default is 2 here, while the other three unlock levels fall back to 3.
    return DBHelper::GetConfigInt("upgrade_level_show", 2);
}

int32_t GameConfigManager::GetLevelUnlock_Patrol() {
    return DBHelper::GetConfigInt("level_unlock_patrol", 3);
}

// NextAction runs before this returns, or not at all when maintenance is on, so callers should put
// everything that depends on start-up inside it.
void GameConfigManager::CheckUpdateGameVersion(const std::function<void()>& NextAction) {
    // The default of 0 means that a missing remote value lets the game start.
    const int32_t maintain = MyFirebase::GetRemoteConfigInt("server_maintain", 0);
    SimpleLog::Log("Maintain value", maintain);
    if (maintain >= 1) {
        const std::string message = MyFirebase::GetRemoteConfigString("server_maintain_msg", "");
        // Start-up stops here: the button opens the maintenance page at most, and the message stays up.
        MaintenanceMessage shown;
        shown.text = message;
        shown.title = "Maintain";
        shown.buttonLabel = "OK";
        // The link is read when the button is pressed, so it is the value held then, and an empty
        // one makes the button do nothing.
        shown.onButton = [] {
            const std::string link = MyFirebase::GetRemoteConfigString("server_maintain_link", "");
            if (!link.empty()) platform::openUrl(link);
        };
        shown.disableHide = true;
        // The hook may be unset. The warning then takes the message's place, and start-up stops
        // all the same.
        if (ShowMaintenanceMessage) {
            ShowMaintenanceMessage(shown);
        } else {
            SimpleLog::LogWarning("GameConfigManager: no message box to show the maintenance message");
        }
        return;
    }
    const std::string platformName = MyUtils::GetCurrentRuntimePlatform();
    // The key is built from the platform name, such as android_version. The value is only logged
    // and does not affect whether start-up continues.
    const int32_t version =
        MyFirebase::GetRemoteConfigInt(platformName + "_version", Constants::CONFIG_VERSION);
    SimpleLog::Log("version value", version);
    if (Constants::CONFIG_VERSION >= 32 && platformName == "android") {
        // Read for the record only: no update prompt exists.
        MyFirebase::GetRemoteConfigInt(platformName + "_version_code", MyUtils::GetAndroidVersionCode());
    }
    if (NextAction) NextAction();
}

void GameConfigManager::UpdateGameConfig(std::function<void(bool)> onUpdateConfigComplete) {
    // One callback is held at a time: a second call made before the first download ends replaces
    // it.
    m_OnUpdateConfigComplete = std::move(onUpdateConfigComplete);
    // The download may outlast this object, so the callback captures a handle and tests it instead
    // of using a raw this.
    engine::Handle<GameConfigManager> self(this);
    APIHelper::UpdateGameVersion([self](bool ok) {
        // Requested after the main update has ended, whether it succeeded or failed, and even if
        // the manager is gone by then.
        APIHelper::UpdateLowPriorityConfig();
        if (GameConfigManager* manager = self.get()) manager->OnUpdateGameVersionFinished(ok);
    });
}

void GameConfigManager::OnUpdateGameVersionFinished(bool ok) {
    // The callback runs before the time is taken, so any work it does is included in the logged
    // figure.
    if (m_OnUpdateConfigComplete) m_OnUpdateConfigComplete(ok);
    // Cuts to two decimals without rounding up: 12.349 becomes 1234.9, then 1234, then 12.34. The
    // figure counts from the start of the game, not from the start of the download.
    const double seconds = std::floor(engine::Time::realtimeSinceStartup() * 100.0) / 100.0;
    TkGameLog::LogEvent(ok ? "load_config_success" : "load_config_fail",
                        AnalyticsParams{{"time", engine::formatGeneral(seconds)}});
}
