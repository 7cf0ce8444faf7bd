// Enemy, enemy-weapon, hero-weapon, room, mission, chapter, in-run level and world configuration tables
// with their JSON sub-records.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/database/RecordFields.h"
#include "game/database/records/ItemRewardData.h"

// ---- DBEnemy, DBEnemyWeapon -----------------------------------------------------------------------------

struct DBEnemyData {
    bool always_anim_run = false;

    static const RecordFields<DBEnemyData>& fields();
};

struct DBEnemy {
    int32_t id = 0;
    int32_t version = 0;
    std::optional<std::string> name_code;    // an EnemyNameCode member, letter case ignored
    std::optional<std::string> enemy_class;  // matched by the typed query by class
    std::optional<std::string> move_type;    // "Fly": keeps its move animation while standing
    std::optional<std::string> atk_type;     // an EnemyAttackType member, letter case ignored
    float hp = 0;
    float atk = 0;
    float move_speed = 0;
    float atk_cd = 0;
    std::optional<DBEnemyData> data;

    std::string getId() const { return std::to_string(id); }

    static const RecordFields<DBEnemy>& fields();
};

struct EnemyWeaponData {
    int32_t ignore_ground = 0;
    int32_t aim_at_player = 1;
    float default_aim_angle = 0;
    float range = 10;
    std::optional<std::string> bullet_prefab;  // empty: the gun's default bullet

    static const RecordFields<EnemyWeaponData>& fields();
};

struct DBEnemyWeapon {
    int32_t id = 0;
    int32_t version = 0;
    std::optional<std::string> name_code;
    std::optional<std::string> fire_type;  // a FireType member, letter case ignored
    int32_t bullets_per_shot = 0;
    float bullet_delta_time = 0;
    float bullet_speed = 0;
    float bullet_delta_angle = 0;
    float phase1 = 0;
    float knockback = 0;
    float bullet_accelerate = 0;
    float bullet_gravity_scale = 0;
    float angle_velocity = 0;
    int32_t boom_at_impact = 0;
    int32_t ground_reflect = 0;
    int32_t homing = 0;
    int32_t piercing = 0;
    int32_t removable = 0;
    int32_t reflect_count = 0;
    int32_t batch_count = 0;
    float batch_delay = 0;
    float bullet_angle_accuracy = 0;
    std::optional<EnemyWeaponData> data;
    // Stored as a column of its own (after the others), so a laser weapon stays one after a restart.
    int32_t be_lazer = 0;

    std::string getId() const { return name_code.value_or(std::string()); }

    static const RecordFields<DBEnemyWeapon>& fields();
};

// ---- DBWeaponConfig -------------------------------------------------------------------------------------

struct WeaponSkillData {
    bool dam_aoe = false;
    bool split_at_impact = false;
    float sub_range = 0;
    float sub_dam_ratio = 0.5f;
    float sub_accurency = 0;
    int32_t bullet_sub = 0;
    int32_t reflect_ground = 0;
    bool boom_at_shoot = false;
    bool boom_at_impact = false;
    int32_t pierce_auto_lock = 0;
    int32_t count_special_bullet = 0;

    static const RecordFields<WeaponSkillData>& fields();
};

// Stored and replaced like the others; nothing reads its rows.
struct DBWeaponConfig {
    int32_t id = 0;
    std::optional<std::string> name;
    std::optional<std::string> name_code;
    int32_t hero_class = 0;
    float dmg = 0;
    float rate = 0;
    float reload = 0;
    float range = 0;
    float knock_back = 0;
    float bullet_speed = 0;
    int32_t bullet_per_shot = 0;
    float delta_time_bullet = 0;
    int32_t bullets = 0;
    int32_t weapon_pose = 0;
    int32_t piercing = 0;
    float accurency = 0;
    float r_rarity = 0;
    float r_level = 0;
    int32_t version = 0;
    int32_t weaponId = 0;
    std::optional<std::string> bullet_color;
    int32_t bullet_type = 0;
    int32_t bullet_size = 0;
    int32_t rarity = 0;
    int32_t sub_rarity = 0;
    int32_t base_power = 0;
    float r_const = 0;
    int32_t special_type = 0;
    std::optional<WeaponSkillData> skill_data;

    std::string getId() const { return name_code.value_or(std::string()); }

    static const RecordFields<DBWeaponConfig>& fields();
};

// ---- DBRoom ---------------------------------------------------------------------------------------------

struct RoomData {
    int32_t core_xp_min = 0;
    int32_t core_xp_max = 0;
    int32_t player_xp_min = 0;
    int32_t player_xp_max = 0;
    int32_t gold_min = 0;
    int32_t gold_max = 0;
    int32_t reach = 0;

