// The result of a grant: so far the rows a grant created, which the facade stores, and the gold and ruby of
// the small grants the rules build by hand; with its JSON form (the payload of the granting replies).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "game/database/RecordFields.h"
#include "game/database/TableMapper.h"
#include "game/database/records/PlayerTables.h"

struct BaseRewardData {
    RecordList<DBPlayerEquipmentItem> equipments;
    std::optional<RecordList<DBPlayerHero>> unlock_heros;
    RecordList<DBPlayerGloves> gloves;
    double gold = 0;
    int32_t ruby = 0;

    static const RecordFields<BaseRewardData>& fields() {
        static const auto list = RecordFields<BaseRewardData>::plain()
                                     .field("equipments", &BaseRewardData::equipments)
                                     .field("unlock_heros", &BaseRewardData::unlock_heros)
                                     .field("gloves", &BaseRewardData::gloves)
                                     .field("gold", &BaseRewardData::gold)
                                     .field("ruby", &BaseRewardData::ruby);
        return list;
    }
};
