// DBHelper lookups of the facade core: error and localised texts, random item levels, random material and
// fragment bundles, the time to local midnight, tutorials and the quest, achievement and world row filters.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/database/OrderedMap.h"
#include "game/database/TableMapper.h"
#include "game/database/records/BattleTables.h"
#include "game/database/records/LookupTables.h"
#include "game/database/records/QuestTables.h"
#include "game/database/records/TutorialTables.h"

namespace DBHelper {

// ---- texts ------------------------------------------------------------------------------------------------

// The first error row of that code, read from the file (not cached); null when there is none.
std::shared_ptr<DBErrorCode> GetError(int32_t error_code);
// The first cached language row whose name code equals `name_code` with letter case ignored; null for an
// absent or empty name code, or when none matches.
std::shared_ptr<DBGameLanguage> GetLanguageByNameCode(const std::optional<std::string>& name_code);

// ---- random grants ----------------------------------------------------------------------------------------

// The level of a granted gear item when the reward names none: 1 without game data or below account level
// 2, else a uniform draw from 1 to 9 (gameplay random stream).
int32_t randomLevel();
// `count` draws, each adding 1 under the lower-case name of a uniformly drawn EquipmentType member other
// than weapon; empty for a count of 0 or less. Entries in the order their names were first drawn.
OrderedMap<std::string, int32_t> GetRandomMaterialEquipment(int32_t count);
// The same over the HeroClass members other than None, under their member names ("Archer").
OrderedMap<std::string, int32_t> GetRandomAlchemyFragment(int32_t count);

// Seconds, with fraction, from the local clock now to the next local midnight.
double GetNextDayTimeRemainInSeconds();

// ---- tutorials --------------------------------------------------------------------------------------------

// The first tutorial whose name code (or trigger), lower-cased, equals the lower-cased argument; read from
// the file. Null for an absent argument or no match.
std::shared_ptr<DBTutorial> GetTutorialByNameCode(const std::optional<std::string>& name_code);
std::shared_ptr<DBTutorial> GetTutorialByTrigger(const std::optional<std::string>& trigger);
// The tutorial's steps by rising id, read from the file.
RecordList<DBTutorialAction> GetTutorialActions(int32_t tutorialId);

// ---- quests and achievements ------------------------------------------------------------------------------

// Daily quests of type "DailyQuest" or "DailyBonusQuest", and the chests "DailyQuestChest"; list order.
RecordList<DBDailyQuest> GetListDailyQuest();
RecordList<DBDailyQuest> GetListDailyQuestChest();
// Weekly quests of type "WeeklyQuest", and the chests "WeeklyQuestChest"; list order.
RecordList<DBWeeklyQuest> GetListWeeklyQuest();
RecordList<DBWeeklyQuest> GetListWeeklyQuestChest();
// The distinct counters of the game achievements, each once, in the order of first appearance.
std::vector<std::string> GetGameAchievementVariables();
// The achievement of that id (the cache key), or null.
std::shared_ptr<DBAchievement> GetAchievement(const std::optional<std::string>& achieveId);

// ---- worlds -----------------------------------------------------------------------------------------------

// The worlds of each type (exact match), in the order of the cached list.
RecordList<DBWorldConfig> GetListWorldStorys();
RecordList<DBWorldConfig> GetListWorldEndless();
RecordList<DBWorldConfig> GetListWorldEventEndless();
RecordList<DBWorldConfig> GetListWorldEventStory();

}  // namespace DBHelper
