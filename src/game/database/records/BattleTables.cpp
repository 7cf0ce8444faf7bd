// Event increases of rooms, chapter positions and scales, and world rewards.
#include "game/database/records/BattleTables.h"

#include <charconv>

#include "game/core/AbbrevationUtils.h"

namespace {

// Keeps event increases on rooms, splits and builds chapter name codes, reads chapter scales,
// picks a world's reward by type, and tells the database layer under which names the battle
// records are stored. The fields() methods come in two kinds: table() lists carry a key and
// columns, plain() lists only named fields for the smaller sub-records. Each list is built on its
// first call and shared by later callers, and a member missing from it is not mapped. Name code
// parts go through one strict reader, which gives 0 for text that is not wholly a 32-bit integer.
int32_t wholeNumberOr0(std::string_view text) {
    // Only the space character is trimmed; a tab stays and makes the text read as 0. The empty()
    // test must come first because front() on an empty view is undefined.
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    // from_chars takes a leading minus but no plus, so one plus is dropped here: "+7" reads as 7.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int32_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that does not fit and still reports success, so the
    // end is checked as well: "12a" stops at the a and gives 0. A number beyond int32_t, such as
    // 3000000000, sets ec and also gives 0.
    return ec == std::errc() && end == text.data() + text.size() && !text.empty() ? value : 0;
}

}  // namespace

// Works on the difference to the increase already applied, so the base value needs no copy. With a
// base ehpi of 1 and an increase of 0.5 the room holds 1.5; setting 0.25 next adds 0.25 - 0.5 and
// leaves 1.25, and a reset to 0 brings back 1. Code that assigns ehpi or edmgi directly while an
// increase is applied must allow for the next call still subtracting the remembered amount.
void DBRoom::SetEventIncrease(float ehpiIncrease, float edmgiIncrease) {
    ehpi += ehpiIncrease - event_ehpi_;
    edmgi += edmgiIncrease - event_edmgi_;
    // Remembered only after the sums above: stored earlier, the new increase would be subtracted
    // from itself and the room would not change.
    event_ehpi_ = ehpiIncrease;
    event_edmgi_ = edmgiIncrease;
}

