// Active skill, perk, perk-chance, relic, trait and mastery configuration tables with their JSON
// sub-records, and the rules their readers share (perk weights, perk lists, the relic price sequence,
// relic values and mastery unlocks).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/database/JsonCodecs.h"
#include "game/database/OrderedMap.h"
#include "game/database/RecordFields.h"

// ---- DBSkill --------------------------------------------------------------------------------------------

// Carried only: a skill's owned effect comes from the configured formula "skill_owned_effect".
struct SkillOwnedEffect {
    double ATK = 0;

    static const RecordFields<SkillOwnedEffect>& fields();
};

struct SkillData {
    std::vector<std::string> list_fn_value;
    std::vector<double> list_value;  // the first is the main stat at level 1

    static const RecordFields<SkillData>& fields();
};

struct DBSkill {
    int32_t id = 0;
    std::optional<std::string> namecode;  // a SkillNameCode member name
    std::optional<std::string> version;
    int32_t rarity = 0;
    std::optional<SkillOwnedEffect> owned_effect;
    std::optional<SkillData> data;
    float cooldown = 0;
    float duration = 0;

    std::string getId() const { return std::to_string(id); }

    static const RecordFields<DBSkill>& fields();
};

// ---- DBPerk, DBPerkChance -------------------------------------------------------------------------------

// The stats of one level of an active perk.
struct ActivePerkStat {
    float dmgRatio = 0;
    float knockback = 0;
    float duration = 0;
    float size = 0;
    float speed = 0;
    float cooldown = 0;
    int32_t projectileCount = 0;
    int32_t pierceCount = 0;
    float hpRatio = 0;

    static const RecordFields<ActivePerkStat>& fields();
};

struct PassiveStatDetail {
    std::optional<std::string> passive_stat;  // a PerkStatSupport member name
    std::vector<float> passive_values;        // the value at each perk level, first level first

    static const RecordFields<PassiveStatDetail>& fields();
};

struct PassiveStatData {
    std::vector<PassiveStatDetail> stats;

    // The length of the shortest value list, at most 5; 0 without stats.
    int32_t PassiveLevelCount() const;

    static const RecordFields<PassiveStatData>& fields();
};

struct PerkData {
    int32_t angel = 0;
    int32_t level_up = 0;
    int32_t ads = 0;        // 1: one of the ad perks
    int32_t equipment = 0;  // above 0: the perk comes from equipment
    int32_t hero = 0;       // above 0: a hero's unique perk
    OrderedMap<std::string, float> additionalData;

    static const RecordFields<PerkData>& fields();
};

// No primary key: a replaced table keeps every row the server sent; lookups go by name code.
struct DBPerk {
    int32_t id = 0;
    int32_t version = 0;
    std::optional<std::string> name;
    std::optional<std::string> name_code;  // a PerkType member name
    std::optional<std::string> category;   // a PerkCategory member name, letter case ignored
    std::optional<ActivePerkStat> active_lv1;
    std::optional<ActivePerkStat> active_lv2;
    std::optional<ActivePerkStat> active_lv3;
    std::optional<ActivePerkStat> active_lv4;
    std::optional<ActivePerkStat> active_lv5;
    std::optional<std::string> passive_stats;
    std::optional<PassiveStatData> passive_level_values;
    std::optional<std::string> perk_cond;     // PerkType names separated by commas
    std::optional<std::string> upgrade_info;  // PerkType names separated by commas
    int32_t act_unlock = 0;                   // the world from which the perk can be offered
    std::optional<PerkData> data;

    std::string getId() const { return name_code.value_or(std::string()); }
    // The present levels among active_lv1 to active_lv5, in that order.
    std::vector<ActivePerkStat> GetActiveLevels() const;
    std::vector<std::string> GetPerkConditions() const;
    std::vector<std::string> GetUpgradeInfo() const;

    static const RecordFields<DBPerk>& fields();
};

// The draw weights of one perk by world. No primary key.
struct DBPerkChance {
    int32_t id = 0;
    int32_t version = 0;
    std::optional<std::string> perk;  // the perk's name code
    std::optional<std::string> tag;
    int32_t tag_weight = 0;
    std::optional<OrderedMap<std::string, int32_t>> data;  // world number as text -> weight

