// The result of a grant: so far the rows a grant created, which the facade stores.
#pragma once

#include <optional>

#include "game/database/TableMapper.h"
#include "game/database/records/PlayerTables.h"

struct BaseRewardData {
    RecordList<DBPlayerEquipmentItem> equipments;
    RecordList<DBPlayerGloves> gloves;
    std::optional<RecordList<DBPlayerHero>> unlock_heros;
};
