// The field lists of the records declared in BattlePassPlayerData.h.
#include "game/database/models/BattlePassPlayerData.h"

// Gives the two battle-pass records their field lists, each pairing a name with the member that
// holds its value. Both lists start from plain(), with no table name given here. Each is built on
// the first call to its fields() and shared by reference afterwards, so callers neither copy it
// nor depend on the order in which static objects are set up.
const RecordFields<PlayerBattlePassRewardData>& PlayerBattlePassRewardData::fields() {
    static const auto list = RecordFields<PlayerBattlePassRewardData>::plain()
                                 .field("RewardId", &PlayerBattlePassRewardData::RewardId)
                                 .field("IsComplete", &PlayerBattlePassRewardData::IsComplete)
                                 .field("IsNormalClaimed", &PlayerBattlePassRewardData::IsNormalClaimed)
                                 .field("IsPremiumClaimed", &PlayerBattlePassRewardData::IsPremiumClaimed);
    return list;
}

// The quoted names are separate from the members: renaming a member leaves the listed name as it
// is, and a new member stays out of the list until it gets a field line here.
const RecordFields<PlayerBattlePassTaskData>& PlayerBattlePassTaskData::fields() {
    static const auto list = RecordFields<PlayerBattlePassTaskData>::plain()
                                 .field("QuestId", &PlayerBattlePassTaskData::QuestId)
                                 .field("IsComplete", &PlayerBattlePassTaskData::IsComplete)
                                 .field("IsClaimed", &PlayerBattlePassTaskData::IsClaimed)
                                 .field("Point", &PlayerBattlePassTaskData::Point);
    return list;
}
