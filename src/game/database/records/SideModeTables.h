// Configuration tables of the fight modes beside the story: the level tables of boss raid, gold rush,
// fallen warrior, tyrant dragon and the challenge dungeon, the challenge dungeon's bonuses, and the recurring
// special events with their calendar. Number texts ("2.5B") are read by AbbrevationUtils::StringToNumber.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/time/DateTime.h"
#include "game/database/RecordFields.h"
#include "game/database/TableMapper.h"

// ---- level tables ---------------------------------------------------------------------------------------

struct BossRaidStatSub {
    std::vector<float> hp;
    std::vector<float> atk;

    static const RecordFields<BossRaidStatSub>& fields();
};

struct DBBossRaid {
    int32_t id = 0;
    std::optional<std::string> version;
    int32_t level = 0;
    std::optional<std::string> atk_scale;  // number text; 0 or less keeps the room's own
    std::optional<std::string> hp_scale;   // number text; 0 or less keeps the room's own
    int32_t reward = 0;                    // rubies won at this level
    // A row stored without factors keeps these empty lists.
    std::optional<BossRaidStatSub> stat_sub = BossRaidStatSub{};

    std::string getId() const { return std::to_string(id); }

    static const RecordFields<DBBossRaid>& fields();
};

struct DBGoldRush {
    int32_t id = 0;
    std::optional<std::string> version;
    int32_t level = 0;
    std::optional<std::string> hp;      // number text: health scale of the bosses
    std::optional<std::string> reward;  // number text: gold won

    std::string getId() const { return std::to_string(id); }

    static const RecordFields<DBGoldRush>& fields();
};

struct FallenWarriorStatSub {
    std::vector<double> hp;
    std::vector<double> atk;

    static const RecordFields<FallenWarriorStatSub>& fields();
};

struct DBFallenWarrior {
    int32_t id = 0;
    std::optional<std::string> version;
    int32_t level = 0;
    std::optional<std::string> atk_scale;  // number text; the bosses get twice the value
    std::optional<std::string> hp_scale;   // number text; the bosses get twice the value
    std::optional<std::string> reward;     // number text: relic material won
    std::optional<FallenWarriorStatSub> stat_sub = FallenWarriorStatSub{};

    std::string getId() const { return std::to_string(id); }

    static const RecordFields<DBFallenWarrior>& fields();
};

// One of the boosts drawn for a fallen-warrior run.
struct DBFallenWarriorBoost {
    int32_t id = 0;
    std::optional<std::string> version;
    std::optional<std::string> name_code;
    std::optional<std::string> boost_type;  // a HeroMainStat member name
    float value = 0;
    int32_t chance_weight = 0;

    // The boost a draw from 1 to the weight sum picks: the first row whose running sum of weights reaches
    // the draw. Rows of weight 0 or less are never picked; null when no row has weight, or the draw is
    // outside 1 to the sum.
    static std::shared_ptr<DBFallenWarriorBoost> PickByDraw(const RecordList<DBFallenWarriorBoost>& rows,
                                                            int64_t draw);
    // The sum of the positive weights.
    static int64_t WeightSum(const RecordList<DBFallenWarriorBoost>& rows);

    std::string getId() const { return std::to_string(id); }

    static const RecordFields<DBFallenWarriorBoost>& fields();
};

// The random shards of each rarity won at a tyrant-dragon level.
struct TyrantDragonItemRewardData {
    int32_t common = 0;
    int32_t uncommon = 0;
    int32_t rare = 0;
    int32_t epic = 0;
    int32_t legendary = 0;
    int32_t mythic = 0;
    int32_t exotic = 0;

    static const RecordFields<TyrantDragonItemRewardData>& fields();
};

struct DBTyrantDragon {
    int32_t id = 0;
    std::optional<std::string> version;
    std::optional<std::string> namecode;
    int32_t level = 0;
    std::optional<std::string> atk;  // number text; 0 or less keeps the room's own
    std::optional<std::string> hp;   // number text; 0 or less keeps the room's own
    int32_t reward = 0;              // trait material won
    std::optional<TyrantDragonItemRewardData> item_reward;

    std::string getId() const { return std::to_string(id); }

    static const RecordFields<DBTyrantDragon>& fields();
};

// ---- the challenge dungeon --------------------------------------------------------------------------------

struct DBChallengeBalrog {
    int32_t id = 0;
    std::optional<std::string> version;
    int32_t level = 0;
    std::optional<std::string> atk_scale;  // number text; the bosses get ten times the value
    std::optional<std::string> hp_scale;   // number text; the bosses get ten times the value

    std::string getId() const { return std::to_string(id); }

