// Rules of the gift, growth-fund and patrol tables.
#include "game/database/records/GiftTables.h"

int32_t DBDailyGift::DailyDayForLogin(int32_t loginDay) {
    const int32_t day = loginDay % 7;
    return day == 0 ? 7 : day;
}

std::optional<int32_t> DBDailyGift::ChestDayForLogin(int32_t loginDay) {
    if (loginDay % 2 != 0) return std::nullopt;
    const int32_t day = loginDay % 10;
    return day == 0 ? 10 : day;
}

RecordList<DBGrowthFund> DBGrowthFund::GetPackRows(const RecordList<DBGrowthFund>& rows,
                                                   GrowthFundPack pack) {
    const std::string name = EnumToString(pack);
    RecordList<DBGrowthFund> packRows;
    for (const auto& row : rows)
        if (row && row->pack == name) packRows.push_back(row);
    return packRows;
}

int32_t DBGrowthFund::CurrentStep(const RecordList<DBGrowthFund>& packRows, int32_t accountLevel) {
    int32_t step = 0;
    for (const auto& row : packRows) {
        if (!row || row->level > accountLevel) break;
        ++step;
    }
    return step;
}

std::shared_ptr<DBPatrol> DBPatrol::GetForLength(const RecordList<DBPatrol>& rows, int32_t patrolMinutes) {
    std::shared_ptr<DBPatrol> best;
    for (const auto& row : rows)
        if (row && row->minutes <= patrolMinutes && (!best || row->minutes > best->minutes)) best = row;
    return best;
}
