// Rules of the side-mode tables: the boost draw, the challenge bonus steps, glove bonuses and the event
// calendar.
#include "game/database/records/SideModeTables.h"

#include <algorithm>

int64_t DBFallenWarriorBoost::WeightSum(const RecordList<DBFallenWarriorBoost>& rows) {
    int64_t sum = 0;
    for (const auto& row : rows)
        if (row && row->chance_weight > 0) sum += row->chance_weight;
    return sum;
}

std::shared_ptr<DBFallenWarriorBoost> DBFallenWarriorBoost::PickByDraw(
    const RecordList<DBFallenWarriorBoost>& rows, int64_t draw) {
    if (draw < 1) return nullptr;
    int64_t running = 0;
    for (const auto& row : rows) {
        if (!row || row->chance_weight <= 0) continue;
        running += row->chance_weight;
        if (running >= draw) return row;
    }
    return nullptr;
}

std::vector<std::pair<int32_t, int32_t>> DBChallengeBalrogBonus::StepTotals(
    const RecordList<DBChallengeBalrogBonus>& rows) {
    std::vector<std::pair<int32_t, int32_t>> totals;
    int32_t level = 0;
    int32_t grade = 0;
    for (const auto& row : rows) {
        if (row && row->bonus == "IncreaseLevel") ++level;
        if (row && row->bonus == "IncreaseGrade") ++grade;
        totals.emplace_back(level, grade);
    }
    return totals;
}

GloveBonusModel GloveBonusModel::FromRowByName(const DBChallengeBalrogBoost& row, int32_t level,
                                               const Evaluate& evaluate) {
    GloveBonusModel model;
    model.namecode = row.namecode;
    model.level = level;
    model.stat = row.stat;
    model.value = row.fn_value && evaluate ? evaluate(*row.fn_value, level) : 0.0;
    model.value_type = 1;
    return model;
}

GloveBonusModel GloveBonusModel::FromRow(const DBChallengeBalrogBoost& row, int32_t level,
                                         const Evaluate& evaluate) {
    GloveBonusModel model = FromRowByName(row, level, evaluate);
    model.value_type = row.stat == "GradeIncrease" ? 0 : 1;
    return model;
}

namespace {

template <class V>
V entryOf(const std::vector<V>& list, int32_t position) {
    if (position < 0 || static_cast<size_t>(position) >= list.size()) return V{};
    return list[static_cast<size_t>(position)];
}

// Whole days as ticks; beyond the calendar's span (about 3.65 million days) every count acts alike, so
// larger ones are held there instead of overflowing.
int64_t daysToTicks(int64_t days) {
    constexpr int64_t span = 3'660'000;
    return std::clamp(days, -span, span) * engine::TimeSpan::TicksPerDay;
}

}  // namespace

float DBEVentData::EnemyHpIncrease(int32_t difficulty) const {
    return entryOf(ehpi, difficulty);
}

float DBEVentData::EnemyDamageIncrease(int32_t difficulty) const {
    return entryOf(edmgi, difficulty);
}

std::string DBEVentData::PossibleRewards(int32_t difficulty) const {
    return entryOf(prewards, difficulty);
}

EventWindow DBEvent::GetWindow(const engine::DateTime& now) const {
    constexpr int64_t day = engine::TimeSpan::TicksPerDay;
    const int64_t length = daysToTicks(duration);
    auto window = [&](int64_t offsetTicks, bool running) {
        engine::DateTime start = start_date.AddTicks(offsetTicks);
        return EventWindow{running, start, start.AddTicks(length).AddSeconds(-1)};
    };
    const int64_t elapsed = (now - start_date).Ticks();
    // Before the first run, and for a single run, the run is the first one.
    if (elapsed < 0) return window(0, false);
    if (day_repeat < 1) return window(0, elapsed < length);
    const int64_t days = elapsed / day;
    const int64_t runStart = (days - days % day_repeat) * day;
    if (elapsed - runStart < length) return window(runStart, true);
    return window(runStart + daysToTicks(day_repeat), false);
}

int32_t DBEvent::NextDifficulty(int32_t difficulty) const {
    if (difficult < 1) return 0;
    int32_t next = difficulty + 1;
    return next >= difficult || next < 0 ? 0 : next;
}
