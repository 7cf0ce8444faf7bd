// Rules of the side-mode tables: the boost draw, the challenge bonus steps, glove bonuses and the event
// calendar.
#include "game/database/records/SideModeTables.h"

#include <algorithm>

// Draws weighted boosts, totals challenge bonus steps, builds glove bonuses, finds an event's
// current or next run, and registers the record types with the mapper. For a boost, the caller
// takes WeightSum first, chooses a number from 1 to that sum, and passes it with the same rows to
// PickByDraw; both skip the same rows, so the number lands on a weighted one. Glove bonuses go
// through FromRowByName, which FromRow calls before setting the value type. The event calendar
// works in ticks since start_date. The fields() functions each build a static list on the first
// call and return a reference to it, so later calls share one list.
int64_t DBFallenWarriorBoost::WeightSum(const RecordList<DBFallenWarriorBoost>& rows) {
    // The sum is 64-bit because the weights are 32-bit and several large ones could pass the range
    // of int32_t. It stays 0 when no row has a positive weight, and PickByDraw then finds nothing
    // for any draw.
    int64_t sum = 0;
    for (const auto& row : rows)
        if (row && row->chance_weight > 0) sum += row->chance_weight;
    return sum;
}

// Walks the rows in list order and gives each weighted row a stretch of draws as long as its
// weight. With weights 50, 0 and 30, draws 1 to 50 pick the first row, 51 to 80 pick the third,
// and 81 picks none. Reordering the rows changes which draw hits which row, but not their chances.
std::shared_ptr<DBFallenWarriorBoost> DBFallenWarriorBoost::PickByDraw(
    const RecordList<DBFallenWarriorBoost>& rows, int64_t draw) {
    // Without this test a draw of 0 or less would pick the first weighted row, since its running
    // sum already reaches the draw.
    if (draw < 1) return nullptr;
    int64_t running = 0;
    for (const auto& row : rows) {
        // This must skip the same rows as WeightSum. A negative weight added here would lower the
        // running sum and shift the stretches of the rows after it.
        if (!row || row->chance_weight <= 0) continue;
        running += row->chance_weight;
        if (running >= draw) return row;
    }
    return nullptr;
}

// Keeps two running counters and stores a copy of both after each row. The rows IncreaseLevel,
// IncreaseGrade, IncreaseLevel give (1,0), (1,1), (2,1). The counters go up by one per matching
// row; the row's own `level` and `value` play no part.
std::vector<std::pair<int32_t, int32_t>> DBChallengeBalrogBonus::StepTotals(
    const RecordList<DBChallengeBalrogBonus>& rows) {
    std::vector<std::pair<int32_t, int32_t>> totals;
    int32_t level = 0;
    int32_t grade = 0;
    for (const auto& row : rows) {
        if (row && row->bonus == "IncreaseLevel") ++level;
        if (row && row->bonus == "IncreaseGrade") ++grade;
        // Added even for a null row or one with another bonus or none, which repeats the previous
        // totals. Entry i of the result therefore belongs to row i of the list.
        totals.emplace_back(level, grade);
    }
    return totals;
}

// Copies the name and stat from the row and computes the value for the given level. `special` is
// not set here and keeps its default of 0.
GloveBonusModel GloveBonusModel::FromRowByName(const DBChallengeBalrogBoost& row, int32_t level,
                                               const Evaluate& evaluate) {
    GloveBonusModel model;
    model.namecode = row.namecode;
    model.level = level;
    model.stat = row.stat;
    // The whole `&&` test is the condition of the choice. Checking `evaluate` as well matters
    // because calling an empty std::function throws; with no formula or no evaluator the value is
    // 0.
    model.value = row.fn_value && evaluate ? evaluate(*row.fn_value, level) : 0.0;
    model.value_type = 1;
    return model;
}

GloveBonusModel GloveBonusModel::FromRow(const DBChallengeBalrogBoost& row, int32_t level,
                                         const Evaluate& evaluate) {
    // Takes everything from the other builder, so a field added there reaches both; only
    // value_type is decided again below.
    GloveBonusModel model = FromRowByName(row, level, evaluate);
    // An absent stat does not compare equal to the text, so such a row gets 1 like an ordinary
    // stat.
    model.value_type = row.stat == "GradeIncrease" ? 0 : 1;
    return model;
}

