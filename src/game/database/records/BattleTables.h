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

    static const RecordFields<DBEnemyData>& fields() {
        static const auto list =
            RecordFields<DBEnemyData>::plain().field("always_anim_run", &DBEnemyData::always_anim_run);
        return list;
    }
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

    static const RecordFields<DBEnemy>& fields() {
        static const auto list = RecordFields<DBEnemy>::table("DBEnemy")
                                     .key("id", &DBEnemy::id)
                                     .column("version", &DBEnemy::version)
                                     .column("name_code", &DBEnemy::name_code)
                                     .column("enemy_class", &DBEnemy::enemy_class)
                                     .column("move_type", &DBEnemy::move_type)
                                     .column("atk_type", &DBEnemy::atk_type)
                                     .column("hp", &DBEnemy::hp)
                                     .column("atk", &DBEnemy::atk)
                                     .column("move_speed", &DBEnemy::move_speed)
                                     .column("atk_cd", &DBEnemy::atk_cd)
                                     .jsonColumn("db_data", "data", &DBEnemy::data);
        return list;
    }
};

struct EnemyWeaponData {
    int32_t ignore_ground = 0;
    int32_t aim_at_player = 1;
    float default_aim_angle = 0;
    float range = 10;
    std::optional<std::string> bullet_prefab;  // empty: the gun's default bullet

    static const RecordFields<EnemyWeaponData>& fields() {
        static const auto list = RecordFields<EnemyWeaponData>::plain()
                                     .field("ignore_ground", &EnemyWeaponData::ignore_ground)
                                     .field("aim_at_player", &EnemyWeaponData::aim_at_player)
                                     .field("default_aim_angle", &EnemyWeaponData::default_aim_angle)
                                     .field("range", &EnemyWeaponData::range)
                                     .field("bullet_prefab", &EnemyWeaponData::bullet_prefab);
        return list;
    }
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

    static const RecordFields<DBEnemyWeapon>& fields() {
        static const auto list = RecordFields<DBEnemyWeapon>::table("DBEnemyWeapon")
                                     .key("id", &DBEnemyWeapon::id)
                                     .column("version", &DBEnemyWeapon::version)
                                     .column("name_code", &DBEnemyWeapon::name_code)
                                     .column("fire_type", &DBEnemyWeapon::fire_type)
                                     .column("bullets_per_shot", &DBEnemyWeapon::bullets_per_shot)
                                     .column("bullet_delta_time", &DBEnemyWeapon::bullet_delta_time)
                                     .column("bullet_speed", &DBEnemyWeapon::bullet_speed)
                                     .column("bullet_delta_angle", &DBEnemyWeapon::bullet_delta_angle)
                                     .column("phase1", &DBEnemyWeapon::phase1)
                                     .column("knockback", &DBEnemyWeapon::knockback)
                                     .column("bullet_accelerate", &DBEnemyWeapon::bullet_accelerate)
                                     .column("bullet_gravity_scale", &DBEnemyWeapon::bullet_gravity_scale)
                                     .column("angle_velocity", &DBEnemyWeapon::angle_velocity)
                                     .column("boom_at_impact", &DBEnemyWeapon::boom_at_impact)
                                     .column("ground_reflect", &DBEnemyWeapon::ground_reflect)
                                     .column("homing", &DBEnemyWeapon::homing)
                                     .column("piercing", &DBEnemyWeapon::piercing)
                                     .column("removable", &DBEnemyWeapon::removable)
                                     .column("reflect_count", &DBEnemyWeapon::reflect_count)
                                     .column("batch_count", &DBEnemyWeapon::batch_count)
                                     .column("batch_delay", &DBEnemyWeapon::batch_delay)
                                     .column("bullet_angle_accuracy", &DBEnemyWeapon::bullet_angle_accuracy)
                                     .jsonColumn("db_data", "data", &DBEnemyWeapon::data)
                                     .column("be_lazer", &DBEnemyWeapon::be_lazer);
        return list;
    }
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

