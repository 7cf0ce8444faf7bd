// Quest-line rows through the record cache, and the progress a step starts with.
#include "game/quests/QuestQueueHelper.h"

#include <mutex>
#include <set>
#include <string>

#include "engine/log/Log.h"
#include "game/database/DBHelper.h"
#include "game/database/GameDataStore.h"
#include "game/database/ProgressCalls.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/QuestQueueType.h"
#include "game/player/GameUtils.h"

namespace {

// Looks up rows of the quest line, maps their type text to a kind and computes how far the player
// already is in a row's quest. The callback installed here lets database code ask for that
// progress through ProgressCalls, with null game data meaning the cached record.
// GetCurrentDBQuestQueue may also write: it starts the line in the cached record when no quest is
// current. The progress computation only reads, choosing its source by the kind that
// QuestQueueTypeOf returns.
const UpCallInstall questQueueProgress(ProgressCalls::QuestQueueProgress,
                                       [](const std::shared_ptr<DBQuestQueue>& row) {
                                           return DBHelper::LoadCurrentProgressQuestQueue(row, nullptr);
                                       });

}  // namespace

namespace DBHelper {

RecordList<DBQuestQueue> GetListDBQuestQueue() {
    return GetList<DBQuestQueue>();
}

QuestQueueType QuestQueueTypeOf(const DBQuestQueue& row) {
    // A row without a type text is looked up as the empty text.
    const std::string text = row.quest_type.value_or("");
    if (const auto type = EnumFromName<QuestQueueType>(text)) return *type;
    // The set is shared by all calls, so the lock covers both the insert and the warning. Rows
    // whose type is known return above without taking it.
    static std::mutex guard;
    static std::set<std::string> logged;
    const std::lock_guard lock(guard);
    // `insert` reports true only for a text not seen before, which limits the warning to the first
    // row that carries it.
    if (logged.insert(text).second)
        engine::log::warn("Quest-line row {} has the unknown type \"{}\"; it counts as None", row.index,
                          text);
    return QuestQueueType::None;
}

std::shared_ptr<DBQuestQueue> GetCurrentDBQuestQueue() {
    const auto gameData = GetGameData();
    if (!gameData || !gameData->data) return nullptr;
    // A reference to the record's own pointer, so the assignment further down replaces the quest
    // state inside the cached game data.
    auto& state = gameData->data->quest_queue;
    // Returns whatever the lookup finds, including null for an index past the last row; a finished
    // line is therefore not restarted.
    if (state && state->current_quest_index > 0) return GetDBQuestQueueByIndex(state->current_quest_index);
    auto first = GetDBQuestQueueByIndex(1);
    // Leaves the state untouched when the table has no row of index 1.
    if (!first) return nullptr;
    state = std::make_shared<QuestQueueData>();
    state->type = QuestQueueTypeOf(*first);
    // Type, index and goal are copied from the row, so progress can be recorded later by comparing
    // the stored type without looking up the row.
    state->current_quest_index = first->index;
    state->current_progress = 0;
    state->quest_goal = first->goal;
    return first;
}

namespace {

int32_t upgradeLevel(const DBUserProperty& data, QuestQueueType type) {
    switch (type) {
        case QuestQueueType::EnhanceATK:
            return data.GetMainUpgradeLevel(HeroMainStat::ATK);
        case QuestQueueType::EnhanceHP:
            return data.GetMainUpgradeLevel(HeroMainStat::HP);
        case QuestQueueType::EnhanceASPD:
            return data.GetMainUpgradeLevel(HeroMainStat::ASPD);
        case QuestQueueType::EnhanceCriticalHitChance:
            return data.GetMainUpgradeLevel(HeroMainStat::CritChance);
        case QuestQueueType::EnhanceCriticalHitDamage:
            return data.GetMainUpgradeLevel(HeroMainStat::CritDmg);
        case QuestQueueType::EnhanceHPReco:
            return data.GetMainUpgradeLevel(HeroMainStat::HPRecovery);
        case QuestQueueType::EnhanceDoubleShot:
            return data.GetMainUpgradeLevel(HeroMainStat::DoubleShotChance);
        case QuestQueueType::EnhanceTripleShot:
            return data.GetMainUpgradeLevel(HeroMainStat::TripleShotChance);
        default:
            // Marks a kind that is not an upgrade. It has to be negative because 0 is a valid
            // level.
            return -1;
    }
}

// A level is cleared once the mode's best level (the highest one open to play) lies above it.
int32_t dungeonCleared(const DBUserProperty& data, const DBQuestQueue& row, GameMode mode) {
    if (!row.data || !row.data->list_value || row.data->list_value->empty()) return 0;
    // For a row value of 5, a best level of 5 gives 0 and a best level of 6 gives 1.
    return row.data->list_value->front() < data.GetDungeonBestLevel(mode) ? 1 : 0;
}

// The chapter test on the row's world, level and chapter; 0 when the row lacks them.
int32_t chapterTest(const DBQuestQueue& row, bool (*test)(int32_t, int32_t, int32_t)) {
    // Checked before indexing, since the test needs all of the first three values.
    if (!row.data || !row.data->list_value || row.data->list_value->size() < 3) return 0;
    const auto& values = *row.data->list_value;
    return test(values[0], values[1], values[2]) ? 1 : 0;
}

}  // namespace

int32_t LoadCurrentProgressQuestQueue(const std::shared_ptr<DBQuestQueue>& dbQuest,
                                      std::shared_ptr<DBGameData> gameData) {
    if (!dbQuest) return 0;
    // The parameter is taken by value, so this local pointer keeps the record alive while `data`
    // refers into it.
    if (!gameData) gameData = GetGameData();
    if (!gameData || !gameData->data) return 0;
    const DBUserProperty& data = *gameData->data;
    const auto type = QuestQueueTypeOf(*dbQuest);
    // The enhance kinds are settled here, a level of 0 included; only the -1 of other kinds goes
    // on to the switch.
    if (int32_t level = upgradeLevel(data, type); level >= 0) return level;
    switch (type) {
        case QuestQueueType::TryNormal:
            return chapterTest(*dbQuest, &GameUtils::IsTryStoryModeChapter);
        case QuestQueueType::ClearChapter:
            return chapterTest(*dbQuest, &GameUtils::IsClearStoryModeChapter);
        case QuestQueueType::SummonGear:
            return data.GetSummonTotalPoint("Gear");
        case QuestQueueType::SummonSkill:
            return data.GetSummonTotalPoint("Skill");
        case QuestQueueType::SummonPet:
            return data.GetSummonTotalPoint("Pet");
        case QuestQueueType::MineTotalGraves:
            return data.graveyard_total_mined;
        case QuestQueueType::ResearchUpgrade:
            return data.GetTotalResearch();
        case QuestQueueType::TryTyrantDragon:
            // A yes-or-no kind: any score above 0 counts as one try, however high it is.
            return data.tyrant_dragon_highest_score > 0 ? 1 : 0;
        case QuestQueueType::ClearBossRaid:
            return dungeonCleared(data, *dbQuest, GameMode::BossRaid);
        case QuestQueueType::ClearGoldRush:
            return dungeonCleared(data, *dbQuest, GameMode::GoldRush);
        case QuestQueueType::ClearFallenWarrior:
            return dungeonCleared(data, *dbQuest, GameMode::FallenWarrior);
        default:
            // Reached by kinds with nothing to compute from the game data, such as DefeatEnemy and
            // None.
            return 0;
    }
}

}  // namespace DBHelper