namespace {

template <class V>
V entryOf(const std::vector<V>& list, int32_t position) {
    // Accepts positions from 0 to size - 1. For a list of three, positions -1 and 3 both give V{},
    // which is 0 for a number and an empty text for a string, so an event row may hold shorter
    // lists than it has difficulty steps.
    if (position < 0 || static_cast<size_t>(position) >= list.size()) return V{};
    return list[static_cast<size_t>(position)];
}

// Whole days as ticks; beyond the calendar's span (about 3.65 million days) every count acts alike, so
// larger ones are held there instead of overflowing.
int64_t daysToTicks(int64_t days) {
    constexpr int64_t span = 3'660'000;
    // The clamp has to come before the multiplication, since it is the product that could
    // overflow. Negative counts stay negative: a negative duration gives a negative length, and no
    // elapsed time of 0 or more is below it, so such an event is not reported as running.
    return std::clamp(days, -span, span) * engine::TimeSpan::TicksPerDay;
}

}  // namespace

// The difficulty is used directly as a list index, so steps count from 0, in line with
// NextDifficulty wrapping to 0.
float DBEVentData::EnemyHpIncrease(int32_t difficulty) const {
    return entryOf(ehpi, difficulty);
}

float DBEVentData::EnemyDamageIncrease(int32_t difficulty) const {
    return entryOf(edmgi, difficulty);
}

// Returns the step's text whole; splitting it at the commas is left to the caller.
std::string DBEVentData::PossibleRewards(int32_t difficulty) const {
    return entryOf(prewards, difficulty);
}

// Measures the time since start_date, rounds it down to the start of a repeat, and checks whether
// that run is still open. With day_repeat 7 and duration 3, 16.5 days after the start gives day
// 16, 16 % 7 = 2 and a run start at day 14; 2.5 days have passed, so it is running. At day 17
// exactly 3 days have passed, so the run is over and the one at day 21 is returned.
EventWindow DBEvent::GetWindow(const engine::DateTime& now) const {
    constexpr int64_t day = engine::TimeSpan::TicksPerDay;
    const int64_t length = daysToTicks(duration);
    // Builds the result for a run that starts offsetTicks after start_date. `running` is passed in
    // by the branches below, which compare ticks with `length`; it is not derived from `end`,
    // which lies one second before that limit.
    auto window = [&](int64_t offsetTicks, bool running) {
        engine::DateTime start = start_date.AddTicks(offsetTicks);
        return EventWindow{running, start, start.AddTicks(length).AddSeconds(-1)};
    };
    const int64_t elapsed = (now - start_date).Ticks();
    // Before the first run, and for a single run, the run is the first one.
    if (elapsed < 0) return window(0, false);
    // This return also protects the modulo below, which would divide by zero for a day_repeat of
    // 0.
    if (day_repeat < 1) return window(0, elapsed < length);
    // Integer division drops the part of a day. It rounds toward zero, so half a day before the
    // start would also count as day 0; the earlier return for negative elapsed time keeps that
    // case out.
    const int64_t days = elapsed / day;
    // Subtracting the remainder gives the last multiple of day_repeat that is not after today. The
    // result is at most `days`, so turning it back into ticks cannot exceed `elapsed`.
    const int64_t runStart = (days - days % day_repeat) * day;
    if (elapsed - runStart < length) return window(runStart, true);
    // The current run is over, so the answer is the following one, a full repeat later. When
    // duration is at least day_repeat this line is not reached, because the previous run is still
    // open when the next begins.
    return window(runStart + daysToTicks(day_repeat), false);
}

// With `difficult` at 3 the steps go 0, 1, 2 and back to 0.
int32_t DBEvent::NextDifficulty(int32_t difficulty) const {
    if (difficult < 1) return 0;
    int32_t next = difficulty + 1;
    // A step that is already past the end wraps to 0 too, for example 7 with three steps. The
    // negative test covers inputs below -1: -5 would give -4, which is not a valid index, and
    // becomes 0.
    return next >= difficult || next < 0 ? 0 : next;
}

// Registered with plain(), without a table name, because it is stored inside the stat_sub column
// of DBBossRaid and has no rows of its own.
const RecordFields<BossRaidStatSub>& BossRaidStatSub::fields() {
    static const auto list = RecordFields<BossRaidStatSub>::plain()
                                 .field("hp", &BossRaidStatSub::hp)
                                 .field("atk", &BossRaidStatSub::atk);
    return list;
}

