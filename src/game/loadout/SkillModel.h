// An active skill as the player has it, as the loadout screens, the hero stat model and the battle read
// it: the skill, its rarity, level, ownership, slot and shards, its owned attack effect from the configured
// formula "skill_owned_effect", its timers and its values at its level.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/core/EnumNames.h"
#include "game/database/TableMapper.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/ItemRewardData.h"
#include "game/database/records/SkillTables.h"

enum class SkillNameCode : int32_t {
    None = 0,
    axe = 1,
    magic_coin = 2,
    meteorite = 3,
    fury = 4,
    magic_ball = 5,
    lightning_strike = 6,
    death_calls = 7,
    sun_flower = 8,
    bat_army = 9,
    comet_shower = 10,
    eagle_hugs_bomb = 11,
    explosion_trap = 12,
    checkmate = 13,
    emperor_eyes = 14,
    burn = 15,
    piercing_arrow = 16,
    apocalyptic_tempest = 17,
    ultimate_rainbow = 18,
    winter_verflow = 19,
    the_light_of_justice = 20,
    death_planets = 21,
    light_comes_from_dust = 22,
    devil_diablo = 23,
    heart_of_hope = 24,
};

template <>
struct EnumNames<SkillNameCode> {
    using S = SkillNameCode;
    static constexpr EnumName<S> entries[] = {
        {S::None, "None"},
        {S::axe, "axe"},
        {S::magic_coin, "magic_coin"},
        {S::meteorite, "meteorite"},
        {S::fury, "fury"},
        {S::magic_ball, "magic_ball"},
        {S::lightning_strike, "lightning_strike"},
        {S::death_calls, "death_calls"},
        {S::sun_flower, "sun_flower"},
        {S::bat_army, "bat_army"},
        {S::comet_shower, "comet_shower"},
        {S::eagle_hugs_bomb, "eagle_hugs_bomb"},
        {S::explosion_trap, "explosion_trap"},
        {S::checkmate, "checkmate"},
        {S::emperor_eyes, "emperor_eyes"},
        {S::burn, "burn"},
        {S::piercing_arrow, "piercing_arrow"},
        {S::apocalyptic_tempest, "apocalyptic_tempest"},
        {S::ultimate_rainbow, "ultimate_rainbow"},
        {S::winter_verflow, "winter_verflow"},
        {S::the_light_of_justice, "the_light_of_justice"},
        {S::death_planets, "death_planets"},
        {S::light_comes_from_dust, "light_comes_from_dust"},
        {S::devil_diablo, "devil_diablo"},
        {S::heart_of_hope, "heart_of_hope"},
    };
};

class SkillModel {
public:
    // The shards a level costs, the fuse amount, and the fixed bounds of the readiness tests.
    static constexpr int32_t kShardsPerLevel = 5;
    static constexpr int32_t kLastUpgradeLevel = 99;
    static constexpr int32_t kFuseLevel = 100;

    // The name code text and the display name: set only by an authored "Config/Skill/" asset.
    std::optional<std::string> namecode;
    std::string m_Name;
    SkillNameCode m_NameCode = SkillNameCode::None;
    ItemRarity m_Rarity = ItemRarity::Common;
    int32_t m_Level = 1;
    bool m_Unlocked = false;
    bool m_Equiped = false;
    int32_t m_Shard = 0;
    // Shards the next level takes; 0 at the configured maximum.
    int32_t m_RequireShard = 0;
    std::optional<std::string> owned_effect_formula;
    double m_OwnedAtk = 0;  // attack bonus as a fraction (0.05 = 5 %)
    float m_Cooldown = 0;   // seconds
    float m_Duration = 0;   // seconds the skill acts once used
    // The row's values; the first is the main value (the damage ratio of a damage skill) at m_Level.
    std::vector<double> list_value;

    // The owned-effect formula in (level, rarity); 0 for an empty or broken text (logged once).
    double CalcOwnedEffect() const;
    // Sets the skill (None for an unknown text) and the level; nothing else.
    void SetSkill(const std::string& code, int32_t level);
    // The owned effect, then the main value at m_Level, from the skill's row (found by m_NameCode) or the
    // given one; without a row only the owned effect is recomputed.
    void CalcStat();
    void CalcStat(const std::shared_ptr<DBSkill>& row);
    // Level 99 or less and the shards cover the next level.
    bool CanUpgrade() const { return m_Level <= kLastUpgradeLevel && m_Shard >= m_RequireShard; }
    // Level 100 or more with at least 5 shards.
    bool CanFuse() const { return m_Level >= kFuseLevel && m_Shard > kShardsPerLevel - 1; }
};

namespace DBHelper {

// All skill rows, table order.
RecordList<DBSkill> GetListDBSkill();
// The model of the skill row with that name code (exact) with the player's level (held to the configured
// maximum), ownership, slot and shards, the owned effect, cooldown, duration and values (the main value at
// that level). Without a row: a copy of the "Config/Skill/<code>" asset as stored, or null.
std::shared_ptr<SkillModel> GetSkillModelByNamecode(const std::string& namecode);
// The same for a given row; null for none.
std::shared_ptr<SkillModel> GetSkillModelByNamecode(const std::shared_ptr<DBSkill>& row);
// The model for readiness sweeps over many skills: name code, rarity, level (held to the maximum) and
// shards from `gameData`, and the next level's need. No formula is evaluated and no value list copied;
// ownership and slot stay false. The row is looked up in `rows` (fetched once by the caller); without one:
// a copy of the "Config/Skill/<code>" asset, or null.
std::shared_ptr<SkillModel> GetSkillModelByNamecodeQuick(const std::shared_ptr<DBGameData>& gameData,
                                                         const std::string& namecode,
                                                         const RecordList<DBSkill>& rows);
std::shared_ptr<SkillModel> GetSkillModelByNamecodeQuick(const std::shared_ptr<DBGameData>& gameData,
                                                         const std::shared_ptr<DBSkill>& row);

}  // namespace DBHelper
