// The field lists of the records declared in DataAdRewards.h.
#include "game/database/models/DataAdRewards.h"

const RecordFields<DataAdRewards>& DataAdRewards::fields() {
    static const auto list =
        RecordFields<DataAdRewards>::plain().field("current_level", &DataAdRewards::current_level);
    return list;
}
