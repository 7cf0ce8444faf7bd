// Rules of the battle-pass and season-event tables: the running season, the reward level of a point total,
// the season event's row and the lucky wheel.
#include "game/database/records/LiveEventTables.h"

#include <algorithm>
#include <cmath>

#include "game/database/RecordFields.h"

// Answers questions about event tables from rows the caller passes in, with time and random source
// also handed in, so the rules hold no state between calls. Lookups walk the rows in list order
// and return a shared row, or null when none fits, which makes row order part of the rules. Task
// selection filters by season and period before drawing or matching an action. The wheel reduces
// each slot to a usable weight, sums the weights and maps a draw onto them. The remaining
// functions bind record members to table columns and JSON names.
int32_t DBBattlePassSeason::DayIndex(const engine::DateTime& utcNow) const {
    // Days are full 24-hour spans from the start time, not calendar dates: 36 hours after the
    // start gives 1, and the first 24 hours give 0. Integer division drops the fraction toward
    // zero, so a moment 12 hours before the start also gives 0.
    const int64_t days = (utcNow - start_date).Ticks() / engine::TimeSpan::TicksPerDay;
    return static_cast<int32_t>(days);
}

// If several seasons run at the same time, the first in the list wins. Null rows are skipped.
std::shared_ptr<DBBattlePassSeason> DBBattlePassSeason::GetRunningSeason(
    const RecordList<DBBattlePassSeason>& rows, const engine::DateTime& utcNow) {
    for (const auto& row : rows)
        if (row && row->IsRunning(utcNow)) return row;
    return nullptr;
}

// Between seasons the last row of the list stands in, whatever its dates, so the result follows
// row order.
int32_t DBBattlePassSeason::GetCurrentSeasonNumber(const RecordList<DBBattlePassSeason>& rows,
                                                   const engine::DateTime& utcNow) {
    if (auto running = GetRunningSeason(rows, utcNow)) return running->season;
    // The emptiness test has to come first, because back() must not be called on an empty list. An
    // empty list or a null last row gives 0.
    return rows.empty() || !rows.back() ? 0 : rows.back()->season;
}

// A row without a type is neither daily nor weekly, so GetSeasonTasks leaves it out of both lists.
bool DBBattlePassTask::IsDaily() const {
    return type && equalsIgnoringCase(*type, "daily");
}

bool DBBattlePassTask::IsWeekly() const {
    return type && equalsIgnoringCase(*type, "weekly");
}

// The action text is matched against the member name of the variable, ignoring case. A renamed
// entry in the enumeration's name table would stop matching the configured rows.
bool DBBattlePassTask::CountsFor(BattlePassQuestVariable variable) const {
    return action && equalsIgnoringCase(*action, EnumToString(variable));
}

// With daily false, only rows marked weekly are taken, not everything that is not daily. Null rows
// are dropped here, so callers can use each returned task without a check.
RecordList<DBBattlePassTask> DBBattlePassTask::GetSeasonTasks(const RecordList<DBBattlePassTask>& rows,
                                                              int32_t season, bool daily) {
    RecordList<DBBattlePassTask> tasks;
    for (const auto& row : rows)
        if (row && row->season == season && (daily ? row->IsDaily() : row->IsWeekly())) tasks.push_back(row);
    return tasks;
}

// Draws without replacement, so a position in the candidate list is taken at most once. The
// candidates themselves are left unchanged.
RecordList<DBBattlePassTask> DBBattlePassTask::DrawTasks(const RecordList<DBBattlePassTask>& candidates,
                                                         int32_t count, engine::Random& random) {
    if (count < 1) return {};
    // Fewer rows than the count are all taken in list order; exactly as many are drawn, so in random order.
    if (candidates.size() < static_cast<size_t>(count)) return candidates;
    // A copy is needed because drawn entries are removed from it. It holds at least count entries
    // at this point, so it cannot run empty: 5 candidates and a count of 3 draw from 5, 4 and then
    // 3 entries.
    RecordList<DBBattlePassTask> pool = candidates;
    RecordList<DBBattlePassTask> drawn;
    for (int32_t i = 0; i < count; ++i) {
        const size_t pick = static_cast<size_t>(random.Below(pool.size()));
        // The row has to be stored before the erase, which moves later rows into its position.
        drawn.push_back(pool[pick]);
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(pick));
    }
    return drawn;
}