    static const RecordFields<DBChallengeBalrog>& fields();
};

// A bonus step of the challenge dungeon's lobby, active from `level` owned heroes.
struct DBChallengeBalrogBonus {
    int32_t id = 0;
    std::optional<std::string> version;
    int32_t level = 0;
    std::optional<std::string> bonus;  // "IncreaseLevel" or "IncreaseGrade"
    int32_t value = 0;

    // The bonus level and bonus grade of each step: the counts of "IncreaseLevel" and "IncreaseGrade" rows
    // up to and including it, in row order.
    static std::vector<std::pair<int32_t, int32_t>> StepTotals(
        const RecordList<DBChallengeBalrogBonus>& rows);

    std::string getId() const { return std::to_string(id); }

    static const RecordFields<DBChallengeBalrogBonus>& fields();
};

// A glove bonus of the challenge dungeon.
struct DBChallengeBalrogBoost {
    int32_t id = 0;
    std::optional<std::string> version;
    std::optional<std::string> namecode;
    std::optional<std::string> stat;      // "GradeIncrease" raises the grade
    std::optional<std::string> fn_value;  // formula in `level`
    int32_t rate = 0;

    std::string getId() const { return std::to_string(id); }

    static const RecordFields<DBChallengeBalrogBoost>& fields();
};

// A glove bonus computed for one level; not stored.
struct GloveBonusModel {
    std::optional<std::string> namecode;
    int32_t level = 0;
    std::optional<std::string> stat;
    int32_t special = 0;
    double value = 0;
    int32_t value_type = 1;  // 1 for an ordinary stat, 0 for "GradeIncrease"

    using Evaluate = std::function<double(const std::string& formula, int32_t level)>;
    // From a row: `evaluate` computes fn_value at `level` (an absent formula gives 0); value_type 0 for
    // "GradeIncrease".
    static GloveBonusModel FromRow(const DBChallengeBalrogBoost& row, int32_t level,
                                   const Evaluate& evaluate);
    // As FromRow, with value_type 1 whatever the stat: the builder by name.
    static GloveBonusModel FromRowByName(const DBChallengeBalrogBoost& row, int32_t level,
                                         const Evaluate& evaluate);

    static const RecordFields<GloveBonusModel>& fields();
};

// ---- DBEvent
// ------------------------------------------------------------------------------------------------

struct DBEVentData {
    std::vector<float> ehpi;   // per difficulty step: added to the rooms' enemy health increase
    std::vector<float> edmgi;  // per difficulty step: added to the rooms' enemy damage increase
    int32_t rehpi = 0;
    int32_t maxshe = 0;
    int32_t maxshr = 0;
    int32_t redmgi = 0;
    int32_t enemy_v = 0;
    double v_effect = 0;
    std::vector<std::string> prewards;  // per difficulty step: reward item names separated by ","
    std::optional<std::string> sh_gacha;
    std::vector<std::string> gacha_diff;

    // The step's entry; 0 or an empty text for a step the list does not reach.
    float EnemyHpIncrease(int32_t difficulty) const;
    float EnemyDamageIncrease(int32_t difficulty) const;
    std::string PossibleRewards(int32_t difficulty) const;

    static const RecordFields<DBEVentData>& fields();
};

// One run of an event: from `start` through `end` (one second before the run's last day is over).
struct EventWindow {
    bool running = false;
    engine::DateTime start;
    engine::DateTime end;
};

// A recurring special event.
struct DBEvent {
    int32_t id = 0;
    int32_t version = 0;
    std::optional<std::string> name_code;  // also the key of the attempt and recharge counters
    engine::DateTime start_date;
    int32_t day_repeat = 0;  // a run starts every day_repeat days from start_date
    int32_t duration = 0;    // days each run lasts
    int32_t stamina = 0;
    int32_t worldId = 0;
    int32_t daily_cap = 0;
    int32_t recharge_price = 0;
    int32_t max_recharge = 0;
    int32_t difficult = 0;  // difficulty steps; stepping past the last returns to the first
    std::optional<DBEVentData> data;

    // The run that holds `now`, or the next one when the event is closed. With d the whole days since
    // start_date, the current run begins d - (d mod day_repeat) days after it and is open while less than
    // `duration` days have passed since. Before start_date the first run is the next one; with day_repeat
    // below 1 the event runs once, from start_date, and that run is reported after it ended too.
    EventWindow GetWindow(const engine::DateTime& now) const;
    // The difficulty step after `difficulty`, wrapping to 0 after the last (0 without steps).
    int32_t NextDifficulty(int32_t difficulty) const;

    std::string getId() const { return name_code.value_or(""); }

    static const RecordFields<DBEvent>& fields();
};
