// Configuration tables of two castle features: the research nodes' levels and the graveyard tool-use
// event's reward cycle.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/database/JsonCodecs.h"
#include "game/database/OrderedMap.h"
#include "game/database/RecordFields.h"
#include "game/database/TableMapper.h"
#include "game/database/records/ItemRewardData.h"

// One level of a research node; the rows of a node are listed by rising level from 1.
struct DBResearch {
    int32_t id = 0;
    std::optional<std::string> version;
    std::optional<std::string> namecode;
    std::optional<std::string> type;  // a ResearchType member name, exact
    std::optional<std::string>
        boost;  // "ATK", "HP", "ShovelChargeSpeed", "ShovelLimit", "SoulObtain", "ResearchSpeed"
    int32_t level = 0;
    float value = 0;  // in effect while the node's level equals `level` (not summed over levels)
    std::optional<std::string> value_type;
    int32_t cost = 0;
    float research_time = 0;  // minutes

    // The node's rows (type exact) in list order.
    static RecordList<DBResearch> GetNodeRows(const RecordList<DBResearch>& rows, std::string_view type);
    // At node level n: the next step is the row at position n, the value in effect the row at n - 1's
    // (0 at level 0 and past the rows).
    static std::shared_ptr<DBResearch> GetNextStep(const RecordList<DBResearch>& nodeRows, int32_t level);
    static float GetValueInEffect(const RecordList<DBResearch>& nodeRows, int32_t level);

    std::string getId() const { return std::to_string(id); }

    static const RecordFields<DBResearch>& fields();
};

// A reward of a graveyard event's cycle: an event's rows carry the indexes 0 to n - 1.
//
// Rows of the different events use the same indexes, so the cache key joins the category and the index
// ("GraveyardEvent_UseTools_2"): keyed by the index alone, one event's rows would hide the other's in the
// record cache and drop out of the cached list.
struct DBGraveyardReward {
    int32_t id = 0;
    std::optional<std::string> version;
    int32_t index = 0;
    std::optional<std::string> category;  // "GraveyardEvent_" + the event kind's name, exact
    std::optional<std::vector<ItemRewardDataConfig>> rewards;  // the first is shown on the progress bar
    std::optional<OrderedMap<std::string, std::string>> data;

    // The index after `index` in a cycle of `rowCount` rows: (index + 1) mod rowCount; `index` unchanged
    // when the event has no rows.
    static int32_t NextIndex(int32_t index, int32_t rowCount);

    std::string getId() const { return category.value_or("") + "_" + std::to_string(index); }

    static const RecordFields<DBGraveyardReward>& fields();
};
