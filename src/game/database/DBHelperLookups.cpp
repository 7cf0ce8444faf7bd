// The facade core's lookups over the text, tutorial, quest and world tables, and its random bundles.
#include "game/database/DBHelperLookups.h"

#include <algorithm>

#include "engine/time/Clock.h"
#include "game/core/EconomyRandom.h"
#include "game/core/StringUtils.h"
#include "game/database/DBHelper.h"
#include "game/database/DBHelperConfigTables.h"
#include "game/database/DataUtils.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/HeroTables.h"
#include "game/database/records/ItemRewardData.h"

namespace DBHelper {

namespace {

// Gathers the facade core's small lookups. Errors, tutorials and tutorial steps are passed on to
// DBService, while languages, quests, achievements and worlds come from the cached record lists.
// The random grants all draw from EconomyRandom::Stream(), so each draw moves on the sequence that
// the next one sees, and the order of calls affects the results. The two bundle functions share
// drawMembersAboveFirst and differ only in the enum and in how its members are spelled; this
// helper changes the letters A to Z and leaves other characters alone.
std::string lowerCase(std::string_view name) {
    std::string lower(name);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

enum class NameForm { Lower, Member };

// `count` uniform draws among the members of E with value 1 and higher, named in `form`.
template <HasEnumNames E>
OrderedMap<std::string, int32_t> drawMembersAboveFirst(int32_t count, NameForm form) {
    // The candidate names are built once from the enum's own table, so a member added there with a
    // value of 1 or more joins the draw without a change here.
    std::vector<std::string> names;
    for (const auto& entry : EnumNames<E>::entries)
        if (static_cast<int32_t>(entry.value) >= 1)
            names.push_back(form == NameForm::Lower ? lowerCase(entry.name) : std::string(entry.name));
    OrderedMap<std::string, int32_t> drawn;
    engine::Random& random = EconomyRandom::Stream();
    // Range excludes its upper bound, so the index stays within 0 and size - 1. Draws may repeat a
    // name: three draws of a, b and a leave a with 2 and b with 1, and the amounts add up to
    // `count`.
    for (int32_t i = 0; i < count; ++i)
        ++drawn[names[static_cast<size_t>(random.Range(0, static_cast<int>(names.size())))]];
    return drawn;
}

}  // namespace

std::shared_ptr<DBErrorCode> GetError(int32_t error_code) {
    return DBService::getInstance().GetError(error_code);
}

std::shared_ptr<DBGameLanguage> GetLanguageByNameCode(const std::optional<std::string>& name_code) {
    if (!name_code || name_code->empty()) return nullptr;
    for (const auto& row : GetList<DBGameLanguage>())
        if (row->name_code && StringUtils::CompareStringAlphabet(*row->name_code, *name_code, true))
            return row;
    return nullptr;
}

int32_t randomLevel() {
    auto gameData = GetGameData();
    // This early return takes no draw, so it leaves the shared random stream where it was.
    if (!gameData || gameData->level < 2) return 1;
    return EconomyRandom::Stream().Range(1, 10);
}

OrderedMap<std::string, int32_t> GetRandomMaterialEquipment(int32_t count) {
    return drawMembersAboveFirst<EquipmentType>(count, NameForm::Lower);
}

// Under the class's member name, the key the alchemy rules read.
OrderedMap<std::string, int32_t> GetRandomAlchemyFragment(int32_t count) {
    return drawMembersAboveFirst<HeroClass>(count, NameForm::Member);
}

// The result is above 0 and at most 86400: 22:30 gives 5400, and exact midnight gives a full day,
// not 0.
double GetNextDayTimeRemainInSeconds() {
    const engine::DateTime now = engine::Clock::Now();
    return (now.Date().AddDays(1) - now).TotalSeconds();
}

std::shared_ptr<DBTutorial> GetTutorialByNameCode(const std::optional<std::string>& name_code) {
    return DBService::getInstance().GetTutorialByNameCode(name_code);
}

std::shared_ptr<DBTutorial> GetTutorialByTrigger(const std::optional<std::string>& trigger) {
    return DBService::getInstance().GetTutorialByTrigger(trigger);
}

RecordList<DBTutorialAction> GetTutorialActions(int32_t tutorialId) {
    RecordList<DBTutorialAction> steps = DBService::getInstance().GetTutorialActions(tutorialId);
    // The sort is stable, so steps with the same id keep the order in which DBService returned
    // them.
    std::stable_sort(steps.begin(), steps.end(), [](const auto& a, const auto& b) { return a->id < b->id; });
    return steps;
}

// The match on type is exact, which keeps the chest rows of the same table out;
// GetListDailyQuestChest returns those.
RecordList<DBDailyQuest> GetListDailyQuest() {
    return filtered<DBDailyQuest>(
        [](const DBDailyQuest& q) { return q.type == "DailyQuest" || q.type == "DailyBonusQuest"; });
}

RecordList<DBDailyQuest> GetListDailyQuestChest() {
    return filtered<DBDailyQuest>([](const DBDailyQuest& q) { return q.type == "DailyQuestChest"; });
}

RecordList<DBWeeklyQuest> GetListWeeklyQuest() {
    return filtered<DBWeeklyQuest>([](const DBWeeklyQuest& q) { return q.type == "WeeklyQuest"; });
}

RecordList<DBWeeklyQuest> GetListWeeklyQuestChest() {
    return filtered<DBWeeklyQuest>([](const DBWeeklyQuest& q) { return q.type == "WeeklyQuestChest"; });
}

// Several tiers of one achievement share a variable, so rows counting a, b and a give just a and
// b. HasGameAchievementUnclaim walks this list to look at each counter once.
std::vector<std::string> GetGameAchievementVariables() {
    std::vector<std::string> variables;
    for (const auto& row : GetList<DBGameAchievement>()) {
        if (!row->variable) continue;
        if (std::find(variables.begin(), variables.end(), *row->variable) == variables.end())
            variables.push_back(*row->variable);
    }
    return variables;
}

std::shared_ptr<DBAchievement> GetAchievement(const std::optional<std::string>& achieveId) {
    // The key lookup below dereferences the id, so an absent one has to stop here.
    if (!achieveId) return nullptr;
    return GetItemById<DBAchievement>(*achieveId);
}

RecordList<DBWorldConfig> GetListWorldStorys() {
    return GetListWorldByType("story");
}

RecordList<DBWorldConfig> GetListWorldEndless() {
    return GetListWorldByType("endless");
}

RecordList<DBWorldConfig> GetListWorldEventEndless() {
    return GetListWorldByType("event_endless");
}

RecordList<DBWorldConfig> GetListWorldEventStory() {
    return GetListWorldByType("event_story");
}

}  // namespace DBHelper