    std::string getId() const { return perk.value_or(std::string()); }
    // The weight under the world's key when above 0, else the weight under "0", else 0.
    int32_t GetWeight(int32_t world) const;

    static const RecordFields<DBPerkChance>& fields();
};

// ---- DBRelic --------------------------------------------------------------------------------------------

struct RelicUnlockCostData {
    std::optional<std::string> cost;  // an abbreviated number text ("2.5B")

    static const RecordFields<RelicUnlockCostData>& fields();
};

struct RelicSkillData {
    std::optional<std::string> namecode;
    float cooldown = 0;
    std::shared_ptr<std::vector<float>> list_value;  // shared by clones
    std::optional<std::string> value_type;           // "percent", "flat", or anything else for two decimals
    std::optional<std::string> fn_value;             // formulas in `level`, separated by "|"
    double max_value = 0;                            // above 0: the cap of every value

    // A copy sharing this object's list_value.
    RelicSkillData Clone() const { return *this; }
    // Each formula at `level`, in order, capped by max_value; `evaluate` computes one formula.
    std::vector<double> GetValues(
        int32_t level,
        const std::function<double(const std::string& formula, int32_t level)>& evaluate) const;

    static const RecordFields<RelicSkillData>& fields();
};

struct DBRelic {
    int32_t id = 0;
    std::optional<std::string> version;
    std::optional<std::string> namecode;
    int32_t relic_class = 0;  // a RelicClass value: the slot, and the enhance-cost formula's suffix
    int32_t special = 0;      // non-zero: outside the summon price sequence
    std::optional<RelicUnlockCostData> unlock_cost;
    std::optional<RelicSkillData> skill_data;

    std::string getId() const { return std::to_string(id); }

    // The rows with special 0, in table order.
    static std::vector<std::shared_ptr<DBRelic>> GetSummonSequence(
        const std::vector<std::shared_ptr<DBRelic>>& rows);
    // The price of the next summon when the player owns `owned` relics of the sequence: the cost of the row
    // at that position; 0 once all are owned or when the first row has no cost. A later row without a cost
    // takes the cost of the nearest row before it that has one.
    static double GetSummonPrice(const std::vector<std::shared_ptr<DBRelic>>& rows, int32_t owned);

    static const RecordFields<DBRelic>& fields();
};

// ---- DBTrait, DBMastery ---------------------------------------------------------------------------------

struct DBTrait {
    int32_t id = 0;
    std::optional<std::string> version;
    std::optional<std::string> namecode;
    std::optional<std::string> trait_type;  // the HeroMainStat member the trait raises
    int32_t rank = 0;
    float value = 0;

    std::string getId() const { return std::to_string(id); }

    static const RecordFields<DBTrait>& fields();
};

struct MasteryCondition {
    int32_t group = 0;             // the node's tier within its tree, from 0
    std::vector<int32_t> require;  // numbers of nodes of the same tree that must be at their max level

    static const RecordFields<MasteryCondition>& fields();
};

struct DBMastery {
    int32_t id = 0;
    std::optional<std::string> version;
    std::optional<std::string> mastery_id;  // type, "_", number: common_3
    std::optional<std::string> type;        // "common" or "promotion"
    std::optional<std::string> boost;       // a MasteryBoost member name
    int32_t max_level = 0;
    std::optional<std::string> value_fn;  // formula in `level`; level 0 has value 0
    int32_t cost = 0;                     // mastery points per level
    std::optional<MasteryCondition> condition;

    std::string getId() const { return std::to_string(id); }
    // Unlocked when every required node of the same tree is at its max level; `levelOf` gives the player's
    // level of a node by its mastery_id. A required node missing from `nodes` keeps this one locked.
    bool IsUnlocked(const std::vector<std::shared_ptr<DBMastery>>& nodes,
                    const std::function<int32_t(const std::string& masteryId)>& levelOf) const;

    static const RecordFields<DBMastery>& fields();
};
