// Rules of the battle-pass and season-event tables: the running season, the reward level of a point total,
// the season event's row and the lucky wheel.
#include "game/database/records/LiveEventTables.h"

#include <algorithm>
#include <cmath>

#include "game/database/RecordFields.h"

int32_t DBBattlePassSeason::DayIndex(const engine::DateTime& utcNow) const {
    const int64_t days = (utcNow - start_date).Ticks() / engine::TimeSpan::TicksPerDay;
    return static_cast<int32_t>(days);
}

std::shared_ptr<DBBattlePassSeason> DBBattlePassSeason::GetRunningSeason(
    const RecordList<DBBattlePassSeason>& rows, const engine::DateTime& utcNow) {
    for (const auto& row : rows)
        if (row && row->IsRunning(utcNow)) return row;
    return nullptr;
}

int32_t DBBattlePassSeason::GetCurrentSeasonNumber(const RecordList<DBBattlePassSeason>& rows,
                                                   const engine::DateTime& utcNow) {
    if (auto running = GetRunningSeason(rows, utcNow)) return running->season;
    return rows.empty() || !rows.back() ? 0 : rows.back()->season;
}

bool DBBattlePassTask::IsDaily() const {
    return type && equalsIgnoringCase(*type, "daily");
}

bool DBBattlePassTask::IsWeekly() const {
    return type && equalsIgnoringCase(*type, "weekly");
}

bool DBBattlePassTask::CountsFor(BattlePassQuestVariable variable) const {
    return action && equalsIgnoringCase(*action, EnumToString(variable));
}

RecordList<DBBattlePassTask> DBBattlePassTask::GetSeasonTasks(const RecordList<DBBattlePassTask>& rows,
                                                              int32_t season, bool daily) {
    RecordList<DBBattlePassTask> tasks;
    for (const auto& row : rows)
        if (row && row->season == season && (daily ? row->IsDaily() : row->IsWeekly())) tasks.push_back(row);
    return tasks;
}

RecordList<DBBattlePassTask> DBBattlePassTask::DrawTasks(const RecordList<DBBattlePassTask>& candidates,
                                                         int32_t count, engine::Random& random) {
    if (count < 1) return {};
    if (candidates.size() <= static_cast<size_t>(count)) return candidates;
    RecordList<DBBattlePassTask> pool = candidates;
    RecordList<DBBattlePassTask> drawn;
    for (int32_t i = 0; i < count; ++i) {
        const size_t pick = static_cast<size_t>(random.Below(pool.size()));
        drawn.push_back(pool[pick]);
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(pick));
    }
    return drawn;
}

std::shared_ptr<DBBattlePassTask> DBBattlePassTask::FirstTaskFor(const RecordList<DBBattlePassTask>& rows,
                                                                 int32_t season, bool daily,
                                                                 BattlePassQuestVariable variable) {
    for (const auto& task : GetSeasonTasks(rows, season, daily))
        if (task->CountsFor(variable)) return task;
    return nullptr;
}

std::shared_ptr<DBBattlePassReward> DBBattlePassReward::GetLevelRow(
    const RecordList<DBBattlePassReward>& seasonRows, int32_t points) {
    std::shared_ptr<DBBattlePassReward> level;
    for (const auto& row : seasonRows) {
        if (!row) continue;
        if (!level || row->token <= points) level = row;
        if (row->token > points) break;
    }
    return level;
}

std::optional<engine::DateTime> DBSeasonEventConfig::ParseDate(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    return engine::DateTime::Parse(*text);
}

std::shared_ptr<DBSeasonEventConfig> DBSeasonEventConfig::GetSeasonEvent(
    const RecordList<DBSeasonEventConfig>& rows) {
    return rows.empty() ? nullptr : rows.front();
}

std::shared_ptr<DBSeasonEventQuest> DBSeasonEventQuest::GetQuestForType(
    const RecordList<DBSeasonEventQuest>& rows, SeasonEventQuestType type) {
    const std::string name = EnumToString(type);
    for (const auto& row : rows)
        if (row && row->variable == name) return row;
    return nullptr;
}

float DBSeasonEventItem::Weight() const {
    if (!data || !std::isfinite(data->spin_rate) || data->spin_rate < 0) return 0;
    return data->spin_rate;
}

float DBSeasonEventItem::WeightSum(const RecordList<DBSeasonEventItem>& slots) {
    float sum = 0;
    for (const auto& slot : slots)
        if (slot) sum += slot->Weight();
    return sum;
}

std::shared_ptr<DBSeasonEventItem> DBSeasonEventItem::PickByDraw(const RecordList<DBSeasonEventItem>& slots,
                                                                 float draw) {
    const float sum = WeightSum(slots);
    if (!(sum > 0) || !(draw >= 0) || draw > sum) return nullptr;
    float running = 0;
    std::shared_ptr<DBSeasonEventItem> lastWeighted;
    for (const auto& slot : slots) {
        if (!slot || !(slot->Weight() > 0)) continue;
        running += slot->Weight();
        if (running > draw) return slot;
        lastWeighted = slot;
    }
    // Only a draw at the very top of the range, or float rounding of the running sum, gets here.
    return lastWeighted;
}

std::shared_ptr<DBSeasonEventItem> DBSeasonEventItem::Spin(const RecordList<DBSeasonEventItem>& slots,
                                                           engine::Random& random) {
    const float sum = WeightSum(slots);
    if (!(sum > 0)) return nullptr;
    return PickByDraw(slots, random.Range(0.0f, sum));
}

int32_t DBSeasonSpinItem::GetTopLevel(const RecordList<DBSeasonSpinItem>& rows) {
    int32_t top = 1;
    for (const auto& row : rows)
        if (row && row->data) top = std::max(top, row->data->level);
    return top;
}

RecordList<DBSeasonSpinItem> DBSeasonSpinItem::GetByLevel(const RecordList<DBSeasonSpinItem>& rows,
                                                          int32_t level) {
    RecordList<DBSeasonSpinItem> matching;
    for (const auto& row : rows)
        if (row && row->data && row->data->level == level) matching.push_back(row);
    return matching;
}