    static const RecordFields<WeaponSkillData>& fields() {
        static const auto list = RecordFields<WeaponSkillData>::plain()
                                     .field("dam_aoe", &WeaponSkillData::dam_aoe)
                                     .field("split_at_impact", &WeaponSkillData::split_at_impact)
                                     .field("sub_range", &WeaponSkillData::sub_range)
                                     .field("sub_dam_ratio", &WeaponSkillData::sub_dam_ratio)
                                     .field("sub_accurency", &WeaponSkillData::sub_accurency)
                                     .field("bullet_sub", &WeaponSkillData::bullet_sub)
                                     .field("reflect_ground", &WeaponSkillData::reflect_ground)
                                     .field("boom_at_shoot", &WeaponSkillData::boom_at_shoot)
                                     .field("boom_at_impact", &WeaponSkillData::boom_at_impact)
                                     .field("pierce_auto_lock", &WeaponSkillData::pierce_auto_lock)
                                     .field("count_special_bullet", &WeaponSkillData::count_special_bullet);
        return list;
    }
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

    static const RecordFields<DBWeaponConfig>& fields() {
        static const auto list = RecordFields<DBWeaponConfig>::table("DBWeaponConfig")
                                     .key("id", &DBWeaponConfig::id)
                                     .column("name", &DBWeaponConfig::name)
                                     .column("name_code", &DBWeaponConfig::name_code)
                                     .column("hero_class", &DBWeaponConfig::hero_class)
                                     .column("dmg", &DBWeaponConfig::dmg)
                                     .column("rate", &DBWeaponConfig::rate)
                                     .column("reload", &DBWeaponConfig::reload)
                                     .column("range", &DBWeaponConfig::range)
                                     .column("knock_back", &DBWeaponConfig::knock_back)
                                     .column("bullet_speed", &DBWeaponConfig::bullet_speed)
                                     .column("bullet_per_shot", &DBWeaponConfig::bullet_per_shot)
                                     .column("delta_time_bullet", &DBWeaponConfig::delta_time_bullet)
                                     .column("bullets", &DBWeaponConfig::bullets)
                                     .column("weapon_pose", &DBWeaponConfig::weapon_pose)
                                     .column("piercing", &DBWeaponConfig::piercing)
                                     .column("accurency", &DBWeaponConfig::accurency)
                                     .column("r_rarity", &DBWeaponConfig::r_rarity)
                                     .column("r_level", &DBWeaponConfig::r_level)
                                     .column("version", &DBWeaponConfig::version)
                                     .column("weaponId", &DBWeaponConfig::weaponId)
                                     .column("bullet_color", &DBWeaponConfig::bullet_color)
                                     .column("bullet_type", &DBWeaponConfig::bullet_type)
                                     .column("bullet_size", &DBWeaponConfig::bullet_size)
                                     .column("rarity", &DBWeaponConfig::rarity)
                                     .column("sub_rarity", &DBWeaponConfig::sub_rarity)
                                     .column("base_power", &DBWeaponConfig::base_power)
                                     .column("r_const", &DBWeaponConfig::r_const)
                                     .column("special_type", &DBWeaponConfig::special_type)
                                     .jsonColumn("db_skill_data", "skill_data", &DBWeaponConfig::skill_data);
        return list;
    }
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

    static const RecordFields<RoomData>& fields() {
        static const auto list = RecordFields<RoomData>::plain()
                                     .field("core_xp_min", &RoomData::core_xp_min)
                                     .field("core_xp_max", &RoomData::core_xp_max)
                                     .field("player_xp_min", &RoomData::player_xp_min)
                                     .field("player_xp_max", &RoomData::player_xp_max)
                                     .field("gold_min", &RoomData::gold_min)
                                     .field("gold_max", &RoomData::gold_max)
                                     .field("reach", &RoomData::reach);
        return list;
    }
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

    static const RecordFields<DBRoom>& fields() {
        static const auto list = RecordFields<DBRoom>::table("DBRoom")
                                     .key("id", &DBRoom::id)
                                     .column("version", &DBRoom::version)
                                     .column("worldId", &DBRoom::worldId)
                                     .column("room_number", &DBRoom::room_number)
                                     .column("ehpi", &DBRoom::ehpi)
                                     .column("edmgi", &DBRoom::edmgi)
                                     .column("level_bucket", &DBRoom::level_bucket)
                                     .jsonColumn("db_data", "data", &DBRoom::data)
                                     .jsonColumn("db_gachabox", "gachabox", &DBRoom::gachabox);
        return list;
    }

private:
    float event_ehpi_ = 0;
    float event_edmgi_ = 0;
};

