// The beginner challenge's configuration: its quest and chest lists from the challenge tables or, when a
// table has no rows, from the built-in data files, and the manager that keeps the rules' quest list for
// the app run.
#pragma once

#include <memory>

#include "game/core/SingletonObject.h"
#include "game/database/DBHelper.h"
#include "game/database/records/Challenge7DaysConfig.h"
#include "game/database/records/QuestTables.h"

class Challenge7DaysManager : public SingletonObject<Challenge7DaysManager> {
public:
    static Challenge7DaysManager* getInstance() {
        return SingletonObject<Challenge7DaysManager>::getInstance("Challenge7DaysManager");
    }

    // The rules' quest list: built once from the quest rows (or the built-in file when there are none) and
    // kept once it holds a quest. Null when neither gives one.
    std::shared_ptr<std::vector<Challenge7DaysModel>> GetList7DaysChallengeModel();

    std::shared_ptr<std::vector<Challenge7DaysModel>> listModel;
};

namespace DBHelper {

// Where the built-in quest and chest lists are read from, under the package's Data folder.
inline constexpr const char* kChallenge7DaysConfigPath = "Config/Challenge7Days/Challenge7DaysConfig";
inline constexpr const char* kChallenge7DaysRewardConfigPath =
    "Config/Challenge7Days/Challenge7DaysRewardConfig";

RecordList<DBChallengePeriod> Get7DaysChallengeData();
RecordList<DBChallengePeriodReward> Get7DaysChallengeRewardData();

// The quest of one row: a type text naming no kind gives kind 0, fewer than two reward entries give 0 for
// the missing amounts, a chapter quest without three values keeps what it has (it never completes). None
// for a goal below 1. Each fault is logged once per row.
std::optional<Challenge7DaysModel> Challenge7DaysModelOf(const DBChallengePeriod& row);

// A new list built from the quest rows on every call; the built-in list when that is empty. Null when
// neither holds a quest.
std::shared_ptr<Challenge7DaysConfig> GetList7DaysChallengeConfig();
// The chest list: the run's cached one, else built from the chest rows and cached; the built-in list
// (not cached) when there are no rows. Null when neither exists.
std::shared_ptr<Challenge7DaysRewardConfig> GetList7DaysChallengeRewardConfig();

// The built-in lists, read from the package; null (logged) when the file is missing or does not read.
std::shared_ptr<Challenge7DaysConfig> LoadBuiltInChallenge7DaysConfig();
std::shared_ptr<Challenge7DaysRewardConfig> LoadBuiltInChallenge7DaysRewardConfig();

}  // namespace DBHelper
