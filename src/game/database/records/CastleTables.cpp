// Rules of the castle tables: research steps by node level and the graveyard reward cycle.
#include "game/database/records/CastleTables.h"

// Selects the rows of one research node, looks up its next step and current value by level, and
// advances the graveyard reward index. The lookups go by position and do not read a row's level
// member, so they need the list from GetNodeRows, which keeps the incoming order, with levels
// rising from 1 without gaps.
RecordList<DBResearch> DBResearch::GetNodeRows(const RecordList<DBResearch>& rows, std::string_view type) {
    RecordList<DBResearch> node;
    for (const auto& row : rows)
        if (row && row->type && *row->type == type) node.push_back(row);
    return node;
}

// With three rows, level 0 gives the first, level 2 the last and level 3 nullptr.
std::shared_ptr<DBResearch> DBResearch::GetNextStep(const RecordList<DBResearch>& nodeRows, int32_t level) {
    if (level < 0 || static_cast<size_t>(level) >= nodeRows.size()) return nullptr;
    return nodeRows[static_cast<size_t>(level)];
}

float DBResearch::GetValueInEffect(const RecordList<DBResearch>& nodeRows, int32_t level) {
    // The upper bound is one higher than in GetNextStep: at level 3 of 3 the last row's value
    // still counts.
    if (level < 1 || static_cast<size_t>(level) > nodeRows.size()) return 0;
    const auto& row = nodeRows[static_cast<size_t>(level) - 1];
    return row ? row->value : 0;
}

int32_t DBGraveyardReward::NextIndex(int32_t index, int32_t rowCount) {
    if (rowCount < 1) return index;
    // With 5 rows, 1 leads to 2 and 4 to 0. The 64-bit sum keeps the largest index from
    // overflowing.
    const int64_t next = (static_cast<int64_t>(index) + 1) % rowCount;
    // The remainder of a negative number is negative: index -4 with 5 rows gives -3, shifted to 2.
    return static_cast<int32_t>(next < 0 ? next + rowCount : next);
}

const RecordFields<DBResearch>& DBResearch::fields() {
    static const auto list = RecordFields<DBResearch>::table("DBResearch")
                                 .key("id", &DBResearch::id)
                                 .column("version", &DBResearch::version)
                                 .column("namecode", &DBResearch::namecode)
                                 .column("type", &DBResearch::type)
                                 .column("boost", &DBResearch::boost)
                                 .column("level", &DBResearch::level)
                                 .column("value", &DBResearch::value)
                                 .column("value_type", &DBResearch::value_type)
                                 .column("cost", &DBResearch::cost)
                                 .column("research_time", &DBResearch::research_time);
    return list;
}

// Rewards and data are separate JSON columns.
const RecordFields<DBGraveyardReward>& DBGraveyardReward::fields() {
    static const auto list = RecordFields<DBGraveyardReward>::table("DBGraveyardReward")
                                 .key("id", &DBGraveyardReward::id)
                                 .column("version", &DBGraveyardReward::version)
                                 .column("index", &DBGraveyardReward::index)
                                 .column("category", &DBGraveyardReward::category)
                                 .jsonColumn("db_rewards", "rewards", &DBGraveyardReward::rewards)
                                 .jsonColumn("db_data", "data", &DBGraveyardReward::data);
    return list;
}