// Relies on GetSeasonTasks to have removed null rows. When several tasks share the variable, the
// first in list order is returned.
std::shared_ptr<DBBattlePassTask> DBBattlePassTask::FirstTaskFor(const RecordList<DBBattlePassTask>& rows,
                                                                 int32_t season, bool daily,
                                                                 BattlePassQuestVariable variable) {
    for (const auto& task : GetSeasonTasks(rows, season, daily))
        if (task->CountsFor(variable)) return task;
    return nullptr;
}

// Expects the rows of one season in ascending token order, since the walk stops at the first
// threshold above the points. With thresholds 0, 100 and 250, 120 points give the row at 100, and
// exactly 250 points give the last one. An empty list gives null.
std::shared_ptr<DBBattlePassReward> DBBattlePassReward::GetLevelRow(
    const RecordList<DBBattlePassReward>& seasonRows, int32_t points) {
    std::shared_ptr<DBBattlePassReward> level;
    for (const auto& row : seasonRows) {
        if (!row) continue;
        // The first non-null row is taken even when its threshold is not reached, so a player
        // below it still gets a level: thresholds 50 and 100 with 20 points give the row at 50. Of
        // rows with equal thresholds, the later one is kept.
        if (!level || row->token <= points) level = row;
        if (row->token > points) break;
    }
    return level;
}

// An absent date stays absent instead of being parsed as empty text.
std::optional<engine::DateTime> DBSeasonEventConfig::ParseDate(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    return engine::DateTime::Parse(*text);
}

// The first row is the season event; no dates are compared here. The result is null for an empty
// list, and also when the first entry itself is null.
std::shared_ptr<DBSeasonEventConfig> DBSeasonEventConfig::GetSeasonEvent(
    const RecordList<DBSeasonEventConfig>& rows) {
    return rows.empty() ? nullptr : rows.front();
}

std::shared_ptr<DBSeasonEventQuest> DBSeasonEventQuest::GetQuestForType(
    const RecordList<DBSeasonEventQuest>& rows, SeasonEventQuestType type) {
    // The name is built once, ahead of the loop. Unlike the battle-pass checks, the comparison is
    // case-sensitive, so the variable column has to spell the member name exactly.
    const std::string name = EnumToString(type);
    for (const auto& row : rows)
        if (row && row->variable == name) return row;
    return nullptr;
}

// A missing, negative, infinite or NaN rate counts as 0, which takes the slot out of the draw.
// Without this, a single NaN would turn the whole sum into NaN and no slot could be picked.
float DBSeasonEventItem::Weight() const {
    if (!data || !std::isfinite(data->spin_rate) || data->spin_rate < 0) return 0;
    return data->spin_rate;
}

// Goes through Weight so that the sum covers exactly the weights PickByDraw walks over. An empty
// list gives 0.
float DBSeasonEventItem::WeightSum(const RecordList<DBSeasonEventItem>& slots) {
    float sum = 0;
    for (const auto& slot : slots)
        if (slot) sum += slot->Weight();
    return sum;
}

// Each slot covers a stretch of the range from 0 to the sum, as long as its weight. For weights
// 10, 0 and 30 the sum is 40: a draw of 5 picks the first slot, a draw of 10 the third, and the
// second is never picked.
std::shared_ptr<DBSeasonEventItem> DBSeasonEventItem::PickByDraw(const RecordList<DBSeasonEventItem>& slots,
                                                                 float draw) {
    const float sum = WeightSum(slots);
    // The negated comparisons also reject NaN, for which every ordered comparison is false.
    // Writing them as sum <= 0 or draw < 0 would let NaN through.
    if (!(sum > 0) || !(draw >= 0) || draw > sum) return nullptr;
    float running = 0;
    std::shared_ptr<DBSeasonEventItem> lastWeighted;
    for (const auto& slot : slots) {
        // Weightless slots are skipped so that they cannot become lastWeighted and win a draw at
        // the top of the range.
        if (!slot || !(slot->Weight() > 0)) continue;
        running += slot->Weight();
        // The comparison is strict, so a draw that falls exactly on a boundary belongs to the next
        // weighted slot.
        if (running > draw) return slot;
        lastWeighted = slot;
    }
    // Only a draw at the very top of the range, or float rounding of the running sum, gets here.
    return lastWeighted;
}

