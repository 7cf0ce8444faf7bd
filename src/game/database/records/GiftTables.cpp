// Rules of the gift, growth-fund and patrol tables.
#include "game/database/records/GiftTables.h"

// Turns a running login day into the day of a gift row, selects growth-fund and patrol rows from
// lists handed in by the caller, and builds the field lists of these tables. The selection methods
// keep no state. For the growth fund, GetPackRows comes first and its result goes to CurrentStep,
// which would otherwise count steps across different packs. Patrol rows may come in any order,
// since the whole list is searched.
int32_t DBDailyGift::DailyDayForLogin(int32_t loginDay) {
    const int32_t day = loginDay % 7;
    // Moves remainder 0 to the end of the week: login day 13 gives 6, day 14 gives 7 and day 15
    // gives 1.
    return day == 0 ? 7 : day;
}

std::optional<int32_t> DBDailyGift::ChestDayForLogin(int32_t loginDay) {
    // Since 10 is even, the later modulo keeps an even day even, so positive login days yield 2,
    // 4, 6, 8 or 10: day 12 gives 2 and day 20 gives 10.
    if (loginDay % 2 != 0) return std::nullopt;
    const int32_t day = loginDay % 10;
    return day == 0 ? 10 : day;
}

RecordList<DBGrowthFund> DBGrowthFund::GetPackRows(const RecordList<DBGrowthFund>& rows,
                                                   GrowthFundPack pack) {
    // Rows hold the pack as text, so the enum is converted once before the loop. A row without a
    // pack matches no name, and null rows are skipped.
    const std::string name = EnumToString(pack);
    RecordList<DBGrowthFund> packRows;
    for (const auto& row : rows)
        if (row && row->pack == name) packRows.push_back(row);
    return packRows;
}

int32_t DBGrowthFund::CurrentStep(const RecordList<DBGrowthFund>& packRows, int32_t accountLevel) {
    int32_t step = 0;
    for (const auto& row : packRows) {
        // Stops at the first unreached or null row instead of skipping it, which relies on rising
        // levels. At account level 12, levels 5, 10, 20 give 2 steps, but 5, 20, 10 would give
        // only 1.
        if (!row || row->level > accountLevel) break;
        ++step;
    }
    return step;
}

// With rows for 30, 60 and 120 minutes, a 90-minute patrol gets the 60 row and a 20-minute patrol
// gets null, so callers must check the result.
std::shared_ptr<DBPatrol> DBPatrol::GetForLength(const RecordList<DBPatrol>& rows, int32_t patrolMinutes) {
    std::shared_ptr<DBPatrol> best;
    for (const auto& row : rows)
        if (row && row->minutes <= patrolMinutes && (!best || row->minutes > best->minutes)) best = row;
    return best;
}

const RecordFields<DailyGiftDataConfig>& DailyGiftDataConfig::fields() {
    static const auto list = RecordFields<DailyGiftDataConfig>::plain();
    return list;
}

const RecordFields<DBDailyGift>& DBDailyGift::fields() {
    static const auto list = RecordFields<DBDailyGift>::table("DBDailyGift")
                                 .key("id", &DBDailyGift::id)
                                 .column("version", &DBDailyGift::version)
                                 .column("reward_id", &DBDailyGift::reward_id)
                                 .column("type", &DBDailyGift::type)
                                 .column("day", &DBDailyGift::day)
                                 .jsonColumn("db_rewards", "rewards", &DBDailyGift::rewards)
                                 .jsonColumn("db_data", "data", &DBDailyGift::data);
    return list;
}

const RecordFields<DBGrowthFund>& DBGrowthFund::fields() {
    static const auto list = RecordFields<DBGrowthFund>::table("DBGrowthFund")
                                 .key("id", &DBGrowthFund::id)
                                 .column("version", &DBGrowthFund::version)
                                 .column("fundId", &DBGrowthFund::fundId)
                                 .column("pack", &DBGrowthFund::pack)
                                 .column("level", &DBGrowthFund::level)
                                 .jsonColumn("db_reward_free", "reward_free", &DBGrowthFund::reward_free)
                                 .jsonColumn("db_reward_fund1", "reward_fund1", &DBGrowthFund::reward_fund1)
                                 .jsonColumn("db_reward_fund2", "reward_fund2", &DBGrowthFund::reward_fund2);
    return list;
}

const RecordFields<DBPatrol>& DBPatrol::fields() {
    static const auto list = RecordFields<DBPatrol>::table("DBPatrol")
                                 .key("id", &DBPatrol::id)
                                 .column("version", &DBPatrol::version)
                                 .column("minutes", &DBPatrol::minutes)
                                 .column("gold_scale", &DBPatrol::gold_scale);
    return list;
}

const RecordFields<DBTreasure>& DBTreasure::fields() {
    // The position of a number in worlds is its world index, as AmountForWorld reads it, so
    // reordering the list changes the amounts.
    static const auto list = RecordFields<DBTreasure>::table("DBTreasure")
                                 .key("id", &DBTreasure::id)
                                 .column("version", &DBTreasure::version)
                                 .column("item", &DBTreasure::item)
                                 .column("weight", &DBTreasure::weight)
                                 .jsonColumn("db_worlds", "worlds", &DBTreasure::worlds);
    return list;
}
