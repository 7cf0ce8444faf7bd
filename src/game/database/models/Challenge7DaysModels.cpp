// The field lists of the records declared in Challenge7DaysModels.h.
#include "game/database/models/Challenge7DaysModels.h"

// Pairs the text names of the quest and milestone chest records with their members, through one
// lazily built list per type that lives until the program ends.
const RecordFields<Challenge7DaysModel>& Challenge7DaysModel::fields() {
    static const auto list = RecordFields<Challenge7DaysModel>::plain()
                                 .field("c_uid", &Challenge7DaysModel::c_uid)
                                 .field("day", &Challenge7DaysModel::day)
                                 .field("quest_type", &Challenge7DaysModel::quest_type)
                                 .field("quest_goal", &Challenge7DaysModel::quest_goal)
                                 .field("token", &Challenge7DaysModel::token)
                                 .field("ruby", &Challenge7DaysModel::ruby)
                                 .field("list_value", &Challenge7DaysModel::list_value);
    // Returning a reference is sound because the list has static storage.
    return list;
}

// Both records use the keys c_uid and token with different meanings: here token is the number of
// points needed to open the chest, while in the quest record it is the number paid out.
const RecordFields<Challenge7DaysRewardModel>& Challenge7DaysRewardModel::fields() {
    static const auto list = RecordFields<Challenge7DaysRewardModel>::plain()
                                 .field("c_uid", &Challenge7DaysRewardModel::c_uid)
                                 .field("index", &Challenge7DaysRewardModel::index)
                                 .field("token", &Challenge7DaysRewardModel::token)
                                 .field("show_reward", &Challenge7DaysRewardModel::show_reward)
                                 .field("rewards", &Challenge7DaysRewardModel::rewards);
    return list;
}