// Walks the name code from underscore to underscore, starting from the defaults of 1. "2_3_5"
// gives 2, 3, 5; "4" gives 4, 1, 1; "2_x" gives 2, 0, 1, because a part that is present but
// unreadable overwrites its default. Anything after a third underscore is ignored. The separate
// world and level columns are not consulted.
std::array<int32_t, 3> DBChapter::GetChapterIndex() const {
    std::array<int32_t, 3> parts = {1, 1, 1};
    if (!name_code) return parts;
    std::string_view text = *name_code;
    for (size_t part = 0; part < parts.size(); ++part) {
        const size_t end = text.find('_');
        // Without a further underscore end is npos, and substr then takes the whole rest as the
        // last part.
        parts[part] = wholeNumberOr0(text.substr(0, end));
        // Must leave before the prefix is removed: npos + 1 wraps to 0, so nothing would be cut
        // off and "4" would come out as 4, 4, 4.
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return parts;
}

// An absent text and an unusable one both come back as nullopt, so a caller needs a single test
// before falling back to its default.
std::optional<double> DBChapter::PositiveScale(const std::optional<std::string>& scale) {
    if (!scale) return std::nullopt;
    const double value = AbbrevationUtils::StringToNumber(*scale);
    // The comparison is false for zero, negative numbers and NaN alike, so none of them gets
    // through as a scale.
    if (value > 0) return value;
    return std::nullopt;
}

// The counterpart of GetChapterIndex: 2, 3 and 5 give "2_3_5", which splits back into the same
// numbers. Parts are not padded with zeros, so a lookup by this text needs the stored code in the
// same form.
std::string DBChapter::NameCodeOf(int32_t world, int32_t level, int32_t chapter) {
    return std::to_string(world) + "_" + std::to_string(level) + "_" + std::to_string(chapter);
}

// Searches in list order and stops at the first match, so a later reward of the same type is not
// reached. Null rewards, an empty list and a list without the type all give nullopt. The result is
// a value of its own, not a reference into the list.
std::optional<ItemRewardDataConfig> DBWorldConfig::GetFirstReward(RewardType rewardType) const {
    if (!rewards) return std::nullopt;
    for (const auto& reward : *rewards) {
        // The type is tested on the clone and not on the stored entry, so the match follows the
        // type that Clone() yields, and the caller receives the very object that was tested.
        ItemRewardDataConfig normalised = reward.Clone();
        if (normalised.type == rewardType) return normalised;
    }
    return std::nullopt;
}

const RecordFields<DBEnemyData>& DBEnemyData::fields() {
    // The function-local static is initialised once, even when several threads arrive together.
    // Plain auto makes the list an object of its own, so the returned reference stays valid after
    // the temporaries of the builder chain are gone.
    static const auto list =
        RecordFields<DBEnemyData>::plain().field("always_anim_run", &DBEnemyData::always_anim_run);
    return list;
}

// The id is both the table key and the source of getId(). The nested record is mapped by
// jsonColumn, which takes two names, and its members are listed separately in
// DBEnemyData::fields().
const RecordFields<DBEnemy>& DBEnemy::fields() {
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

// Two members do not start at zero: aim_at_player is 1 and range is 10. A record that has nothing
// written to them keeps those values.
const RecordFields<EnemyWeaponData>& EnemyWeaponData::fields() {
    static const auto list = RecordFields<EnemyWeaponData>::plain()
                                 .field("ignore_ground", &EnemyWeaponData::ignore_ground)
                                 .field("aim_at_player", &EnemyWeaponData::aim_at_player)
                                 .field("default_aim_angle", &EnemyWeaponData::default_aim_angle)
                                 .field("range", &EnemyWeaponData::range)
                                 .field("bullet_prefab", &EnemyWeaponData::bullet_prefab);
    return list;
}

// The table key is id, but getId() returns name_code, so two rows with the same code share one
// identifier and a row without a code gets an empty one. Switches such as homing and removable are
// int32_t members here, not bool.
const RecordFields<DBEnemyWeapon>& DBEnemyWeapon::fields() {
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

// Here boom_at_impact is a bool, while the enemy weapon's column of the same name is an integer.
// The sub_dam_ratio member starts at 0.5, the others at zero or false.
const RecordFields<WeaponSkillData>& WeaponSkillData::fields() {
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

// As with enemy weapons, the key is id while getId() returns name_code; weaponId is a further,
// ordinary column. The quoted names are the link to stored data, so a spelling such as "accurency"
// has to stay even if the member is renamed.
const RecordFields<DBWeaponConfig>& DBWeaponConfig::fields() {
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

// Lists three min and max pairs and reach. The list does not compare the two ends of a pair, so
// their order rests on the data.
const RecordFields<RoomData>& RoomData::fields() {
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

// The remembered event increases are not listed, so a newly built room starts with them at 0 and
// the first SetEventIncrease adds its full amount. The key is id, but getId() joins world and room
// number: world 3, room 12 gives "3_12".
const RecordFields<DBRoom>& DBRoom::fields() {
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

const RecordFields<MissionData>& MissionData::fields() {
    static const auto list = RecordFields<MissionData>::plain().field("drop_gold", &MissionData::drop_gold);
    return list;
}

// Rows with missionId 7 and ids 1 and 2 get the identifiers "1" and "2", so missionId may repeat.
const RecordFields<DBMissionConfig>& DBMissionConfig::fields() {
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

// The scales are mapped as text and turned into numbers only by PositiveScale. The version is text
// as well, unlike the integer version of the other tables here.
const RecordFields<DBChapter>& DBChapter::fields() {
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

// The identifier comes from id and not from level: a row with id 5 for level 4 answers to "5".
const RecordFields<DBLevelInGame>& DBLevelInGame::fields() {
    static const auto list = RecordFields<DBLevelInGame>::table("DBLevelInGame")
                                 .key("id", &DBLevelInGame::id)
                                 .column("level", &DBLevelInGame::level)
                                 .column("exp", &DBLevelInGame::exp);
    return list;
}

// The item_type member is a RewardType and not a number or text, so the field list has to be able
// to convert that enum.
const RecordFields<WorldDataReward>& WorldDataReward::fields() {
    static const auto list = RecordFields<WorldDataReward>::plain()
                                 .field("item_type", &WorldDataReward::item_type)
                                 .field("amount", &WorldDataReward::amount);
    return list;
}

// The key is id, but getId() returns index: a row with id 7 and index 2 answers to "2". The whole
// reward list sits in one JSON column, and GetFirstReward treats a null one as having no rewards.
const RecordFields<DBWorldConfig>& DBWorldConfig::fields() {
    static const auto list = RecordFields<DBWorldConfig>::table("DBWorldConfig")
                                 .key("id", &DBWorldConfig::id)
                                 .column("name_code", &DBWorldConfig::name_code)
                                 .column("type", &DBWorldConfig::type)
                                 .column("version", &DBWorldConfig::version)
                                 .column("index", &DBWorldConfig::index)
                                 .jsonColumn("db_rewards", "rewards", &DBWorldConfig::rewards);
    return list;
}
