// The field lists of the records declared in CastleRecords.h.
#include "game/database/models/CastleRecords.h"

// Pairs the text names used for the castle records with their struct members, one list per record
// type. Each fields() builds its list on the first call and afterwards returns a reference to that
// same list, so a caller must not expect a private copy.
const RecordFields<CastleGraveyardItemData>& CastleGraveyardItemData::fields() {
    // A static local is initialised once, and C++ makes concurrent first calls wait until it is
    // done.
    static const auto list = RecordFields<CastleGraveyardItemData>::plain()
                                 .field("reward_type", &CastleGraveyardItemData::reward_type)
                                 .field("reward_count", &CastleGraveyardItemData::reward_count)
                                 .field("durable", &CastleGraveyardItemData::durable)
                                 .field("is_double_grave", &CastleGraveyardItemData::is_double_grave)
                                 .field("is_dig", &CastleGraveyardItemData::is_dig);
    return list;
}

const RecordFields<CastleGraveyardData>& CastleGraveyardData::fields() {
    static const auto list = RecordFields<CastleGraveyardData>::plain()
                                 .field("width", &CastleGraveyardData::width)
                                 .field("height", &CastleGraveyardData::height)
                                 .field("level", &CastleGraveyardData::level)
                                 .field("board_data", &CastleGraveyardData::board_data);
    return list;
}

// The key texts are plain strings that the compiler can't check against the members. Note the
// mixed spelling: rewardData is in camel case, is_sold has an underscore.
const RecordFields<AlchemyShopModel>& AlchemyShopModel::fields() {
    static const auto list = RecordFields<AlchemyShopModel>::plain()
                                 .field("slot", &AlchemyShopModel::slot)
                                 .field("rewardData", &AlchemyShopModel::rewardData)
                                 .field("price", &AlchemyShopModel::price)
                                 .field("is_sold", &AlchemyShopModel::is_sold);
    return list;
}