// ---- DBMissionConfig, DBChapter, DBLevelInGame ------------------------------------------------------------

struct MissionData {
    int32_t drop_gold = 0;

    static const RecordFields<MissionData>& fields() {
        static const auto list =
            RecordFields<MissionData>::plain().field("drop_gold", &MissionData::drop_gold);
        return list;
    }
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

    std::string getId() const { return std::to_string(missionId); }

    static const RecordFields<DBMissionConfig>& fields() {
        static const auto list = RecordFields<DBMissionConfig>::table("DBMissionConfig")
                                     .key("id", &DBMissionConfig::id)
                                     .column("act_ref_id", &DBMissionConfig::act_ref_id)
                                     .column("missionId", &DBMissionConfig::missionId)
                                     .column("name", &DBMissionConfig::name)
                                     .column("number", &DBMissionConfig::number)
                                     .column("desc", &DBMissionConfig::desc)
                                     .column("version", &DBMissionConfig::version)
                                     .column("data_version", &DBMissionConfig::data_version)
                                     .column("hard_mode_require", &DBMissionConfig::hard_mode_require)
                                     .column("normal_require", &DBMissionConfig::normal_require)
                                     .column("power", &DBMissionConfig::power)
                                     .column("power_hard", &DBMissionConfig::power_hard)
                                     .jsonColumn("db_data", "data", &DBMissionConfig::data);
        return list;
    }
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

    static const RecordFields<DBChapter>& fields() {
        static const auto list = RecordFields<DBChapter>::table("DBChapter")
                                     .key("id", &DBChapter::id)
                                     .column("version", &DBChapter::version)
                                     .column("index", &DBChapter::index)
                                     .column("world", &DBChapter::world)
                                     .column("level", &DBChapter::level)
                                     .column("name_code", &DBChapter::name_code)
                                     .column("hp_scale", &DBChapter::hp_scale)
                                     .column("atk_scale", &DBChapter::atk_scale)
                                     .column("hp_boss_scale", &DBChapter::hp_boss_scale)
                                     .column("atk_boss_scale", &DBChapter::atk_boss_scale)
                                     .column("gold_scale", &DBChapter::gold_scale);
        return list;
    }
};

// Experience the hero needs at one in-run level to reach the next.
struct DBLevelInGame {
    int32_t id = 0;
    int32_t level = 0;
    float exp = 0;

    std::string getId() const { return std::to_string(id); }

    static const RecordFields<DBLevelInGame>& fields() {
        static const auto list = RecordFields<DBLevelInGame>::table("DBLevelInGame")
                                     .key("id", &DBLevelInGame::id)
                                     .column("level", &DBLevelInGame::level)
                                     .column("exp", &DBLevelInGame::exp);
        return list;
    }
};

// ---- DBWorldConfig --------------------------------------------------------------------------------------

// Carried beside the world table; no column or operation uses it.
struct WorldDataReward {
    RewardType item_type = RewardType::gold;
    int32_t amount = 0;

    static const RecordFields<WorldDataReward>& fields() {
        static const auto list = RecordFields<WorldDataReward>::plain()
                                     .field("item_type", &WorldDataReward::item_type)
                                     .field("amount", &WorldDataReward::amount);
        return list;
    }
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

    static const RecordFields<DBWorldConfig>& fields() {
        static const auto list = RecordFields<DBWorldConfig>::table("DBWorldConfig")
                                     .key("id", &DBWorldConfig::id)
                                     .column("name_code", &DBWorldConfig::name_code)
                                     .column("type", &DBWorldConfig::type)
                                     .column("version", &DBWorldConfig::version)
                                     .column("index", &DBWorldConfig::index)
                                     .jsonColumn("db_rewards", "rewards", &DBWorldConfig::rewards);
        return list;
    }
};