std::shared_ptr<DBSeasonEventItem> DBSeasonEventItem::Spin(const RecordList<DBSeasonEventItem>& slots,
                                                           engine::Random& random) {
    const float sum = WeightSum(slots);
    // Returning before the draw leaves the random source untouched when no slot has a weight.
    if (!(sum > 0)) return nullptr;
    // The range uses the same sum that PickByDraw computes again from the same slots in the same
    // order, so the draw and its upper limit agree.
    return PickByDraw(slots, random.Range(0.0f, sum));
}

// The search starts at 1, so an empty list, or rows without data, still give level 1. Levels 1, 3
// and 2 give 3, as the rows need no order.
int32_t DBSeasonSpinItem::GetTopLevel(const RecordList<DBSeasonSpinItem>& rows) {
    int32_t top = 1;
    for (const auto& row : rows)
        if (row && row->data) top = std::max(top, row->data->level);
    return top;
}

// Keeps list order and returns an empty list when no row has the level. Rows without data belong
// to no level.
RecordList<DBSeasonSpinItem> DBSeasonSpinItem::GetByLevel(const RecordList<DBSeasonSpinItem>& rows,
                                                          int32_t level) {
    RecordList<DBSeasonSpinItem> matching;
    for (const auto& row : rows)
        if (row && row->data && row->data->level == level) matching.push_back(row);
    return matching;
}

// As in the other functions of this kind below, the list is a function-local static: built on
// first use, then returned by reference to each caller.
const RecordFields<BattlePassSeasonConfigData>& BattlePassSeasonConfigData::fields() {
    static const auto list = RecordFields<BattlePassSeasonConfigData>::plain()
                                 .field("token_ic", &BattlePassSeasonConfigData::token_ic)
                                 .field("top_bg_img", &BattlePassSeasonConfigData::top_bg_img)
                                 .field("battle_pass_name", &BattlePassSeasonConfigData::battle_pass_name);
    return list;
}

// The id is registered through key, the other members as columns. The JSON member is registered
// under two names, "db_data" and "data", so a rename has to consider both.
const RecordFields<DBBattlePassSeason>& DBBattlePassSeason::fields() {
    static const auto list = RecordFields<DBBattlePassSeason>::table("DBBattlePassSeason")
                                 .key("id", &DBBattlePassSeason::id)
                                 .column("version", &DBBattlePassSeason::version)
                                 .column("season", &DBBattlePassSeason::season)
                                 .column("show", &DBBattlePassSeason::show)
                                 .column("name_code", &DBBattlePassSeason::name_code)
                                 .column("start_date", &DBBattlePassSeason::start_date)
                                 .column("end_date", &DBBattlePassSeason::end_date)
                                 .jsonColumn("db_data", "data", &DBBattlePassSeason::data);
    return list;
}

// The list is empty because no member of this record is registered. A new member has to be added
// here before the list can describe it.
const RecordFields<BattlePassTaskConfigData>& BattlePassTaskConfigData::fields() {
    static const auto list = RecordFields<BattlePassTaskConfigData>::plain();
    return list;
}

const RecordFields<DBBattlePassTask>& DBBattlePassTask::fields() {
    static const auto list = RecordFields<DBBattlePassTask>::table("DBBattlePassTask")
                                 .key("id", &DBBattlePassTask::id)
                                 .column("version", &DBBattlePassTask::version)
                                 .column("season", &DBBattlePassTask::season)
                                 .column("quest_id", &DBBattlePassTask::quest_id)
                                 .column("type", &DBBattlePassTask::type)
                                 .column("action", &DBBattlePassTask::action)
                                 .column("goal", &DBBattlePassTask::goal)
                                 .jsonColumn("db_rewards", "rewards", &DBBattlePassTask::rewards)
                                 .jsonColumn("db_data", "data", &DBBattlePassTask::data);
    return list;
}

