// The field lists of the records declared in DBFavour.h.
#include "game/database/records/DBFavour.h"

// Describes the favour rows in two lists. This one has no table and names the members of the bonus
// object, which DBFavour::fields() carries as its JSON column. Each list is built on first use and
// then reused.
const RecordFields<FavourStatEffect>& FavourStatEffect::fields() {
    static const auto list = RecordFields<FavourStatEffect>::plain()
                                 .field("GoldObtain", &FavourStatEffect::GoldObtain)
                                 .field("ATK", &FavourStatEffect::ATK)
                                 .field("HP", &FavourStatEffect::HP)
                                 .field("FavourSkillCooldown", &FavourStatEffect::FavourSkillCooldown);
    return list;
}

// The key is the numeric id, but getId() joins type and level: favour_type "VipFavour" with level
// 3 gives "VipFavour_3".
const RecordFields<DBFavour>& DBFavour::fields() {
    static const auto list = RecordFields<DBFavour>::table("DBFavour")
                                 .key("id", &DBFavour::id)
                                 .column("version", &DBFavour::version)
                                 .column("favour_type", &DBFavour::favour_type)
                                 .column("level", &DBFavour::level)
                                 .column("goal", &DBFavour::goal)
                                 .jsonColumn("db_value", "value", &DBFavour::value);
    return list;
}
