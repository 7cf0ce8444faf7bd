// The result of a grant: so far the rows a grant created, which the facade stores, with their JSON form (the
// payload of the granting replies).
#pragma once

#include <memory>
#include <optional>

#include "game/database/RecordFields.h"
#include "game/database/TableMapper.h"
#include "game/database/records/PlayerTables.h"

struct BaseRewardData {
    RecordList<DBPlayerEquipmentItem> equipments;
    std::optional<RecordList<DBPlayerHero>> unlock_heros;
    RecordList<DBPlayerGloves> gloves;

    static const RecordFields<BaseRewardData>& fields() {
        static const auto list = RecordFields<BaseRewardData>::plain()
                                     .field("equipments", &BaseRewardData::equipments)
                                     .field("unlock_heros", &BaseRewardData::unlock_heros)
                                     .field("gloves", &BaseRewardData::gloves);
        return list;
    }
};