const RecordFields<DBBossRaid>& DBBossRaid::fields() {
    static const auto list = RecordFields<DBBossRaid>::table("DBBossRaid")
                                 .key("id", &DBBossRaid::id)
                                 .column("version", &DBBossRaid::version)
                                 .column("level", &DBBossRaid::level)
                                 .column("atk_scale", &DBBossRaid::atk_scale)
                                 .column("hp_scale", &DBBossRaid::hp_scale)
                                 .column("reward", &DBBossRaid::reward)
                                 .jsonColumn("db_stat_sub", "stat_sub", &DBBossRaid::stat_sub);
    return list;
}

// Both `hp` and `reward` are texts here, whereas the boss raid's reward is a plain integer, so
// code shared between the modes cannot treat the two rewards alike.
const RecordFields<DBGoldRush>& DBGoldRush::fields() {
    static const auto list = RecordFields<DBGoldRush>::table("DBGoldRush")
                                 .key("id", &DBGoldRush::id)
                                 .column("version", &DBGoldRush::version)
                                 .column("level", &DBGoldRush::level)
                                 .column("hp", &DBGoldRush::hp)
                                 .column("reward", &DBGoldRush::reward);
    return list;
}

// Has the same two names as BossRaidStatSub but holds doubles instead of floats, so the two types
// are not interchangeable.
const RecordFields<FallenWarriorStatSub>& FallenWarriorStatSub::fields() {
    static const auto list = RecordFields<FallenWarriorStatSub>::plain()
                                 .field("hp", &FallenWarriorStatSub::hp)
                                 .field("atk", &FallenWarriorStatSub::atk);
    return list;
}

const RecordFields<DBFallenWarrior>& DBFallenWarrior::fields() {
    static const auto list = RecordFields<DBFallenWarrior>::table("DBFallenWarrior")
                                 .key("id", &DBFallenWarrior::id)
                                 .column("version", &DBFallenWarrior::version)
                                 .column("level", &DBFallenWarrior::level)
                                 .column("atk_scale", &DBFallenWarrior::atk_scale)
                                 .column("hp_scale", &DBFallenWarrior::hp_scale)
                                 .column("reward", &DBFallenWarrior::reward)
                                 .jsonColumn("db_stat_sub", "stat_sub", &DBFallenWarrior::stat_sub);
    return list;
}

// chance_weight drives both WeightSum and PickByDraw. Its default of 0 keeps a row out of the draw
// until it is given a weight.
const RecordFields<DBFallenWarriorBoost>& DBFallenWarriorBoost::fields() {
    static const auto list = RecordFields<DBFallenWarriorBoost>::table("DBFallenWarriorBoost")
                                 .key("id", &DBFallenWarriorBoost::id)
                                 .column("version", &DBFallenWarriorBoost::version)
                                 .column("name_code", &DBFallenWarriorBoost::name_code)
                                 .column("boost_type", &DBFallenWarriorBoost::boost_type)
                                 .column("value", &DBFallenWarriorBoost::value)
                                 .column("chance_weight", &DBFallenWarriorBoost::chance_weight);
    return list;
}

const RecordFields<TyrantDragonItemRewardData>& TyrantDragonItemRewardData::fields() {
    static const auto list = RecordFields<TyrantDragonItemRewardData>::plain()
                                 .field("common", &TyrantDragonItemRewardData::common)
                                 .field("uncommon", &TyrantDragonItemRewardData::uncommon)
                                 .field("rare", &TyrantDragonItemRewardData::rare)
                                 .field("epic", &TyrantDragonItemRewardData::epic)
                                 .field("legendary", &TyrantDragonItemRewardData::legendary)
                                 .field("mythic", &TyrantDragonItemRewardData::mythic)
                                 .field("exotic", &TyrantDragonItemRewardData::exotic);
    return list;
}

// Unlike stat_sub in the boss raid and fallen warrior rows, item_reward has no default object, so
// check that it is present before reading the shard counts.
const RecordFields<DBTyrantDragon>& DBTyrantDragon::fields() {
    static const auto list = RecordFields<DBTyrantDragon>::table("DBTyrantDragon")
                                 .key("id", &DBTyrantDragon::id)
                                 .column("version", &DBTyrantDragon::version)
                                 .column("namecode", &DBTyrantDragon::namecode)
                                 .column("level", &DBTyrantDragon::level)
                                 .column("atk", &DBTyrantDragon::atk)
                                 .column("hp", &DBTyrantDragon::hp)
                                 .column("reward", &DBTyrantDragon::reward)
                                 .jsonColumn("db_item_reward", "item_reward", &DBTyrantDragon::item_reward);
    return list;
}