const RecordFields<BattlePassRewardConfigData>& BattlePassRewardConfigData::fields() {
    static const auto list = RecordFields<BattlePassRewardConfigData>::plain();
    return list;
}

// The token column is the threshold that GetLevelRow compares with the points. The two boxes and
// data are separate JSON columns, each with its own pair of names.
const RecordFields<DBBattlePassReward>& DBBattlePassReward::fields() {
    static const auto list = RecordFields<DBBattlePassReward>::table("DBBattlePassReward")
                                 .key("id", &DBBattlePassReward::id)
                                 .column("version", &DBBattlePassReward::version)
                                 .column("season", &DBBattlePassReward::season)
                                 .column("rewardId", &DBBattlePassReward::rewardId)
                                 .column("token", &DBBattlePassReward::token)
                                 .jsonColumn("db_box_normal", "box_normal", &DBBattlePassReward::box_normal)
                                 .jsonColumn("db_box_bp", "box_bp", &DBBattlePassReward::box_bp)
                                 .jsonColumn("db_data", "data", &DBBattlePassReward::data);
    return list;
}

const RecordFields<SeasonEventConfigData>& SeasonEventConfigData::fields() {
    static const auto list = RecordFields<SeasonEventConfigData>::plain()
                                 .field("currency1", &SeasonEventConfigData::currency1)
                                 .field("icon_url", &SeasonEventConfigData::icon_url)
                                 .field("spin_title_url", &SeasonEventConfigData::spin_title_url)
                                 .field("bg_img_url", &SeasonEventConfigData::bg_img_url);
    return list;
}

const RecordFields<DBSeasonEventConfig>& DBSeasonEventConfig::fields() {
    static const auto list = RecordFields<DBSeasonEventConfig>::table("DBSeasonEventConfig")
                                 .key("id", &DBSeasonEventConfig::id)
                                 .column("version", &DBSeasonEventConfig::version)
                                 .column("event_code", &DBSeasonEventConfig::event_code)
                                 .column("event_activity", &DBSeasonEventConfig::event_activity)
                                 .column("event_name", &DBSeasonEventConfig::event_name)
                                 .column("start_date", &DBSeasonEventConfig::start_date)
                                 .column("end_date", &DBSeasonEventConfig::end_date)
                                 .column("show_date", &DBSeasonEventConfig::show_date)
                                 .column("hide_date", &DBSeasonEventConfig::hide_date)
                                 .jsonColumn("db_data", "data", &DBSeasonEventConfig::data);
    return list;
}

// The variable column holds the text that GetQuestForType compares with the enumeration's member
// names.
const RecordFields<DBSeasonEventQuest>& DBSeasonEventQuest::fields() {
    static const auto list = RecordFields<DBSeasonEventQuest>::table("DBSeasonEventQuest")
                                 .key("id", &DBSeasonEventQuest::id)
                                 .column("version", &DBSeasonEventQuest::version)
                                 .column("event_code", &DBSeasonEventQuest::event_code)
                                 .column("questId", &DBSeasonEventQuest::questId)
                                 .jsonColumn("db_rewards", "rewards", &DBSeasonEventQuest::rewards)
                                 .column("variable", &DBSeasonEventQuest::variable)
                                 .column("value", &DBSeasonEventQuest::value);
    return list;
}

// The rate registered here is what Weight reads, so a slot whose data lacks a usable value drops
// out of the wheel.
const RecordFields<SeasonEventItemData>& SeasonEventItemData::fields() {
    static const auto list =
        RecordFields<SeasonEventItemData>::plain().field("spin_rate", &SeasonEventItemData::spin_rate);
    return list;
}

