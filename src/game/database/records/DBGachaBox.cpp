// The field lists of the records declared in DBGachaBox.h.
#include "game/database/records/DBGachaBox.h"

// Maps one gacha entry to its table through a list built on the first call and then reused. Only
// id is the key; boxId is a plain column, so several rows can carry the same box id, which is how
// a box gets more than one entry. The optional data map is the one JSON column.
const RecordFields<DBGachaBox>& DBGachaBox::fields() {
    static const auto list = RecordFields<DBGachaBox>::table("DBGachaBox")
                                 .key("id", &DBGachaBox::id)
                                 .column("version", &DBGachaBox::version)
                                 .column("boxId", &DBGachaBox::boxId)
                                 .column("item", &DBGachaBox::item)
                                 .column("icon", &DBGachaBox::icon)
                                 .column("tag", &DBGachaBox::tag)
                                 .column("rarity", &DBGachaBox::rarity)
                                 .column("min", &DBGachaBox::min)
                                 .column("max", &DBGachaBox::max)
                                 .column("random_each", &DBGachaBox::random_each)
                                 .column("chance", &DBGachaBox::chance)
                                 .column("weight", &DBGachaBox::weight)
                                 .jsonColumn("db_data", "data", &DBGachaBox::data);
    return list;
}
