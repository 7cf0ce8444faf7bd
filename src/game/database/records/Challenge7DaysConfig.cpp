// The field lists of the records declared in Challenge7DaysConfig.h.
#include "game/database/records/Challenge7DaysConfig.h"

// Names the single list that each of the two challenge holders carries, quests under "listModel"
// and chests under "listReward", as plain field lists without a table or key.
const RecordFields<Challenge7DaysConfig>& Challenge7DaysConfig::fields() {
    static const auto list =
        RecordFields<Challenge7DaysConfig>::plain().field("listModel", &Challenge7DaysConfig::listModel);
    return list;
}

const RecordFields<Challenge7DaysRewardConfig>& Challenge7DaysRewardConfig::fields() {
    static const auto list = RecordFields<Challenge7DaysRewardConfig>::plain().field(
        "listReward", &Challenge7DaysRewardConfig::listReward);
    return list;
}