// Two JSON columns sit side by side: item_data and data. Only data feeds the weight of the slot.
const RecordFields<DBSeasonEventItem>& DBSeasonEventItem::fields() {
    static const auto list = RecordFields<DBSeasonEventItem>::table("DBSeasonEventItem")
                                 .key("id", &DBSeasonEventItem::id)
                                 .column("version", &DBSeasonEventItem::version)
                                 .column("event_code", &DBSeasonEventItem::event_code)
                                 .column("item_id", &DBSeasonEventItem::item_id)
                                 .jsonColumn("db_item_data", "item_data", &DBSeasonEventItem::item_data)
                                 .jsonColumn("db_data", "data", &DBSeasonEventItem::data);
    return list;
}

const RecordFields<SeasonRewardData>& SeasonRewardData::fields() {
    static const auto list = RecordFields<SeasonRewardData>::plain()
                                 .field("color", &SeasonRewardData::color)
                                 .field("size", &SeasonRewardData::size);
    return list;
}

const RecordFields<DBSeasonEventReward>& DBSeasonEventReward::fields() {
    static const auto list = RecordFields<DBSeasonEventReward>::table("DBSeasonEventReward")
                                 .key("id", &DBSeasonEventReward::id)
                                 .column("version", &DBSeasonEventReward::version)
                                 .column("event_code", &DBSeasonEventReward::event_code)
                                 .column("reward_id", &DBSeasonEventReward::reward_id)
                                 .column("type", &DBSeasonEventReward::type)
                                 .column("item_reward", &DBSeasonEventReward::item_reward)
                                 .column("day", &DBSeasonEventReward::day)
                                 .jsonColumn("db_data", "data", &DBSeasonEventReward::data);
    return list;
}

// The level registered here lies inside the JSON data, not in a column of its own, which is why
// GetTopLevel and GetByLevel check for data before comparing levels.
const RecordFields<SeasonSpinItemData>& SeasonSpinItemData::fields() {
    static const auto list = RecordFields<SeasonSpinItemData>::plain()
                                 .field("drop_after", &SeasonSpinItemData::drop_after)
                                 .field("color", &SeasonSpinItemData::color)
                                 .field("size", &SeasonSpinItemData::size)
                                 .field("id", &SeasonSpinItemData::id)
                                 .field("level", &SeasonSpinItemData::level);
    return list;
}

const RecordFields<DBSeasonSpinItem>& DBSeasonSpinItem::fields() {
    static const auto list = RecordFields<DBSeasonSpinItem>::table("DBSeasonSpinItem")
                                 .key("id", &DBSeasonSpinItem::id)
                                 .column("version", &DBSeasonSpinItem::version)
                                 .column("event_code", &DBSeasonSpinItem::event_code)
                                 .column("item", &DBSeasonSpinItem::item)
                                 .column("rate", &DBSeasonSpinItem::rate)
                                 .jsonColumn("db_data", "data", &DBSeasonSpinItem::data);
    return list;
}

const RecordFields<SeasonSpinPriceData>& SeasonSpinPriceData::fields() {
    static const auto list = RecordFields<SeasonSpinPriceData>::plain()
                                 .field("id", &SeasonSpinPriceData::id)
                                 .field("level", &SeasonSpinPriceData::level);
    return list;
}

// The data member is registered with jsonColumnAlsoInJson, where the other tables here use
// jsonColumn. Keep that difference when copying an entry from one list to another.
const RecordFields<DBSeasonSpinPrice>& DBSeasonSpinPrice::fields() {
    static const auto list = RecordFields<DBSeasonSpinPrice>::table("DBSeasonSpinPrice")
                                 .key("id", &DBSeasonSpinPrice::id)
                                 .column("version", &DBSeasonSpinPrice::version)
                                 .column("event_code", &DBSeasonSpinPrice::event_code)
                                 .column("roll_count", &DBSeasonSpinPrice::roll_count)
                                 .column("price", &DBSeasonSpinPrice::price)
                                 .jsonColumnAlsoInJson("db_data", "data", &DBSeasonSpinPrice::data);
    return list;
}