    static const RecordFields<RoomData>& fields();
};

struct DBRoom {
    static constexpr int32_t ENDLESS_WORLD = 1000;

    int32_t id = 0;
    int32_t version = 0;
    int32_t worldId = 0;
    int32_t room_number = 0;
    float ehpi = 0;   // enemy hit-point increment
    float edmgi = 0;  // enemy damage increment
    std::optional<std::string> level_bucket;
    std::optional<RoomData> data;
    std::optional<std::vector<std::string>> gachabox;

    std::string getId() const { return std::to_string(worldId) + "_" + std::to_string(room_number); }

    // Raises ehpi and edmgi by an event's increments. The room holds at most one event increase: asking
    // again replaces the one applied before, so the same increase is applied once however often it is set.
    void SetEventIncrease(float ehpiIncrease, float edmgiIncrease);
    // Takes the applied event increase off again.
    void ResetEventIncrease() { SetEventIncrease(0, 0); }
    float EventEhpiIncrease() const { return event_ehpi_; }
    float EventEdmgiIncrease() const { return event_edmgi_; }

    static const RecordFields<DBRoom>& fields();

private:
    float event_ehpi_ = 0;
    float event_edmgi_ = 0;
};

// ---- DBMissionConfig, DBChapter, DBLevelInGame ------------------------------------------------------------

struct MissionData {
    int32_t drop_gold = 0;

    static const RecordFields<MissionData>& fields();
};

// Shipped rows only: no configuration update replaces them.
struct DBMissionConfig {
    int32_t id = 0;
    int32_t act_ref_id = 0;  // the world
    int32_t missionId = 0;
    std::optional<std::string> name;
    int32_t number = 0;  // the level within the world
    std::optional<std::string> desc;
    int32_t version = 0;
    int32_t data_version = 0;
    int32_t hard_mode_require = 0;
    int32_t normal_require = 0;
    int32_t power = 0;
    int32_t power_hard = 0;
    std::optional<MissionData> data;  // may be null

    // The table's key: rows that share a mission id stay apart in the cache, in table order.
    std::string getId() const { return std::to_string(id); }

    static const RecordFields<DBMissionConfig>& fields();
};

// Difficulty scales of one story chapter.
struct DBChapter {
    int32_t id = 0;
    std::optional<std::string> version;
    int32_t index = 0;
    std::optional<std::string> world;
    int32_t level = 0;
    std::optional<std::string> name_code;  // world_level_chapter, for example 2_3_5
    // Abbreviated number texts; a scale that is not a positive number keeps the room's default.
    std::optional<std::string> hp_scale;
    std::optional<std::string> atk_scale;
    std::optional<std::string> hp_boss_scale;
    std::optional<std::string> atk_boss_scale;
    std::optional<std::string> gold_scale;

    std::string getId() const { return std::to_string(id); }

    // (world, level, chapter) of the name code; missing parts count as 1, a part that is no number as 0.
    std::array<int32_t, 3> GetChapterIndex() const;
    // The scale when its text reads as a number above 0.
    static std::optional<double> PositiveScale(const std::optional<std::string>& scale);
    // The name code of a story position.
    static std::string NameCodeOf(int32_t world, int32_t level, int32_t chapter);

    static const RecordFields<DBChapter>& fields();
};

// Experience the hero needs at one in-run level to reach the next.
struct DBLevelInGame {
    int32_t id = 0;
    int32_t level = 0;
    float exp = 0;

    std::string getId() const { return std::to_string(id); }

    static const RecordFields<DBLevelInGame>& fields();
};

// ---- DBWorldConfig --------------------------------------------------------------------------------------

// Carried beside the world table; no column or operation uses it.
struct WorldDataReward {
    RewardType item_type = RewardType::gold;
    int32_t amount = 0;

    static const RecordFields<WorldDataReward>& fields();
};

struct DBWorldConfig {
    int32_t id = 0;
    std::optional<std::string> name_code;  // the world map layout asset
    std::optional<std::string> type;       // "story", "endless", "event_story" or "event_endless"
    int32_t version = 0;
    int32_t index = 0;  // the world's number
    std::optional<std::vector<ItemRewardDataConfig>> rewards;

    std::string getId() const { return std::to_string(index); }

    // The first configured reward whose item type reads as `type` (gold, material, hero_material for the
    // story battle reward); the reward list itself is not changed.
    std::optional<ItemRewardDataConfig> GetFirstReward(RewardType rewardType) const;

    static const RecordFields<DBWorldConfig>& fields();
};