const RecordFields<DBChallengeBalrog>& DBChallengeBalrog::fields() {
    static const auto list = RecordFields<DBChallengeBalrog>::table("DBChallengeBalrog")
                                 .key("id", &DBChallengeBalrog::id)
                                 .column("version", &DBChallengeBalrog::version)
                                 .column("level", &DBChallengeBalrog::level)
                                 .column("atk_scale", &DBChallengeBalrog::atk_scale)
                                 .column("hp_scale", &DBChallengeBalrog::hp_scale);
    return list;
}

// StepTotals reads just the `bonus` text of these rows, and reads it exactly: a different spelling
// or case counts toward neither total.
const RecordFields<DBChallengeBalrogBonus>& DBChallengeBalrogBonus::fields() {
    static const auto list = RecordFields<DBChallengeBalrogBonus>::table("DBChallengeBalrogBonus")
                                 .key("id", &DBChallengeBalrogBonus::id)
                                 .column("version", &DBChallengeBalrogBonus::version)
                                 .column("level", &DBChallengeBalrogBonus::level)
                                 .column("bonus", &DBChallengeBalrogBonus::bonus)
                                 .column("value", &DBChallengeBalrogBonus::value);
    return list;
}

// fn_value is kept as formula text and becomes a number in the GloveBonusModel builders, once for
// each level asked for.
const RecordFields<DBChallengeBalrogBoost>& DBChallengeBalrogBoost::fields() {
    static const auto list = RecordFields<DBChallengeBalrogBoost>::table("DBChallengeBalrogBoost")
                                 .key("id", &DBChallengeBalrogBoost::id)
                                 .column("version", &DBChallengeBalrogBoost::version)
                                 .column("namecode", &DBChallengeBalrogBoost::namecode)
                                 .column("stat", &DBChallengeBalrogBoost::stat)
                                 .column("fn_value", &DBChallengeBalrogBoost::fn_value)
                                 .column("rate", &DBChallengeBalrogBoost::rate);
    return list;
}

// Uses plain() since the model is computed from a boost row and has no table.
const RecordFields<GloveBonusModel>& GloveBonusModel::fields() {
    static const auto list = RecordFields<GloveBonusModel>::plain()
                                 .field("namecode", &GloveBonusModel::namecode)
                                 .field("level", &GloveBonusModel::level)
                                 .field("stat", &GloveBonusModel::stat)
                                 .field("special", &GloveBonusModel::special)
                                 .field("value", &GloveBonusModel::value)
                                 .field("value_type", &GloveBonusModel::value_type);
    return list;
}

// ehpi, edmgi and prewards are lists indexed by difficulty step and are best read through the
// accessors above, which handle steps outside the list.
const RecordFields<DBEVentData>& DBEVentData::fields() {
    static const auto list = RecordFields<DBEVentData>::plain()
                                 .field("ehpi", &DBEVentData::ehpi)
                                 .field("edmgi", &DBEVentData::edmgi)
                                 .field("rehpi", &DBEVentData::rehpi)
                                 .field("maxshe", &DBEVentData::maxshe)
                                 .field("maxshr", &DBEVentData::maxshr)
                                 .field("redmgi", &DBEVentData::redmgi)
                                 .field("enemy_v", &DBEVentData::enemy_v)
                                 .field("v_effect", &DBEVentData::v_effect)
                                 .field("prewards", &DBEVentData::prewards)
                                 .field("sh_gacha", &DBEVentData::sh_gacha)
                                 .field("gacha_diff", &DBEVentData::gacha_diff);
    return list;
}

// The key registered here is the numeric id, while getId() returns name_code, or an empty text
// without one; do not use one in place of the other. `version` is an integer here, but an optional
// text in the other tables of this group.
const RecordFields<DBEvent>& DBEvent::fields() {
    static const auto list = RecordFields<DBEvent>::table("DBEvent")
                                 .key("id", &DBEvent::id)
                                 .column("version", &DBEvent::version)
                                 .column("name_code", &DBEvent::name_code)
                                 .column("start_date", &DBEvent::start_date)
                                 .column("day_repeat", &DBEvent::day_repeat)
                                 .column("duration", &DBEvent::duration)
                                 .column("stamina", &DBEvent::stamina)
                                 .column("worldId", &DBEvent::worldId)
                                 .column("daily_cap", &DBEvent::daily_cap)
                                 .column("recharge_price", &DBEvent::recharge_price)
                                 .column("max_recharge", &DBEvent::max_recharge)
                                 .column("difficult", &DBEvent::difficult)
                                 .jsonColumn("db_data", "data", &DBEvent::data);
    return list;
}
