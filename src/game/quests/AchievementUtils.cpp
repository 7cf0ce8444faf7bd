// Achievement values, tests and marks over the player's user data and preferences.
#include "game/quests/AchievementUtils.h"

#include <optional>

#include "game/database/DBHelperAchievements.h"
#include "game/database/DBHelperCurrency.h"
#include "game/database/DBHelperLookups.h"
#include "game/player/UserData.h"
#include "game/services/GamePlayerPrefs.h"

namespace {

// The mark lies in the same property map as the value: the value of "kill_10" is under "kill_10",
// its mark under "kill_10_rc".
std::string completedKey(const std::string& key) {
    return key + "_rc";
}

// The stored value under `key`, or none while nothing is stored.
std::optional<int32_t> storedValue(const std::string& key) {
    // Nothing stored must stay distinct from a stored 0, because the row's Record starts an unset
    // value differently for some rtypes. A stored text that is no integer comes back as 0, not as
    // none.
    if (UserData::GetDataString(key, "").empty()) return std::nullopt;
    return UserData::GetDataInt(key, 0);
}

}  // namespace

// ---- values ----

void AchievementUtils::RecordAchievement(const DBBattlePassTask& task, int32_t value) {
    // The row decides the new value from the stored one and the reported one; when it returns
    // none, the stored value stays untouched.
    const std::shared_ptr<DBAchievement> row = DBHelper::GetAchievement(task.action);
    if (!row) return;
    const std::string key = row->achieveId.value_or("");
    if (const std::optional<int32_t> next = row->Record(storedValue(key), value))
        UserData::SetDataInt(key, *next);
}

void AchievementUtils::RecordAchievement(const std::string& /*taskName*/, int32_t /*value*/) {}

void AchievementUtils::RecordAchievement(const RecordList<DBBattlePassTask>& /*listTask*/) {}

void AchievementUtils::ClearAchievement(const std::string& type) {
    // Only the values go. The completed and notice marks have keys of their own and stay set until
    // ResetAchievementComplete and SetNoti change them.
    for (const auto& row : DBHelper::GetListAchievementByType(type))
        UserData::ClearKey(row->achieveId.value_or(""));
}

int32_t AchievementUtils::GetAchievementProgress(const std::string& achievementId) {
    // The rtype plays no part here: an unset achievement of rtype 2 reads 0 through this method
    // but 999 through GetAchivementValue.
    return UserData::GetDataInt(achievementId, 0);
}

int32_t AchievementUtils::GetAchivementValue(const DBAchievement& achievement) {
    const std::string key = achievement.achieveId.value_or("");
    switch (achievement.rtype) {
        case 0:
        case 1:
            return UserData::GetDataInt(key, 0);
        case 2:
            // For a value where smaller is better, 0 would look like a perfect result. Against a
            // goal of "<" 60, an unset value of 999 fails as it must, where 0 would pass.
            return UserData::GetDataInt(key, 999);
        default:
            return 0;
    }
}

int32_t AchievementUtils::GetAchivementValue(const std::string& achievementId) {
    if (const auto row = DBHelper::GetAchievement(achievementId)) return GetAchivementValue(*row);
    return GetAchievementProgress(achievementId);
}

// ---- tests ----

bool AchievementUtils::CheckAchievementSuccess(const std::string& achievementId) {
    const auto row = DBHelper::GetAchievement(achievementId);
    // The row test comes first, so an unknown id never reaches the dereference.
    return row && CheckAchievementSuccess(*row);
}

bool AchievementUtils::CheckAchievementSuccess(const DBAchievement& achievement) {
    // World rows take their progress from the counter named in `variable`, not from the value
    // under achieveId, so RecordAchievement does not move them unless both name the same key.
    if (achievement.IsWorldAchievement()) return CheckWorldLevelSuccess(achievement);
    return achievement.Compare(GetAchivementValue(achievement));
}

bool AchievementUtils::CheckAchievementSuccess(const DBAchievement& achievement, int32_t savedValue) {
    // There is no branch for world rows here, so such a row can give a different answer than the
    // overload without a value.
    return achievement.Compare(savedValue);
}

bool AchievementUtils::CheckWorldLevelSuccess(const DBAchievement& achievement) {
    // The row's comparison text is ignored; the test is "at least" in every case.
    return UserData::GetDataInt(achievement.variable.value_or(""), 0) >= achievement.value;
}

bool AchievementUtils::CheckValue(const std::string& comparison, int32_t savedValue, int32_t baseValue) {
    // A temporary row lends its Compare, so a loose comparison follows the same operator rules as
    // a configured achievement. For ">=", 5 and 3 it tests 5 >= 3, which holds.
    DBAchievement probe;
    probe.comparison = comparison;
    probe.value = baseValue;
    return probe.Compare(savedValue);
}

// ---- marks ----

void AchievementUtils::SetAchievementComplete(const std::string& key) {
    DBHelper::SetUserProperty(completedKey(key), "1");
}

void AchievementUtils::ResetAchievementComplete(const std::string& key) {
    UserData::ClearKey(completedKey(key));
}

bool AchievementUtils::GetAchievementComplete(const std::string& key) {
    return DBHelper::GetUserPropertyInt(completedKey(key), 0) > 0;
}

void AchievementUtils::SetNoti(const std::string& achievementId, int32_t value) {
    // This mark lives in the preferences, not in the player's progress record, so clearing or
    // replacing that record does not touch it.
    GamePlayerPrefs::SetInt(kNoticePrefix + achievementId, value);
}

bool AchievementUtils::CanNoti(const std::string& achievementId) {
    // An unset mark reads 0 and allows the notice. SetNoti with 1 stops it, and with 0 allows it
    // again.
    return GamePlayerPrefs::GetInt(kNoticePrefix + achievementId, 0) < 1;
}
